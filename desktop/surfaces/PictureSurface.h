#pragma once

#include "surfaces/Surface.h"

namespace engine {
class SdlRenderer;
} // namespace engine

// `--png FILE`, `--png-frames DIR`: frames drawn offscreen with no display; the last one
// written to FILE at the end, and every `--png-every`-th one into DIR as it is drawn, named
// "frame-NNNNNN.png" by its number. A frame that cannot be written stops the frames: an
// animation with a gap in it is worth nothing.
class PictureSurface : public Surface {
public:
    PictureSurface(const CommandLine& line, std::ostream& out, std::ostream& err);

    bool make(const engine::Size& size, const std::string& contentFolder, std::string& error) override;
    // None once a frame could not be written.
    int runFrames(int count, int framesBefore) override;
    bool finish(const RunEnd& end) override;
    void close() override;

private:
    bool afterFrame(int frame) override;

    std::string file_;         // empty: no picture of the last frame
    std::string framesFolder_; // ends with '/'; empty: no frames written as they are drawn
    int every_ = 1;
    std::ostream& out_;
    std::ostream& err_;
    engine::Size size_;
    engine::SdlRenderer* renderer_ = nullptr; // owned by the director; null until made
    int written_ = 0;                         // frames written into the folder
    std::string framesError_;                 // why the frames stopped; empty: they did not
};
