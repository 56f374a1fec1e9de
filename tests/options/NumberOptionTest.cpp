// Numbers from arguments are read whole and in range, or not at all; outside text in a message
// cannot steer the terminal it is shown on.
#include "options/NumberOption.h"
#include "options/OptionText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberOption, AWholeNumberIsReadOnlyWholeAndInItsRange) {
    struct Case {
        std::string text;
        std::optional<int> read;
    };
    // With the range 1 to 10, both ends are accepted and their neighbours 0 and 11 refused. The
    // last row does not fit a 32-bit int and must be refused, not wrapped round to some other
    // number.
    const Case cases[] = {
        {"1", 1},
        {"10", 10},
        {"0", std::nullopt},
        {"11", std::nullopt},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"+5", std::nullopt},
        {"5x", std::nullopt},
        {"2.5", std::nullopt},
        {"-1", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(NumberOption::parseInt(c.text, 1, 10), c.read);
    }
}

TEST(NumberOption, ASizeHasTwoWholeSidesWithinTheLargest) {
    struct Case {
        std::string text;
        int width = 0; // 0: refused
        int height = 0;
    };
    // The separator may be a small or a capital x, and the limit of 100 is included and applies to
    // each side separately. Rows with text alone keep both sides at 0 and so expect a refusal.
    const Case cases[] = {
        {"64x48", 64, 48}, {"1X2", 1, 2}, {"100x100", 100, 100},
        {"101x1"},         {"1x101"},     {"0x5"},
        {"640"},           {"x480"},      {"640x"},
        {"6x4x2"},         {"-6x4"},      {""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const auto size = NumberOption::parseSize(c.text, 100);
        ASSERT_EQ(size.has_value(), c.width > 0);
        if (size) {
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}

TEST(OptionText, QuotedTextShowsControlBytesWrittenOut) {
    EXPECT_EQ(OptionText::quoted("plain"), "'plain'");
    // Each control byte turns into four visible characters, a backslash, x and two hex digits: the
    // newline is written as \x0a. The printable "[2J" between them stays unchanged.
    EXPECT_EQ(OptionText::quoted("\x1b[2J\n\x7f"), "'\\x1b[2J\\x0a\\x7f'");
    EXPECT_EQ(OptionText::quoted("caf\xc3\xa9"), "'caf\xc3\xa9'") << "text beyond ASCII is kept as it is";
    EXPECT_EQ(OptionText::joined({"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(OptionText::joined({}), "");
}

} // namespace
