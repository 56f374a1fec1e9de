/*
 * Stands in for the map screen so a presenter can run without drawing, and turns its calls into
 * lists that a test reads afterwards. Entries are appended in call order and nothing clears them,
 * so a view used by two presenters in turn holds the records of both. Unit views are owned here
 * and handed out as plain pointers, so this object has to outlive the presenter using them.
 */
#pragma once

#include "FakeUnitView.h"

#include "map/AMapView.h"
#include "map/HeroPopupType.h"

#include "data/BaseUpdatableDef.h"
#include "data/HeroDef.h"
#include "engine/base/Size.h"

#include <memory>
#include <string>
#include <vector>

// A map screen that draws nothing and remembers what its presenter asked for. Cells get no
// view; units get fake views that it keeps.
class FakeMapView : public AMapView {
public:
    // Shop calls give no starting point and leave `from` at its default; `gained` is negative when
    // coins are spent, as -20 for an upgrade costing 20.
    struct Reward {
        engine::Vec2 from;
        int total;
        int gained;
    };
    struct Offer {
        std::string heroId;
        HeroPopupType type;
        float level;
    };

    void setMapSize(float width, float height) override { mapSize = {width, height}; }
    APixelView* createSprite(BaseSpriteDef*) override { return nullptr; }
    AUnitView* createUnit(BaseSpriteDef*) override {
        // Owning the views by unique_ptr keeps the returned pointers valid when the vector grows.
        unitViews.push_back(std::make_unique<FakeUnitView>());
        return unitViews.back().get();
    }
    void animateCoins(engine::Vec2 from, int total, int gained) override { coins.push_back({from, total, gained}); }
    void animateGems(engine::Vec2 from, int total, int gained) override { gems.push_back({from, total, gained}); }
    // Both lists grow together, so one index in shopCoins and shopLevels describes one upgrade.
    void animateShopCoins(int total, int change, int level) override { shopCoins.push_back({{}, total, change}), shopLevels.push_back(level); }
    void animateShopPurchase(int total, int change) override { purchases.push_back({{}, total, change}); }
    void showNotEnoughCoins() override { ++notEnoughCoins; }
    void setScrollPosition(engine::Vec2 p) override { scrolls.push_back(p); }
    void showFightPopup(const std::string& locationId, const std::string& levelId, const std::string& description,
                        const std::string& levelDescription, const std::string& heroId) override {
        fights.push_back({locationId, levelId, description, levelDescription, heroId});
    }
    void showHeroDetailsPopup(HeroDef* def, HeroPopupType type) override { shown.push_back(offer(def, type)); }
    void updateHeroDetailsPopup(HeroDef* def, HeroPopupType type) override { updated.push_back(offer(def, type)); }
    void showHerosListPopup(const std::vector<HeroDef*>& heroes) override {
        // Added before the loop, so a call without heroes still counts as one empty list.
        lists.emplace_back();
        for (HeroDef* hero : heroes)
            lists.back().push_back(hero->uid);
    }

    static Offer offer(HeroDef* def, HeroPopupType type) {
        // -1 means the hero has no level at all, which keeps it apart from a hero at level 0.
        float level = -1.0f;
        if (def->updatableDef && def->updatableDef->getCurrentLevel())
            level = *def->updatableDef->getCurrentLevel();
        return {def->uid, type, level};
    }

    engine::Size mapSize;
    std::vector<std::unique_ptr<FakeUnitView>> unitViews;
    std::vector<Reward> coins, gems, shopCoins, purchases;
    int notEnoughCoins = 0;
    std::vector<int> shopLevels;
    std::vector<engine::Vec2> scrolls;
    std::vector<std::vector<std::string>> fights;
    std::vector<Offer> shown, updated;
    std::vector<std::vector<std::string>> lists;
};
