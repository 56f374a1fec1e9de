#pragma once

#include "map/APixelPresenter.h"
#include "map/astar2.h"

#include "resources/UnitType.h"

#include <map>
#include <vector>

class BaseAction;
class BaseUnit;

// One square cell of the world map: its grid position, its side neighbours, the units that
// stand on it (at most one of each kind) and which of them it shows. A cell whose shown unit
// is static cannot be entered.
//
// Lifecycle: made by the grid builder, which links the neighbours; owned by the map
// presenter, which gives it its presenter and then its view.
class BasePixel final : public APixelPresenter {
public:
    using Neighbors = std::vector<BasePixel*>;

    // Links both ways; none and an existing neighbour are ignored.
    void addNeighbor(BasePixel* other);
    Neighbors::const_iterator begin() const { return neighbors_.begin(); }
    Neighbors::const_iterator end() const { return neighbors_.end(); }
    const Neighbors& getNeighbors() const { return neighbors_; }

    // The first unit of a kind stays.
    void addUnit(BaseUnit* unit);
    BaseUnit* getUnit(UnitType type) const;
    // None while no kind is active.
    BaseUnit* getActiveUnit() const { return getUnit(activeType_); }
    UnitType getActiveType() const { return activeType_; }
    // Shows the unit of that kind and hides the others, keeping a property and a loot unit
    // visible beneath it. Loot and kinds the cell does not hold change nothing.
    void setActiveUnit(UnitType type);

    // Negative for a cell that cannot be entered.
    int weight() const { return getWeightForType(activeType_); }
    static int getWeightForType(UnitType type) { return type == eStatic ? -1 : 0; }

    // The level on the cell vanishes and the cell shows its property; for cells with a
    // level unit. The caller runs the action.
    BaseAction* win();
    // Changes nothing; done at once.
    BaseAction* fail();

    // APixelPresenter
    // Needs the map presenter first: places the view and orders it below the units.
    void setView(APixelView* view) override;
    void setPosition(engine::Vec3 position) override { position_ = position; }
    engine::Vec3 getPosition() override { return position_; }
    void setSuperPresenter(AMapPresenter* presenter) override { presenter_ = presenter; }

    APixelView* getView() const { return view_; }
    astar2::Mark<BasePixel>& searchMark() { return searchMark_; }

private:
    std::map<UnitType, BaseUnit*> units_;  // not owned: the map presenter owns the units
    Neighbors neighbors_;                  // not owned
    APixelView* view_ = nullptr;           // not owned: the map screen's node tree; may be null
    engine::Vec3 position_;
    AMapPresenter* presenter_ = nullptr;   // not owned; null until set
    UnitType activeType_ = eUndef;
    astar2::Mark<BasePixel> searchMark_;
};
