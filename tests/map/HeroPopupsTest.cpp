/*
 * Checks the hero details popup and the hero list popup against fixture heroes set to chosen
 * levels. The usual path is to build a HeroDef with hero(), show it in a popup and read back
 * button visibility, label text, markup or positions. Popups join the running scene, so SetUp has
 * to start one before a test asks the director for it. Expected results are mostly case tables
 * that pair a level and a popup type with what should appear. Two tests call just the static text
 * builders and need no popup.
 */
#include "MapScreenFixture.h"

#include "map/HeroDetailsPopup2.h"
#include "map/HerosListPopup2.h"

#include "actions/InfinitySequence.h"
#include "data/BaseUpdatableDef.h"
#include "data/HeroDef.h"
#include "data/Props.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "resources/TemplatesResource.h"
#include "toolkit/markup/SHView.h"

#include <gtest/gtest.h>

namespace {

class HeroPopupsTest : public MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        headless->runScene();
    }
    // A fixture hero at a level: hero2 costs 100, 10, 20 and 30 coins at levels 0 to 3.
    static std::unique_ptr<HeroDef> hero(const std::string& uid, float level) {
        auto& templates =
            ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
        // The template comes back as a BaseDef, so it is cast to HeroDef to reach updatableDef.
        // The level is set here, before any show(), because the popup picks its price, status and
        // next level from it.
        std::unique_ptr<BaseDef> def = templates.create(SpriteType::Hero, uid);
        auto* made = dynamic_cast<HeroDef*>(def.release());
        made->updatableDef->setCurrentLevel(level);
        return std::unique_ptr<HeroDef>(made);
    }
    // Each call makes a new popup and hands it to the running scene, so callers use the bare
    // pointer and don't delete it. Nothing is shown on it yet: a test calls show() itself, or
    // checks the layout that create() leaves.
    HeroDetailsPopup2* details() {
        HeroDetailsPopup2* popup = HeroDetailsPopup2::create();
        engine::Director::getInstance()->getRunningScene()->addChild(popup);
        return popup;
    }
    struct Offer {
        bool use, up, buy;
    };
    // The values fill Offer by position, in the order use, up, buy. All three are bools, so a
    // swapped pair would still compile.
    static Offer offered(const HeroDetailsPopup2& popup) {
        return {popup.getUseButton()->isVisible(), popup.getUpPriceButton()->isVisible(),
                popup.getBuyPriceButton()->isVisible()};
    }
};

} // namespace

TEST_F(HeroPopupsTest, TheDetailsOfferFitsTheHeroAndWhatThePlayerHasOfIt) {
    struct Case {
        const char* uid;
        float level;
        HeroPopupType type;
        bool use, up, buy;
        const char* price;  // in the shown price button
    };
    // An upgrade shows the cost listed for the next level: hero2 at level 1 shows 20 and at level
    // 2 shows 30, while buying at level 0 shows 100. At level 3 no cost is left, so neither price
    // button appears, nor the use button. hero3 gets no offer under any of the three types.
    const Case cases[] = {
        {"hero2", 0, eHeroBuy, false, false, true, "100"},
        {"hero2", 2, eHeroUseAndUpgrade, true, true, false, "30"},
        {"hero2", 3, eHeroUseAndUpgrade, false, false, false, nullptr},
        {"hero2", 1, eHeroUpgrade, false, true, false, "20"},
        {"hero2", 3, eHeroUpgrade, false, false, false, nullptr},
        {"hero3", 0, eHeroBuy, false, false, false, nullptr},
        {"hero3", 0, eHeroUseAndUpgrade, false, false, false, nullptr},
        {"hero3", 0, eHeroUpgrade, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        HeroDetailsPopup2* popup = details();
        // The hero is a temporary that is destroyed when this statement ends, so the checks below
        // read what show() put into the popup's own views.
        popup->show(*hero(c.uid, c.level), c.type);
        const Offer o = offered(*popup);
        SCOPED_TRACE(std::string(c.uid) + " at " + std::to_string(c.level) + " offer " + std::to_string(c.type));
        EXPECT_TRUE(popup->getBackButton()->isVisible());
        EXPECT_EQ(o.use, c.use);
        EXPECT_EQ(o.up, c.up);
        EXPECT_EQ(o.buy, c.buy);
        // A null price marks a row where both price buttons are hidden, and std::stoi must not be
        // given null.
        if (c.price) {
            SHView* view = c.buy ? popup->getBuyPriceView() : popup->getUpPriceView();
            EXPECT_EQ(view->getHtml(), HeroDetailsPopup2::getPriceHtml(std::stoi(c.price)));
        }
        if (std::string(c.uid) == "hero2") {
            ASSERT_NE(popup->getLevelView(), nullptr);
            EXPECT_EQ(popup->getLevelView()->getHtml(), HeroDetailsPopup2::getLevelHtml(static_cast<int>(c.level)));
        }
        EXPECT_EQ(popup->getDescriptionView()->getHtml(),
                  HeroDetailsPopup2::getTitleTextStyle("The hero " + std::string(c.uid)));
    }
}

// Read without a show(), so this layout must already stand after create(). The tag's position is
// half its own size, 90 of 180 across and 70 of 140 down, and the buy button has the same x of 90.
TEST_F(HeroPopupsTest, APriceButtonHangsItsTagBelowAndIsAsWideAsItsButton) {
    HeroDetailsPopup2* popup = details();
    engine::Node* priceButton = popup->getBuyPriceButton();
    engine::Node* tag = priceButton->getChildByTag(HeroDetailsPopup2::IMG_TAG);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getContentSize(), (engine::Size{180, 140}));
    EXPECT_EQ(tag->getPosition(), (engine::Vec2{90, -70}));
    EXPECT_EQ(popup->getBuyButton()->getPosition(), (engine::Vec2{90, 140}));
    EXPECT_EQ(popup->getBuyPriceView()->getContentSize(), (engine::Size{180, 100}));
    EXPECT_EQ(priceButton->getContentSize(), (engine::Size{160, 0}));
}

// The comparison is exact, runs of spaces included, so even reindenting the markup in getPriceHtml
// fails here.
TEST_F(HeroPopupsTest, ThePriceMarkupHoldsTheNumberAndTheSmallCoin) {
    EXPECT_EQ(HeroDetailsPopup2::getPriceHtml(25),
              "<div>            <div width='30%'></div>            <div width='40%'>                <font "
              "face='circe_extrabold.ttf' vallign='center' hallign='right' size='124' color='#FFFFFF'>25</font>     "
              "       </div>            <div width='30%' >                <img src='ui/2_coin_small.png' "
              "vallign='center' hallign='center'/>            </div>        </div>");
}

TEST_F(HeroPopupsTest, TheNewLevelGrowsFivefoldOverTheFrameInHalfASecond) {
    HeroDetailsPopup2* popup = details();
    // Before the first show() there may be no level text to animate. The call must still return a
    // sequence, and either that sequence is already done or the text is null.
    EXPECT_TRUE(engine::RefPtr<InfinitySequence>(popup->animateLevel(1))->isDone() ||
                popup->getLevelUpText() == nullptr);
    popup->show(*hero("hero2", 3), eHeroUpgrade);
    // No frames run in this test, so the sequence moves only by the steps below, and the RefPtr
    // keeps it alive meanwhile. The text shows the level passed in, 4, not the shown hero's level
    // 3.
    engine::RefPtr<InfinitySequence> animation(popup->animateLevel(4));
    engine::Text* text = popup->getLevelUpText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "4");
    EXPECT_EQ(text->getPosition(), popup->getLevelView()->getPosition());
    float elapsed = 0;
    // The two second cap ends the loop if the sequence never finishes. Half a second is 30 steps,
    // and the tolerance of 0.03 lets it be one step early or late, but not two.
    while (!animation->isDone() && elapsed < 2.0f) {
        animation->step(1.0f / 60.0f);
        elapsed += 1.0f / 60.0f;
    }
    EXPECT_NEAR(elapsed, 0.5f, 0.03f);
    EXPECT_NEAR(text->getScale(), 5.0f, 0.01f);
    // The text ends faded out through its opacity, while its visible flag stays set.
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getOpacity(), 0);
}

TEST_F(HeroPopupsTest, TheListPlacesFourHeroesInASquareAndRebuildsOnEachShowing) {
    HerosListPopup2* list = HerosListPopup2::create();
    engine::Director::getInstance()->getRunningScene()->addChild(list);
    list->setContentSize({1000, 1000});
    std::vector<std::unique_ptr<HeroDef>> defs;
    for (const char* uid : {"hero1", "hero2", "hero3", "hero1", "hero2"})
        defs.push_back(hero(uid, 0));
    // The list gets bare pointers, so defs must stay alive through both showings.
    std::vector<HeroDef*> five;
    for (auto& def : defs)
        five.push_back(def.get());
    std::vector<std::string> chosen;
    list->setSelectAction([&](std::string uid) { chosen.push_back(uid); });

    list->show(five);
    EXPECT_EQ(list->getListNode()->getPosition(), (engine::Vec2{0, 100}));
    const auto& places = list->getPlaces();
    // The places fill row by row from the top left, each a quarter of the 1000 size away from the
    // list node's origin.
    EXPECT_EQ(places[0]->getPosition(), (engine::Vec2{-250, 250}));
    EXPECT_EQ(places[1]->getPosition(), (engine::Vec2{250, 250}));
    EXPECT_EQ(places[2]->getPosition(), (engine::Vec2{-250, -250}));
    EXPECT_EQ(places[3]->getPosition(), (engine::Vec2{250, -250}));
    EXPECT_EQ(list->getListNode()->getChildrenCount(), 5u);
    frames(40);
    click(places[1]);
    // Comparing the whole vector also proves that one click calls the select action once.
    EXPECT_EQ(chosen, (std::vector<std::string>{"hero2"}));

    // Three children, not eight, show that the earlier showing was cleared, and the unused fourth
    // place is reset to null.
    list->show({five[0], five[1], five[2]});
    EXPECT_EQ(list->getListNode()->getChildrenCount(), 3u);
    EXPECT_EQ(list->getPlaces()[3], nullptr);
}

TEST_F(HeroPopupsTest, TheDetailsSayWhoTheHeroIsAndWhatThePlayerHasOfIt) {
    struct Case {
        const char* uid;
        float level;
        HeroPopupType type;
        const char* status;
        const char* nextLevel; // empty: the line is hidden
    };
    // With hero2 the status follows the popup type, but hero3 says COMING SOON even under the
    // upgrade type. The next level line names the level plus one, so level 1 gives Level 2.
    const Case cases[] = {
        {"hero2", 0, eHeroBuy, "NOT OWNED", ""},
        {"hero2", 1, eHeroUseAndUpgrade, "OWNED", "Level 2"},
        {"hero2", 2, eHeroUpgrade, "IN USE", "Level 3"},
        {"hero2", 3, eHeroUpgrade, "IN USE", ""}, // the last level: no LEVEL UP, nothing to say
        {"hero3", 0, eHeroUpgrade, "COMING SOON", ""},
    };
    // One popup serves all the rows, so each show() must replace what the last one left. The
    // fourth row, for example, has to hide the line that the third made visible.
    HeroDetailsPopup2* popup = details();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " at " + std::to_string(c.level));
        popup->show(*hero(c.uid, c.level), c.type);
        EXPECT_EQ(popup->getNameLabel()->getString(), c.uid) << "the fixture's names are the uids";
        EXPECT_EQ(popup->getStatusLabel()->getString(), c.status);
        EXPECT_TRUE(popup->getStatusLabel()->isVisible());
        EXPECT_EQ(popup->getNextLevelLabel()->isVisible(), *c.nextLevel != '\0');
        if (*c.nextLevel) {
            EXPECT_EQ(popup->getNextLevelLabel()->getString(), c.nextLevel);
        }
        EXPECT_FALSE(popup->getWarningLabel()->isVisible());
    }
}

TEST_F(HeroPopupsTest, TheNextLevelLineNamesWhatChanges) {
    auto props = [](std::vector<std::pair<std::string, float>> damage, float armourHit, int health) {
        GameValuesMap hits, armour;
        for (const auto& [kind, value] : damage)
            hits.add(kind, {value, 1.0f});
        // Armour is left out when zero, so the third case below compares a missing entry with 2
        // and expects +2, as if it had been zero.
        if (armourHit != 0.0f)
            armour.add("hit", {armourHit, 1.0f});
        return Props(hits, armour, health, {}, {}, {});
    };
    struct Case {
        Props now, next;
        const char* text;
    };
    // Each part is next minus now: hit 13 - 10 gives +3 and health 110 - 100 gives +10. Damage
    // comes before health, and unchanged values are left out, so equal props leave just the level.
    // Empty next props give no text at all rather than a list of losses.
    const Case cases[] = {
        {props({{"hit", 10}}, 0, 100), props({{"hit", 13}}, 0, 110), "Level 4: hit +3, health +10"},
        {props({{"fire", 6}, {"hit", 6}}, 0, 90), props({{"fire", 8}, {"hit", 7}}, 0, 95),
         "Level 4: fire +2, hit +1, health +5"},
        {props({{"hit", 10}}, 0, 100), props({{"hit", 10}}, 2, 100), "Level 4: hit armour +2"},
        {props({{"hit", 10}}, 0, 100), props({{"hit", 10}}, 0, 100), "Level 4"},
        {props({{"hit", 10}}, 0, 100), Props(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeroDetailsPopup2::getNextLevelText(c.now, c.next, 4), c.text);
}
