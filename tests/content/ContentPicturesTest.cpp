// The pictures the game loads by name are in every display profile folder of the built content:
// a profile without one shows a hole where a cell, a tree or a hero should be. Walks the data
// the way the map and the hero shop read it, and the names the screens hold.
#include "ShippedContent.h"

#include "app/Resolution.h"
#include "data/BaseSpriteDef.h"
#include "data/SpriteType.h"
#include "resources/MapTemplatesResource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pictures an art pack names, and its animations' frame lists.
struct Named {
    std::set<std::string> pictures;
    std::set<std::vector<std::string>> animations;

    void add(const BaseSpriteDef::ArtPack& pack) {
        for (const auto& [name, art] : pack) {
            if (art.getType() == ArtObject::kImage)
                pictures.insert(art.getImg());
            std::vector<std::string> frames = art.getFrames();
            pictures.insert(frames.begin(), frames.end());
            if (!frames.empty())
                animations.insert(frames);
        }
    }
};

// Width and height from a PNG's header; (0, 0) for anything else.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N')
        return {0, 0};
    auto word = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
               uint32_t(head[at + 3]);
    };
    return {word(16), word(20)};
}

class ContentPictures : public ShippedContent {
protected:
    // Every picture that some profile folder lacks, as "<folder>/<picture>".
    static std::vector<std::string> missing(const std::set<std::string>& pictures) {
        std::vector<std::string> out;
        for (const Resolution& profile : Resolution::table())
            for (const std::string& picture : pictures)
                if (picture.empty() || !shipped("pngs/" + profile.folder + "/" + picture))
                    out.push_back(profile.folder + "/" + picture);
        return out;
    }
    static void expectInEveryProfile(const std::set<std::string>& pictures) {
        std::vector<std::string> lost = missing(pictures);
        std::string shown;
        for (size_t i = 0; i < lost.size() && i < 12; ++i)
            shown += "\n  " + lost[i];
        EXPECT_TRUE(lost.empty()) << lost.size() << " pictures missing:" << shown;
    }
    // An animation shows every frame in the first frame's rectangle, so a frame of another
    // size would be cut or stretched.
    static void expectFramesOfOneSize(const std::set<std::vector<std::string>>& animations) {
        for (const Resolution& profile : Resolution::table())
            for (const std::vector<std::string>& frames : animations) {
                const std::string folder = kContent + "pngs/" + profile.folder + "/";
                auto first = pngSize(folder + frames.front());
                for (const std::string& frame : frames)
                    EXPECT_EQ(pngSize(folder + frame), first) << profile.folder << "/" << frame;
            }
    }
    static void expectDrawn(const Named& named) {
        expectInEveryProfile(named.pictures);
        expectFramesOfOneSize(named.animations);
    }
};

TEST_F(ContentPictures, EveryMapObjectOfEveryLocationHasItsPicturesInEveryProfile) {
    Named named;
    for (const auto& [locationId, location] : locations()) {
        SCOPED_TRACE(locationId);
        MapResource& m = map(locationId);
        ASSERT_NE(m.children, nullptr);
        MapTemplatesResource objects;
        objects.load(m.templates);
        for (const CommonObject& placed : m.children->objects) {
            std::unique_ptr<Unit> unit = objects.create(placed.id);
            ASSERT_NE(unit, nullptr) << placed.id;
            ASSERT_NE(unit->spriteDef, nullptr) << placed.id;
            named.add(unit->spriteDef->getArtPack("map"));
        }
    }
    // Grounds, objects, level markers and every frame of the effects.
    EXPECT_GE(named.pictures.size(), 40u);
    EXPECT_GE(named.animations.size(), 4u);
    expectDrawn(named);
}

TEST_F(ContentPictures, EveryHeroHasItsMapAndShopPicturesInEveryProfile) {
    Named named;
    for (const std::string& name : templatesInUse()) {
        const TemplatesResource& t = templates(name);
        for (const std::string& uid : uids(t.getHeroTemplates())) {
            std::unique_ptr<BaseDef> hero = t.create(SpriteType::Hero, uid);
            ASSERT_NE(hero, nullptr) << uid;
            ASSERT_NE(hero->spriteDef, nullptr) << uid;
            named.add(hero->spriteDef->getArtPack("map"));
            named.add(hero->spriteDef->getArtPack("inventory"));
        }
    }
    expectDrawn(named);
}

TEST_F(ContentPictures, TheMapTheHeroShopAndTheSplashFindTheirPictures) {
    expectInEveryProfile({
        "splash.png",                      // the first screen
        "2_map_back.png",                  // behind the map
        "test/heroes.png",                 // the map's heroes button
        "test/green_main_btn.png",         // the hero shop's "USE" and "GET IT!"
        "test/tag.png",                    // under a price button
        "test/level_frame.png",            // around a hero's level
        "ui/2_coin_small.png",             // in a price
    });
}

TEST_F(ContentPictures, TheWindowIconIsOneSizeForTheDesktop) {
    EXPECT_EQ(pngSize(kContent + "icon.png"), std::make_pair(256u, 256u));
}

} // namespace
