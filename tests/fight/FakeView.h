#pragma once

#include "FakeSprite.h"

#include "fight/core/ABaseView.h"

#include "data/BaseDef.h"

#include <memory>
#include <string>
#include <vector>

// A fight screen that owns one fake sprite per body it was asked for.
class FakeView : public virtual ABaseView {
public:
    void addNode(engine::Node*, std::string) override {}
    AB2BaseSprite* createSprite(BaseDef* def) override {
        sprites.push_back(std::make_unique<FakeSprite>());
        layers.push_back(def->layer);
        return sprites.back().get();
    }

    std::vector<std::unique_ptr<FakeSprite>> sprites;
    std::vector<std::string> layers;
};
