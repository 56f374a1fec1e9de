#pragma once

#include "app/GameSession.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

// A fixture whose tests talk to a desktop recorder installed as the platform bridge, with the
// writable folder (where the recorder keeps its file) inside a fresh temporary folder. The
// bridge and the folder are taken away again after each test.
class RecorderTest : public ::testing::Test {
protected:
    // `writableSubfolder` ("saves/") puts the writable folder below the temporary one.
    explicit RecorderTest(std::string writableSubfolder = "")
        : writableSubfolder_(std::move(writableSubfolder)) {}

    void SetUp() override {
        GameSession::Setup setup;
        setup.writableFolder = folder.path() + writableSubfolder_;
        auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryAndFile);
        bridge = recorder.get();
        setup.bridge = std::move(recorder);
        session.emplace(std::move(setup));
    }
    void TearDown() override { session.reset(); }

    testkit::TempFolder folder;
    std::optional<GameSession> session;      // live from SetUp to TearDown
    DesktopPlatformBridge* bridge = nullptr; // owned by PlatformBridge

private:
    std::string writableSubfolder_;
};
