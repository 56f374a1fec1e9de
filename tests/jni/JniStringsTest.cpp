/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions. Well-formed text must come
 * back unchanged, and malformed input must give a result that tests false, which is distinct from
 * the successful conversion of an empty string.
 */
#include "engine/jni/JniStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(JniStringsTest, WellFormedUtf8RoundTripsThroughUtf16) {
    // The cases include the edges of the encoding: U+FFFF is the last code point of three bytes
    // and U+10FFFF the last of all. U+1F3AF needs the surrogate pair D83C DFAF in UTF-16.
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x8E\xAF", u"\U0001F3AF"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(engine::utf8ToUtf16(utf8), utf16) << utf8;
        EXPECT_EQ(engine::utf16ToUtf8(utf16), utf8) << utf8;
    }
}

TEST(JniStringsTest, MalformedUtf8IsRefused) {
    const std::string cases[] = {
        "\x80",             // a continuation byte first
        "\xC3",             // cut short
        "\xC3(",            // a bad continuation
        "\xC0\xAF",         // an overlong '/'
        "\xE0\x80\xAF",     // an overlong '/' in three bytes
        "\xED\xA0\x80",     // a surrogate code point
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    // Valid text on both sides shows that one bad sequence refuses the whole string. It also means
    // that the cut-short \xC3 meets a space here, not the end of the text.
    for (const auto& text : cases)
        EXPECT_FALSE(engine::utf8ToUtf16("ok " + text + " ok")) << testing::PrintToString(text);
}

TEST(JniStringsTest, UnpairedSurrogatesAreRefused) {
    for (const std::u16string& text :
         {std::u16string(u"a\xD800"), std::u16string(u"\xDC00z"), std::u16string(u"\xD800\xD800")})
        EXPECT_FALSE(engine::utf16ToUtf8(text));
}

} // namespace
