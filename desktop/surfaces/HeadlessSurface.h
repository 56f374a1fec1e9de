#pragma once

#include "surfaces/Surface.h"

// Frames with no drawing at all, under the headless renderer, and at the end a report of them:
// the screen, the first screen, the frames and the game time, the scene changes, the nodes
// and quads of the last frame, and the analytics events the bridge recorded.
class HeadlessSurface : public Surface {
public:
    explicit HeadlessSurface(std::ostream& out);

    bool make(const engine::Size& size, const std::string& contentFolder, std::string& error) override;
    bool finish(const RunEnd& end) override;
    void close() override;

private:
    bool afterFrame(int frame) override;

    std::ostream& out_;
    const void* lastScene_ = nullptr; // for counting scene changes only
    int sceneChanges_ = 0;
};
