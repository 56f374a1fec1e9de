/*
 * Turns the argument list into a `CommandLine` and answers what a finished one asks for. `Parser`
 * reads the options from left to right, keeping values in `line_` and some notes of what was given
 * in flags of its own, and gives up at the first bad one. Then it settles the mode and checks
 * combinations, which needs the whole list. Errors travel back as text, with empty meaning none.
 * Afterwards `program` ranks the options, and the queries about players, fights and frames build
 * on its answer.
 */
#include "CommandLine.h"

#include "options/OptionText.h"

#include <algorithm>
#include <sstream>

#ifndef BOUNCE_CONTENT_DIR
#error "BOUNCE_CONTENT_DIR names the built content folder"
#endif

using OptionText::joined;
using OptionText::quoted;

namespace {

// The options that take a value ("--frames 9" or "--frames=9") and those that do not.
constexpr const char* kValueOptions[] = {"--gallery", "--png",        "--frames",    "--size",
                                         "--level",   "--data",       "--content",   "--record",
                                         "--replay",  "--png-frames", "--png-every", "--shop"};
// A name added here also needs its own branch in `readSwitch`, whose last branch takes whatever is
// left as `--autoplay`.
constexpr const char* kSwitches[] = {"--headless", "--autoplay", "--map", "--campaign", "--fps"};

// Taking the array by reference lets the compiler deduce its length, so the tables above can grow
// without a count to keep in step.
template <std::size_t N> bool isOneOf(const std::string& name, const char* const (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// A folder as the runs use it: ending with '/'.
std::string asFolder(const std::string& value) {
    // `value` must not be empty, since `back()` on an empty string is undefined; `readValue`
    // refuses empty text before it gets here. "out" becomes "out/", and "out/" stays as it is.
    return value.back() == '/' ? value : value + "/";
}

// One option read from the arguments: its name and, for one that takes it, its value.
struct Option {
    std::string name;
    std::string value;
    bool takesValue = false;
};

// Reads the arguments one option at a time into a command line, then checks that the options
// given make sense together. Every method returns the reason for refusing, empty for none.
class Parser {
public:
    // Both lists are held by reference and must outlive the parser. `CommandLine::parse` builds
    // and uses it within one expression, so its own arguments last long enough.
    Parser(const std::vector<std::string>& args, const std::vector<std::string>& galleryNames)
        : args_(args), galleryNames_(galleryNames) {
        line_.noOptions = args.empty();
    }

    CommandLine::Result parse() {
        // The loop has no step of its own because `readOption` moves `next_`, by one argument for
        // "--map" or "--frames=9" and by two for "--frames 9".
        for (next_ = 0; next_ < args_.size();) {
            // Help ends the reading at once: later arguments are not looked at and the combination
            // checks are skipped, so "--help --nonsense" succeeds. An error in an earlier argument
            // still wins.
            if (args_[next_] == "-h" || args_[next_] == "--help") {
                line_.help = true;
                return {line_, {}};
            }
            Option option;
            std::string error = readOption(option);
            if (error.empty())
                error = option.takesValue ? readValue(option) : readSwitch(option.name);
            if (!error.empty())
                return failure(std::move(error));
        }
        // With both flags set the picture would win, but that choice never gets out, as
        // `checkSurface` then refuses the pair.
        if (png_)
            line_.mode = CommandLine::Mode::Png;
        else if (headless_)
            line_.mode = CommandLine::Mode::Headless;
        line_.autoplay = autoplay_;
        line_.map = map_;
        line_.campaign = campaign_;
        // Building the list runs all six checks before the loop starts, so none may rely on an
        // earlier one having passed. The loop only picks which message is reported: the first in
        // this order that is not empty.
        for (const std::string& error :
             {checkSurface(), checkScreens(), checkReplay(), checkRecord(), checkFps(), checkCampaign()})
            if (!error.empty())
                return failure(error);
        return {line_, {}};
    }

private:
    // A failure carries no command line, so a half-filled `line_` can't reach the caller.
    static CommandLine::Result failure(std::string error) { return {std::nullopt, std::move(error)}; }

    // The option at `next_`, once, with its value when it takes one; moves past it.
    std::string readOption(Option& option) {
        const std::string& arg = args_[next_++];
        // `rfind` from position 0 tests just the start of the text. Plain words, "-x" and a bare
        // "--" are all refused here.
        if (arg.rfind("--", 0) != 0 || arg.size() == 2)
            return "unexpected argument " + quoted(arg);
        // Without a '=' the position is `npos`, and `substr` then takes the whole argument as the
        // name. Only the first '=' splits, so "--data=a=b" has the value "a=b".
        const auto equals = arg.find('=');
        option.name = arg.substr(0, equals);
        option.takesValue = isOneOf(option.name, kValueOptions);
        if (!option.takesValue && !isOneOf(option.name, kSwitches))
            return "unknown option " + quoted(option.name);
        // Names are compared without their values, so "--frames=9 --frames 10" is refused too
        // instead of the last one winning.
        if (std::find(seen_.begin(), seen_.end(), option.name) != seen_.end())
            return option.name + " is given more than once";
        seen_.push_back(option.name);

        // A switch refuses any '=', even with nothing behind it, as in "--map=".
        if (!option.takesValue)
            return equals == std::string::npos ? "" : option.name + " takes no value";
        // This form takes the text as it is, so a value may start with "--" here. It may also be
        // empty, which is left to `readValue` to judge.
        if (equals != std::string::npos) {
            option.value = arg.substr(equals + 1);
            return {};
        }
        // An argument starting with "--" is taken for the next option, so "--png --map" lacks a
        // value instead of naming a file "--map". A single dash passes: "--frames -5" reaches the
        // number check and is refused there.
        if (next_ >= args_.size() || args_[next_].rfind("--", 0) == 0)
            return option.name + " needs a value";
        option.value = args_[next_++];
        return {};
    }

    std::string readSwitch(const std::string& name) {
        if (name == "--headless")
            headless_ = true;
        else if (name == "--map")
            map_ = true;
        else if (name == "--campaign")
            campaign_ = true;
        else if (name == "--fps")
            line_.fps = true;
        else
            autoplay_ = true;
        return {};
    }

    std::string readValue(const Option& option) {
        const std::string& name = option.name;
        const std::string& value = option.value;
        // The page, count and size readers come before the test for empty text because they judge
        // the value themselves and give a message that says what they accept.
        if (name == "--gallery")
            return readGallery(value);
        // The reference chosen here decides which field `readCount` fills.
        if (name == "--frames" || name == "--png-every")
            return readCount(name, value, name == "--frames" ? line_.frames : line_.pngEvery);
        if (name == "--size")
            return readSize(value);
        if (value.empty())
            return name + " needs " + whatItNames(name);
        if (name == "--png") {
            line_.pngFile = value;
            // Either picture option selects offscreen drawing, so `--png-frames` works without
            // `--png`; `checkSurface` tells them apart by whether `pngFile` is empty.
            png_ = true;
        } else if (name == "--png-frames") {
            line_.pngFramesFolder = asFolder(value);
            png_ = true;
        } else if (name == "--data") {
            line_.dataFolder = asFolder(value);
        } else if (name == "--content") {
            line_.contentFolder = asFolder(value);
        } else if (name == "--record") {
            line_.recordFile = value;
        } else if (name == "--replay") {
            line_.replayFile = value;
        } else if (name == "--shop") {
            // Which heroes exist is known only once the content is read; the map checks it.
            line_.shopHero = value;
        } else {
            // --level: which ids exist is known only once the content is read; the fight
            // checks it.
            line_.level = value;
        }
        return {};
    }

    // What the value of an option that may not be empty names, for its message.
    static std::string whatItNames(const std::string& name) {
        if (name == "--level")
            return "a level id";
        if (name == "--shop")
            return "a hero id";
        if (name == "--png-frames" || name == "--data" || name == "--content")
            return "a folder";
        return "a file name";
    }

    std::string readGallery(const std::string& value) {
        // The accepted pages come from the caller, and the message lists them so that a mistyped
        // name can be corrected at once.
        if (std::find(galleryNames_.begin(), galleryNames_.end(), value) == galleryNames_.end())
            return "no gallery page " + quoted(value) + " (pages: " + joined(galleryNames_) + ")";
        line_.gallery = value;
        return {};
    }

    // --frames or --png-every: a whole number of frames.
    std::string readCount(const std::string& name, const std::string& value, int& into) {
        // The lower bound of 1 keeps 0 free to mean "not given" in `frames`, which `framesToRun`
        // relies on.
        const auto count = NumberOption::parseInt(value, 1, CommandLine::kMaxFrames);
        if (!count)
            return name + " wants a whole number from 1 to " + std::to_string(CommandLine::kMaxFrames) +
                   ", not " + quoted(value);
        into = *count;
        // `pngEvery` starts at 1, so its value can't show whether the option was given; this flag
        // does. It is only ever switched on, so a later `--frames` doesn't clear it.
        every_ = every_ || name == "--png-every";
        return {};
    }

    std::string readSize(const std::string& value) {
        const auto size = NumberOption::parseSize(value, CommandLine::kMaxSide);
        if (!size)
            return "--size wants WIDTHxHEIGHT in pixels, each from 1 to " +
                   std::to_string(CommandLine::kMaxSide) + ", not " + quoted(value);
        line_.size = engine::Size(static_cast<float>(size->width), static_cast<float>(size->height));
        // Needed because a given size may equal the default, and the two cases could not be told
        // apart by `size` alone.
        line_.sizeGiven = true;
        return {};
    }

    // The surface: a picture, or none, not both.
    std::string checkSurface() const {
        // The message names the option that was typed; with both picture options given it names
        // `--png`.
        if (png_ && headless_)
            return (line_.pngFile.empty() ? "--png-frames" : "--png") +
                   std::string(" and --headless cannot be used together");
        // Checked after reading, so `--png-every` may stand before or after the `--png-frames` it
        // belongs to.
        if (every_ && line_.pngFramesFolder.empty())
            return "--png-every says which frames --png-frames writes; add --png-frames DIR";
        return {};
    }

    // One first screen at most: a gallery page, a level or the map.
    std::string checkScreens() const {
        const bool gallery = !line_.gallery.empty(), level = !line_.level.empty();
        if (level && gallery)
            return "--level and --gallery cannot be used together";
        if (autoplay_ && headless_)
            return "--autoplay is for the window or --png; --headless plays the fight by itself already";
        if (autoplay_ && gallery)
            return "--autoplay plays a fight and cannot be used with --gallery";
        if (map_ && level)
            return "--map and --level cannot be used together";
        if (map_ && gallery)
            return "--map and --gallery cannot be used together";
        if (map_ && autoplay_)
            return "--autoplay plays a fight and cannot be used with --map";
        // Asking for the map is enough to keep `--shop` away from levels, gallery pages and
        // autoplay, since the tests above refuse each of those together with `--map`.
        if (!line_.shopHero.empty() && !map_)
            return "--shop opens a page of the map's hero shop; add --map";
        return {};
    }

    std::string checkReplay() const {
        if (line_.replayFile.empty())
            return {};
        // The first option given in this order is the one named. `--shop` needs no entry: it is
        // refused without `--map`, and `--map` is refused here.
        for (const auto& [given, option] :
             {std::pair{!line_.level.empty(), "--level"}, std::pair{!line_.gallery.empty(), "--gallery"},
              std::pair{map_, "--map"}, std::pair{autoplay_, "--autoplay"},
              std::pair{campaign_, "--campaign"}, std::pair{!line_.recordFile.empty(), "--record"}})
            if (given)
                return std::string("--replay plays the recorded fight and cannot be used with ") + option;
        return {};
    }

    std::string checkRecord() const {
        if (line_.recordFile.empty())
            return {};
        if (!line_.gallery.empty() || map_ || campaign_)
            return "--record keeps a fight's input and cannot be used with --gallery, --map or --campaign";
        // A headless run always has a fight, the tutorial when no level is named. A window or
        // picture starts on the game's own screens, so there a level has to be named.
        if (!headless_ && line_.level.empty())
            return "--record in the window or --png needs the --level to fight";
        return {};
    }

    // --fps counts the frames of a window.
    std::string checkFps() const {
        if (line_.fps && (png_ || headless_))
            return "--fps counts the window's frames; it cannot be used with --png or --headless";
        return {};
    }

    std::string checkCampaign() const {
        if (!campaign_)
            return {};
        // This also rules out `--autoplay` and `--png`, as `checkScreens` and `checkSurface`
        // refuse them together with `--headless`.
        if (!headless_)
            return "--campaign plays the whole game with no window; add --headless";
        if (!line_.gallery.empty() || !line_.level.empty() || map_)
            return "--campaign plays every level and cannot be used with --gallery, --level or --map";
        return {};
    }

    const std::vector<std::string>& args_;
    const std::vector<std::string>& galleryNames_;
    std::size_t next_ = 0;          // the argument read next
    std::vector<std::string> seen_; // the options read so far
    CommandLine line_;
    bool png_ = false, headless_ = false, autoplay_ = false, map_ = false, campaign_ = false, every_ = false;
};

} // namespace

std::string CommandLine::contentToPlay() const {
    // The two sources differ in their ending: a folder from `--content` has its trailing '/', the
    // built one is used just as it was defined.
    return contentFolder.empty() ? BOUNCE_CONTENT_DIR : contentFolder;
}

CommandLine::Program CommandLine::program() const {
    // `parse` refuses options that name two programs, so the order here only reads them.
    if (campaign)
        return Program::Campaign;
    if (!replayFile.empty())
        return Program::Replay;
    if (!gallery.empty())
        return Program::Gallery;
    if (map)
        return Program::Map;
    // Reached when no option names a program of its own, so the surface alone decides.
    switch (mode) {
    case Mode::Png:
        return Program::Picture;
    case Mode::Headless:
        return Program::HeadlessFight;
    case Mode::Window:
        break;
    }
    return Program::Window;
}

// `usesThrowawayData` rests on this answer. A gallery page or a replay gives false even in a
// window, and so does a picture of the game, while `--autoplay` in a window still gives true.
bool CommandLine::playsForThePlayer() const {
    const Program asked = program();
    return mode == Mode::Window && (asked == Program::Window || asked == Program::Map);
}

// A replay counts only when headless; in a window or a picture it gives false, and `framesToRun`
// handles the picture case itself.
bool CommandLine::playsFight() const {
    const Program asked = program();
    return mode == Mode::Headless && (asked == Program::HeadlessFight || asked == Program::Replay);
}

int CommandLine::framesToRun() const {
    // A given count wins in every mode, even over the longer default of a fight.
    if (frames > 0)
        return frames;
    // Without `--frames`, `--png` runs 60 frames but 36000 with a replay, and `--headless` runs
    // 36000 for a fight but 120 with `--map`.
    switch (mode) {
    case Mode::Png:
        // A replay runs to its fight's end, and ends the run there itself.
        return program() == Program::Replay ? kDefaultFightFrames : kDefaultPngFrames;
    case Mode::Headless:
        return playsFight() ? kDefaultFightFrames : kDefaultHeadlessFrames;
    case Mode::Window:
        break;
    }
    // Zero is no limit of frames here: the window runs until it is closed.
    return 0;
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args,
                                       const std::vector<std::string>& galleryNames) {
    return Parser(args, galleryNames).parse();
}

// Sizes and frame counts are taken from the constants, so the text follows when they change. The
// option names are typed by hand and must be kept in step with the two tables at the top. The size
// is held as floats and cast to print as whole pixels, 720x1280.
std::string CommandLine::usage(const std::string& program, const std::vector<std::string>& galleryNames) {
    std::ostringstream out;
    out << "usage: " << program
        << " [--gallery PAGE | --level ID [--autoplay] | --map [--shop HERO]] [--size WxH] [--frames N] [--png FILE | --headless]\n"
        << "       [--content DIR] [--data DIR] [--record FILE | --replay FILE] [--png-frames DIR [--png-every N]]\n"
        << "       [--fps]\n"
        << "   or: " << program << " --headless --campaign [--data DIR] [--size WxH] [--frames N]\n"
        << "\n"
        << "Starts Bounce Arena in a window (" << static_cast<int>(kDefaultSize.width) << "x"
        << static_cast<int>(kDefaultSize.height) << ", smaller when the desktop is) on its splash screen, which\n"
        << "leads to the tutorial or the world map; --level opens a fight instead.\n"
        << "\n"
        << "  --gallery PAGE  show a widget gallery page instead of the game: " << OptionText::joined(galleryNames)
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
        << "  --shop HERO     with --map: open the hero shop on the page of HERO (hero1, hero2 ...)\n"
        << "  --fps           in the window: print the frames a second and the share of one processor\n"
        << "                  core used, once a second\n"
        << "  -h, --help      show this text\n";
    return out.str();
}
