/*
 * Shows three markup strings, each in an SHView inside a coloured band. initWithArea places the
 * bands from the top down: addBand puts a caption and a band below the height it is given and
 * returns the height at which the next one starts. The page's size must be set before that,
 * because addBand takes the band's width from it.
 */
#include "gallery/MarkupPage.h"

#include "gallery/GalleryLook.h"
#include "toolkit/markup/SHView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"

// The call uses constexpr constants and literals, so this string does not depend on the order in
// which statics of other source files are initialised.
const std::string MarkupPage::kTitleMarkup =
    gallery::centredLine("Markup text", gallery::kTitleFace, 300, "#FFFFFF");

// Columns of 6, 25, 9, 40 and 20 percent: a gem centred in the second, the price at the left
// of the fourth. The alignment written last sets the anchor, so "left" comes after "center".
const std::string MarkupPage::kPriceLineMarkup =
    "<div><div width='6%'/>"
    "<div width='25%'><img src='ui/2_jewel_icon.png' hallign='center' vallign='center'/></div>"
    "<div width='9%'/>"
    "<div width='40%'><font face='circe_extrabold.ttf' vallign='center' hallign='left' size='240' "
    "color='#FFFFFF'>1250</font></div>"
    "<div width='20%'/></div>";

// A row stacks from the bottom: the first child is the lowest line.
const std::string MarkupPage::kStackMarkup =
    "<div class='row'>"
    "<div height='30%'><font face='intro_regular.ttf' vallign='center' hallign='center' size='130' "
    "color='#6E7C8C'>heights 30%, 26%, 22% and 22%</font></div>"
    "<div height='26%'><font face='intro_regular.ttf' vallign='center' hallign='center' size='150' "
    "color='#2A3A4A'>each line is a div of its own</font></div>"
    "<div height='22%'><font face='circe_extrabold.ttf' vallign='center' hallign='center' size='170' "
    "color='#E65100'>a stack of rows</font></div>"
    "<div height='22%'><font face='circe_extrabold.ttf' vallign='center' hallign='left' size='170' "
    "color='#2A3A4A'>left aligned</font></div>"
    "</div>";

MarkupPage* MarkupPage::create(const engine::Size& area) {
    auto* page = new MarkupPage();
    return engine::autoreleasedIfInitialised(page, page->initWithArea(area));
}

bool MarkupPage::initWithArea(const engine::Size& area) {
    if (!init())
        return false;
    setContentSize(area);
    // In design units below the area's upper edge, the first band's caption starts at 100, the
    // second's at 100 + 220 + 520 + 160 = 1000 and the third's at 1000 + 220 + 420 + 160 = 1800.
    float top = area.height - gallery::scaled(100);
    top = addBand("title", "a centred label", kTitleMarkup, {38, 70, 120, 255}, top, 520);
    top = addBand("price", "a price line: columns and a picture", kPriceLineMarkup, {255, 152, 0, 255}, top,
                  420);
    // The four rows share the 1300 units as 390, 338, 286 and 286, from the bottom up. No band
    // follows, so the returned height is not used.
    addBand("stack", "a stack of rows", kStackMarkup, engine::Color4B::WHITE, top, 1300);
    return true;
}

float MarkupPage::addBand(const std::string& name, const std::string& caption, const std::string& markup,
                          engine::Color4B fill, float top, float designHeight) {
    const float width = getContentSize().width - gallery::scaled(400);
    const float height = gallery::scaled(designHeight);
    const float captionHeight = gallery::scaled(220);

    auto* label = gallery::label(caption, gallery::kBodyFace, 130, gallery::kMutedInk);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(gallery::scaled(200), top - captionHeight * 0.5f);
    addChild(label);

    auto* band = engine::LayerColor::create(fill, width, height);
    // The position is the band's lower left corner, so its own height is taken off as well as the
    // caption's strip.
    band->setPosition(gallery::scaled(200), top - captionHeight - height);
    addChild(band);

    auto* view = SHView::create();
    view->setName(name);
    view->setAnchorPoint({0, 0});
    view->setContentSize({width, height});
    view->setHtml(markup);
    band->addChild(view);
    return top - captionHeight - height - gallery::scaled(160);
}
