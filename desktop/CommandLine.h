#pragma once

#include "engine/base/Size.h"

#include <optional>
#include <string>
#include <vector>

// What the desktop runner is asked to do, read from its arguments. Parsing never trusts the
// text: every number is checked whole and in range, and anything unknown is an error that
// names the argument.
struct CommandLine {
    // A window (the default), one picture drawn offscreen, or frames with no drawing at all.
    enum class Mode { Window, Png, Headless };

    static constexpr engine::Size kDefaultSize{720.0f, 1280.0f};
    static constexpr int kMaxSide = 8192;      // an offscreen frame of 8192² is 256 MB
    static constexpr int kMaxFrames = 1000000; // over four hours at 60 frames a second
    static constexpr int kDefaultPngFrames = 60;
    static constexpr int kDefaultHeadlessFrames = 120;

    Mode mode = Mode::Window;
    std::string gallery; // empty: the game's own first screen
    std::string pngFile;
    int frames = 0; // 0: not given
    engine::Size size = kDefaultSize;
    bool help = false;

    // Frames to run: as given, else the mode's default; 0 in a window means until it closes.
    int framesToRun() const;

    struct Result;
    // `args` without the program name. `galleryNames` are the pages `--gallery` accepts.
    static Result parse(const std::vector<std::string>& args, const std::vector<std::string>& galleryNames);
    static std::string usage(const std::string& program, const std::vector<std::string>& galleryNames);

    // "WxH" with whole positive sides up to kMaxSide; none otherwise.
    static std::optional<engine::Size> parseSize(const std::string& text);
    // A whole decimal number in [min, max], nothing else around it; none otherwise.
    static std::optional<int> parseInt(const std::string& text, int min, int max);
};

// What `parse` read: the command line, or the reason it is none.
struct CommandLine::Result {
    std::optional<CommandLine> commandLine;
    std::string error;
};
