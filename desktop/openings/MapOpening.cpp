/*
 * Replaces the current scene with the world map and, if a shop hero is named, checks the name
 * against the loaded templates before passing it to the map's presenter. The map is put up before
 * that check, so a failed open has already replaced the scene.
 */
#include "openings/MapOpening.h"

#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"

#include "options/OptionText.h"

#include "data/HeroDef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"

#include <algorithm>
#include <ostream>
#include <vector>

bool MapOpening::open(const MapSceneFactory& maps) {
    engine::Scene* scene = maps({});
    engine::Director::getInstance()->replaceScene(scene);
    // err_ is null when no hero was given to the constructor, so this return also protects the
    // dereference below.
    if (shopHero_.empty())
        return true;
    std::vector<std::string> heroes;
    for (const auto& hero : ResourcesPool::getInstance()
                                .getResource<TemplatesResource>(ResourcesPool::kTemplates, "")
                                .getHeroes())
        heroes.push_back(hero->uid);
    // The factory returns a plain scene that holds the map screen as a direct child, hence the
    // search by type.
    GameMapScene* map = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* screen = dynamic_cast<GameMapScene*>(child))
            map = screen;
    if (!map || !map->getPresenter() || std::find(heroes.begin(), heroes.end(), shopHero_) == heroes.end()) {
        *err_ << "bounce-arena: --shop: no hero " << OptionText::quoted(shopHero_)
              << " (heroes: " << OptionText::joined(heroes) << ")\n";
        status_ = kExitUsage;
        return false;
    }
    map->getPresenter()->heroSelected(shopHero_);
    return true;
}
