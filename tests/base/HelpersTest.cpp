/*
 * Pins down the edge cases of small helpers: number and text conversion, the assertion function,
 * the sound switches and reading a picture's size. The tests are independent of each other, but
 * the sound service and the file utilities are singletons, so the tests using them tidy up at the
 * end.
 */
#include "base/GameAssert.h"
#include "base/ImageHelper.h"
#include "base/NotFoundException.h"
#include "base/SoundService.h"
#include "base/StdHelper.h"

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

namespace {

TEST(StdHelperTest, NumbersAreWrittenAsAStreamWritesThem) {
    EXPECT_EQ(StdHelper::to_string(0.25f), "0.25");
    EXPECT_EQ(StdHelper::to_string(0.5f), "0.5");
    EXPECT_EQ(StdHelper::to_string(100.0f), "100");
    // A stream's default precision is six significant digits, so the seventh is rounded away.
    EXPECT_EQ(StdHelper::to_string(1234567.0f), "1.23457e+06");
    EXPECT_EQ(StdHelper::to_string(-42), "-42");
    EXPECT_EQ(StdHelper::to_string(4000000000u), "4000000000");
}

TEST(StdHelperTest, FromStringReadsTheLeadingInteger) {
    // Leading spaces and one sign are accepted, and reading stops at the first character that is
    // not a digit. In "- 5" the space follows the sign, so no digits are found and the result is
    // 0. Values out of range stop at the nearest limit of int.
    const std::pair<const char*, int> cases[] = {
        {"42abc", 42},
        {"abc42", 0},
        {"", 0},
        {"  -17 apples", -17},
        {"+8", 8},
        {"3.9", 3},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"- 5", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StdHelper::from_string(text), value) << '"' << text << '"';
}

TEST(StdHelperTest, ACountShownSaturatesInsteadOfWrapping) {
    // Fractions are cut towards zero. 2^31 is one more than INT_MAX, so converting it directly
    // would be undefined behaviour; NaN has no nearest integer and gives 0.
    const std::pair<float, int> cases[] = {
        {12.9f, 12},
        {-12.9f, -12},
        {2147483648.0f, INT_MAX}, // 2^31 coins
        {1e30f, INT_MAX},
        {-1e30f, INT_MIN},
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {-std::numeric_limits<float>::infinity(), INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {16777216.0f, 16777216},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(StdHelper::saturatedInt(value), shown) << value;
}

TEST(GameAssertTest, OnlyTheIntegerFormThrowsAndOnlyOnZero) {
    // These four calls must return, since an exception from any of them would fail the test. A
    // false bool and a bare message do not throw; an integer 0 does.
    gameAssert(false);
    gameAssert("No def %s of type SpriteType::eHero", "hero1");
    gameAssert("getAngle idx=%d is out of range", 120);
    gameAssert(1, "kept");
    try {
        gameAssert(0, "No layer");
        FAIL() << "no exception";
    } catch (const NotFoundException& error) {
        EXPECT_STREQ(error.what(), "No layer");
    }
}

TEST(SoundServiceTest, StartsSilentAndKeepsItsSwitches) {
    auto* sound = SoundService::getInstance();
    EXPECT_FALSE(sound->musicEnabled());
    EXPECT_FALSE(sound->soundEnabled());
    sound->setMusic(true);
    EXPECT_TRUE(SoundService::getInstance()->musicEnabled());
    EXPECT_FALSE(SoundService::getInstance()->soundEnabled());
    // The service outlives the test, so music is switched off again to keep the silent start true
    // for a repeated run.
    sound->setMusic(false);
}

// Callback for the PNG writer, with the target string passed as context. It appends because the
// data may come in several pieces.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

TEST(ImageHelperTest, ReadsThePixelSizeThroughTheSearchPaths) {
    testkit::TempFolder folder;
    // Five by three pixels of four bytes each, 60 bytes in all; a row is 20 bytes, the stride
    // passed below.
    std::vector<unsigned char> pixels(5 * 3 * 4, 0x80);
    std::string png;
    ASSERT_NE(stbi_write_png_to_func(appendBytes, &png, 5, 3, 4, pixels.data(), 5 * 4), 0);
    folder.write("pngs/res_m/ui/frame.png", png);
    folder.write("pngs/res_m/ui/broken.png", "not a picture");
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths({folder.path() + "pngs/res_m"});

    EXPECT_EQ(ImageHelper::getImgSize("ui/frame.png"), (engine::Size{5, 3}));
    // A file that is no picture and a missing file give the same zero size, so a caller cannot
    // tell them apart.
    EXPECT_EQ(ImageHelper::getImgSize("ui/broken.png"), engine::Size::ZERO);
    EXPECT_EQ(ImageHelper::getImgSize("ui/missing.png"), engine::Size::ZERO);
    files.purge();
}

} // namespace
