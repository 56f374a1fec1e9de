/*
 * Drives one visit to the hero shop as a chain of taps spread over many frames. With no visit
 * under way, a frame plans a purchase and, if there is one, taps the heroes button. From then on
 * `step_` names the tap made last, and once its effect has shown for long enough the next tap
 * follows: hero, payment, details closed, list closed. The plan in `hero_`, `buys_`, `level_` and
 * `price_` stays fixed for the whole visit. Coins and level noted before the payment decide
 * afterwards whether it went through.
 */
#include "HeroShopPlayer.h"

#include "CampaignHand.h"

#include "base/StdHelper.h"
#include "data/HeroDef.h"
#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HerosListPopup2.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"

#include "engine/ui/Button.h"

#include <cmath>
#include <optional>

bool HeroShopPlayer::frame(GameMapScene& map) {
    HerosListPopup2* list = map.getHerosListPopup();
    HeroDetailsPopup2* details = map.getHeroDetailsPopup();
    if (!list || !details || !map.getHeroesButton())
        return false;
    // Counts frames since the last tap. `take` sets it back to zero, so each step gets a thinking
    // time of its own.
    ++wait_;
    if (step_ == Step::None) {
        if (!planPurchase())
            return false;
        take(Step::OpenList, map.getHeroesButton());
        return true;
    }
    if (!isReady(map, *list, *details))
        return true;
    // Each case is named after the tap already made and makes the one that follows: in OpenList
    // the list is now showing, so a hero is picked from it.
    switch (step_) {
    case Step::OpenList:
        pickHero(*list);
        break;
    case Step::PickHero:
        // Read before the tap on the pay button, because `tellPayment` finds the price paid and
        // the level gained by comparing with these.
        coinsBefore_ = CampaignHand::coins();
        levelBefore_ = heroLevel(hero_);
        take(Step::Pay, buys_ ? details->getBuyButton() : details->getUpButton());
        break;
    case Step::Pay:
        tellPayment();
        // The popups are closed in the same way whether the payment was accepted or refused.
        take(Step::CloseDetails, details->getBackButton());
        break;
    case Step::CloseDetails:
        take(Step::CloseList, list->getBackButton());
        break;
    case Step::CloseList:
        // The visit is over, and the next call plans afresh with the coins that are left, so
        // several purchases can follow one another.
        step_ = Step::None;
        return false;
    case Step::None:
        break;
    }
    return true;
}

bool HeroShopPlayer::isReady(const GameMapScene& map, const HerosListPopup2& list,
                             const HeroDetailsPopup2& details) const {
    if (wait_ < CampaignHand::kThinkFrames)
        return false;
    switch (step_) {
    case Step::OpenList:
    case Step::CloseDetails:
        return CampaignHand::shown(&list);
    case Step::PickHero:
        return CampaignHand::shown(&details);
    case Step::CloseList:
        // The map counts as free again when its shade is gone, not merely when the list has been
        // tapped away.
        return !CampaignHand::shown(map.getShade());
    // A payment opens no popup to wait for, so the thinking time alone decides when its result is
    // read.
    case Step::Pay:
    case Step::None:
        break;
    }
    return true;
}

void HeroShopPlayer::take(Step next, const engine::Node* node) {
    step_ = next;
    wait_ = 0;
    hand_->tap(node);
}

void HeroShopPlayer::pickHero(const HerosListPopup2& list) {
    auto& templates =
        ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    const auto heroes = templates.getHeroes();
    // The hero's index among the templates is also used as its index among the list's places, so
    // both must keep the same order.
    std::size_t index = 0;
    while (index < heroes.size() && heroes[index]->uid != hero_)
        ++index;
    if (index >= list.getPlaces().size() || !list.getPlaces()[index]) {
        hand_->stop("the hero shop does not list " + hero_);
        return;
    }
    take(Step::PickHero, list.getPlaces()[index]);
}

void HeroShopPlayer::tellPayment() {
    const int paid = coinsBefore_ - CampaignHand::coins();
    // A purchase shows in the hero being owned, an upgrade in its level having risen; the coins
    // are not the test, since a hero may be free.
    const bool done = buys_ ? CampaignHand::progress().isHeroGained(hero_) : heroLevel(hero_) > levelBefore_;
    if (!done) {
        refusedAtCoins_ = CampaignHand::coins();
        hand_->say("shop: " + hero_ + " was not sold for " + std::to_string(price_) + " coins");
        return;
    }
    purchases_.push_back({hero_, buys_, level_, paid});
    hand_->say("shop: " + std::string(buys_ ? "bought " : "upgraded ") + hero_ +
               (buys_ ? "" : " to level " + std::to_string(level_)) + " for " + std::to_string(paid) +
               " coins; coins left: " + std::to_string(CampaignHand::coins()));
}

bool HeroShopPlayer::plan(const std::string& heroId, bool buys, int level, int price) {
    hero_ = heroId;
    buys_ = buys;
    level_ = level;
    price_ = price;
    return true;
}

bool HeroShopPlayer::planPurchase() {
    auto& templates =
        ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    PlayerProgressResource& player = CampaignHand::progress();
    const int coins = CampaignHand::coins();
    if (coins == refusedAtCoins_)
        return false;
    const std::string current =
        player.currentHeroUid.empty() ? GameMapPresenter::kDefaultHero : player.currentHeroUid;
    const auto heroes = templates.getHeroes();
    // No price means that the hero has no definition for that level, which is how the top level is
    // recognised below.
    const auto priceAt = [](const HeroDef& hero, float level) -> std::optional<int> {
        if (!hero.updatableDef)
            return std::nullopt;
        const Props props = hero.updatableDef->getPropsForLevel(level);
        if (props.isStub)
            return std::nullopt;
        return StdHelper::saturatedInt(props.price.coins);
    };
    // First the current hero: bought when the player does not own it yet (the starter hero
    // is free), else raised a level.
    int currentPrice = 0;
    bool currentAtTop = false;
    for (const auto& hero : heroes) {
        if (hero->uid != current)
            continue;
        // A missing price counts as zero here, so an unowned current hero without one is taken for
        // free.
        currentPrice = priceAt(*hero, 0.0f).value_or(0);
        // While the current hero is not owned, no other hero is considered, even if this one is
        // too dear.
        if (!player.isHeroGained(current))
            return currentPrice <= coins && plan(current, true, 0, currentPrice);
        // Drops the fraction of a level: from 2.0 or 2.6 the next one is 3.
        const int next = static_cast<int>(std::trunc(heroLevel(current) + 1.0f));
        const std::optional<int> price = priceAt(*hero, static_cast<float>(next));
        if (price && *price <= coins)
            return plan(current, false, next, *price);
        // A next level that exists but costs too much leaves this false, so the coins are saved
        // for it rather than spent on another hero.
        currentAtTop = !price;
    }
    // A hero at its top level gives way to the cheapest dearer one the coins buy.
    if (!currentAtTop)
        return false;
    // Guards the comparison with `price_`, which may still hold the price of an earlier plan. With
    // a current price of 100, 500 coins and heroes at 300, 200 and 600, the 300 is planned first,
    // the 200 replaces it and the 600 is passed over.
    bool found = false;
    for (const auto& hero : heroes) {
        const std::optional<int> price = priceAt(*hero, 0.0f);
        if (player.isHeroGained(hero->uid) || !price || *price <= currentPrice || *price > coins)
            continue;
        if (!found || *price < price_)
            found = plan(hero->uid, true, 0, *price);
    }
    return found;
}

float HeroShopPlayer::heroLevel(const std::string& heroId) {
    const HeroProgressObject* hero = CampaignHand::progress().getHeroProgress(heroId);
    return hero ? hero->level : -1.0f;
}
