// Every picture the game asks for by name — named in a shipped data file or by a screen's
// constant — is in every display profile folder, rasterised at that profile's scale from its
// drawing: a profile without one shows a hole where a cell, a tree or a hero should be, and a
// wrongly scaled one makes a body look bigger or smaller than what it hits. The map's objects
// and the heroes' map pictures are also walked the way the map reads them.
#include "ShippedContent.h"

#include "support/PngFixture.h"

#include "app/Resolution.h"
#include "data/BaseSpriteDef.h"
#include "data/SpriteType.h"
#include "fight_view/B2BaseSprite.h"
#include "fight_view/FightPopup2.h"
#include "fight_view/LosePopup2.h"
#include "fight_view/PausePopup2.h"
#include "fight_view/WinPopup2.h"
#include "fight_view/WorldPlayScene.h"
#include "map/UnitView.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SingleResourceWidget.h"
#include "map/UnitView.h"
#include "resources/MapTemplatesResource.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kArtSources = std::string(BOUNCE_SOURCE_DIR) + "/content/art/";
// Where the build writes the frames and pictures it generates from the art's drawings.
const std::string kArtFrames = std::string(BOUNCE_CONTENT_DIR) + "/../art_frames/";
constexpr double kDesignedWidth = 3200.0;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};

std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.width << " x " << s.height;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every string value ending in ".png" anywhere in a JSON value.
void collectPictures(const rapidjson::Value& value, const std::string& file, std::map<std::string, std::string>& out) {
    if (value.IsString()) {
        const std::string text(value.GetString(), value.GetStringLength());
        if (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0)
            out.emplace(text, file);
    } else if (value.IsArray()) {
        for (const auto& element : value.GetArray())
            collectPictures(element, file, out);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            collectPictures(member.value, file, out);
    }
}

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

// The pixel size in a PNG's header, or none for a file that is no PNG.
std::optional<Size> pngSize(const fs::path& path) {
    const std::string head = readFile(path).substr(0, 24);
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (head.size() < 24 || head.compare(0, 8, kSignature) != 0 || head.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto word = [&head](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<uint8_t>(head[at + i]);
        return static_cast<int>(v);
    };
    return Size{word(16), word(20)};
}

// The design size of a drawing: the width and height of its root element, in design units.
std::optional<Size> svgSize(const fs::path& path) {
    const std::string text = readFile(path);
    const size_t open = text.find("<svg");
    if (open == std::string::npos)
        return std::nullopt;
    const std::string root = text.substr(open, text.find('>', open) - open);
    std::smatch w, h;
    static const std::regex kWidth("\\swidth=\"([0-9.]+)\""), kHeight("\\sheight=\"([0-9.]+)\"");
    if (!std::regex_search(root, w, kWidth) || !std::regex_search(root, h, kHeight))
        return std::nullopt;
    return Size{static_cast<int>(std::lround(std::stod(w[1]))), static_cast<int>(std::lround(std::stod(h[1])))};
}

// The pictures the screens and popups show by constant.
std::vector<std::string> picturesNamedByScreens() {
    return {
        B2BaseSprite::kDropImage,
        FightPopup2::kCancelImage,
        FightPopup2::kFightImage,
        LosePopup2::kMapImage,
        LosePopup2::kRetryImage,
        PausePopup2::kMapImage,
        PausePopup2::kContinueImage,
        WinPopup2::kContinueImage,
        WinPopup2::kCoinsFrameImage,
        InfoTopBarWidget::kPlusIcon,
        InfoTopBarWidget::kCoinIcon,
        InfoTopBarWidget::kGemIcon,
        SingleResourceWidget::kPlusImage,
        WorldPlayScene::kFightArrowPng,
        WorldPlayScene::kPauseButtonImageName,
        WorldPlayScene::kBackImage,
        WorldPlayScene::kBottomImage,
        WorldPlayScene::kBarrelShadowImage,
        WorldPlayScene::kTutorialFingerImage,
        WorldPlayScene::kPopupImage,
        WorldPlayScene::kCoinImage,
        UnitView::kParticleImage,
        // The coin icon of the win popup's markup, and the creatures' finish zone the level
        // lays out.
        "ui/2_coin_icon.png",
        "ui/2_fight_back_finish.png",
        // The first screen; the map's sea, its heroes button and its won level's drops; the
        // hero shop's green button, price tag, level badge and the coin of a price.
        "splash.png",
        "2_map_back.png",
        "test/heroes.png",
        UnitView::kParticleImage,
        "test/green_main_btn.png",
        "test/tag.png",
        "test/level_frame.png",
        "ui/2_coin_small.png",
    };
}

// Looks for each picture in the profile folders of a content pack and for its drawing in a
// list of folders (drawn as it is, or generated by the build).
struct PictureCheck {
    std::string content;
    std::vector<std::string> drawingRoots;

    std::optional<fs::path> drawingOf(const std::string& picture) const {
        const std::string stem = picture.substr(0, picture.size() - 4) + ".svg";
        for (const std::string& root : drawingRoots)
            if (fs::is_regular_file(root + stem))
                return fs::path(root + stem);
        return std::nullopt;
    }

    // Every problem of one picture, one line each.
    std::vector<std::string> problemsOf(const std::string& picture) const {
        std::vector<std::string> problems;
        const std::optional<fs::path> drawing = drawingOf(picture);
        const std::optional<Size> design = drawing ? svgSize(*drawing) : std::nullopt;
        if (!drawing)
            problems.push_back("no drawing under the art folder nor generated by the build");
        else if (!design)
            problems.push_back(drawing->string() + " gives no width and height");
        for (const Resolution& profile : Resolution::table()) {
            const std::string file = "pngs/" + profile.folder + "/" + picture;
            if (!fs::is_regular_file(content + file)) {
                problems.push_back(file + " is missing");
                continue;
            }
            const std::optional<Size> pixels = pngSize(content + file);
            if (!pixels) {
                problems.push_back(file + " is no PNG");
                continue;
            }
            if (!design)
                continue;
            const double scale = profile.threshold / kDesignedWidth;
            const double w = design->width * scale, h = design->height * scale;
            // The rasteriser rounds each side to whole pixels.
            if (std::abs(pixels->width - w) > 1.0 || std::abs(pixels->height - h) > 1.0) {
                std::ostringstream line;
                line << file << " is " << pixels->width << " x " << pixels->height << " pixels, not " << w
                     << " x " << h << " (" << design->width << " x " << design->height << " design units)";
                problems.push_back(line.str());
            }
        }
        return problems;
    }
};

class ContentPictures : public ShippedContent {
protected:
    const PictureCheck shippedCheck{kContent, {kArtSources, kArtFrames}};

    // Picture name -> the data file (relative to the content pack) that names it first.
    static std::map<std::string, std::string> picturesNamedByData() {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || path.extension() != ".json")
                continue;
            rapidjson::Document doc;
            doc.Parse(readFile(path).c_str());
            EXPECT_FALSE(doc.HasParseError()) << path;
            collectPictures(doc, fs::relative(path, kContent).string(), out);
        }
        return out;
    }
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
                const std::optional<Size> first = pngSize(folder + frames.front());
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

TEST_F(ContentPictures, EveryAnimationOfEveryTemplateHasFramesOfOneSize) {
    Named named;
    for (const std::string& name : templatesInUse()) {
        const TemplatesResource& t = templates(name);
        for (const auto& [type, uids] : uidsByKind(t))
            for (const std::string& uid : uids) {
                std::unique_ptr<BaseDef> def = t.create(type, uid);
                ASSERT_NE(def, nullptr) << uid;
                ASSERT_NE(def->spriteDef, nullptr) << uid;
                for (const auto& [packName, pack] : def->spriteDef->getArtPacks())
                    named.add(pack);
            }
    }
    // Every hero, creature, pickup and skill plays some.
    EXPECT_GE(named.animations.size(), 60u);
    expectFramesOfOneSize(named.animations);
}

TEST_F(ContentPictures, EveryPictureNamedByDataIsInEveryProfileAtItsScale) {
    const std::map<std::string, std::string> pictures = picturesNamedByData();
    // The templates alone name some six hundred pictures; far fewer means the walk missed them.
    ASSERT_GT(pictures.size(), 500u);
    for (const auto& [picture, file] : pictures)
        for (const std::string& problem : shippedCheck.problemsOf(picture))
            ADD_FAILURE() << picture << " (named by " << file << "): " << problem;
}

TEST_F(ContentPictures, EveryPictureAScreenNamesIsInEveryProfileAtItsScale) {
    for (const std::string& picture : picturesNamedByScreens()) {
        for (const std::string& problem : shippedCheck.problemsOf(picture))
            ADD_FAILURE() << picture << ": " << problem;
    }
}

// The check itself, on a pack of one picture drawn 320 x 160: right in four profiles, drawn at
// the wrong scale in one, missing from one; a second picture is no PNG and has no drawing.
TEST_F(ContentPictures, TheCheckReportsAWrongScaleAMissingProfileABrokenFileAndNoDrawing) {
    testkit::TempFolder pack;
    pack.write("art/ui/bar.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"160\"/>");
    const std::vector<Resolution>& profiles = Resolution::table();
    for (size_t i = 0; i + 1 < profiles.size(); ++i) {
        const int w = profiles[i].threshold / 10, h = profiles[i].threshold / 20;
        const bool wrong = i == 1;
        testkit::writePng(pack, "pngs/" + profiles[i].folder + "/ui/bar.png", wrong ? w * 2 : w, wrong ? h * 2 : h);
        testkit::writeBrokenPicture(pack, "pngs/" + profiles[i].folder + "/ui/broken.png");
    }
    const PictureCheck check{pack.path(), {pack.path() + "art/"}};

    const std::vector<std::string> bar = check.problemsOf("ui/bar.png");
    ASSERT_EQ(bar.size(), 2u) << testing::PrintToString(bar);
    EXPECT_NE(bar[0].find("pngs/" + profiles[1].folder + "/ui/bar.png is " +
                          std::to_string(profiles[1].threshold / 5) + " x " +
                          std::to_string(profiles[1].threshold / 10) + " pixels"),
              std::string::npos)
        << bar[0];
    EXPECT_EQ(bar[1], "pngs/" + profiles.back().folder + "/ui/bar.png is missing");

    const std::vector<std::string> broken = check.problemsOf("ui/broken.png");
    ASSERT_EQ(broken.size(), profiles.size() + 1) << testing::PrintToString(broken);
    EXPECT_NE(broken.front().find("no drawing"), std::string::npos);
    EXPECT_EQ(broken[1], "pngs/" + profiles.front().folder + "/ui/broken.png is no PNG");
}

TEST_F(ContentPictures, TheWindowIconIsOneSizeForTheDesktop) {
    EXPECT_EQ(pngSize(kContent + "icon.png"), (Size{256, 256}));
}

} // namespace
