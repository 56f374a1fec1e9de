#pragma once

#include "app/GameSession.h"
#include "base/GameIds.h"
#include "content/ContentCheck.h"
#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/GameConfResource.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/MapResource.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Tests of the game's own content pack: the built content on the search paths, an empty
// writable folder and an empty resource pool, with the resources reached as the game reaches
// them.
class ShippedContent : public testing::Test {
protected:
    static inline const std::string kContent = std::string(BOUNCE_CONTENT_DIR) + "/";
    static constexpr const char* kTutorial = GameIds::kTutorialLevel;

    void SetUp() override { session.emplace(GameSession::onContent(kContent, saved.path())); }
    void TearDown() override { session.reset(); }

    static ResourcesPool& pool() { return ResourcesPool::getInstance(); }
    static LocationsResource& locations() {
        return pool().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    }
    static GameConfResource& gameConf() {
        return pool().getResource<GameConfResource>(ResourcesPool::kGameConf, "");
    }
    static TemplatesResource& templates(const std::string& name) {
        return pool().getResource<TemplatesResource>(ResourcesPool::kTemplates, name);
    }
    static LevelResource& level(const std::string& file) {
        return pool().getResource<LevelResource>(ResourcesPool::kLevel, file);
    }
    static MapResource& map(const std::string& locationId) {
        return pool().getResource<MapResource>(ResourcesPool::kMap, locationId + ".json");
    }
    // Every level resource of every location, by level id.
    static std::map<std::string, LevelResource*> allLevels() {
        std::map<std::string, LevelResource*> out;
        for (const auto& [locationId, location] : locations())
            for (const auto& [levelId, file] : location.levels)
                out[levelId] = &level(file);
        return out;
    }
    // The main templates and every templates file a level names, one name for each file.
    static std::vector<std::string> templatesInUse() {
        std::set<std::string> names{""};
        for (const auto& [id, level] : allLevels())
            names.insert(level->templates);
        std::set<std::string> paths;
        std::vector<std::string> out;
        for (const std::string& name : names)
            if (paths.insert(templates(name).getPath()).second)
                out.push_back(name);
        return out;
    }
    // The levels of a location in the order a player meets them: the tutorial, then by id.
    static std::vector<std::string> levelOrder(const std::string& locationId) {
        auto location = locations().find(locationId);
        if (location == locations().end())
            return {};
        return ContentCheck::levelOrder(location->second.levels);
    }
    // The uids of a set of templates, in uid order.
    template <class Records> static std::vector<std::string> uids(const Records& records) {
        std::vector<std::string> out;
        for (const auto& [uid, record] : records)
            out.push_back(uid);
        return out;
    }
    // Every template uid of a templates file with the kind `create` takes it as.
    static std::vector<std::pair<SpriteType, std::vector<std::string>>>
    uidsByKind(const TemplatesResource& t) {
        return {
            {SpriteType::Hero, uids(t.getHeroTemplates())},
            {SpriteType::Creature, uids(t.getCreatureTemplates())},
            {SpriteType::Loot, uids(t.getLootTemplates())},
            {SpriteType::Skill, uids(t.getSkillTemplates())},
            {SpriteType::Static, uids(t.getStaticTemplates())},
        };
    }
    // Calls `visit` with a fresh definition of every template of every templates file in use,
    // each with its art; fails the test at the first one that cannot be made.
    static void forEachDefinition(const std::function<void(SpriteType, const std::string&, const BaseDef&)>& visit) {
        for (const std::string& name : templatesInUse()) {
            const TemplatesResource& t = templates(name);
            for (const auto& [type, uids] : uidsByKind(t))
                for (const std::string& uid : uids) {
                    std::unique_ptr<BaseDef> def = t.create(type, uid);
                    ASSERT_NE(def, nullptr) << uid;
                    ASSERT_NE(def->spriteDef, nullptr) << uid;
                    visit(type, uid, *def);
                }
        }
    }
    static bool shipped(const std::string& relative) {
        return std::filesystem::is_regular_file(kContent + relative);
    }

    testkit::TempFolder saved;
    std::optional<GameSession> session;
};
