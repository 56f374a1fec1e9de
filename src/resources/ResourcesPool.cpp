#include "resources/ResourcesPool.h"

#include "engine/files/FileUtils.h"
#include "resources/GameConfResource.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/MapResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/TemplatesResource.h"

#include <stdexcept>

ResourcesPool& ResourcesPool::getInstance() {
    // The pool saves through the engine's file utilities when it is destroyed at exit. Statics
    // are destroyed in the reverse order of their making, so those are made first.
    engine::FileUtils::getInstance();
    static ResourcesPool instance;
    return instance;
}

ResourcesPool::~ResourcesPool() {
    clear();
}

std::unique_ptr<BaseResource>& ResourcesPool::getResource(int type, const std::string& name) {
    if (auto byType = resources.find(type); byType != resources.end()) {
        if (auto found = byType->second.find(name); found != byType->second.end())
            return found->second;
    }
    // Loaded before it is cached: a resource that asks the pool for another one while loading
    // finds it as usual.
    std::unique_ptr<BaseResource> made = factory(type, name);
    if (!made)
        throw std::invalid_argument("ResourcesPool: unknown resource type " + std::to_string(type));
    auto& slot = resources[type][name];
    slot = std::move(made);
    return slot;
}

void ResourcesPool::clear() {
    for (auto& [type, byName] : resources) {
        for (auto& [name, resource] : byName) {
            if (resource) {
                resource->save();
                resource.reset();
            }
        }
    }
    resources.clear();
}

std::unique_ptr<BaseResource> ResourcesPool::factory(int type, const std::string& name) {
    std::unique_ptr<BaseResource> made;
    switch (type) {
    case kLocations:
        made = std::make_unique<LocationsResource>();
        break;
    case kGameConf:
        made = std::make_unique<GameConfResource>();
        break;
    case kMap:
        made = std::make_unique<MapResource>();
        break;
    case kPlayerProgress:
        made = std::make_unique<PlayerProgressResource>();
        break;
    case kTemplates:
        made = std::make_unique<TemplatesResource>();
        break;
    case kLevel:
        made = std::make_unique<LevelResource>();
        break;
    default:
        return nullptr;
    }
    made->load(name);
    return made;
}

std::size_t ResourcesPool::size() const {
    std::size_t count = 0;
    for (const auto& [type, byName] : resources)
        count += byName.size();
    return count;
}
