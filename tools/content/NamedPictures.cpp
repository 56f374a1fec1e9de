/*
 * Walks parsed JSON documents and gathers the names of pictures and fonts in them, each with the
 * pointer of the member that holds it. Two recursive walks share the same shape: one takes whole
 * string values that end in ".png", the other looks inside texts that hold markup. Beside them
 * stand a fixed list of the pictures that code asks for and a lookup that tells which display
 * profiles lack a given picture. The walks only append to the caller's vector and keep no state
 * between calls.
 */
#include "content/NamedPictures.h"

#include "content/JsonShape.h"

#include "base/Resolution.h"
#include "fight/play/WorldBasePresenter.h"
#include "fight/screen/FightPlayAids.h"
#include "fight/screen/FightPopup2.h"
#include "fight/screen/FightTopBar.h"
#include "fight/screen/HitEffects.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/PausePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"
#include "map/GameMapScene.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HerosListPopup2.h"
#include "map/LevelFlags.h"
#include "map/UnitView.h"
#include "resources/jsonParser/JsonRead.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SingleResourceWidget.h"

#include <filesystem>

namespace content {

namespace {

// Goes depth first and passes the pointer down, longer by one step at each level, so a string
// knows its full place when it is reached. Numbers, booleans and nulls fall through all the
// branches and add nothing.
void collect(const rapidjson::Value& value, const std::string& pointer, std::vector<NamedPicture>& out) {
    if (value.IsString()) {
        const std::string text = jsonParser::stringOf(value);
        // The size test comes first because the subtraction would wrap around on a shorter text,
        // and it also drops a bare ".png". So "a.png" with 5 characters is taken, while "a.PNG" is
        // not, as the comparison is case-sensitive.
        if (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0)
            out.push_back({text, pointer});
    } else if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
            collect(value[i], elementPointer(pointer, i), out);
    } else if (value.IsObject()) {
        // RapidJSON keeps a member that is written twice, so both values are visited, under the
        // same pointer.
        for (const auto& member : value.GetObject())
            collect(member.value,
                    memberPointer(pointer, jsonParser::stringOf(member.name)),
                    out);
    }
}

// The attribute values of `attribute` ("src=") in a text, quoted with ' or ".
void attributeValues(const std::string& text, const std::string& attribute, const char* kind,
                     const std::string& pointer, std::vector<MarkupName>& out) {
    // The search resumes one character after the last hit, not after the value, so skipping a
    // malformed attribute needs no special step and a text may name several pictures.
    for (std::size_t at = text.find(attribute); at != std::string::npos; at = text.find(attribute, at + 1)) {
        const std::size_t open = at + attribute.size();
        // An attribute at the very end of the text or without a quote right after the equals sign
        // is passed over.
        if (open >= text.size() || (text[open] != '\'' && text[open] != '"'))
            continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside. In <img src='a.png'/> the attribute is found at 5, open is 9 and close is 15,
        // which gives the 5 characters from 10, "a.png".
        const std::size_t close = text.find(text[open], open + 1);
        if (close == std::string::npos)
            continue;
        out.push_back({text.substr(open + 1, close - open - 1), kind, pointer});
    }
}

void collectMarkup(const rapidjson::Value& value, const std::string& pointer, std::vector<MarkupName>& out) {
    if (value.IsString()) {
        const std::string text = jsonParser::stringOf(value);
        // A text without '<' can hold no tag, so a plain sentence that happens to contain "src="
        // is not taken for markup.
        if (text.find('<') == std::string::npos)
            return;
        // The text is scanned once for each attribute, so its pictures come before its fonts,
        // whichever is written first.
        attributeValues(text, "src=", "picture", pointer, out);
        attributeValues(text, "face=", "font", pointer, out);
    } else if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
            collectMarkup(value[i], elementPointer(pointer, i), out);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            collectMarkup(member.value, memberPointer(pointer, jsonParser::stringOf(member.name)), out);
    }
}

} // namespace

std::vector<MarkupName> namesInMarkup(const rapidjson::Value& document) {
    std::vector<MarkupName> out;
    collectMarkup(document, "", out);
    return out;
}

// The empty pointer stands for the document's root, and each level below adds its own step to it.
std::vector<NamedPicture> picturesNamedBy(const rapidjson::Value& document) {
    std::vector<NamedPicture> out;
    collect(document, "", out);
    return out;
}

const std::vector<std::string>& picturesNamedByScreens() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The list is kept by hand: a picture constant added to a screen has to be added here
    // too, or callers of this function won't see it.
    static const std::vector<std::string> kPictures{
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
        FightPlayAids::kDotImage,
        FightPlayAids::kFastForwardImage,
        FightPlayAids::kFastForwardOnImage,
        FightPlayAids::kRecallImage,
        WorldPlayScene::kPauseButtonImageName,
        WorldPlayScene::kBackImage,
        WorldPlayScene::kBottomImage,
        WorldPlayScene::kSceneImage,
        WorldPlayScene::kPopupPanelImage,
        WorldPlayScene::kWinImage,
        WorldPlayScene::kLoseImage,
        FightTopBar::kCapsuleImage,
        FightTopBar::kCoinImage,
        FightTopBar::kCreatureImage,
        HitEffects::kFlashImage,
        HitEffects::kSparkImage,
        WorldPlayScene::kBarrelShadowImage,
        WorldPlayScene::kTutorialFingerImage,
        WorldPlayScene::kPopupImage,
        WorldPlayScene::kCoinImage,
        UnitView::kParticleImage,
        WorldBasePresenter::kCreatureFinishImage,
        // The coin icon of the win popup's markup.
        "ui/2_coin_icon.png",
        GameMapScene::kBackgroundImage,
        GameMapScene::kHeroesButtonImageName,
        GameMapScene::kFightPopupImage,
        GameMapScene::kCoinImage,
        InfoTopBarWidget::kCapsuleImage,
        LevelFlags::kBadgeImage,
        LevelFlags::kNextImage,
        HerosListPopup2::kBackImage,
        HeroDetailsPopup2::kBackImage,
        HeroDetailsPopup2::kUseImage,
        HeroDetailsPopup2::kUpImage,
        HeroDetailsPopup2::kBuyImage,
        HeroDetailsPopup2::kTagImage,
        HeroDetailsPopup2::kLevelFrameImage,
        // The first screen's picture, and the coin of a price in the hero shop's markup.
        "splash.png",
        "ui/2_coin_small.png",
    };
    return kPictures;
}

std::vector<std::string> profilesMissing(const std::string& contentFolder, const std::string& picture) {
    std::vector<std::string> out;
    // The answer keeps the order of the resolution table.
    for (const Resolution& profile : Resolution::table()) {
        std::error_code error; // a loop of links or a closed folder is a missing picture
        // An empty name counts as missing from every profile. A directory with the picture's name
        // counts as missing too, while a link to a regular file is followed and accepted.
        if (picture.empty() ||
            !std::filesystem::is_regular_file(contentFolder + "pngs/" + profile.folder + "/" + picture, error))
            out.push_back(profile.folder);
    }
    return out;
}

} // namespace content
