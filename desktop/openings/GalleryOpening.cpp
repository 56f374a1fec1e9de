/*
 * Makes the scene of the named page and hands it to the director; a name that yields no scene is
 * reported on err_ and leaves the current scene alone.
 */
#include "openings/GalleryOpening.h"

#include "Gallery.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <ostream>

GalleryOpening::GalleryOpening(std::string page, std::ostream& err) : page_(std::move(page)), err_(err) {}

bool GalleryOpening::open(const MapSceneFactory&) {
    engine::Scene* page = Gallery::createScene(page_);
    if (!page) {
        err_ << "bounce-arena: no gallery page \"" << page_ << "\"\n";
        return false;
    }
    engine::Director::getInstance()->replaceScene(page);
    return true;
}

std::string GalleryOpening::firstScreen() const {
    return "gallery page \"" + page_ + "\"";
}
