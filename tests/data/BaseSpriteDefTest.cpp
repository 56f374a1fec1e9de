/*
 * Checks how sprite art is held and looked up: single art objects first, then the named packs a
 * sprite definition groups them in. An art object is either one picture or a list of frames, and
 * the lookups by pack and art name rest on that split. Definitions can start from one shared set
 * of packs, so the tests compare addresses as well as contents to tell sharing from equal copies.
 * Each test builds its own objects, so they can run in any order.
 */
#include "data/BaseSpriteDef.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(ArtObject, PictureAndAnimation) {
    ArtObject pic({0, 1}, {2, 3}, std::string("creatures/blob.png"));
    EXPECT_EQ(pic.getType(), ArtObject::kImage);
    EXPECT_EQ(pic.getImg(), "creatures/blob.png");
    EXPECT_EQ(pic.getAnchor(), Vec2(0, 1));
    EXPECT_EQ(pic.getOffset(), Vec2(2, 3));
    ArtObject anim({0.5f, 0.5f}, {0.5f, 0.5f}, std::vector<std::string>{"a.png", "b.png"});
    EXPECT_EQ(anim.getType(), ArtObject::kAnimation);
    EXPECT_EQ(anim.getFrames().size(), 2u);
    EXPECT_TRUE(anim.getImg().empty());
    // With no arguments both anchor and offset are 0.5, 0.5, not zero.
    ArtObject def;
    EXPECT_EQ(def.getAnchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(def.getOffset(), Vec2(0.5f, 0.5f));
}

// Frames come back as given, in order, an empty name included; adding one turns a picture
// into an animation and drops the picture.
TEST(ArtObject, FramesComeBackAsGiven) {
    const std::vector<std::string> names = {"creatures/c1/idle_0001.png", "", "b.png", "creatures/c1/idle_0002.png"};
    EXPECT_EQ(ArtObject({}, {}, names).getFrames(), names);
    ArtObject built({}, {}, std::string("main.png"));
    built.reserveFrames(names.size(), 64);
    for (const std::string& name : names)
        built.addFrame(name);
    EXPECT_EQ(built.getType(), ArtObject::kAnimation);
    EXPECT_TRUE(built.getImg().empty());
    EXPECT_EQ(built.getFrames(), names);
    // Equality also shows that the dropped picture and the reserved space leave no trace: frames
    // added one by one match a list given whole.
    EXPECT_EQ(built, ArtObject({}, {}, names));
    EXPECT_TRUE(ArtObject({}, {}, std::vector<std::string>{}).getFrames().empty());
}

TEST(BaseSpriteDef, FirstArtObjectUnderANameStays) {
    BaseSpriteDef s;
    s.addArtObject("base", "main", ArtObject({}, {}, std::string("first.png")));
    s.addArtObject("base", "main", ArtObject({}, {}, std::string("second.png")));
    s.addArtObject("base", "idle", ArtObject({}, {}, std::string("idle.png")));
    EXPECT_EQ(s.getImageFromArtPack("base", "main"), "first.png");
    // Three adds leave two entries, main and idle, because the second main is discarded rather
    // than stored beside the first.
    EXPECT_EQ(s.getArtPack("base").size(), 2u);
}

TEST(BaseSpriteDef, ImageLookupGivesEmptyForAnimationsAndMissingArt) {
    BaseSpriteDef s;
    s.addArtObject("base", "spin", ArtObject({}, {}, std::vector<std::string>{"s1.png", "s2.png"}));
    // An animation does not fall back to its first frame, so s1.png is not returned here.
    EXPECT_EQ(s.getImageFromArtPack("base", "spin"), "");
    EXPECT_EQ(s.getImageFromArtPack("base", "main"), "");
    EXPECT_EQ(s.getImageFromArtPack("other", "spin"), "");
    EXPECT_TRUE(s.getArtPack("other").empty());
    EXPECT_EQ(&s.getArtPack("other"), &BaseSpriteDef().getArtPack("x")); // one shared empty pack
}

// Definitions made of one template share its packs; a definition given art of its own has
// packs of its own from then on, and the others keep theirs as they were.
TEST(BaseSpriteDef, SharedPacksChangeOnlyInTheDefinitionThatAddsArt) {
    BaseSpriteDef::ArtPacks packs;
    packs["gameplay"].try_emplace("main", ArtObject({}, {}, std::string("main.png")));
    auto shared = std::make_shared<const BaseSpriteDef::ArtPacks>(std::move(packs));
    BaseSpriteDef first(shared), second(shared);
    // The same address means both definitions read one map, where equal contents alone would also
    // pass for copies.
    EXPECT_EQ(&first.getArtPacks(), &second.getArtPacks());
    first.addArtObject("gameplay", "idle", ArtObject({}, {}, std::string("idle.png")));
    first.addArtObject("inventory", "list", ArtObject({}, {}, std::string("list.png")));
    EXPECT_EQ(first.getImageFromArtPack("gameplay", "idle"), "idle.png");
    // The shared main picture must survive the switch to own packs, so adding art extends a copy
    // instead of starting empty.
    EXPECT_EQ(first.getImageFromArtPack("gameplay", "main"), "main.png");
    EXPECT_EQ(first.getArtPacks().size(), 2u);
    EXPECT_EQ(second.getArtPacks().size(), 1u);
    EXPECT_EQ(second.getArtPack("gameplay").size(), 1u);
    EXPECT_EQ(shared->at("gameplay").size(), 1u);
    // A null pointer to packs is accepted and reads as no packs.
    EXPECT_TRUE(BaseSpriteDef(std::shared_ptr<const BaseSpriteDef::ArtPacks>()).getArtPacks().empty());
}

TEST(BaseSpriteDef, NameIsSetOnce) {
    BaseSpriteDef s;
    // An empty name does not count as setting it, so hero1 still takes effect and only hero2 is
    // ignored.
    s.setName("");
    s.setName("hero1");
    s.setName("hero2");
    EXPECT_EQ(s.getName(), "hero1");
}

} // namespace
