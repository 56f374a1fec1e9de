#pragma once

#include "map/AUnitPresenter.h"

#include "engine/base/Vec3.h"
#include "resources/UnitType.h"

#include <functional>
#include <string>
#include <vector>

class BasePixel;

// Something standing on the world map besides the ground: a level marker, a property, a
// static obstacle, an effect or the hero. It keeps its grid position and the cells it covers,
// places its view through the map presenter's projection, and hands taps on to the callback
// the map presenter gives it.
//
// Lifecycle: made by the grid builder (the hero by the map presenter), owned by the map
// presenter; it receives its presenter, then its view, then its cells.
class BaseUnit : public AUnitPresenter {
public:
    using ClickCallback = std::function<void(std::vector<BasePixel*>)>;

    BaseUnit(UnitType type, std::string templateId) : type_(type), templateId_(std::move(templateId)) {}

    // AUnitPresenter
    void setSuperPresenter(AMapPresenter* presenter) override { presenter_ = presenter; }
    // Needs the presenter first: places the view and shows the main art. The kinds add
    // their drawing order and whether the view takes taps.
    void setView(AUnitView* view) override;
    // The click callback with a copy of the covered cells; nothing without one.
    void onClicked() override;
    void runAction(BaseAction* action) override;

    // Keeps the cells and registers the unit in each of them.
    void setSuperBasePixels(const std::vector<BasePixel*>& cells);
    const std::vector<BasePixel*>& getSuperBasePixels() const { return cells_; }

    void setPosition(engine::Vec3 position);
    engine::Vec3 getPosition() const { return position_; }
    void setZOrder(int zOrder);
    // Shows or hides the main art.
    void setActive(bool active);
    // The drawing order of the covered area's nearest corner (smallest x, largest y); the
    // unit's own position without cells.
    int calculateZOrder() const;
    // The won level's farewell: after a second the main art fades and shrinks while four
    // particles pop out. The caller runs it.
    BaseAction* disappear();

    void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
    UnitType getType() const { return type_; }
    const std::string& getTemplateId() const { return templateId_; }
    AUnitView* getView() const { return view_; }
    AMapPresenter* getSuperPresenter() const { return presenter_; }

protected:
    AMapPresenter* presenter_ = nullptr;  // not owned; null until set
    AUnitView* view_ = nullptr;           // not owned: the map screen's node tree; may be null

private:
    engine::Vec3 position_;
    std::vector<BasePixel*> cells_;       // not owned: the map presenter owns the cells
    UnitType type_;
    std::string templateId_;
    ClickCallback clickCallback_;
};
