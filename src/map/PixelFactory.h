#pragma once

#include "engine/base/Vec3.h"
#include "resources/Unit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BasePixel;
class BaseSpriteDef;
class BaseUnit;
class HeroUnit;

// Builds the world map's grid from the map objects: one cell per footprint position, each
// linked with its four side neighbours, and the units standing on the cells. Every cell and
// unit is handed over through a callback as it is made; the factory itself keeps only the
// grid array, to find cells by position.
//
// Lifecycle: made with the map presenter; one `loadChilds` per map load, then `createHero`.
class PixelFactory {
public:
    using Objects = std::vector<std::unique_ptr<Unit>>;
    // The cell and the art of the object that made it; the receiver owns the cell.
    using CellCreated = std::function<void(std::unique_ptr<BasePixel>, BaseSpriteDef*)>;
    // The ranges of x − y and of x + y over the map: (maxDiff, minDiff, maxSum, minSum).
    using SizeReport = std::function<void(float, float, float, float)>;
    // The unit, its object and the cells it covers; the receiver owns the unit.
    using UnitCreated = std::function<void(std::unique_ptr<BaseUnit>, Unit*, const std::vector<BasePixel*>&)>;
    // The hero, its object and no cells; the caller of `createHero` owns the hero.
    using HeroCreated = std::function<void(HeroUnit*, Unit*, const std::vector<BasePixel*>&)>;

    virtual ~PixelFactory();

    // Computes the ranges, reports them and allocates the grid; nothing for no objects.
    void init(const Objects& objects, const SizeReport& onSize);
    // The whole build: ranges, cells, neighbours, units. The objects stay the caller's.
    void loadChilds(const Objects& objects, const CellCreated& onCellCreated, const SizeReport& onSize,
                    const UnitCreated& onUnitCreated);
    // A new cell at position, reported; none when the object has no art.
    BasePixel* createPixel(const Unit& object, engine::Vec3 position, const CellCreated& onCellCreated);
    // Links the cell with the grid entry at array column and row, when inside the array.
    void addNeighborTo(BasePixel* cell, int32_t col, int32_t row);
    // The cell of the grid at (x, y), or none.
    BasePixel* getBasePixel(int32_t x, int32_t y) const;
    // The hero at the object's position, standing on no cell.
    std::unique_ptr<HeroUnit> createHero(Unit* object, const HeroCreated& onHeroCreated);

    int32_t getCols() const { return cols_; }
    int32_t getRows() const { return rows_; }
    int32_t getMinX() const { return minX_; }
    int32_t getMinY() const { return minY_; }
    int32_t getMaxX() const { return maxX_; }
    int32_t getMaxY() const { return maxY_; }
    int32_t getMinDiff() const { return minDiff_; }
    int32_t getMaxDiff() const { return maxDiff_; }
    int32_t getMinSum() const { return minSum_; }
    int32_t getMaxSum() const { return maxSum_; }

    // A grid larger than this many cells is refused: no real map comes near it, and a stray
    // coordinate in a map file must not take the memory of the device.
    static constexpr int64_t kMaxCells = int64_t{1} << 22;

private:
    // The unit of a level, static, loot or property object; none for the other kinds.
    std::unique_ptr<BaseUnit> createUnit(const Unit& object) const;
    // The grid array's index of (x, y); -1 outside the array.
    int64_t indexOf(int32_t x, int32_t y) const;

    // Not owned: the cells belong to whoever received them.
    std::vector<BasePixel*> cells_;
    // Cells and units made while no receiver was given, so that nothing leaks.
    std::vector<std::unique_ptr<BasePixel>> unclaimedCells_;
    std::vector<std::unique_ptr<BaseUnit>> unclaimedUnits_;
    int32_t minDiff_ = 0;
    int32_t maxDiff_ = 0;
    int32_t minSum_ = 0;
    int32_t maxSum_ = 0;
    int32_t minX_ = 0;
    int32_t maxX_ = 0;
    int32_t minY_ = 0;
    int32_t maxY_ = 0;
    int32_t cols_ = 0;
    int32_t rows_ = 0;
};
