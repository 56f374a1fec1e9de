/*
 * Turns map objects into a grid of linked cells and the units standing on them. init measures the
 * objects and sizes cells_; loadChilds then makes the cells, links them and makes the units. The
 * last two passes look cells up in the array that the first one fills, so that order matters.
 * Cells go to their receiver as they are made, and the array's plain pointers hold only as long as
 * the receiver keeps them.
 */
#include "map/PixelFactory.h"

#include "map/BasePixel.h"
#include "map/HeroUnit.h"
#include "map/UnitKinds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cassert>

namespace {
int32_t trunc32(float v) {
    return static_cast<int32_t>(v);
}

// The number of cells an object covers, as the build counts them.
int64_t footprintCells(const Unit& object) {
    const auto w = static_cast<int64_t>(std::max(0.0f, std::ceil(object.size.width)));
    const auto h = static_cast<int64_t>(std::max(0.0f, std::ceil(object.size.height)));
    return w * h;
}

// Visits the grid position of each cell the object covers, column by column.
template <typename Visit> void forEachFootprintCell(const Unit& object, const Visit& visit) {
    for (int32_t i = 0; static_cast<float>(i) < object.size.width; ++i)
        for (int32_t j = 0; static_cast<float>(j) < object.size.height; ++j)
            visit(trunc32(object.x + static_cast<float>(i)), trunc32(object.y + static_cast<float>(j)));
}
} // namespace

// Defined here because the header only declares BasePixel and BaseUnit, and destroying the
// unclaimed lists needs the full types.
PixelFactory::~PixelFactory() = default;

void PixelFactory::init(const Objects& objects, const SizeReport& onSize) {
    // With no objects the ranges and the array stay as they were and onSize is not called.
    if (objects.empty())
        return;
    float minDiff = 0, maxDiff = 0, minSum = 0, maxSum = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const auto& object : objects) {
        const float x = object->x, y = object->y;
        const float w = object->size.width, h = object->size.height;
        // The extremes lie at opposite corners of the footprint. An object at (4, 7) of size 2 by
        // 3 covers x 4 to 5 and y 7 to 9, so x − y runs from 4 − 9 = -5 to 5 − 7 = -2, and x + y
        // from 11 to 14.
        const float diffLow = x - y - (h - 1), diffHigh = x - y + (w - 1);
        const float sumLow = x + y, sumHigh = x + y + w + h - 2;
        const float xHigh = x + w - 1, yHigh = y + h - 1;
        // The first object seeds the ranges; starting from 0 would stretch a map that lies away
        // from the origin.
        if (first) {
            minDiff = diffLow, maxDiff = diffHigh, minSum = sumLow, maxSum = sumHigh;
            minX = x, maxX = xHigh, minY = y, maxY = yHigh;
            first = false;
            continue;
        }
        minDiff = std::min(minDiff, diffLow), maxDiff = std::max(maxDiff, diffHigh);
        minSum = std::min(minSum, sumLow), maxSum = std::max(maxSum, sumHigh);
        minX = std::min(minX, x), maxX = std::max(maxX, xHigh);
        minY = std::min(minY, y), maxY = std::max(maxY, yHigh);
    }
    minDiff_ = trunc32(minDiff), maxDiff_ = trunc32(maxDiff);
    minSum_ = trunc32(minSum), maxSum_ = trunc32(maxSum);
    minX_ = trunc32(minX), maxX_ = trunc32(maxX);
    minY_ = trunc32(minY), maxY_ = trunc32(maxY);
    // Reported before any cell is made, so the receiver can set up its projection before it has
    // cells to place.
    if (onSize)
        onSize(static_cast<float>(maxDiff_), static_cast<float>(minDiff_), static_cast<float>(maxSum_),
               static_cast<float>(minSum_));
    // Both ends belong to the range: x from 4 to 5 makes 2 columns.
    cols_ = std::max(0, maxX_ - minX_ + 1);
    rows_ = std::max(0, maxY_ - minY_ + 1);
    // The product is taken in 64 bits so that two long sides cannot wrap below the limit. A
    // refused grid leaves the array empty: cells are still made and handed over, but lookups find
    // none and units get an empty footprint.
    if (int64_t{cols_} * rows_ > kMaxCells) {
        engine::log("map: a grid of %d x %d cells is too large; no cell is linked", cols_, rows_);
        cols_ = rows_ = 0;
    }
    cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), nullptr);
}

void PixelFactory::loadChilds(const Objects& objects, const CellCreated& onCellCreated,
                              const SizeReport& onSize, const UnitCreated& onUnitCreated) {
    init(objects, onSize);

    for (const auto& object : objects) {
        if (footprintCells(*object) > kMaxCells) {
            engine::log("map: object \"%s\" covers too many cells; it is left out", object->templateId.c_str());
            continue;
        }
        forEachFootprintCell(*object, [&](int32_t gx, int32_t gy) {
            BasePixel* cell =
                createPixel(*object, {static_cast<float>(gx), static_cast<float>(gy), object->z}, onCellCreated);
            const int64_t index = indexOf(gx, gy);
            // The first object to claim a position keeps it. A later cell at the same position is
            // still handed over, but it is neither linked nor found by position.
            if (cell && index >= 0 && !cells_[static_cast<std::size_t>(index)])
                cells_[static_cast<std::size_t>(index)] = cell;
        });
    }

    for (int32_t c = 0; c < cols_; ++c) {
        for (int32_t r = 0; r < rows_; ++r) {
            BasePixel* cell = cells_[static_cast<std::size_t>(c + cols_ * r)];
            if (!cell)
                continue;
            // The loop reaches both cells of a pair, so each gets the other as its neighbour.
            addNeighborTo(cell, c - 1, r);
            addNeighborTo(cell, c + 1, r);
            addNeighborTo(cell, c, r - 1);
            addNeighborTo(cell, c, r + 1);
        }
    }

    for (const auto& object : objects) {
        // The same test as in the first pass, so an object left out there gets no unit either.
        if (footprintCells(*object) > kMaxCells)
            continue;
        // Only the kinds that stand on cells become units.
        std::unique_ptr<BaseUnit> unit = createUnit(*object);
        if (!unit)
            continue;
        std::vector<BasePixel*> footprint;
        forEachFootprintCell(*object, [&](int32_t gx, int32_t gy) {
            if (BasePixel* cell = getBasePixel(gx, gy))
                footprint.push_back(cell);
        });
        // The cells come from the array, so where objects overlap a unit stands on the cell of
        // whichever object came first. Cells and position are set before the unit is handed over.
        unit->setSuperBasePixels(footprint);
        unit->setPosition({object->x, object->y, 0.0f});
        if (onUnitCreated)
            onUnitCreated(std::move(unit), object.get(), footprint);
        else
            unclaimedUnits_.push_back(std::move(unit));
    }
}

BasePixel* PixelFactory::createPixel(const Unit& object, engine::Vec3 position, const CellCreated& onCellCreated) {
    if (!object.spriteDef)
        return nullptr;
    auto cell = std::make_unique<BasePixel>();
    cell->setPosition(position);
    // Taken before the move empties the owner; loadChilds stores this pointer in the grid.
    BasePixel* made = cell.get();
    if (onCellCreated)
        onCellCreated(std::move(cell), object.spriteDef.get());
    else
        unclaimedCells_.push_back(std::move(cell));
    return made;
}

void PixelFactory::addNeighborTo(BasePixel* cell, int32_t col, int32_t row) {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return;
    cell->addNeighbor(cells_[static_cast<std::size_t>(col + cols_ * row)]);
}

// After a refused grid the ranges still admit positions while the array is empty, so the index is
// also checked against the array's size.
int64_t PixelFactory::indexOf(int32_t x, int32_t y) const {
    if (x < minX_ || x > maxX_ || y < minY_ || y > maxY_)
        return -1;
    // With minX_ 4, minY_ 7 and 2 columns, (5, 8) gives 1 + 2 · 1 = 3.
    const int64_t index = (int64_t{x} - minX_) + int64_t{cols_} * (int64_t{y} - minY_);
    return index < static_cast<int64_t>(cells_.size()) ? index : -1;
}

BasePixel* PixelFactory::getBasePixel(int32_t x, int32_t y) const {
    const int64_t index = indexOf(x, y);
    return index < 0 ? nullptr : cells_[static_cast<std::size_t>(index)];
}

std::unique_ptr<HeroUnit> PixelFactory::createHero(Unit* object, const HeroCreated& onHeroCreated) {
    assert(object);
    if (!object)
        return nullptr;
    auto hero = std::make_unique<HeroUnit>(eHero);
    hero->setPosition({object->x, object->y, 0.0f});
    if (onHeroCreated)
        onHeroCreated(hero.get(), object, {});
    return hero;
}

std::unique_ptr<BaseUnit> PixelFactory::createUnit(const Unit& object) const {
    switch (object.type) {
    case eLevel:
        return std::make_unique<LevelUnit>(object.type, object.templateId, object.levelId, object.description);
    case eStatic:
        return std::make_unique<StaticUnit>(object.type, object.templateId);
    case eLoot:
        // Loot objects become EffectUnits, so they loop an animation and take no taps.
        return std::make_unique<EffectUnit>(object.type, object.templateId);
    case eProperty:
        return std::make_unique<PropertyUnit>(object.type, object.templateId);
    default:
        return nullptr;
    }
}
