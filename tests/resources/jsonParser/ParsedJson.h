#pragma once

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>

// A `Parser` (one of the jsonParser readers) filled from `json`, which the test means to be
// well formed.
template <class Parser> Parser parsedJson(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    EXPECT_FALSE(doc.HasParseError()) << json;
    Parser parser;
    parser.parse(doc);
    return parser;
}
