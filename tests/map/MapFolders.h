#pragma once

#include "app/GameSession.h"
#include "fight/headless/FightDriver.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

#include <memory>
#include <string>

// A map test on the fixture content of tests/fixtures/map (a 6 × 4 map of roads and rocks
// with level flags, three heroes), with its own writable folder for the player progress and
// an empty resource pool.
class MapFolders : public testing::Test {
protected:
    void TearDown() override { session.reset(); }

    static PlayerProgressResource& progress() {
        return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    }
    // The progress as saved on disk, read afresh.
    static std::unique_ptr<PlayerProgressResource> savedProgress() {
        auto fresh = std::make_unique<PlayerProgressResource>();
        fresh->load("");
        return fresh;
    }
    static void setState(const std::string& levelId, LevelState state) {
        progress().mapProgress[levelId].state = state;
    }

    testkit::TempFolder saved;
    // Live from the fixture's construction, so a director made by a derived fixture's member
    // runs inside it; ended in TearDown.
    std::optional<GameSession> session{std::in_place,
                                       GameSession::onContent(BOUNCE_FIXTURES_DIR "/map/", saved.path())};
};
