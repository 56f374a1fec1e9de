/*
 * Checks how art JSON becomes an ArtObject, either a still picture or an animation, and how named
 * packs of them become a sprite definition. A parser is filled from the JSON first and then
 * converted, and members that are absent, mistyped or refused leave the defaults in place.
 */
#include "resources/jsonParser/ArtObjectJson.h"

#include "ParsedJson.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

ArtObject artOf(const char* json) {
    return parsedJson<jsonParser::ArtObjectJson>(json).toArtObject();
}

TEST(ArtObjectJson, Picture) {
    ArtObject a = artOf(R"({"img": "creatures/blob/main.png", "anchor": {"x": 0, "y": 1}})");
    EXPECT_EQ(a.getType(), ArtObject::kImage);
    EXPECT_EQ(a.getImg(), "creatures/blob/main.png");
    EXPECT_EQ(a.getAnchor(), Vec2(0, 1));
    // No "offset" is given, so it stays at the default of 0.5 on both axes.
    EXPECT_EQ(a.getOffset(), Vec2(0.5f, 0.5f));
}

// Usable frames win over "img", which is then emptied. The 3 and the null are skipped, and the
// other frames keep their order.
TEST(ArtObjectJson, FramesMakeAnAnimationAndDropTheImage) {
    ArtObject a = artOf(R"({"img": "x.png", "frames": ["a.png", 3, "b.png", null]})");
    EXPECT_EQ(a.getType(), ArtObject::kAnimation);
    EXPECT_EQ(a.getFrames(), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(a.getImg(), "");
}

// A missing y and a y of the wrong type are treated alike: that axis stays at 0.5 while the other
// one is still read.
TEST(ArtObjectJson, EachCoordinateIsOptional) {
    ArtObject a = artOf(R"({"offset": {"x": 1}, "anchor": {"y": "top"}})");
    EXPECT_EQ(a.getOffset(), Vec2(1, 0.5f));
    EXPECT_EQ(a.getAnchor(), Vec2(0.5f, 0.5f));
}

TEST(ArtObjectJson, WrongTypesKeepDefaults) {
    ArtObject a = artOf(R"({"img": 7, "frames": "a.png", "anchor": [0, 0], "offset": 1})");
    // "frames" is a string and not an array, so the object remains a picture.
    EXPECT_EQ(a.getType(), ArtObject::kImage);
    EXPECT_EQ(a.getImg(), "");
    EXPECT_EQ(a.getAnchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(a.getOffset(), Vec2(0.5f, 0.5f));
}

TEST(ArtObjectJson, PictureNamesLeavingTheContentAreRefused) {
    EXPECT_EQ(artOf(R"({"img": "../../PlayerProgress.json"})").getImg(), "");
    EXPECT_EQ(artOf(R"({"img": "/etc/passwd"})").getImg(), "");
    ArtObject a = artOf(R"({"frames": ["ok.png", "../secret.png", "/abs.png"]})");
    // One refused name does not spoil the list; the remaining frames are kept.
    EXPECT_EQ(a.getFrames(), std::vector<std::string>{"ok.png"});
    // With every frame refused, what is left is a picture with no image.
    EXPECT_EQ(artOf(R"({"frames": ["../x.png"]})").getType(), ArtObject::kImage);
}

TEST(ArtObjectJson, PacksKeepTheFirstOfARepeatedNameAndSkipNonObjects) {
    rapidjson::Document doc;
    doc.Parse(R"({"gameplay": {"main": {"img": "first.png"}, "main": {"img": "second.png"}, "odd": 5},
                  "gameplay": {"main": {"img": "other.png"}},
                  "map": "not a pack"})");
    jsonParser::ArtPackObjectJson packs;
    jsonParser::parseArtPacks(doc, packs);
    // The second "gameplay" is dropped whole and not merged into the first. "map" is skipped
    // because its value is not an object.
    ASSERT_EQ(packs.size(), 1u);
    auto sprite = jsonParser::makeSpriteDef(packs);
    EXPECT_EQ(sprite->getImageFromArtPack("gameplay", "main"), "first.png");
    // An art member that is not an object is a picture with defaults.
    ASSERT_EQ(sprite->getArtPack("gameplay").count("odd"), 1u);
    EXPECT_EQ(sprite->getArtPack("gameplay").at("odd"), ArtObject());
}

} // namespace
