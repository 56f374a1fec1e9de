/*
 * Runs the whole program as a child process and judges it from outside, by its exit status, its
 * two output streams and the files it leaves. Each test makes its own temporary home, so no
 * progress passes from one test to another, while runs within a test share that home and may build
 * on each other. The statuses checked are 0 for a run that did its work, 1 for one that failed on
 * the way and 2 for arguments that cannot be used. Several tests also check that data/bounce-arena
 * under the home, the player's own record, was not made.
 */
#include "ChildProcess.h"

#include "engine/files/Image.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Finished = ChildProcess::Finished;

// Waits for the program to end and gives back its status, out and err; the arguments are passed as
// separate strings, so a path with spaces needs no quoting.
Finished runBounceArena(const testkit::TempFolder& home, const std::vector<std::string>& args) {
    return ChildProcess::run(home, args);
}

TEST(ProgramTest, PngWritesTheLastFrameOfTheGalleryPage) {
    testkit::TempFolder home;
    const std::string png = home.path() + "shot.png";
    const Finished run =
        runBounceArena(home, {"--gallery", "markup", "--size", "360x640", "--frames", "3", "--png", png});
    // The picture is opened below, so a failed run stops the test here and shows the program's own
    // error text.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("wrote " + png), std::string::npos) << run.out;

    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(png));
    EXPECT_EQ(image.getWidth(), 360);
    EXPECT_EQ(image.getHeight(), 640);
    // Not blank: the backdrop, bands, pictures and anti-aliased text give many colours, and
    // the backdrop covers most of the frame rather than the renderer's black.
    std::set<std::uint32_t> colours;
    int black = 0;
    const auto& data = image.getData();
    for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        // Red, green and blue are packed into one number and alpha is left out: 255, 128, 0
        // becomes 0xFF8000. Pixels that differ only in alpha therefore count as one colour.
        colours.insert(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
        // The comparison adds 1 for a pixel whose three channels are all below 8, and 0 for any
        // other.
        black += data[i] < 8 && data[i + 1] < 8 && data[i + 2] < 8;
    }
    EXPECT_GT(colours.size(), 50u);
    // One percent of the frame: 230400 pixels / 100 = 2304, so fewer than 2304 may be near black.
    EXPECT_LT(black, 360 * 640 / 100);
}

TEST(ProgramTest, PngOfAFightThatPlaysItselfIsWonAndSaved) {
    testkit::TempFolder home;
    const std::string png = home.path() + "fight.png";
    std::filesystem::create_directory(home.path() + "shots");
    // The fight has to be won within these 2400 frames, as the saved state is read after the run
    // has ended.
    const Finished run = runBounceArena(
        home, {"--level", "loc1.level01", "--autoplay", "--size", "480x854", "--frames", "2400", "--png", png,
               "--data", home.path() + "shots"});
    ASSERT_EQ(run.status, 0) << run.err;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(png));
    EXPECT_EQ(image.getWidth(), 480);
    // The fight was won and saved in the folder --data names, never in the player's own.
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data/bounce-arena"));
    std::ifstream saved(home.path() + "shots/GameObjects/PlayerProgress.json");
    const std::string progress((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The data folder starts empty, so the first attempt counted here belongs to this run.
    EXPECT_NE(progress.find("\"loc1.level01\":{\"attempts\":1,"), std::string::npos) << progress;
    EXPECT_NE(progress.find("},\"state\":\"SUCCESS\"}"), std::string::npos) << progress;

    // The same home serves again, but a level that does not exist is refused as a bad argument,
    // hence status 2 and not 1.
    const Finished unknown = runBounceArena(home, {"--level", "loc1.level99", "--png", png});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no level 'loc1.level99'"), std::string::npos) << unknown.err;
}

TEST(ProgramTest, PngIntoAFolderThatDoesNotExistFailsAndSaysSo) {
    testkit::TempFolder home;
    const std::string png = home.path() + "missing/shot.png";
    const Finished run = runBounceArena(home, {"--gallery", "buttons", "--frames", "1", "--png", png});
    // The arguments are well formed and only the writing fails, so the status is 1.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the picture " + png), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(png));
}

// The pictures of an animation: every third frame of the map, whose butterflies and smoke move.
TEST(ProgramTest, PngFramesWritesEveryNthFrameNumberedByTheFrame) {
    testkit::TempFolder home;
    const std::string folder = home.path() + "frames/turn";
    // With 62 frames and a picture every 30, frames 30 and 60 are written; the next would be 90,
    // past the end, and the last frame, 62, gets no picture of its own. The folder and its parent
    // do not exist yet, so the program has to make both.
    const Finished run = runBounceArena(
        home, {"--map", "--size", "360x640", "--frames", "62", "--png-frames", folder, "--png-every", "30"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The folder was given without a closing slash, and the program reports it with one.
    EXPECT_NE(run.out.find("wrote 2 frames of 360x640 into " + folder + "/"), std::string::npos) << run.out;
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written.insert(entry.path().filename().string());
    // The whole set is compared, so a picture too many fails as well as one missing. It is an
    // ASSERT because both files are opened next.
    ASSERT_EQ(written, (std::set<std::string>{"frame-000030.png", "frame-000060.png"}));
    engine::Image first, second;
    ASSERT_TRUE(first.initWithImageFile(folder + "/frame-000030.png"));
    ASSERT_TRUE(second.initWithImageFile(folder + "/frame-000060.png"));
    EXPECT_EQ(first.getWidth(), 360);
    EXPECT_EQ(first.getHeight(), 640);
    // Pictures 30 frames apart must differ somewhere; the same frame written twice would pass the
    // check of the names.
    EXPECT_NE(first.getData(), second.getData()) << "each picture is its own frame";
}

TEST(ProgramTest, PngFramesIntoAFolderThatCannotBeMadeFailsAndSaysSo) {
    testkit::TempFolder home;
    // No folder can be made below a regular file, so this path fails whatever rights the user
    // running the tests has.
    const std::string blocker = home.write("blocker", "a file, not a folder");
    const Finished run = runBounceArena(home, {"--map", "--frames", "2", "--png-frames", blocker + "/frames"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--png-frames: cannot make the folder " + blocker + "/frames/"), std::string::npos)
        << run.err;
}

TEST(ProgramTest, HeadlessWithAGalleryPageRunsTheFramesAndPrintsWhatHappened) {
    testkit::TempFolder home;
    // Headless with a page named runs that page for the given frames; without one, as in the next
    // test, it plays a fight.
    const Finished run = runBounceArena(home, {"--headless", "--gallery", "scroll", "--frames", "12"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("ran 12 frames"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("gallery page \"scroll\""), std::string::npos) << run.out;
    // A gallery page is no play of the player's: their own record is not touched.
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data/bounce-arena"));
}

TEST(ProgramTest, HeadlessPlaysTheTutorialToAWinInAThrowawayFolder) {
    testkit::TempFolder home;
    // With neither a level nor a data folder named, the run picks the tutorial and a throwaway
    // folder.
    const Finished run = runBounceArena(home, {"--headless"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("turn 1: aim "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("fight: won after "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("progress: loc1.tutorial SUCCESS; attempts: 1"), std::string::npos) << run.out;
    // The throwaway folder is made inside the test's home, which is what lets the loop below look
    // for it.
    EXPECT_NE(run.out.find("the throwaway folder " + home.path() + "bounce-arena-"), std::string::npos)
        << run.out;
    // The folder must be gone when the program has ended. rfind with position 0 only tries the
    // start of the name, so it gives 0 exactly when the name begins with the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        EXPECT_NE(entry.path().filename().string().rfind("bounce-arena-", 0), 0u)
            << entry.path() << " is left behind";
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data/bounce-arena/GameObjects/PlayerProgress.json"))
        << "the player's own progress is not touched";
}

TEST(ProgramTest, DataNamesTheProgressFolderAndASecondRunGoesOnFromIt) {
    testkit::TempFolder home;
    const std::string data = home.path() + "my saves";
    std::filesystem::create_directory(data);
    // The loop's number is also the count of attempts expected: run 1 starts from an empty folder
    // and saves 1, and run 2 must read that back to reach 2.
    for (int run = 1; run <= 2; ++run) {
        const Finished played = runBounceArena(home, {"--headless", "--data", data});
        ASSERT_EQ(played.status, 0) << played.err;
        // The folder is given without a closing slash; the slash and line end in the expected text
        // pin the path down to its last character.
        EXPECT_NE(played.out.find("progress and analytics go to " + data + "/\n"), std::string::npos)
            << played.out;
        EXPECT_NE(played.out.find("progress: loc1.tutorial SUCCESS; attempts: " + std::to_string(run)),
                  std::string::npos)
            << played.out;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/GameObjects/PlayerProgress.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/analytics.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data/bounce-arena"));

    // The game's own screens keep their record there too.
    std::filesystem::create_directory(data + "2");
    // A second folder, empty until now, is used so that the analytics file found there can only
    // come from this run.
    const Finished shot =
        runBounceArena(home, {"--png", home.path() + "shot.png", "--frames", "2", "--data", data + "2"});
    ASSERT_EQ(shot.status, 0) << shot.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "2/analytics.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data/bounce-arena"));
}

TEST(ProgramTest, ContentPlaysACopyOfTheContentAndAMissingOneIsStatusTwo) {
    testkit::TempFolder home;
    const std::string shipped = std::string(BOUNCE_CONTENT_DIR) + "/";
    const std::string copy = home.path() + "my content/";
    std::filesystem::create_directories(copy);
    // These folders are copied in full, so the tutorial can be rewritten below without touching
    // the shipped content.
    for (const char* folder : {"GameObjects", "Languages", "fonts"})
        std::filesystem::copy(shipped + folder, copy + folder, std::filesystem::copy_options::recursive);
    // The pictures are not changed by the test, so a link to the shipped folder spares copying
    // them.
    std::filesystem::create_directory_symlink(shipped + "pngs", copy + "pngs");
    // The copy's tutorial has one blob, where the shipped one has three.
    const std::string tutorial = copy + "GameObjects/Levels/loc1.tutorial.json";
    // Opening with trunc empties the copied level first, so nothing of the old text is left after
    // the shorter new one.
    std::ofstream(tutorial, std::ios::trunc)
        << R"({"location": "game.quorvantile.location1", "templates": "Templates.json", "level": "loc1.tutorial",
              "uid": "loc1.tutorial", "background_image": "2_fight_back.png",
              "elements": [{"template": "blob_1x1", "type": "creature", "x": 0, "y": 7, "level": 0}]})";
    const Finished played = runBounceArena(home, {"--headless", "--content", copy});
    ASSERT_EQ(played.status, 0) << played.err;
    // One creature proves that the copy was read. The line end keeps a count such as 10 from
    // matching.
    EXPECT_NE(played.out.find("fight: creatures at the start: 1\n"), std::string::npos) << played.out;

    const Finished shot = runBounceArena(home, {"--png", home.path() + "shot.png", "--frames", "2", "--content", copy});
    EXPECT_EQ(shot.status, 0) << shot.err;

    // A missing content folder must be refused alike by the headless run and by the one that draws
    // a picture.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless"}, {"--png", home.path() + "none.png"}}) {
        std::vector<std::string> withContent = args;
        withContent.insert(withContent.end(), {"--content", home.path() + "nowhere"});
        const Finished missing = runBounceArena(home, withContent);
        EXPECT_EQ(missing.status, 2) << args[0];
        EXPECT_NE(missing.err.find("--content " + home.path() + "nowhere/: no such folder"), std::string::npos)
            << missing.err;
        // Nothing on the output stream: the run is refused before it reports any play.
        EXPECT_EQ(missing.out, "") << args[0];
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() + "none.png"));
}

TEST(ProgramTest, AFightRecordedOnScreenReplaysOnScreenAndHeadlessToItsEnd) {
    testkit::TempFolder home;
    const std::string replay = home.path() + "tutorial.json";
    std::filesystem::create_directory(home.path() + "recording");
    // The recording is written only for a fight that ends, so the autoplay has to finish it within
    // the 1600 frames.
    const Finished recorded = runBounceArena(home, {"--png", home.path() + "a.png", "--level", "loc1.tutorial",
                                                    "--autoplay", "--frames", "1600", "--record", replay,
                                                    "--data", home.path() + "recording"});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    EXPECT_NE(recorded.out.find("record: the fight's "), std::string::npos) << recorded.out;
    // One recording is replayed both ways, and both must reach the recorded end. Neither run is
    // given a data folder, so the check after the loop shows that a replay leaves the player's
    // record alone.
    for (const std::vector<std::string>& how :
         {std::vector<std::string>{"--png", home.path() + "b.png", "--frames", "1600"}, {"--headless"}}) {
        std::vector<std::string> args = how;
        args.insert(args.end(), {"--replay", replay});
        const Finished played = runBounceArena(home, args);
        EXPECT_EQ(played.status, 0) << how[0] << ": " << played.err;
        EXPECT_NE(played.out.find("replay: the same end as the recording"), std::string::npos) << played.out;
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data/bounce-arena")) << "the replays touch no one's progress";

    // A fight left before its end records nothing, and says so.
    const std::string cut = home.path() + "cut.json";
    // Ten frames without autoplay are too few for the fight to end. The run then fails with status
    // 1, since the recording asked for was not made.
    const Finished early = runBounceArena(home, {"--png", home.path() + "c.png", "--level", "loc1.tutorial",
                                                 "--frames", "10", "--record", cut, "--data", home.path() + "recording"});
    EXPECT_EQ(early.status, 1);
    EXPECT_NE(early.err.find("the fight did not end, so nothing was recorded to " + cut), std::string::npos)
        << early.err;
    EXPECT_FALSE(std::filesystem::exists(cut));

    // The file that was not written above now serves as a replay that is missing; it is refused as
    // a bad argument, and no picture is drawn.
    const Finished missing = runBounceArena(home, {"--png", home.path() + "d.png", "--replay", cut});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(cut + ": cannot be read"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(home.path() + "d.png"));
}

TEST(ProgramTest, PngAloneDrawsTheGamesFirstScreen) {
    testkit::TempFolder home;
    const std::string png = home.path() + "first.png";
    // Neither size nor frames are given, so the checks below also hold the default picture size at
    // 720 by 1280.
    const Finished run = runBounceArena(home, {"--png", png});
    ASSERT_EQ(run.status, 0) << run.err;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(png));
    EXPECT_EQ(image.getWidth(), 720);
    EXPECT_EQ(image.getHeight(), 1280);
    // The splash picture, not a blank or black frame.
    std::set<std::uint32_t> colours;
    const auto& data = image.getData();
    for (std::size_t i = 0; i + 3 < data.size(); i += 4)
        colours.insert(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
    // A blank frame would give a single colour.
    EXPECT_GT(colours.size(), 50u);
}

TEST(ProgramTest, AnUnknownLevelExitsWithTwoAndListsTheLevels) {
    testkit::TempFolder home;
    // The level is checked before the fight starts, so the list of levels goes to the error stream
    // and the output stays empty.
    const Finished run = runBounceArena(home, {"--headless", "--level", "loc9.level01"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no level 'loc9.level01'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("(levels: loc1.tutorial, loc1.level01,"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(ProgramTest, WithoutADisplayTheWindowCannotOpenAndTheRunnerSaysWhatToDo) {
    testkit::TempFolder home;
    // Without --headless or --png the program opens a window, which is why this run needs a
    // display.
    const Finished run = runBounceArena(home, {"--gallery", "buttons", "--frames", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("try --headless"), std::string::npos) << run.err;
}

TEST(ProgramTest, BadArgumentsGiveTheReasonAndPointToTheHelp) {
    testkit::TempFolder home;
    // Three kinds of bad argument: a value in the wrong form, an option that does not exist, and
    // two modes that exclude each other.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--size", "big"}, {"--bogus"},
                                                 {"--png", "a.png", "--headless"}}) {
        const Finished run = runBounceArena(home, args);
        // Two line ends mean exactly two lines.
        EXPECT_EQ(run.status, 2) << args[0];
        // The reason, then one line pointing to the help: no usage text scrolling it away.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
        EXPECT_EQ(run.err.find("usage: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(" --help lists the options\n"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const Finished reason = runBounceArena(home, {"--size", "big"});
    // rfind at position 0 equal to 0 means that the text begins with the reason, with nothing
    // printed before it.
    EXPECT_EQ(reason.err.rfind("bounce-arena: --size wants WIDTHxHEIGHT", 0), 0u) << reason.err;

    // Help that was asked for is a success: the usage text goes to the output stream with status
    // 0, while bad arguments leave that stream empty.
    const Finished help = runBounceArena(home, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: "), std::string::npos);
}

} // namespace
