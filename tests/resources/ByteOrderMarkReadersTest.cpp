/*
 * Runs three readers of JSON text over the same four inputs, which differ only in the bytes put
 * before the body. Each reader is wrapped in a function that answers whether a known entry came
 * through, so a single table of expected answers serves them all.
 */
#include "resources/JsonText.h"
#include "resources/Localization.h"
#include "resources/TemplatesResource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every reader of data files keeps the same rule for a byte-order mark: a whole one before the
// text is skipped, a partial one refuses the text.
TEST(ByteOrderMarkReadersTest, EveryDataFileReaderSkipsAWholeMarkAndRefusesAPartialOne) {
    // One text for all the readers: the first two look for "heroes", Localization for "Screens".
    const std::string body =
        R"({"heroes":[{"uid":"h","type":"hero","subtype":"basic"}],)"
        R"("Screens":{"s":[{"path":["a"],"value":"text"}]}})";
    struct Reader {
        const char* name;
        std::function<bool(const std::string&)> reads;
    } readers[] = {
        {"JsonText (progress, locations, levels, map, configuration)",
         [](const std::string& text) {
             // HasMember may only be asked of an object, so the parse result is tested first.
             rapidjson::Document document;
             return JsonText::parseObject(text, document) && document.HasMember("heroes");
         }},
        {"TemplatesResource",
         [](const std::string& text) {
             // A new object for each call, so an entry read in an earlier case cannot hide a
             // refusal.
             TemplatesResource templates;
             templates.loadFromString(text);
             return templates.getHeroTemplates().count("h") == 1;
         }},
        {"Localization",
         [](const std::string& text) {
             Localization translations;
             translations.loadFromString(text, "");
             return translations.getScreens().count("s") == 1;
         }},
    };
    struct Case {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"no mark", body, true},
        {"a whole mark", "\xEF\xBB\xBF" + body, true},
        {"a partial mark", "\xEF\xBB" + body, false},
        {"one byte of a mark", "\xEF" + body, false},
    };
    for (const Reader& reader : readers) {
        for (const Case& c : cases)
            EXPECT_EQ(reader.reads(c.text), c.read) << reader.name << ": " << c.name;
    }
}

} // namespace
