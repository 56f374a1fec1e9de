#pragma once

#include "CommandLine.h"
#include "DesktopRunner.h"
#include "gallery/GalleryScene.h"

#include "engine/scene/Director.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

// A desktop runner for one test, with the per-user folder moved into a temporary folder so
// no test writes into the home folder of whoever runs it.
class RunnerFixture : public ::testing::Test {
protected:
    void TearDown() override { runner.reset(); }

    static CommandLine commandLine(CommandLine::Mode mode, const std::string& gallery = "",
                                   engine::Size size = CommandLine::kDefaultSize) {
        CommandLine line;
        line.mode = mode;
        line.gallery = gallery;
        line.size = size;
        return line;
    }

    DesktopRunner& makeRunner(const CommandLine& line) {
        runner = std::make_unique<DesktopRunner>(line, out, err);
        return *runner;
    }

    static engine::Director& director() { return *engine::Director::getInstance(); }

    static GalleryScene* galleryScene() {
        return dynamic_cast<GalleryScene*>(engine::Director::getInstance()->getRunningScene());
    }

    // The first node named `name` below `root`, depth first.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (!root)
            return nullptr;
        for (engine::Node* child : root->getChildren()) {
            if (child->getName() == name)
                return child;
            if (engine::Node* below = find(child, name))
                return below;
        }
        return nullptr;
    }

    // The middle of a node's rectangle in scene coordinates (y up).
    static engine::Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(node->getContentSize().toVec2() * 0.5f);
    }

    testkit::TempFolder dataHome;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<DesktopRunner> runner;

private:
    testkit::ScopedEnv dataHomeEnv_{"XDG_DATA_HOME", dataHome.path()};
};
