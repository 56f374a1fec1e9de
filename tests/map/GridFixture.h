#pragma once

#include "map/AMapPresenter.h"
#include "map/BasePixel.h"
#include "map/BaseUnit.h"
#include "map/MapProjection.h"
#include "map/PixelFactory.h"

#include "data/BaseSpriteDef.h"
#include "resources/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace maptest {

// A map object with art (so it gives cells) at (x, y) covering w × h cells.
inline std::unique_ptr<Unit> object(float x, float y, float w = 1, float h = 1, UnitType type = eUndef,
                                    std::string levelId = "") {
    return std::make_unique<Unit>(x, y, 0.0f, std::make_unique<BaseSpriteDef>(), type, "tpl", std::move(levelId),
                                  engine::Size{w, h}, engine::Vec2{0.5f, 0.5f});
}

// The presenter side of the projection, without the rest of the map presenter.
class ProjectionPresenter : public AMapPresenter {
public:
    void initWithIdleAction() override {}
    void update(float) override {}
    engine::Vec2 coorFromPos(engine::Vec3 p) override { return projection.coorFromPos(p); }
    engine::Vec3 posFromCoors(engine::Vec2 c) override { return projection.posFromCoors(c); }
    int zOrderFromPos(engine::Vec3 p) override { return projection.zOrderFromPos(p); }
    void onHeroesBtnClicked() override {}
    void heroSelected(std::string) override {}
    void onHeroBuyClicked(std::string) override {}
    void onHeroeUseClicked(std::string) override {}
    void onHeroeUpClicked(std::string) override {}
    void onBackClicked() override {}

    MapProjection projection;
};

// A grid built from objects the way the map presenter builds it: it keeps the cells and
// units and activates each unit's kind on its cells.
struct Grid {
    explicit Grid(const PixelFactory::Objects& objects, int designedSize = 1600) {
        factory.loadChilds(
            objects,
            [this](std::unique_ptr<BasePixel> cell, BaseSpriteDef*) {
                cell->setSuperPresenter(&presenter);
                cells.push_back(std::move(cell));
            },
            [this, designedSize](float maxDiff, float minDiff, float maxSum, float minSum) {
                ++sizeReports;
                presenter.projection.setExtents(designedSize, maxDiff, minDiff, maxSum, minSum);
            },
            [this](std::unique_ptr<BaseUnit> unit, Unit* obj, const std::vector<BasePixel*>& footprint) {
                unit->setSuperPresenter(&presenter);
                units.push_back(std::move(unit));
                for (BasePixel* cell : footprint)
                    cell->setActiveUnit(obj->type);
            });
    }

    BasePixel* at(int x, int y) const { return factory.getBasePixel(x, y); }

    ProjectionPresenter presenter;
    PixelFactory factory;
    std::vector<std::unique_ptr<BasePixel>> cells;
    std::vector<std::unique_ptr<BaseUnit>> units;
    int sizeReports = 0;
};

// A full w × h ground grid from 1 × 1 objects at (0, 0) … (w − 1, h − 1), with statics on
// the listed cells.
inline PixelFactory::Objects field(int w, int h, const std::vector<std::pair<int, int>>& statics = {}) {
    PixelFactory::Objects objects;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            objects.push_back(object(static_cast<float>(x), static_cast<float>(y)));
    for (auto [x, y] : statics)
        objects.push_back(object(static_cast<float>(x), static_cast<float>(y), 1, 1, eStatic));
    return objects;
}

inline std::vector<std::pair<int, int>> positions(const std::vector<BasePixel*>& cells) {
    std::vector<std::pair<int, int>> out;
    for (BasePixel* c : cells)
        out.emplace_back(static_cast<int>(c->getPosition().x), static_cast<int>(c->getPosition().y));
    return out;
}

} // namespace maptest
