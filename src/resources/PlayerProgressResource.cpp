/*
 * Keeps the player's progress in memory and moves it to and from one JSON file at `kPath`. Loading
 * takes the saved copy, or the shipped one when that gives no text, sets back values the templates
 * cannot play, and raises `keepAsideFirst` when the saved file was not taken in whole. The next
 * save then moves that file aside first, and writes nothing if it cannot. Currency, level, hero
 * and map changes end in `save`, while `earn` and the loot methods change memory only and rely on
 * a later save. Prices and hero levels come from the pooled templates.
 */
#include "resources/PlayerProgressResource.h"

#include "base/StdHelper.h"
#include "data/BaseDef.h"
#include "data/SpriteType.h"
#include "engine/base/Log.h"
#include "platform/AnalyticWrapper.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"
#include "resources/LocationsResource.h"
#include "resources/ProgressFileCheck.h"
#include "resources/ResourcesPool.h"
#include "resources/SavedFile.h"
#include "resources/TemplatesResource.h"
#include "resources/jsonParser/JsonRead.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace {

// A price in whole coins, truncated toward zero.
int64_t wholeCoins(float price) {
    // Tested first because clamp lets NaN through, and converting NaN to an integer is undefined.
    // Infinities of either sign also end here, as 2147483647 coins. Finite prices lose their
    // fraction: 99.9 gives 99 and -0.5 gives 0.
    if (!std::isfinite(price))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int64_t>(std::trunc(std::clamp(price, -2.0e9f, 2.0e9f)));
}

// A currency or experience after a change: it stops at the largest float instead of becoming
// infinite, which has no JSON form and would be saved as 0.
float changed(float value, float amount) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    return std::clamp(value + amount, -kLargest, kLargest);
}

// A fresh definition of a hero template of the main templates file, or null.
std::unique_ptr<BaseDef> heroDefinition(const std::string& uid) {
    auto& templates =
        ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    return templates.create(SpriteType::Hero, uid);
}

// Stub properties when the definition has no level table or no such level.
Props propsForLevel(const BaseDef& def, float level) {
    return def.updatableDef ? def.updatableDef->getPropsForLevel(level) : Props();
}

} // namespace

// The name is ignored, as there is one progress file. The steps depend on each other: the state of
// the saved file is noted first, then the text is read and parsed, then values are set back, and
// last it is decided whether the file must be kept aside. Nothing is written here, so the file on
// disk stays as it was until the first save.
void PlayerProgressResource::load(const std::string&) {
    auto& files = FileSystem::getInstance();
    const std::string saved = files.getResourcePath() + kPath;
    if (const int removed = SavedFile::removeLeftovers(saved); removed > 0)
        engine::log("progress: removed %d temporary file%s an interrupted save left beside %s", removed,
                    removed == 1 ? "" : "s", saved.c_str());
    const SavedFile::Look look = SavedFile::look(saved);
    if (look.kind == SavedFile::Kind::Unreadable) {
        keepAsideFirst = true;
        engine::log("progress: cannot read %s (%s); the game goes on without it, and it is kept aside "
                    "before the first save",
                    saved.c_str(), look.reason.c_str());
    }
    // Only the saved copy can be moved aside; a broken shipped file just gives a new player.
    const bool fromSaved = look.kind == SavedFile::Kind::Readable && !look.empty;
    // An empty or unreadable saved copy leads to the shipped file. When both give no text, the
    // fields are left as they stand.
    std::string text = files.getContent(kPath);
    if (text.empty())
        text = files.getDefaultContent(kPath);
    if (text.empty())
        return;

    // The lists below are appended to, so without this a second load would double the heroes and
    // loots. It comes before parsing, so text that cannot be parsed leaves them empty too.
    heroes.clear();
    loots.clear();
    mapProgress.clear();
    rapidjson::Document json;
    if (!JsonText::parseObject(text, json)) {
        if (fromSaved) {
            keepAsideFirst = true;
            engine::log("progress: %s is not a progress file; the game starts as a new player, and it is "
                        "kept aside before the first save",
                        saved.c_str());
        }
        return;
    }
    // Kept until the end of the load, where a non-empty answer is one of the reasons to keep the
    // file aside.
    const std::string unread = ProgressFileCheck::firstUnread(json);

    jsonParser::readFloat(json, "coins", coins);
    jsonParser::readFloat(json, "jewels", jewels);
    jsonParser::readInt(json, "level", level);
    jsonParser::readFloat(json, "exp", exp);
    JsonText::readTruncatedInt(json, "x", x);
    JsonText::readTruncatedInt(json, "y", y);
    jsonParser::readString(json, "currentHeroUid", currentHeroUid);
    if (const auto* list = jsonParser::findMember(json, "heroes"); list && list->IsArray()) {
        for (const auto& element : list->GetArray())
            heroes.push_back(std::make_unique<HeroProgressObject>(element));
    }
    if (const auto* list = jsonParser::findMember(json, "loots"); list && list->IsArray()) {
        for (const auto& element : list->GetArray())
            loots.push_back(std::make_unique<LootProgressObject>(element));
    }
    const auto* levels = jsonParser::findMember(json, "mapProgress");
    std::size_t unknownDropped = 0;
    if (levels && levels->IsObject()) {
        // Records of levels no location names are kept for a later content that may know
        // them, but only so many: a file swollen with them would slow every start.
        const std::set<std::string> known =
            levels->MemberCount() > kMaxUnknownLevels ? knownLevels() : std::set<std::string>{};
        std::size_t unknown = 0;
        for (const auto& member : levels->GetObject()) {
            if (!member.value.IsObject())
                continue;
            std::string id = jsonParser::stringOf(member.name);
            // The order of the tests matters: `unknown` grows only for ids that no location names,
            // and only in an oversized file. With a limit of 3 and five records, one of them
            // known, the known one and the first three unknown ones stay and the fourth unknown
            // one is dropped.
            if (levels->MemberCount() > kMaxUnknownLevels && !known.count(id) && ++unknown > kMaxUnknownLevels) {
                ++unknownDropped;
                continue;
            }
            // emplace leaves an existing entry alone, so of two records with the same id the first
            // counts.
            mapProgress.emplace(std::move(id), LevelProgressObject(member.value));
        }
    }
    if (unknownDropped > 0)
        engine::log("progress: %s holds records of %zu levels no location names, past the %zu kept; the rest "
                    "is dropped, and the file is kept aside before the first save",
                    saved.c_str(), kMaxUnknownLevels + unknownDropped, kMaxUnknownLevels);
    if (const auto* loc = jsonParser::findMember(json, "locProgress"); loc && loc->IsObject()) {
        // Read into a temporary so that the place is taken whole or not at all: a record with a
        // location but no "y" leaves `locProgress` unchanged.
        auto read = std::make_unique<LocProgress>();
        if (jsonParser::readString(*loc, "locationId", read->locationId) &&
            jsonParser::readFloat(*loc, "x", read->position.x) &&
            jsonParser::readFloat(*loc, "y", read->position.y))
            locProgress = std::move(read);
    }
    // The hero's cell goes with the won levels: without them it would stand past flags of
    // levels that are closed again, on a road it cannot leave.
    bool dropped = false;
    if (locProgress && (!levels || !levels->IsObject())) {
        engine::log("progress: %s has no readable map progress; the hero's map cell is dropped with it, and "
                    "the hero starts at the start cell",
                    saved.c_str());
        locProgress.reset();
        dropped = true;
    }

    // `fallBackToPlayable` must stay first in this expression. Behind `dropped` it would be
    // skipped whenever that is true, and unplayable heroes would stay as they are.
    const bool setBack = fallBackToPlayable() || dropped || unknownDropped > 0;
    if (!fromSaved || (unread.empty() && !setBack))
        return;
    keepAsideFirst = true;
    if (!unread.empty())
        engine::log("progress: %s is not read in whole (%s); it is kept aside before the first save",
                    saved.c_str(), unread.c_str());
    else
        engine::log("progress: %s had values set back; it is kept aside before the first save", saved.c_str());
}

// Level ids of all locations go into one set, because `mapProgress` is keyed by level id alone.
// Locations with levels {1, 2} and {2, 3} give {1, 2, 3}.
std::set<std::string> PlayerProgressResource::knownLevels() {
    std::set<std::string> out;
    const auto& locations =
        ResourcesPool::getInstance().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    for (const auto& [id, location] : locations)
        for (const auto& [levelId, file] : location.levels)
            out.insert(levelId);
    return out;
}

// Returns true when it changed something, which tells `load` that memory no longer matches the
// file. It does not save.
bool PlayerProgressResource::fallBackToPlayable() {
    auto& templates =
        ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    // Without hero templates at all the content is broken, not the save: nothing to set back to.
    if (templates.getHeroTemplates().empty())
        return false;
    // Inside this method the name hides the free function `changed` that adds amounts.
    bool changed = false;
    if (!currentHeroUid.empty() && !templates.create(SpriteType::Hero, currentHeroUid)) {
        engine::log("progress: the current hero \"%s\" is no hero of the templates; the default hero plays",
                    currentHeroUid.c_str());
        currentHeroUid.clear();
        changed = true;
    }
    for (const auto& hero : heroes) {
        std::unique_ptr<BaseDef> def = templates.create(SpriteType::Hero, hero->uid);
        // Without a template or a level table there is no range to compare with, so such a hero
        // keeps its level and stays in the list.
        if (!def || !def->updatableDef || def->updatableDef->empty())
            continue;
        const BaseUpdatableDef::Table& table = def->updatableDef->getTable();
        const float first = table.begin()->first;
        const float last = table.rbegin()->first;
        if (hero->level >= first && hero->level <= last)
            continue;
        // Not a number has no nearest level: the first one.
        const float nearest = hero->level > last ? last : first;
        engine::log("progress: hero \"%s\" is at level %g, outside its levels %g to %g; it plays at level %g",
                    hero->uid.c_str(), static_cast<double>(hero->level), static_cast<double>(first),
                    static_cast<double>(last), static_cast<double>(nearest));
        hero->setLevel(nearest);
        changed = true;
    }
    return changed;
}

// Builds the whole document from memory on each call. Strings are made with the document's own
// allocator, and each list is filled before AddMember moves it into the document.
std::string PlayerProgressResource::toJson() const {
    rapidjson::Document json(rapidjson::kObjectType);
    auto& allocator = json.GetAllocator();
    json.AddMember("coins", JsonText::number(coins), allocator);
    json.AddMember("jewels", JsonText::number(jewels), allocator);
    json.AddMember("level", level, allocator);
    json.AddMember("exp", JsonText::number(exp), allocator);
    json.AddMember("currentHeroUid", JsonText::string(currentHeroUid, allocator), allocator);
    rapidjson::Value heroList(rapidjson::kArrayType);
    for (const auto& hero : heroes)
        heroList.PushBack(hero->save(allocator), allocator);
    json.AddMember("heroes", heroList, allocator);
    rapidjson::Value lootList(rapidjson::kArrayType);
    for (const auto& loot : loots)
        lootList.PushBack(loot->save(allocator), allocator);
    json.AddMember("loots", lootList, allocator);
    rapidjson::Value levels(rapidjson::kObjectType);
    for (const auto& [id, progress] : mapProgress)
        levels.AddMember(JsonText::string(id, allocator), progress.save(allocator), allocator);
    json.AddMember("mapProgress", levels, allocator);
    // Left out when there is no place on the map, so the next load finds no member and leaves the
    // pointer null.
    if (locProgress) {
        rapidjson::Value loc(rapidjson::kObjectType);
        loc.AddMember("locationId", JsonText::string(locProgress->locationId, allocator), allocator);
        loc.AddMember("x", JsonText::number(locProgress->position.x), allocator);
        loc.AddMember("y", JsonText::number(locProgress->position.y), allocator);
        json.AddMember("locProgress", loc, allocator);
    }
    return JsonText::toCompact(json);
}

// True means the saved file may now be replaced. `save` must ask this before it writes, or the
// only copy of data that could not be read would be overwritten.
bool PlayerProgressResource::keepSavedCopyAside(const std::string& saved) {
    if (!keepAsideFirst)
        return true;
    std::string aside, reason;
    if (!SavedFile::keepAside(saved, aside, reason)) {
        saveFailure_ = "could not keep " + saved + " aside before replacing it: " + reason;
        asideFailure.log("progress: could not keep %s aside: %s; the progress stays in memory and is saved "
                         "once it can be",
                         saved.c_str(), reason.c_str());
        return false;
    }
    // Cleared only after success: a failed attempt is tried again by the next save, and once it
    // has worked later saves replace the file directly.
    keepAsideFirst = false;
    asideFailure.clear();
    if (!aside.empty())
        engine::log("progress: kept %s aside as %s", saved.c_str(), aside.c_str());
    return true;
}

void PlayerProgressResource::save() {
    auto& files = FileSystem::getInstance();
    const std::string saved = files.getResourcePath() + kPath;
    if (!keepSavedCopyAside(saved))
        return;
    if (files.writeContent(kPath, toJson())) {
        writeFailure.clear();
        saveFailure_.clear();
        // Lets a new failure after a good write be shown again.
        saveFailureShown_ = false;
        return;
    }
    // Copied at once, since building the message or logging may change errno.
    const int error = errno;
    saveFailure_ = "could not write " + saved + ": " + std::strerror(error);
    writeFailure.log("progress: could not write %s: %s; the progress stays in memory", saved.c_str(),
                     std::strerror(error));
}

// Hands out the failure text once. Three failed saves in a row give one message, and after a
// successful save the next failure gives another.
std::string PlayerProgressResource::takeSaveFailureToShow() {
    if (saveFailure_.empty() || saveFailureShown_)
        return {};
    saveFailureShown_ = true;
    return saveFailure_;
}

// Does not save, so a caller can combine it with another change and write both together. A
// negative amount spends: `buyHero` passes the price negated.
void PlayerProgressResource::earn(float amount) {
    AnalyticWrapper::logHeroEarn(currentHeroUid, "coins", StdHelper::to_string(amount));
    coins = changed(coins, amount);
}

void PlayerProgressResource::addCoins(float amount) {
    earn(amount);
    save();
}

void PlayerProgressResource::addJewels(float amount) {
    jewels = changed(jewels, amount);
    save();
}

void PlayerProgressResource::addExp(float amount) {
    exp = changed(exp, amount);
    save();
}

void PlayerProgressResource::setLevel(int32_t value) {
    level = value;
    save();
}

// The result refers to the shared `kNull` or to an entry of `mapProgress`, so it must not be held
// across a `load`, which clears the map.
const LevelProgressObject& PlayerProgressResource::getLevelProgress(const std::string& levelId) const {
    auto found = mapProgress.find(levelId);
    return found == mapProgress.end() ? LevelProgressObject::kNull : found->second;
}

// Records one finished attempt. The first makes a new entry with the result as both previous and
// best; later ones update the entry in place.
void PlayerProgressResource::addAttemptResult(const std::string& levelId, const AttemptResultObject& result) {
    auto found = mapProgress.find(levelId);
    if (found == mapProgress.end()) {
        LevelProgressObject progress;
        progress.state = result.state;
        progress.countAttempt();
        progress.prevRes = result;
        progress.bestRes = result;
        mapProgress.emplace(levelId, std::move(progress));
    } else {
        LevelProgressObject& progress = found->second;
        // A won level stays won: a failure after a success shows in `prevRes` but leaves `state`
        // at Success.
        if (progress.state != LevelState::Success)
            progress.state = result.state;
        progress.countAttempt();
        progress.prevRes = result;
        // A tie keeps the earlier best result.
        if (compareAttemptResultObject(result, progress.bestRes) > 0)
            progress.bestRes = result;
    }
    addCoins(result.reward.coins); // which saves the result with the coins
}

// Asks the progress object held by the pool, not this one; the two answers agree when this is the
// pooled object.
bool PlayerProgressResource::isHeroGained(const std::string& uid) const {
    auto& progress =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    return progress.getHeroProgress(uid) != nullptr;
}

// The progress object keeps ownership. The pointer survives additions to `heroes`, because the
// list holds pointers, but not a `load`. Null when the hero is not owned.
HeroProgressObject* PlayerProgressResource::getHeroProgress(const std::string& uid) const {
    for (const auto& hero : heroes) {
        if (hero->uid == uid)
            return hero.get();
    }
    return nullptr;
}

// Refuses a hero already owned, a uid without a hero template and a price above the coins held.
// The level 0 price is cut to whole coins, so at 99.9 a player with 99 coins can buy and is left
// with 0.
bool PlayerProgressResource::buyHero(const std::string& uid) {
    if (isHeroGained(uid))
        return false;
    std::unique_ptr<BaseDef> def = heroDefinition(uid);
    if (!def)
        return false;
    int64_t price = wholeCoins(propsForLevel(*def, 0.0f).price.coins);
    if (coins < static_cast<float>(price))
        return false;
    // One save for both changes: the coins are never spent without the hero being owned.
    earn(static_cast<float>(-price));
    heroes.push_back(std::make_unique<HeroProgressObject>(uid, 0.0f, 0.0f));
    save();
    return true;
}

bool PlayerProgressResource::upgradeHero(const std::string& uid) {
    if (!isHeroGained(uid))
        return false;
    // The check above went through the pool, so this object's own list is searched as well and may
    // give null.
    HeroProgressObject* hero = getHeroProgress(uid);
    if (!hero)
        return false;
    std::unique_ptr<BaseDef> def = heroDefinition(uid);
    if (!def)
        return false;
    // Upgrades land on whole levels: 2 goes to 3, and 2.5 also goes to 3. The price is that of the
    // level being bought, not of the present one.
    float next = std::trunc(hero->level + 1.0f);
    Props props = propsForLevel(*def, next);
    // A level without properties is past the last one: nothing to buy.
    if (props.isStub)
        return false;
    int64_t price = wholeCoins(props.price.coins);
    if (coins < static_cast<float>(price))
        return false;
    // Subtracted directly, so unlike a purchase through `earn` it leaves no analytics entry.
    coins -= static_cast<float>(price);
    hero->setLevel(next);
    save();
    return true;
}

void PlayerProgressResource::setCurrentHero(const std::string& uid) {
    currentHeroUid = uid;
    save();
}

void PlayerProgressResource::setLocProgress(const std::string& locationId, engine::Vec2 position) {
    locProgress = std::make_unique<LocProgress>(LocProgress{locationId, position});
    save();
}

// Adds without looking for duplicates, so the same uid may be owned several times; the methods
// below act on the first match. The item is in memory only until something calls `save`.
void PlayerProgressResource::addLootProgress(const std::string& uid, const std::string& heroUid,
                                             int32_t lootLevel) {
    loots.push_back(std::make_unique<LootProgressObject>(uid, heroUid, lootLevel));
}

// Takes away one item: of two with the same uid, the second stays.
bool PlayerProgressResource::removeLootProgress(const std::string& uid) {
    auto found = std::find_if(loots.begin(), loots.end(), [&](const auto& loot) { return loot->uid == uid; });
    if (found == loots.end())
        return false;
    loots.erase(found);
    return true;
}

// An empty `heroUid` takes the item back from its hero. An unknown loot uid changes nothing.
void PlayerProgressResource::setLootToHero(const std::string& lootUid, const std::string& heroUid) {
    for (auto& loot : loots) {
        if (loot->uid == lootUid) {
            loot->heroUid = heroUid;
            return;
        }
    }
}

// An item without a template or property table is not sold: it stays owned and brings nothing. The
// iterator stays valid until the erase because nothing in between changes `loots`.
void PlayerProgressResource::sellLoot(const std::string& uid) {
    auto found = std::find_if(loots.begin(), loots.end(), [&](const auto& loot) { return loot->uid == uid; });
    if (found == loots.end())
        return;
    auto& templates =
        ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    std::unique_ptr<BaseDef> def = templates.create(SpriteType::Loot, uid);
    if (!def || !def->updatableDef)
        return;
    Props props = def->updatableDef->getProps();
    // Selling keeps fractions, unlike buying: a price of 2.5 adds 2.5 coins.
    coins = changed(coins, props.price.coins);
    jewels = changed(jewels, props.price.jewels);
    loots.erase(found);
}
