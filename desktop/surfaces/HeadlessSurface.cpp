/*
 * Runs frames under a renderer that draws nothing and prints a report on them. `make` puts that
 * renderer on the director, `afterFrame` watches the running scene as the base loop goes, and
 * `finish` reads the totals from the director, the renderer and the bridge. `finish` has to come
 * before `close`, which clears the scene count.
 */
#include "surfaces/HeadlessSurface.h"

#include "surfaces/SizeText.h"

#include "base/UniResourcesHelper.h"
#include "host/desktop/DesktopPlatformBridge.h"

#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cassert>
#include <cstdio>
#include <ostream>

namespace {

// Counts the node itself and everything below it: a scene with two childless children gives 3.
int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

// Puts one event on one line, arguments first: method `log` with argument `a` and parameter `k`
// set to `v` gives log "a" k="v".
std::string eventText(const DesktopPlatformBridge::Event& event) {
    std::string text = event.method;
    for (const auto& arg : event.args)
        text += " \"" + arg + "\"";
    for (const auto& [key, value] : event.params)
        text += " " + key + "=\"" + value + "\"";
    return text;
}

} // namespace

HeadlessSurface::HeadlessSurface(std::ostream& out) : out_(out) {}

bool HeadlessSurface::make(const engine::Size& size, const std::string&, std::string&) {
    auto* director = engine::Director::getInstance();
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
    director->setWinSize(size);
    return true;
}

bool HeadlessSurface::afterFrame(int) {
    const void* scene = engine::Director::getInstance()->getRunningScene();
    // Scenes are compared by address and never dereferenced, so a scene already freed does no harm
    // here. The first one seen is remembered but not counted: A, then B, then A again makes 2
    // changes. Several changes within one frame count as one at most.
    if (scene && scene != lastScene_) {
        if (lastScene_)
            ++sceneChanges_;
        lastScene_ = scene;
    }
    return true;
}

bool HeadlessSurface::finish(const RunEnd& end) {
    auto* director = engine::Director::getInstance();
    const auto* profile = UniResourcesHelper::getInstance();
    out_ << "headless: no window; " << sizeText(director->getWinSize()) << " pixels";
    if (profile) {
        char scale[32];
        std::snprintf(scale, sizeof scale, "%g", profile->getScale());
        out_ << ", display profile " << profile->getDesignedSize() << " (scale " << scale << ")";
    }
    out_ << "\n";
    out_ << "headless: first screen: " << end.firstScreen << "\n";
    char seconds[32];
    // Game time is frames times the fixed interval, not time on the clock: 90 frames at 1/60 s
    // print 1.50.
    std::snprintf(seconds, sizeof seconds, "%.2f", end.framesRun * director->getAnimationInterval());
    out_ << "headless: ran " << end.framesRun << " frames (" << seconds << " s of game time)"
         << (director->isEnded() ? ", then the game ended" : "") << "\n";
    out_ << "headless: scene changes after the first: " << sceneChanges_ << "\n";
    if (const auto* scene = director->getRunningScene()) {
        // The unchecked cast holds because `make` installed a `HeadlessRenderer`; another renderer
        // put on the director since would break it.
        const auto& commands =
            static_cast<const engine::HeadlessRenderer&>(*director->getRenderer()).commands();
        int pictures = 0;
        for (const auto& command : commands)
            pictures += command.texture ? 1 : 0;
        out_ << "headless: nodes in the running scene: " << countNodes(scene)
             << "; quads in the last frame: " << commands.size() << " (" << pictures << " textured, "
             << commands.size() - pictures << " solid)\n";
    }
    assert(end.bridge);
    if (!end.bridge)
        return true;
    const auto& events = end.bridge->events();
    out_ << "headless: analytics events: " << end.bridge->eventCount();
    // The bridge can count more events than it still holds: 500 counted with 200 held prints "(the
    // last 200 below)".
    if (events.size() < end.bridge->eventCount())
        out_ << " (the last " << events.size() << " below)";
    out_ << "\n";
    for (const auto& event : events)
        out_ << "headless:   " << eventText(event) << "\n";
    return true;
}

void HeadlessSurface::close() {
    lastScene_ = nullptr;
    sceneChanges_ = 0;
}
