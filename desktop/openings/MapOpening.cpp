#include "openings/MapOpening.h"

#include "engine/scene/Director.h"

bool MapOpening::open(const MapSceneFactory& maps) {
    engine::Director::getInstance()->replaceScene(maps({}));
    return true;
}
