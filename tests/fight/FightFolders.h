#pragma once

#include "app/GameSession.h"
#include "fight/headless/FightDriver.h"

#include "engine/files/FileUtils.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

// A fight test on the fixture content of tests/fixtures/fight, with its own writable folder
// for the player progress and an empty resource pool. The fixture's configuration turns the
// view's effects off, so the fight screen shows what it shows without them (the effects are
// tested through the desktop program on the shipped content).
class FightFolders : public testing::Test {
protected:
    void TearDown() override { session.reset(); }

    testkit::TempFolder saved;
    // Live from the fixture's construction, so a director made by a derived fixture's member
    // runs inside it; ended in TearDown.
    std::optional<GameSession> session{std::in_place,
                                       GameSession::onContent(BOUNCE_FIXTURES_DIR "/fight/", saved.path())};
};
