#pragma once

#include <string>
#include <vector>

class CampaignHand;
class GameMapScene;
class HeroDetailsPopup2;
class HerosListPopup2;

namespace engine {
class Node;
}

// The campaign's shopper in the map's hero shop: when the coins pay for the current hero (the
// starter hero is free), for its next level, or, with the current hero at its top level, for the
// cheapest dearer hero, it opens the list with the heroes button, picks the hero, pays with GET
// IT! or LEVEL UP, and closes both popups again; one tap at a time, a moment after each popup
// shows. It tells a line per purchase or refusal; a refused offer is not tried again until the
// coins change.
class HeroShopPlayer {
public:
    struct Purchase {
        std::string heroId;
        bool bought = false; // false: an upgrade
        int level = 0;       // the hero's level after it
        int price = 0;
    };

    // Not owned; outlives this.
    explicit HeroShopPlayer(CampaignHand& hand) : hand_(&hand) {}

    // A map screen has just appeared: no visit to the shop is under way.
    void onNewScreen() { step_ = Step::None; }
    // The shop's next step; false when there is nothing to do in it.
    bool frame(GameMapScene& map);

    const std::vector<Purchase>& getPurchases() const { return purchases_; }

private:
    enum class Step { None, OpenList, PickHero, Pay, CloseDetails, CloseList };

    // The cheapest upgrade or hero the coins pay for, the current hero's upgrade first; false
    // when there is none. Sets `hero_`, `buys_`, `level_` and `price_`.
    bool planPurchase();
    bool plan(const std::string& heroId, bool buys, int level, int price);
    // The owned hero's level; -1 for a hero not owned.
    static float heroLevel(const std::string& heroId);

    // The step under way may take its tap: what it waits for has shown a moment.
    bool isReady(const GameMapScene& map, const HerosListPopup2& list,
                 const HeroDetailsPopup2& details) const;
    // The steps of a visit.
    void pickHero(const HerosListPopup2& list);
    void tellPayment();
    // Taps `node`, and the visit goes on to `next`.
    void take(Step next, const engine::Node* node);

    CampaignHand* hand_; // not owned
    std::vector<Purchase> purchases_;

    Step step_ = Step::None;
    int wait_ = 0; // frames since the last tap of the visit
    std::string hero_;
    bool buys_ = false;
    int price_ = 0;
    int level_ = 0;
    float levelBefore_ = 0.0f;
    int coinsBefore_ = 0; // the coins before the payment
    // Offers that were refused at these coins: not tried again until the coins change.
    int refusedAtCoins_ = -1;
};
