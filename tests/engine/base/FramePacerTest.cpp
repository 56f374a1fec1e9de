// Frames at exact intervals: the waits a loop is told add up to the rate asked for, whatever a
// frame took, while a loop that fell far behind starts again instead of rushing.
#include "engine/base/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kInterval = 1.0 / 60.0;

// A loop whose frames take `work` seconds and whose sleeps last a whole number of
// milliseconds, at least what was asked (as SDL_Delay's do); the seconds 600 frames take.
double tenSecondsOfFrames(double work) {
    double now = 100.0;
    const double start = now;
    engine::FramePacer pacer(kInterval, now);
    for (int frame = 0; frame < 600; ++frame) {
        now += work;
        const double wait = pacer.frameDone(now);
        now += std::ceil(wait * 1000.0) / 1000.0;
    }
    return now - start;
}

TEST(FramePacerTest, SixtyFramesASecondOverTenSecondsWhateverAFrameTakes) {
    for (const double work : {0.0, 0.0004, 0.003, 0.0123, 0.0166}) {
        SCOPED_TRACE(work);
        // Within one sleep's rounding of ten seconds: 0.01 %, where a 16 ms wait made 4 %.
        EXPECT_NEAR(tenSecondsOfFrames(work), 10.0, 0.002);
    }
}

TEST(FramePacerTest, ALateFrameIsNotFollowedByARush) {
    engine::FramePacer pacer(kInterval, 0.0);
    EXPECT_NEAR(pacer.frameDone(0.005), kInterval - 0.005, 1e-9);
    // Half a second lost (a stall): the next frame is due a whole interval on, not at once.
    EXPECT_EQ(pacer.frameDone(0.5), 0.0);
    EXPECT_NEAR(pacer.frameDone(0.501), kInterval - 0.001, 1e-9);
    // Slightly late (under a frame behind) is made up on the next frame's wait.
    engine::FramePacer behind(kInterval, 0.0);
    EXPECT_EQ(behind.frameDone(0.02), 0.0);
    EXPECT_NEAR(behind.frameDone(0.021), 2.0 * kInterval - 0.021, 1e-9);
}

TEST(FramePacerTest, ANewIntervalCountsFromItsChange) {
    engine::FramePacer pacer(kInterval, 0.0);
    pacer.frameDone(0.0167);
    pacer.setInterval(0.1, 1.0);
    EXPECT_NEAR(pacer.frameDone(1.0), 0.1, 1e-9);
    EXPECT_EQ(pacer.getInterval(), 0.1);
}

} // namespace
