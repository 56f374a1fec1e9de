#include "content/NamedPictures.h"

#include "content/JsonShape.h"

#include "app/Resolution.h"
#include "fight_view/B2BaseSprite.h"
#include "fight_view/FightPopup2.h"
#include "fight_view/LosePopup2.h"
#include "fight_view/PausePopup2.h"
#include "fight_view/WinPopup2.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SingleResourceWidget.h"

#include <filesystem>
#include <regex>

namespace content {

namespace {

void collect(const rapidjson::Value& value, const std::string& pointer, std::vector<NamedPicture>& out) {
    if (value.IsString()) {
        const std::string text(value.GetString(), value.GetStringLength());
        if (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0)
            out.push_back({text, pointer});
    } else if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
            collect(value[i], elementPointer(pointer, i), out);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            collect(member.value,
                    memberPointer(pointer, std::string(member.name.GetString(), member.name.GetStringLength())),
                    out);
    }
}

} // namespace

std::vector<NamedPicture> picturesNamedBy(const rapidjson::Value& document) {
    std::vector<NamedPicture> out;
    collect(document, "", out);
    return out;
}

const std::vector<std::string>& picturesNamedByScreens() {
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
        // The fight screen: its background and floor strip, the aiming arrow's link, the
        // pause button, the aiming hint's ghost barrel and finger, the popups' picture, the
        // flying coin, and the creatures' finish zone the level lays out.
        "2_fight_back.png",
        "2_fight_bottom.png",
        "ui/2_fight_arrow.png",
        "test/pause.png",
        "heroes/character_barrel/battle/battleBarrel0023.png",
        "test/tutorial_finger.png",
        "test/fight_arrow_head.png",
        "creatures/coin/coin_0001.png",
        "ui/2_fight_back_finish.png",
    };
    return kPictures;
}

bool awaitedShopArt(const std::string& picture) {
    static const std::regex kShopArt("^heroes/[^/]+/inventory_.*");
    return std::regex_match(picture, kShopArt);
}

std::vector<std::string> profilesMissing(const std::string& contentFolder, const std::string& picture) {
    std::vector<std::string> out;
    for (const Resolution& profile : Resolution::table())
        if (picture.empty() ||
            !std::filesystem::is_regular_file(contentFolder + "pngs/" + profile.folder + "/" + picture))
            out.push_back(profile.folder);
    return out;
}

} // namespace content
