/*
 * Checks, through one table, how a UTF-8 byte order mark at the start of a text is handled. A
 * whole mark is skipped once, a mark cut short refuses the text, and anything else comes back
 * unchanged, including characters that share its first bytes.
 */
#include "engine/files/ByteOrderMark.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ByteOrderMarkTest, AWholeMarkIsSkippedAndOneCutShortRefusesTheText) {
    // A hex escape takes in every hex digit after it, so the cut marks are followed by a brace,
    // which ends the escape.
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> expected; // none: refused
    } cases[] = {
        {"no mark", "{}", "{}"},
        {"empty", "", ""},
        {"a whole mark", "\xEF\xBB\xBF{}", "{}"},
        {"only a whole mark", "\xEF\xBB\xBF", ""},
        {"one whole mark is skipped, not two", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "\xEF\xBB\xBF{}"},
        {"two bytes of it", "\xEF\xBB{}", std::nullopt},
        {"one byte of it", "\xEF{}", std::nullopt},
        {"two bytes and the end", "\xEF\xBB", std::nullopt},
        {"one byte and the end", "\xEF", std::nullopt},
        {"a character that begins like it (U+FEC0)", "\xEF\xBB\x80", "\xEF\xBB\x80"},
        {"another character of the same lead byte (U+FF1B)", "\xEF\xBC\x9B", "\xEF\xBC\x9B"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string_view> after = engine::textAfterByteOrderMark(c.text);
        // Has to stop the test on a mismatch, because the expected value is read below without
        // another check.
        ASSERT_EQ(after.has_value(), c.expected.has_value()) << c.name;
        if (after) {
            EXPECT_EQ(std::string(*after), *c.expected) << c.name;
        }
    }
}

} // namespace
