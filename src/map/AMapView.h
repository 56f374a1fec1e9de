#pragma once

#include "map/HeroPopupType.h"

#include "engine/base/Vec2.h"

#include <string>
#include <vector>

class APixelView;
class AUnitView;
class BaseSpriteDef;
class HeroDef;

// The world map screen as its presenter sees it: the views of cells and units, scrolling,
// the reward counters and the popups.
class AMapView {
public:
    virtual ~AMapView() = default;
    virtual void setMapSize(float width, float height) = 0;
    // A new cell view on the map; none when it cannot be made.
    virtual APixelView* createSprite(BaseSpriteDef* def) = 0;
    // A new unit view on the map; none when it cannot be made.
    virtual AUnitView* createUnit(BaseSpriteDef* def) = 0;
    virtual void animateCoins(engine::Vec2 from, int total, int gained) = 0;
    virtual void animateGems(engine::Vec2 from, int total, int gained) = 0;
    virtual void animateShopCoins(int total, int change, int level) = 0;
    // A hero was bought: the coins counter goes from total − change to total.
    virtual void animateShopPurchase(int total, int change) = 0;
    // A purchase or an upgrade was refused for want of coins: the shop says so.
    virtual void showNotEnoughCoins() = 0;
    // Shows this map point at the centre of the screen.
    virtual void setScrollPosition(engine::Vec2 position) = 0;
    virtual void showFightPopup(const std::string& locationId, const std::string& levelId,
                                const std::string& description, const std::string& levelDescription,
                                const std::string& heroId) = 0;
    // The definitions are read during the call; the view keeps none of them.
    virtual void showHeroDetailsPopup(HeroDef* def, HeroPopupType type) = 0;
    virtual void updateHeroDetailsPopup(HeroDef* def, HeroPopupType type) = 0;
    virtual void showHerosListPopup(const std::vector<HeroDef*>& heroes) = 0;
};
