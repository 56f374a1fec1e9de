/*
 * Feeds argument lists to CommandLine::parse and checks either the fields it fills or the message
 * it refuses with. The tests are tables: accepted rows are compared field by field, and refused
 * rows go through expectRefused, which looks for a part of the message. Parsing needs nothing but
 * the arguments and the list of gallery pages, so no window, file or folder has to exist for a row
 * to pass. After the two broad tables of good and bad arguments, each later test takes one option
 * or a small group and pairs what it accepts with the combinations it refuses.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

// The order matters: the refusal of an unknown page and the usage text are both expected to list
// the pages in just this order.
const std::vector<std::string> kPages = {"buttons", "scroll", "markup", "popup"};

// A command line as a trace line of its test case.
std::string shown(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args)
        line += a + " ";
    return line;
}

// One accepted command line and what it must parse to. Rows fill the fields by position, so a new
// field belongs at the end with a default; otherwise the existing rows would shift. For the same
// reason a row that sets map has to spell out level and autoplay before it.
struct Good {
    std::vector<std::string> args;
    CommandLine::Mode mode;
    std::string gallery;
    std::string png;
    int frames;      // as given (0: none)
    int framesToRun; // with the mode's default
    engine::Size size;
    std::string level = "";
    bool autoplay = false;
    bool map = false;
};

// Covers both ways to give a value, as the next argument or after "=", and checks every row
// against all the fields, so an option that disturbs an unrelated field is noticed too.
TEST(CommandLineTest, GoodArgumentsAreRead) {
    using M = CommandLine::Mode;
    const engine::Size standard = CommandLine::kDefaultSize;
    // The size rows hold the edges of the reading: 8192x1 has the largest accepted side and the
    // smallest, 320X480 takes a capital X, and 0720x01280 is read as decimal 720 by 1280 despite
    // the leading zeros.
    const Good cases[] = {
        {{}, M::Window, "", "", 0, 0, standard},
        {{"--gallery", "scroll"}, M::Window, "scroll", "", 0, 0, standard},
        {{"--gallery=markup"}, M::Window, "markup", "", 0, 0, standard},
        {{"--frames", "5"}, M::Window, "", "", 5, 5, standard},
        {{"--png", "out.png"}, M::Png, "", "out.png", 0, CommandLine::kDefaultPngFrames, standard},
        {{"--png=shot.png", "--frames=3"}, M::Png, "", "shot.png", 3, 3, standard},
        {{"--headless"}, M::Headless, "", "", 0, CommandLine::kDefaultFightFrames, standard},
        {{"--headless", "--gallery", "popup"},
         M::Headless,
         "popup",
         "",
         0,
         CommandLine::kDefaultHeadlessFrames,
         standard},
        {{"--headless", "--level", "loc1.level03"},
         M::Headless,
         "",
         "",
         0,
         CommandLine::kDefaultFightFrames,
         standard,
         "loc1.level03"},
        {{"--level=loc1.level12", "--headless", "--frames", "50"},
         M::Headless,
         "",
         "",
         50,
         50,
         standard,
         "loc1.level12"},
        {{"--headless", "--frames", "1000000"}, M::Headless, "", "", 1000000, 1000000, standard},
        {{"--size", "1080x1920"}, M::Window, "", "", 0, 0, {1080, 1920}},
        {{"--size=320X480", "--headless"},
         M::Headless,
         "",
         "",
         0,
         CommandLine::kDefaultFightFrames,
         {320, 480}},
        {{"--size", "8192x1"}, M::Window, "", "", 0, 0, {8192, 1}},
        {{"--size", "0720x01280"}, M::Window, "", "", 0, 0, {720, 1280}},
        {{"--gallery", "buttons", "--size", "360x640", "--png", "a b.png", "--frames", "2"},
         M::Png,
         "buttons",
         "a b.png",
         2,
         2,
         {360, 640}},
        // A fight in the window, or in a picture, playing itself or not.
        {{"--level", "loc1.level01"}, M::Window, "", "", 0, 0, standard, "loc1.level01"},
        {{"--level", "loc1.level02", "--autoplay"}, M::Window, "", "", 0, 0, standard, "loc1.level02", true},
        {{"--autoplay", "--png", "f.png", "--level=loc1.level03", "--frames", "900"},
         M::Png,
         "",
         "f.png",
         900,
         900,
         standard,
         "loc1.level03",
         true},
        // A file name may begin with a single dash.
        {{"--png", "-shot.png"}, M::Png, "", "-shot.png", 0, CommandLine::kDefaultPngFrames, standard},
        // The world map in the window, in a picture, or its frames headless.
        {{"--map"}, M::Window, "", "", 0, 0, standard, "", false, true},
        {{"--map", "--png", "m.png", "--size", "1080x1920"},
         M::Png,
         "",
         "m.png",
         0,
         CommandLine::kDefaultPngFrames,
         {1080, 1920},
         "",
         false,
         true},
        {{"--headless", "--map"}, M::Headless, "", "", 0, CommandLine::kDefaultHeadlessFrames, standard, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.args));
        const auto result = CommandLine::parse(c.args, kPages);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        const CommandLine& line = *result.commandLine;
        EXPECT_EQ(line.mode, c.mode);
        EXPECT_EQ(line.gallery, c.gallery);
        EXPECT_EQ(line.pngFile, c.png);
        EXPECT_EQ(line.frames, c.frames);
        // The frames field keeps 0 when --frames is absent, and framesToRun() fills in the default
        // of the mode. In a window it stays 0; a picture takes kDefaultPngFrames; headless takes
        // kDefaultFightFrames for a fight but kDefaultHeadlessFrames for a gallery page or the
        // map. A given count wins everywhere, as --frames=3 with --png gives 3.
        EXPECT_EQ(line.framesToRun(), c.framesToRun);
        EXPECT_EQ(line.size, c.size);
        EXPECT_EQ(line.level, c.level);
        EXPECT_EQ(line.autoplay, c.autoplay);
        EXPECT_EQ(line.map, c.map);
        // The two expected values are worked out from the row instead of being listed in it. The
        // map counts as showing the game in a window or a picture, while headless it is neither
        // shown nor a fight.
        EXPECT_EQ(line.showsGame(), c.mode != M::Headless && c.gallery.empty());
        EXPECT_EQ(line.playsFight(), c.mode == M::Headless && c.gallery.empty() && !c.map);
        // True for the empty command line alone; even an option that leaves the mode at Window,
        // such as --frames 5, makes it false.
        EXPECT_EQ(line.noOptions, c.args.empty());
        EXPECT_FALSE(line.help);
    }
}

// One refused command line. The message part may be short: for "+3" the row asks just for "not
// '+3'", as another row already checks the full sentence.
struct Bad {
    std::vector<std::string> args;
    std::string error; // a part of the message
};

// Each command line is refused with a message holding its part, printable as it stands.
template <std::size_t N> void expectRefused(const Bad (&cases)[N]) {
    // Taking the array by reference lets the compiler work out its length, so tables of different
    // sizes share this one check without passing a count.
    for (const Bad& c : cases) {
        SCOPED_TRACE(shown(c.args));
        const auto result = CommandLine::parse(c.args, kPages);
        // A refusal shows in both halves of the result: no command line, and an error text that
        // holds the expected part.
        EXPECT_FALSE(result.commandLine.has_value());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // Looks for the raw escape byte itself. A message that quotes an argument must show that
        // byte as the four characters \x1b, which this search does not match.
        EXPECT_EQ(result.error.find('\x1b'), std::string::npos);
    }
}

// Whatever order the options come in, the program they name is the same one.
TEST(CommandLineTest, OneValueNamesTheProgramWhateverTheOrderOfTheOptions) {
    using P = CommandLine::Program;
    // The rows that combine options show which one decides. --replay gives Replay with or without
    // --headless and even beside --png; --gallery and --map likewise outrank --png or --headless.
    // --record never changes the program: with --png it stays Picture, and with --headless it
    // stays HeadlessFight.
    const std::pair<std::vector<std::string>, P> cases[] = {
        {{}, P::Window},
        {{"--level=loc1.level01", "--autoplay"}, P::Window},
        {{"--fps", "--map"}, P::Map},
        {{"--png=a.png"}, P::Picture},
        {{"--level=loc1.level01", "--png=a.png", "--record=r.json"}, P::Picture},
        {{"--headless"}, P::HeadlessFight},
        {{"--headless", "--record=r.json"}, P::HeadlessFight},
        {{"--headless", "--campaign"}, P::Campaign},
        {{"--headless", "--replay=r.json"}, P::Replay},
        {{"--replay=r.json"}, P::Replay},
        {{"--replay=r.json", "--png=a.png"}, P::Replay},
        {{"--gallery=popup"}, P::Gallery},
        {{"--gallery=popup", "--headless"}, P::Gallery},
        {{"--png=a.png", "--gallery=popup"}, P::Gallery},
        {{"--map"}, P::Map},
        {{"--map", "--headless"}, P::Map},
    };
    for (const auto& [args, program] : cases) {
        // Each row runs as written and then reversed. This works only because the values are
        // attached with "=": reversing "--png", "a.png" as two arguments would put the value
        // before its option.
        for (const auto& given : {args, std::vector<std::string>(args.rbegin(), args.rend())}) {
            SCOPED_TRACE(shown(given));
            const auto result = CommandLine::parse(given, kPages);
            ASSERT_TRUE(result.commandLine.has_value()) << result.error;
            EXPECT_EQ(result.commandLine->program(), program);
        }
    }
}

TEST(CommandLineTest, BadArgumentsAreRefusedWithAReason) {
    // The number rows sit just outside the limits: 1000001 frames is one too many, 8193 is one
    // past the widest size, and 99999999999999999999 does not even fit in 64 bits, so it must be
    // refused rather than wrap round to something in range. "0x1280" is a zero width and not a
    // hexadecimal number. A missing value and an empty one get different messages, as "--png" and
    // "--png=" show. An argument that starts with two dashes is not taken as a value, so
    // "--gallery --headless" reports that --gallery lacks one.
    const Bad cases[] = {
        {{"play"}, "unexpected argument 'play'"},
        {{"-x"}, "unexpected argument '-x'"},
        {{"--"}, "unexpected argument '--'"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--gallery"}, "--gallery needs a value"},
        {{"--gallery", "--headless"}, "--gallery needs a value"},
        {{"--gallery", "popups"}, "no gallery page 'popups' (pages: buttons, scroll, markup, popup)"},
        {{"--gallery="}, "no gallery page ''"},
        {{"--png"}, "--png needs a value"},
        {{"--png="}, "--png needs a file name"},
        {{"--frames", "0"}, "--frames wants a whole number from 1 to 1000000, not '0'"},
        {{"--frames", "-3"}, "not '-3'"},
        {{"--frames", "+3"}, "not '+3'"},
        {{"--frames", "10x"}, "not '10x'"},
        {{"--frames", " 10"}, "not ' 10'"},
        {{"--frames", "1.5"}, "not '1.5'"},
        {{"--frames", "1000001"}, "not '1000001'"},
        {{"--frames", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--frames="}, "not ''"},
        {{"--size", "720"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "x1280"}, "not 'x1280'"},
        {{"--size", "720x"}, "not '720x'"},
        {{"--size", "0x1280"}, "not '0x1280'"},
        {{"--size", "720x-1280"}, "not '720x-1280'"},
        {{"--size", "8193x100"}, "not '8193x100'"},
        {{"--size", "720x1280x2"}, "not '720x1280x2'"},
        {{"--size", "720 x 1280"}, "not '720 x 1280'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--png", "a.png", "--png=b.png"}, "--png is given more than once"},
        {{"--png", "a.png", "--headless"}, "--png and --headless cannot be used together"},
        {{"--gallery", "popup", "--level", "a"}, "--level and --gallery cannot be used together"},
        {{"--headless", "--autoplay"}, "--headless plays the fight by itself already"},
        {{"--gallery", "popup", "--autoplay"}, "cannot be used with --gallery"},
        {{"--autoplay=yes"}, "--autoplay takes no value"},
        {{"--autoplay", "--autoplay"}, "--autoplay is given more than once"},
        {{"--headless", "--level"}, "--level needs a value"},
        {{"--headless", "--level="}, "--level needs a level id"},
        {{"--headless", "--level", "a", "--level", "b"}, "--level is given more than once"},
        {{"--headless", "--gallery", "popup", "--level", "a"},
         "--level and --gallery cannot be used together"},
        {{"--map", "--level", "a"}, "--map and --level cannot be used together"},
        {{"--map", "--gallery", "popup"}, "--map and --gallery cannot be used together"},
        {{"--map", "--autoplay"}, "cannot be used with --map"},
        {{"--map=yes"}, "--map takes no value"},
        // What cannot be printed is shown escaped, so a message cannot steer the terminal.
        {{"\x1b[2Jboom"}, "unexpected argument '\\x1b[2Jboom'"},
    };
    expectRefused(cases);
}

// A recording needs a fight to record, a replay brings its own. So --record goes with a --level or
// with --headless, while --replay refuses the options that would choose something else to run.
TEST(CommandLineTest, RecordAndReplayTakeAFileAndAFightToRecord) {
    const auto record = CommandLine::parse({"--level", "loc1.level02", "--record", "fight.json"}, kPages);
    ASSERT_TRUE(record.commandLine.has_value()) << record.error;
    EXPECT_EQ(record.commandLine->recordFile, "fight.json");
    const auto replay = CommandLine::parse({"--headless", "--replay=fight.json"}, kPages);
    ASSERT_TRUE(replay.commandLine.has_value()) << replay.error;
    EXPECT_EQ(replay.commandLine->replayFile, "fight.json");
    // Headless needs no --level here, because with no other choice it plays a fight anyway; the
    // same --record without --headless is refused in the table below.
    EXPECT_TRUE(CommandLine::parse({"--headless", "--record", "f.json"}, kPages).commandLine.has_value());
    const Bad bad[] = {
        {{"--record"}, "--record needs a value"},
        {{"--replay="}, "--replay needs a file name"},
        {{"--record", "f.json"}, "--record in the window or --png needs the --level to fight"},
        {{"--replay", "f.json", "--level", "loc1.level01"}, "--replay plays the recorded fight and cannot be used with --level"},
        {{"--replay", "f.json", "--record", "g.json"}, "cannot be used with --record"},
        {{"--replay", "f.json", "--map"}, "cannot be used with --map"},
        {{"--map", "--record", "f.json"}, "--record keeps a fight's input and cannot be used with --gallery, --map or --campaign"},
    };
    expectRefused(bad);
}

// --shop depends on --map and does not name a program of its own: with --png added, the program is
// still Map.
TEST(CommandLineTest, TheShopOpensAHerosPageOverTheMap) {
    const auto shop = CommandLine::parse({"--map", "--shop", "hero2", "--png", "a.png"}, kPages);
    ASSERT_TRUE(shop.commandLine.has_value()) << shop.error;
    EXPECT_EQ(shop.commandLine->shopHero, "hero2");
    EXPECT_EQ(shop.commandLine->program(), CommandLine::Program::Map);
    // An empty shopHero can only mean that --shop was not given, since "--shop=" is refused below.
    EXPECT_TRUE(CommandLine::parse({"--map"}, kPages).commandLine->shopHero.empty());
    const Bad bad[] = {
        {{"--shop", "hero2"}, "--shop opens a page of the map's hero shop; add --map"},
        {{"--map", "--shop="}, "--shop needs a hero id"},
        {{"--map", "--shop"}, "--shop needs a value"},
        {{"--level", "loc1.level01", "--shop", "hero1"}, "add --map"},
    };
    expectRefused(bad);
}

TEST(CommandLineTest, TheContentFolderIsReadAsAFolder) {
    // A folder comes out ending in exactly one slash, so a file name can be appended to it
    // directly: "/tmp/my content" gains one and "pack/" stays as it is. With no option the text
    // stays empty; a slash added there would name the root folder.
    const std::pair<std::vector<std::string>, std::string> good[] = {
        {{}, ""},
        {{"--content", "/tmp/my content"}, "/tmp/my content/"},
        {{"--headless", "--content=pack/"}, "pack/"},
    };
    for (const auto& [args, folder] : good) {
        const auto result = CommandLine::parse(args, kPages);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_EQ(result.commandLine->contentFolder, folder);
    }
    const Bad bad[] = {
        {{"--content"}, "--content needs a value"},
        {{"--content="}, "--content needs a folder"},
        {{"--content", "a", "--content", "b"}, "--content is given more than once"},
    };
    expectRefused(bad);
}

TEST(CommandLineTest, TheDataFolderIsReadAsAFolder) {
    // The same slash rule as for --content. The last row also shows that a value may begin with a
    // single dash: "-odd name" becomes "-odd name/", whereas two dashes would be read as the next
    // option.
    const std::pair<std::vector<std::string>, std::string> good[] = {
        {{}, ""},
        {{"--data", "/tmp/arena"}, "/tmp/arena/"},
        {{"--data=saves/"}, "saves/"},
        {{"--headless", "--data", "d"}, "d/"},
        {{"--png", "a.png", "--data", "-odd name"}, "-odd name/"},
    };
    for (const auto& [args, folder] : good) {
        const auto result = CommandLine::parse(args, kPages);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_EQ(result.commandLine->dataFolder, folder);
    }
    const Bad bad[] = {
        {{"--data"}, "--data needs a value"},
        {{"--data="}, "--data needs a folder"},
        {{"--data", "a", "--data", "b"}, "--data is given more than once"},
    };
    expectRefused(bad);
}

// --png-frames alone is enough to switch to the Png mode, and --png may be given beside it for a
// single picture; the two are stored separately, so the png text stays empty when only the folder
// is named.
TEST(CommandLineTest, PngFramesNamesAFolderAndEveryWhichFrame) {
    struct Frames {
        std::vector<std::string> args;
        std::string folder;
        int every;
        std::string png;
    };
    // Without --png-every the step is 1. The last row uses the largest accepted step, 1000000, the
    // same limit that --frames has.
    const Frames good[] = {
        {{"--png-frames", "shots"}, "shots/", 1, ""},
        {{"--png-frames=/tmp/turn/", "--png-every", "4", "--level", "loc1.tutorial", "--autoplay"}, "/tmp/turn/", 4, ""},
        {{"--png", "last.png", "--png-frames", "f", "--png-every=1000000"}, "f/", 1000000, "last.png"},
    };
    for (const auto& c : good) {
        const auto result = CommandLine::parse(c.args, kPages);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        const CommandLine& line = *result.commandLine;
        EXPECT_EQ(line.mode, CommandLine::Mode::Png) << "the frames are drawn offscreen";
        EXPECT_EQ(line.pngFramesFolder, c.folder);
        EXPECT_EQ(line.pngEvery, c.every);
        EXPECT_EQ(line.pngFile, c.png);
        // No row gives --frames, so the default count for pictures applies to a folder of frames
        // just as it does to a single file.
        EXPECT_EQ(line.framesToRun(), CommandLine::kDefaultPngFrames);
    }
    // --png-every means nothing without a folder of frames, so it is refused even when --png is
    // there.
    const Bad bad[] = {
        {{"--png-frames"}, "--png-frames needs a value"},
        {{"--png-frames="}, "--png-frames needs a folder"},
        {{"--png-frames", "f", "--headless"}, "--png-frames and --headless cannot be used together"},
        {{"--png-every", "2"}, "add --png-frames DIR"},
        {{"--png", "a.png", "--png-every", "2"}, "add --png-frames DIR"},
        {{"--png-frames", "f", "--png-every", "0"}, "--png-every wants a whole number from 1 to 1000000, not '0'"},
        {{"--png-frames", "f", "--png-every", "2.5"}, "not '2.5'"},
        {{"--png-frames", "f", "--png-frames", "g"}, "--png-frames is given more than once"},
    };
    expectRefused(bad);
}

TEST(CommandLineTest, TheCampaignPlaysHeadlessAndAlone) {
    // The first list is spelled out as a vector so that the compiler knows the type of the
    // elements; the bare braces after it are then read as the same type. The second row puts
    // --campaign before --headless, so the check that --headless is present cannot depend on the
    // order.
    for (const auto& args : {std::vector<std::string>{"--headless", "--campaign"},
                             {"--campaign", "--headless", "--data", "d", "--frames", "9"}}) {
        const auto result = CommandLine::parse(args, kPages);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_TRUE(result.commandLine->campaign);
        // A campaign is headless with neither gallery nor map, which would otherwise count as a
        // single fight; playsFight() has to leave it out so that only one of the two is played.
        EXPECT_FALSE(result.commandLine->playsFight());
    }
    const Bad bad[] = {
        {{"--campaign"}, "--campaign plays the whole game with no window; add --headless"},
        {{"--campaign", "--png", "a.png"}, "add --headless"},
        {{"--headless", "--campaign", "--level", "loc1.level01"}, "cannot be used with --gallery, --level or --map"},
        {{"--headless", "--campaign", "--gallery", "popup"}, "cannot be used with --gallery, --level or --map"},
        {{"--headless", "--campaign=yes"}, "--campaign takes no value"},
    };
    expectRefused(bad);
}

// --fps is a plain switch: it leaves the mode at Window and can go with a level that plays itself.
// As a measure of the window it is refused wherever no window opens.
TEST(CommandLineTest, FpsCountsTheWindowsFrames) {
    for (const auto& args : {std::vector<std::string>{"--fps"}, {"--level", "loc1.level08", "--autoplay", "--fps"}}) {
        const auto result = CommandLine::parse(args, kPages);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_TRUE(result.commandLine->fps);
        EXPECT_EQ(result.commandLine->mode, CommandLine::Mode::Window);
    }
    EXPECT_FALSE(CommandLine::parse({"--map"}, kPages).commandLine->fps);
    const Bad bad[] = {
        {{"--fps", "--png", "a.png"}, "--fps counts the window's frames"},
        {{"--fps", "--headless"}, "cannot be used with --png or --headless"},
        {{"--fps=yes"}, "--fps takes no value"},
        {{"--fps", "--fps"}, "--fps is given more than once"},
    };
    expectRefused(bad);
}

TEST(CommandLineTest, HelpWinsOverWhateverFollows) {
    // An option that would be refused by itself, such as --bogus, does no harm after -h, and
    // --help still counts when a valid option comes first.
    for (const auto& args :
         {std::vector<std::string>{"--help"}, {"-h", "--bogus"}, {"--headless", "--help"}}) {
        const auto result = CommandLine::parse(args, kPages);
        ASSERT_TRUE(result.commandLine.has_value());
        EXPECT_TRUE(result.commandLine->help);
    }
}

// Searches the usage text for each part separately, so its layout and wording may change freely.
// The page names are expected as one run joined by commas, in the order of kPages. Only the parts
// listed here are looked for, so a new option is checked once it has its own entry.
TEST(CommandLineTest, UsageNamesEveryOptionAndPage) {
    const std::string usage = CommandLine::usage("bounce-arena", kPages);
    for (const char* part :
         {"usage: bounce-arena", "--gallery PAGE", "--png FILE", "--frames N", "--headless", "--level ID", "--data DIR",
          "--content DIR", "--record FILE", "--replay FILE", "--map", "--campaign", "--png-frames DIR", "--png-every N",
          "--size WxH", "--fps", "buttons, scroll, markup, popup", "720x1280"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

} // namespace
