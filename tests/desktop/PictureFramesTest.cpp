// The pictures of an animation stop at the first frame that cannot be written, and the run
// fails: an animation with a gap in it is worth nothing.
#include "RunnerFixture.h"

#include <filesystem>
#include <system_error>

using Mode = CommandLine::Mode;

namespace {

class PictureFramesTest : public RunnerFixture {
protected:
    testkit::TempFolder pictures;
};

TEST_F(PictureFramesTest, AFrameThatCannotBeWrittenStopsTheFramesAndFailsTheRun) {
    CommandLine line = commandLine(Mode::Png, "buttons", {180, 320});
    line.pngFramesFolder = pictures.path() + "frames/";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    ASSERT_EQ(runner->runFrames(2), 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(line.pngFramesFolder + "frame-000002.png"));

    // The folder goes from under the run: the next frame has nowhere to go.
    std::error_code ignored;
    std::filesystem::remove_all(line.pngFramesFolder, ignored);
    EXPECT_EQ(runner->runFrames(5), 1) << "the frame that could not be written is the last";
    EXPECT_NE(
        err.str().find("--png-frames: cannot write the picture " + line.pngFramesFolder + "frame-000003.png"),
        std::string::npos)
        << err.str();
    EXPECT_EQ(runner->runFrames(5), 0) << "no frames after the gap";
    EXPECT_EQ(runner->getFramesRun(), 3);
    EXPECT_FALSE(runner->finish());
    EXPECT_EQ(out.str().find("png: wrote"), std::string::npos) << "nothing said to be written: " << out.str();
}

} // namespace
