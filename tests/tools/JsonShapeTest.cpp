// The checker's shapes against the game's own readers: a number the reader takes is never
// reported, one it refuses always is.
#include "content/JsonShape.h"

#include "resources/jsonParser/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonShape, ANumberIsReportedExactlyWhenTheGameRefusesIt) {
    // Around the largest float: written with 9 digits it reads back a hair above it, and the
    // game still takes it; a tenfold larger one it refuses.
    const char* const cases[] = {"0", "-1.5", "1e38", "3.4028235e38", "-3.4028235e38", "3.4028236e38",
                                 "1e39", "-1e39", "1e308", "\"1\"", "true", "null"};
    const content::ShapePtr shape = content::object({{"x", content::number()}});
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        rapidjson::Document document;
        document.Parse((std::string("{\"x\": ") + text + "}").c_str());
        ASSERT_FALSE(document.HasParseError());
        float read = 0.0f;
        const bool taken = jsonParser::readFloat(document, "x", read);
        const content::Problems expected =
            taken ? content::Problems{} : content::Problems{{"/x", "not a number"}};
        EXPECT_EQ(content::check(*shape, document), expected);
    }
}

} // namespace
