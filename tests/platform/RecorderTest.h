#pragma once

#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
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
        engine::FileUtils::getInstance().setWritablePath(folder.path() + writableSubfolder_);
        auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryAndFile);
        bridge = recorder.get();
        PlatformBridge::install(std::move(recorder));
    }
    void TearDown() override {
        PlatformBridge::install(nullptr);
        engine::FileUtils::getInstance().purge();
    }

    testkit::TempFolder folder;
    DesktopPlatformBridge* bridge = nullptr; // owned by PlatformBridge

private:
    std::string writableSubfolder_;
};
