/*
 * Picks the surface for a mode and holds the default behaviour the surfaces share. The default
 * loop steps the director by its fixed interval, however long a frame really takes, and calls
 * `afterFrame` after each step.
 */
#include "surfaces/Surface.h"

#include "surfaces/HeadlessSurface.h"
#include "surfaces/PictureSurface.h"
#include "surfaces/WindowSurface.h"

#include "CommandLine.h"

#include "engine/scene/Director.h"

std::unique_ptr<Surface> Surface::forMode(const CommandLine& line, std::ostream& out, std::ostream& err) {
    switch (line.mode) {
    case CommandLine::Mode::Png:
        return std::make_unique<PictureSurface>(line, out, err);
    case CommandLine::Mode::Headless:
        return std::make_unique<HeadlessSurface>(out);
    case CommandLine::Mode::Window:
        break;
    }
    return std::make_unique<WindowSurface>(line.fps);
}

int Surface::runFrames(int count, int framesBefore) {
    auto* director = engine::Director::getInstance();
    const auto dt = static_cast<float>(director->getAnimationInterval());
    int frames = 0;
    while (frames < count && !director->isEnded()) {
        director->mainLoop(dt);
        ++frames;
        // Numbers run on across calls: after 100 earlier frames the first here is 101. A frame
        // that stops the loop is still counted in the result.
        if (!afterFrame(framesBefore + frames))
            break;
    }
    return frames;
}

bool Surface::finish(const RunEnd&) {
    return true;
}

void Surface::close() {}

bool Surface::afterFrame(int) {
    return true;
}
