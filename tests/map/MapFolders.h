#pragma once

#include "fight/headless/FightDriver.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A map test on the fixture content of tests/fixtures/map (a 6 × 4 map of roads and rocks
// with level flags, three heroes), with its own writable folder for the player progress and
// an empty resource pool.
class MapFolders : public testing::Test {
protected:
    void SetUp() override { FightDriver::useContent(BOUNCE_FIXTURES_DIR "/map/", saved.path()); }
    void TearDown() override {
        ResourcesPool::getInstance().clear();
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance().purge();
        FileSystem::resetInstance();
    }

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
};
