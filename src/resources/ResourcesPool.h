#pragma once

#include "resources/BaseResource.h"

#include <map>
#include <memory>
#include <string>

// The process-wide cache of loaded data files, by resource type id and name. A resource is
// loaded on its first request and kept until the pool is cleared or destroyed, when it is
// saved and then freed.
class ResourcesPool {
public:
    // Type ids of the resources the pool makes.
    enum : int {
        kLocations = 0,
        kGameConf = 1,
        kMap = 2,
        kPlayerProgress = 3,
        kTemplates = 4,
        kLevel = 5,
    };

    static ResourcesPool& getInstance();

    ResourcesPool() = default;
    ResourcesPool(const ResourcesPool&) = delete;
    ResourcesPool& operator=(const ResourcesPool&) = delete;
    virtual ~ResourcesPool();

    // The cached resource of that type and name, made and loaded first if it is not cached.
    // An unknown type id is a programming error: it throws std::invalid_argument.
    std::unique_ptr<BaseResource>& getResource(int type, const std::string& name);

    // The same, as the class that the caller knows the type id stands for (no check is made).
    template <class T> T& getResource(int type, const std::string& name) {
        return static_cast<T&>(*getResource(type, name));
    }

    // Saves and frees every resource, types in ascending id order and names in ascending
    // order, as at exit; later requests load afresh.
    void clear();
    // The number of cached resources, of every type.
    std::size_t size() const;

protected:
    // A new resource of that type id, loaded under name; null for an unknown id.
    virtual std::unique_ptr<BaseResource> factory(int type, const std::string& name);

private:
    std::map<int, std::map<std::string, std::unique_ptr<BaseResource>>> resources;
};
