#pragma once

#include "fight/core/APlayView.h"

#include "fight/headless/HeadlessSprite.h"

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

#include <string>
#include <vector>

// A fight screen without a window: it makes headless body pictures and writes down what
// the level presenter asks it to show.
class HeadlessPlayView final : public APlayView {
public:
    struct Arrow {
        engine::Vec2 position;
        float angle = 0.0f;
        float length = 0.0f;
        bool visible = false;
    };
    struct Result {
        int coins = 0;
        int jewels = 0;
    };
    struct CoinFlight {
        engine::Vec2 from;
        int amount = 0;
    };
    struct Hint {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    // The same scale and origin the presenter is given.
    HeadlessPlayView(float scale, engine::Vec2 origin) : scale_(scale), origin_(origin) {}

    void addNode(engine::Node*, std::string layerName) override {
        nodeLayers.push_back(std::move(layerName));
    }
    AB2BaseSprite* createSprite(BaseDef* def) override;
    // The pictures on the "screen": every one made and not yet taken off.
    std::size_t getSpriteCount() const;
    // Every picture made so far, in order, the removed ones included until the next is made.
    const std::vector<engine::RefPtr<HeadlessSprite>>& getSprites() const { return sprites_; }

    void showWin(int coins, int jewels) override { wins.push_back({coins, jewels}); }
    void showFail(int coins, int jewels) override { fails.push_back({coins, jewels}); }
    void showPause() override { ++pauses; }
    void updateArrow(engine::Vec2 position, float angle, float length, bool visible) override {
        arrows.push_back({position, angle, length, visible});
    }
    void animateCoins(engine::Vec2 screenPosition, int amount) override {
        coinFlights.push_back({screenPosition, amount});
    }
    void playTutorialAnimation(engine::Vec2 from, engine::Vec2 to) override { hints.push_back({from, to}); }

    std::vector<Result> wins;
    std::vector<Result> fails;
    int pauses = 0;
    std::vector<Arrow> arrows;
    std::vector<CoinFlight> coinFlights;
    std::vector<Hint> hints;
    std::vector<std::string> nodeLayers;
    // The layer of every body picture made, in order.
    std::vector<std::string> spriteLayers;

private:
    float scale_;
    engine::Vec2 origin_;
    std::vector<engine::RefPtr<HeadlessSprite>> sprites_;
};
