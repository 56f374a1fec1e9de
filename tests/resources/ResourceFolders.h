#pragma once

#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A test with its own shipped content folder (on the search paths) and its own writable
// folder, a fresh file system and an empty resource pool.
class ResourceFolders : public testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::FileUtils::getInstance();
        files.purge();
        files.setSearchPaths({shipped.path()});
        files.setWritablePath(saved.path());
        FileSystem::resetInstance();
        ResourcesPool::getInstance().clear();
    }
    void TearDown() override {
        ResourcesPool::getInstance().clear();
        engine::FileUtils::getInstance().purge();
        FileSystem::resetInstance();
    }

    bool savedExists(const std::string& relative) const {
        return engine::FileUtils::getInstance().isFileExist(saved.path() + relative);
    }

    testkit::TempFolder shipped;
    testkit::TempFolder saved;
};
