#pragma once

#include "fight/headless/FightDriver.h"

#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A fight test on the fixture content of tests/fixtures/fight, with its own writable folder
// for the player progress and an empty resource pool. The fixture's configuration turns the
// view's effects off, so the fight screen shows what it shows without them (the effects are
// tested through the desktop program on the shipped content).
class FightFolders : public testing::Test {
protected:
    void SetUp() override { FightDriver::useContent(BOUNCE_FIXTURES_DIR "/fight/", saved.path()); }
    void TearDown() override {
        ResourcesPool::getInstance().clear();
        engine::FileUtils::getInstance().purge();
        FileSystem::resetInstance();
    }

    testkit::TempFolder saved;
};
