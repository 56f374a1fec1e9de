#include "resources/jsonParser/JsonRead.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One pass over the members finds what a look-up of each key finds: the first member of the
// name, of the right type or not, and nothing in a value that is not an object.
TEST(JsonRead, ReadMembersTakesWhatFindMemberFinds) {
    static constexpr std::array<std::string_view, 3> kKeys = {"level", "armor", "price"};
    const std::vector<std::string> cases = {
        R"({"level": 1, "armor": 2, "price": 3})",
        R"({"price": 3, "level": 1})",
        R"({"level": "one", "level": 2, "armor": 2, "armor": 5})",
        R"({"levels": 1, "leve": 2, "Level": 3, "": 4, "prices": 5})",
        R"({})",
        R"([1, 2])",
        R"(7)",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        ASSERT_FALSE(doc.HasParseError());
        std::array<const jsonParser::JsonValue*, 3> found{};
        int calls = 0;
        jsonParser::readMembers(doc, kKeys, [&](std::size_t key, const jsonParser::JsonValue& value) {
            EXPECT_EQ(found[key], nullptr) << "a key taken twice";
            found[key] = &value;
            ++calls;
        });
        int expected = 0;
        for (std::size_t key = 0; key < kKeys.size(); ++key) {
            EXPECT_EQ(found[key], jsonParser::findMember(doc, kKeys[key])) << kKeys[key];
            expected += jsonParser::findMember(doc, kKeys[key]) != nullptr;
        }
        EXPECT_EQ(calls, expected);
    }
}

} // namespace
