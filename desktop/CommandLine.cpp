#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#ifndef BOUNCE_CONTENT_DIR
#error "BOUNCE_CONTENT_DIR names the built content folder"
#endif

namespace {

CommandLine::Result failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

std::string CommandLine::contentToPlay() const {
    return contentFolder.empty() ? BOUNCE_CONTENT_DIR : contentFolder;
}

std::string CommandLine::joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::string CommandLine::quoted(const std::string& text) {
    std::string out = "'";
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::optional<int> CommandLine::parseInt(const std::string& text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<engine::Size> CommandLine::parseSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const auto w = parseInt(text.substr(0, x), 1, kMaxSide);
    const auto h = parseInt(text.substr(x + 1), 1, kMaxSide);
    if (!w || !h)
        return std::nullopt;
    return engine::Size(static_cast<float>(*w), static_cast<float>(*h));
}

int CommandLine::framesToRun() const {
    if (frames > 0)
        return frames;
    switch (mode) {
    case Mode::Png:
        return kDefaultPngFrames;
    case Mode::Headless:
        return playsFight() ? kDefaultFightFrames : kDefaultHeadlessFrames;
    case Mode::Window:
        break;
    }
    return 0;
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args,
                                       const std::vector<std::string>& galleryNames) {
    CommandLine result;
    result.noOptions = args.empty();
    std::vector<std::string> seen;
    bool png = false, headless = false, autoplay = false, map = false, campaign = false, every = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            result.help = true;
            return {result, {}};
        }
        if (arg.rfind("--", 0) != 0 || arg.size() == 2)
            return failure("unexpected argument " + quoted(arg));

        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const bool takesValue = name == "--gallery" || name == "--png" || name == "--frames" ||
                                name == "--size" || name == "--level" || name == "--data" ||
                                name == "--content" || name == "--record" || name == "--replay" ||
                                name == "--png-frames" || name == "--png-every";
        if (!takesValue && name != "--headless" && name != "--autoplay" && name != "--map" &&
            name != "--campaign" && name != "--fps")
            return failure("unknown option " + quoted(name));
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            return failure(name + " is given more than once");
        seen.push_back(name);

        if (!takesValue) {
            if (equals != std::string::npos)
                return failure(name + " takes no value");
            if (name == "--fps")
                result.fps = true;
            else
                (name == "--headless" ? headless : name == "--map" ? map : name == "--campaign" ? campaign : autoplay) = true;
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return failure(name + " needs a value");
            value = args[++i];
        }

        if (name == "--gallery") {
            if (std::find(galleryNames.begin(), galleryNames.end(), value) == galleryNames.end())
                return failure("no gallery page " + quoted(value) + " (pages: " + joined(galleryNames) + ")");
            result.gallery = value;
        } else if (name == "--png") {
            if (value.empty())
                return failure("--png needs a file name");
            result.pngFile = value;
            png = true;
        } else if (name == "--png-frames") {
            if (value.empty())
                return failure("--png-frames needs a folder");
            result.pngFramesFolder = value.back() == '/' ? value : value + "/";
            png = true;
        } else if (name == "--png-every") {
            const auto step = parseInt(value, 1, kMaxFrames);
            if (!step)
                return failure("--png-every wants a whole number from 1 to " + std::to_string(kMaxFrames) +
                               ", not " + quoted(value));
            result.pngEvery = *step;
            every = true;
        } else if (name == "--data") {
            if (value.empty())
                return failure("--data needs a folder");
            result.dataFolder = value.back() == '/' ? value : value + "/";
        } else if (name == "--record" || name == "--replay") {
            if (value.empty())
                return failure(name + " needs a file name");
            (name == "--record" ? result.recordFile : result.replayFile) = value;
        } else if (name == "--content") {
            if (value.empty())
                return failure("--content needs a folder");
            result.contentFolder = value.back() == '/' ? value : value + "/";
        } else if (name == "--level") {
            if (value.empty())
                return failure("--level needs a level id");
            // Which ids exist is known only once the content is read; the fight checks it.
            result.level = value;
        } else if (name == "--frames") {
            const auto frames = parseInt(value, 1, kMaxFrames);
            if (!frames)
                return failure("--frames wants a whole number from 1 to " + std::to_string(kMaxFrames) +
                               ", not " + quoted(value));
            result.frames = *frames;
        } else {
            const auto size = parseSize(value);
            if (!size)
                return failure("--size wants WIDTHxHEIGHT in pixels, each from 1 to " +
                               std::to_string(kMaxSide) + ", not " + quoted(value));
            result.size = *size;
            result.sizeGiven = true;
        }
    }

    if (png && headless)
        return failure((result.pngFile.empty() ? "--png-frames" : "--png") +
                       std::string(" and --headless cannot be used together"));
    if (every && result.pngFramesFolder.empty())
        return failure("--png-every says which frames --png-frames writes; add --png-frames DIR");
    result.mode = png ? Mode::Png : headless ? Mode::Headless : Mode::Window;
    if (!result.level.empty() && !result.gallery.empty())
        return failure("--level and --gallery cannot be used together");
    if (autoplay && result.mode == Mode::Headless)
        return failure("--autoplay is for the window or --png; --headless plays the fight by itself already");
    if (autoplay && !result.gallery.empty())
        return failure("--autoplay plays a fight and cannot be used with --gallery");
    if (map && !result.level.empty())
        return failure("--map and --level cannot be used together");
    if (map && !result.gallery.empty())
        return failure("--map and --gallery cannot be used together");
    if (map && autoplay)
        return failure("--autoplay plays a fight and cannot be used with --map");
    if (!result.replayFile.empty()) {
        for (const auto& [given, option] : {std::pair{!result.level.empty(), "--level"},
                                            std::pair{!result.gallery.empty(), "--gallery"}, std::pair{map, "--map"},
                                            std::pair{autoplay, "--autoplay"}, std::pair{campaign, "--campaign"},
                                            std::pair{!result.recordFile.empty(), "--record"}})
            if (given)
                return failure(std::string("--replay plays the recorded fight and cannot be used with ") + option);
    }
    if (!result.recordFile.empty() && (!result.gallery.empty() || map || campaign))
        return failure("--record keeps a fight's input and cannot be used with --gallery, --map or --campaign");
    if (!result.recordFile.empty() && result.mode != Mode::Headless && result.level.empty())
        return failure("--record in the window or --png needs the --level to fight");
    if (result.fps && result.mode != Mode::Window)
        return failure("--fps counts the window's frames; it cannot be used with --png or --headless");
    result.autoplay = autoplay;
    result.map = map;
    if (campaign && result.mode != Mode::Headless)
        return failure("--campaign plays the whole game with no window; add --headless");
    if (campaign && (!result.gallery.empty() || !result.level.empty() || map))
        return failure("--campaign plays every level and cannot be used with --gallery, --level or --map");
    result.campaign = campaign;
    return {result, {}};
}

std::string CommandLine::usage(const std::string& program, const std::vector<std::string>& galleryNames) {
    std::ostringstream out;
    out << "usage: " << program
        << " [--gallery PAGE | --level ID [--autoplay] | --map] [--size WxH] [--frames N] [--png FILE | --headless]\n"
        << "       [--content DIR] [--data DIR] [--record FILE | --replay FILE] [--png-frames DIR [--png-every N]]\n"
        << "       [--fps]\n"
        << "   or: " << program << " --headless --campaign [--data DIR] [--size WxH] [--frames N]\n"
        << "\n"
        << "Starts Bounce Arena in a window (" << static_cast<int>(kDefaultSize.width) << "x"
        << static_cast<int>(kDefaultSize.height) << ", smaller when the desktop is) on its splash screen, which\n"
        << "leads to the tutorial or the world map; --level opens a fight instead.\n"
        << "\n"
        << "  --gallery PAGE  show a widget gallery page instead of the game: " << joined(galleryNames)
        << "\n"
        << "  --size WxH      window size in pixels (default " << static_cast<int>(kDefaultSize.width) << "x"
        << static_cast<int>(kDefaultSize.height) << ")\n"
        << "  --frames N      run N frames, then stop (window: until closed; --png: " << kDefaultPngFrames
        << ";\n                  --headless: " << kDefaultFightFrames << " for the fight, "
        << kDefaultHeadlessFrames << " with --gallery)\n"
        << "  --png FILE      draw offscreen, no display needed, and write the last frame to FILE\n"
        << "  --png-frames DIR\n"
        << "                  draw offscreen and write every frame into DIR as frame-NNNNNN.png, NNNNNN\n"
        << "                  the frame's number (with or without --png)\n"
        << "  --png-every N   with --png-frames: only every N-th frame\n"
        << "  --headless      no window and no drawing: play the tutorial fight turn by turn and print\n"
        << "                  what happened (with --gallery: run the page's frames and report them)\n"
        << "  --level ID      fight this level of the content instead of the tutorial\n"
        << "  --campaign      with --headless: play the whole game, splash to the last level, through\n"
        << "                  the real screens, and print every screen change and fight\n"
        << "  --data DIR      keep the progress and the analytics record in DIR (default: your own\n"
        << "                  folder, $XDG_DATA_HOME/bounce-arena/; --headless: a fresh throwaway one)\n"
        << "  --content DIR   play the content in DIR, a copy of the content pack, instead of the built\n"
        << "                  one\n"
        << "  --record FILE   keep the fight's input (each touch with its frame, the seed, the level,\n"
        << "                  the hero and its level) and how it ended in FILE, a small JSON file\n"
        << "  --replay FILE   play a recorded fight again, headless (--headless) or in the window, and\n"
        << "                  say whether it ends as the recording did (status 1 when not)\n"
        << "  --autoplay      the fight in the window (or --png) plays itself, aiming at the lowest enemy\n"
        << "  --map           open the world map (its fights come back to it); with --headless, run its\n"
        << "                  frames and report them\n"
        << "  --fps           in the window: print the frames a second and the share of one processor\n"
        << "                  core used, once a second\n"
        << "  -h, --help      show this text\n";
    return out.str();
}
