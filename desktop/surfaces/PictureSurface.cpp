/*
 * Draws frames offscreen and saves them as pictures, some as they are drawn and the last one at
 * the end. `afterFrame` writes into the folder and records the first failure in `framesError_`;
 * from then on `runFrames` runs nothing and `finish` fails. The director owns the renderer, and
 * this class keeps a plain pointer to it for saving.
 */
#include "surfaces/PictureSurface.h"

#include "surfaces/SizeText.h"

#include "CommandLine.h"

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

PictureSurface::PictureSurface(const CommandLine& line, std::ostream& out, std::ostream& err)
    : file_(line.pngFile), framesFolder_(line.pngFramesFolder), every_(line.pngEvery), out_(out), err_(err) {}

bool PictureSurface::make(const engine::Size& size, const std::string&, std::string& error) {
    size_ = size;
    written_ = 0;
    framesError_.clear();
    auto renderer = engine::SdlRenderer::createOffscreen(size);
    if (!renderer) {
        error = "cannot make an offscreen picture of " + sizeText(size);
        return false;
    }
    // Taken before the move below, which leaves `renderer` null.
    renderer_ = renderer.get();
    auto* director = engine::Director::getInstance();
    director->setRenderer(std::move(renderer));
    director->setWinSize(size);
    if (framesFolder_.empty())
        return true;
    std::error_code made;
    std::filesystem::create_directories(framesFolder_, made);
    // A folder that already exists is no error, so earlier pictures may be in it; the second test
    // makes sure the path really is a folder.
    if (made || !std::filesystem::is_directory(framesFolder_, made)) {
        error = "--png-frames: cannot make the folder " + framesFolder_ +
                (made ? " (" + made.message() + ")" : std::string());
        return false;
    }
    return true;
}

int PictureSurface::runFrames(int count, int framesBefore) {
    return framesError_.empty() ? Surface::runFrames(count, framesBefore) : 0;
}

bool PictureSurface::afterFrame(int frame) {
    // With `every_` at 5, frames 5, 10 and 15 are written. It must not be zero when a folder is
    // set, since it divides here.
    if (framesFolder_.empty() || !renderer_ || frame % every_ != 0)
        return true;
    char name[32];
    // Zero padding keeps the names in frame order when sorted: frame 30 becomes frame-000030.png.
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    const std::string path = framesFolder_ + name;
    if (renderer_->saveFrame(path)) {
        ++written_;
        return true;
    }
    framesError_ = "cannot write the picture " + path;
    err_ << "bounce-arena: --png-frames: " << framesError_ << "\n";
    return false;
}

bool PictureSurface::finish(const RunEnd& end) {
    // `afterFrame` has already printed the reason, so nothing is added here.
    if (!framesError_.empty())
        return false;
    if (!framesFolder_.empty())
        out_ << "png: wrote " << written_ << " frames of " << sizeText(size_) << " into " << framesFolder_
             << "\n";
    if (file_.empty())
        return true;
    // With no frame run there is no picture to save, and that counts as a failure.
    if (end.framesRun == 0 || !renderer_ || !renderer_->saveFrame(file_)) {
        err_ << "bounce-arena: cannot write the picture " << file_ << "\n";
        return false;
    }
    out_ << "png: wrote " << file_ << " (" << sizeText(size_) << ", frame " << end.framesRun << ")\n";
    return true;
}

void PictureSurface::close() {
    renderer_ = nullptr;
    framesError_.clear();
    written_ = 0;
}
