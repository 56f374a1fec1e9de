#pragma once

#include "options/NumberOption.h"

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
    // What the run is; each is a program of its own (see desktop/programs/). `parse` lets the
    // options name one at most; with none of them the game runs, on the surface of `mode`.
    enum class Program {
        Window,        // the game in a window (a fight of --level, --autoplay, --record)
        Picture,       // the same drawn offscreen, --png
        HeadlessFight, // --headless: one fight played turn by turn, no drawing
        Campaign,      // --headless --campaign: the whole game through its screens
        Replay,        // --replay: a recorded fight again, headless or on a surface
        Gallery,       // --gallery: a widget gallery page on any surface
        Map,           // --map: the world map on any surface
    };

    static constexpr engine::Size kDefaultSize{720.0f, 1280.0f};
    static constexpr int kMaxSide = 8192;      // an offscreen frame of 8192² is 256 MB
    static constexpr int kMaxFrames = NumberOption::kMaxFrames;
    static constexpr int kDefaultPngFrames = 60;
    static constexpr int kDefaultHeadlessFrames = 120;
    // The headless fight's frame limit: ten minutes of game time.
    static constexpr int kDefaultFightFrames = 60 * 60 * 10;

    Mode mode = Mode::Window;
    std::string gallery; // empty: the game's own first screen
    std::string level;   // the level the fight plays; empty: the tutorial
    bool map = false;    // the world map at once instead of the first screen
    // With the map: the hero whose page of the hero shop opens over it; empty: none.
    std::string shopHero;
    bool autoplay = false; // the fight in the window or picture plays itself
    bool fps = false;      // the window prints its frames a second and processor use every second
    bool campaign = false; // headless: the whole game instead of one fight
    std::string pngFile; // empty: no picture of the last frame
    // Every `pngEvery`-th frame is written into this folder too, as "frame-NNNNNN.png" numbered
    // by the frame; empty: none. For animated pictures.
    std::string pngFramesFolder;
    int pngEvery = 1;
    // The folder of the progress and the analytics record; empty: the mode's own (the
    // player's folder in a window or a picture, a fresh throwaway one headless).
    std::string dataFolder;
    // `dataFolder` is the run's own throwaway folder (see `RunFolders`), not one --data named.
    bool dataIsThrowaway = false;
    // The content folder to play, ending with '/'; empty: the built content pack.
    std::string contentFolder;
    // Where the fight's replay is written (see `FightReplay`); empty: none is kept.
    std::string recordFile;
    // A replay to play instead of a fight of one's own; empty: none.
    std::string replayFile;
    int frames = 0; // 0: not given
    engine::Size size = kDefaultSize;
    bool sizeGiven = false;
    bool help = false;
    // Nothing at all was given: the runner may pick something worth seeing.
    bool noOptions = false;

    // The program the options name.
    Program program() const;
    // The game played for the player, in a window: the one run that keeps its progress in the
    // player's own folder when --data names none. Every other run keeps it in a throwaway one.
    bool playsForThePlayer() const;
    // The progress goes to a folder of the run's own, not to one the player keeps.
    bool usesThrowawayData() const { return dataIsThrowaway || (dataFolder.empty() && !playsForThePlayer()); }
    // Headless, a fight is played (one of the content's, or a replay) instead of frames of a
    // screen.
    bool playsFight() const;
    // A window or a picture with no gallery page: the game's screens, a fight among them.
    bool showsGame() const { return mode != Mode::Headless && gallery.empty(); }
    // Frames to run: as given, else the mode's default; 0 in a window means until it closes.
    int framesToRun() const;
    // The content folder the run plays: `contentFolder`, else the built content pack (named
    // with no trailing '/').
    std::string contentToPlay() const;

    struct Result;
    // `args` without the program name. `galleryNames` are the pages `--gallery` accepts.
    static Result parse(const std::vector<std::string>& args, const std::vector<std::string>& galleryNames);
    static std::string usage(const std::string& program, const std::vector<std::string>& galleryNames);
};

// What `parse` read: the command line, or the reason it is none.
struct CommandLine::Result {
    std::optional<CommandLine> commandLine;
    std::string error;
};
