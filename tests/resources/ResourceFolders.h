#pragma once

#include "app/GameSession.h"
#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

// A test with its own shipped content folder (on the search paths) and its own writable
// folder, a fresh file system and an empty resource pool.
class ResourceFolders : public testing::Test {
protected:
    void SetUp() override { session.emplace(GameSession::onContent(shipped.path(), saved.path())); }
    void TearDown() override { session.reset(); }

    bool savedExists(const std::string& relative) const {
        return engine::FileUtils::getInstance().isFileExist(saved.path() + relative);
    }

    // A resource of type R loaded under the empty name reads `defaultFile`; under "a.json" and
    // "GameObjects/a.json" it reads "GameObjects/a.json". R has `path` and `uid`.
    template <class R> void expectPathsFollowNames(const std::string& defaultFile) {
        shipped.write(defaultFile, R"({"uid":"default"})");
        shipped.write("GameObjects/a.json", R"({"uid":"a"})");
        const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
            {"", {defaultFile, "default"}},
            {"a.json", {"GameObjects/a.json", "a"}},
            {"GameObjects/a.json", {"GameObjects/a.json", "a"}},
        };
        for (const auto& [name, expected] : cases) {
            R resource;
            resource.load(name);
            EXPECT_EQ(resource.path, expected.first) << name;
            EXPECT_EQ(resource.uid, expected.second) << name;
        }
    }

    testkit::TempFolder shipped;
    testkit::TempFolder saved;
    std::optional<GameSession> session;
};
