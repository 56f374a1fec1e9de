/*
 * Follows a content folder from its locations to maps, levels and templates, and gathers what does
 * not fit together as findings with a file and a JSON pointer. Files are parsed once into a cache,
 * and those walked against a shape are remembered, which later tells the unread files and lists
 * where to look for markup and pictures. The passes share the sets of locations, templates, enemy
 * levels and map units, so their order in `run` matters: the early ones fill what the later ones
 * look up. A fault in the content becomes a finding, while a file that cannot be read becomes the
 * error of the whole report.
 */
#include "content/ContentCheck.h"

#include "content/ContentFormats.h"
#include "content/MapCells.h"
#include "content/MapGround.h"
#include "content/NamedPictures.h"
#include "content/ScratchFolder.h"

#include "data/CreatureType.h"
#include "data/SpriteType.h"
#include "fight/bodies/GameBodyBoss.h"
#include "fight/bodies/PhysicsSpriteBlob.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/bodies/skills/HpSkill.h"
#include "fight/play/WorldPlayPresenter.h"
#include "resources/ContentName.h"
#include "resources/JsonText.h"
#include "resources/MapResource.h"
#include "resources/ResourcesPool.h"
#include "resources/SavedFile.h"
#include "resources/jsonParser/CreatureObject.h"
#include "resources/jsonParser/HeroObject.h"
#include "resources/jsonParser/JsonRead.h"
#include "resources/jsonParser/LevelPropsJson.h"
#include "resources/jsonParser/LootObject.h"
#include "resources/jsonParser/StaticObject.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <type_traits>

namespace fs = std::filesystem;
using content::memberPointer;
using content::elementPointer;
using jsonParser::findMember;
using jsonParser::stringOf;

namespace {

// Paths relative to the content folder. The same strings serve as keys of the cache, of the walked
// files and of the templates, and as the file name in findings, so one file must be spelled one
// way everywhere.
constexpr const char* kLocationsFile = "GameObjects/Locations.json";
constexpr const char* kGameConfFile = "GameObjects/GameConf.json";
constexpr const char* kDefaultTemplates = "GameObjects/Templates.json";
// Marks an enemy without levels, already reported on its template.
constexpr int kNoLevels = std::numeric_limits<int>::min();

std::string quoted(const std::string& name) {
    return "'" + name + "'";
}

// The string member, or "" when it is missing or no string.
std::string stringMember(const rapidjson::Value& value, const char* member) {
    std::string out;
    jsonParser::readString(value, member, out);
    return out;
}

// The array of templates of a kind in a templates file, as the game's `create` takes it.
const char* kindArray(SpriteType type) {
    switch (type) {
    case SpriteType::Hero:
        return "heroes";
    case SpriteType::Creature:
        return "creatures";
    case SpriteType::Loot:
        return "loots";
    case SpriteType::Skill:
        return "skills";
    case SpriteType::Static:
        return "statics";
    default:
        // Callers must rule out other kinds first, since the result is used as a string key.
        // `checkLevel` does so before its lookup.
        return nullptr;
    }
}

// Something stands at the path (a link to nothing, a loop of links included); never throws.
bool present(const std::string& path) {
    std::error_code error;
    // `symlink_status` looks at the link itself, so a link to nothing counts as present. It then
    // reaches `read`, which makes it an error instead of a "missing" finding.
    return fs::exists(fs::symlink_status(path, error));
}

// Follows links, unlike `present`, and answers false when the path cannot be examined.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

// The closing slash lets every path be built as `folder_ + relative`. An empty name stays empty: a
// slash added to it would mean the root of the file system. `run` then refuses it as no folder.
ContentCheck::ContentCheck(std::string contentFolder) : folder_(std::move(contentFolder)) {
    if (!folder_.empty() && folder_.back() != '/')
        folder_ += '/';
}

ContentCheck::~ContentCheck() = default;

// Tutorial levels come first, then the others, each group in the key order of the map. That order
// compares text, not numbers: "2", "10" and a tutorial id come out as the tutorial, "10", "2".
// Only the ids matter, so `checkReach` passes empty file names.
std::vector<std::string> ContentCheck::levelOrder(const std::map<std::string, std::string>& levels) {
    std::vector<std::string> out;
    auto isTutorial = [](const std::string& id) {
        const std::string suffix = kTutorialSuffix;
        // The length is compared first, because for an id shorter than the suffix the subtraction
        // would wrap around to a huge position.
        return id.size() >= suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    for (const auto& [id, file] : levels)
        if (isTutorial(id))
            out.push_back(id);
    for (const auto& [id, file] : levels)
        if (!isTutorial(id))
            out.push_back(id);
    return out;
}

void ContentCheck::add(const std::string& file, const std::string& pointer, const std::string& message) {
    findings_.push_back({file, pointer, message});
}

// Notes are kept apart from findings: they are sorted and reported separately, and do not make a
// folder faulty.
void ContentCheck::note(const std::string& file, const std::string& pointer, const std::string& message) {
    notes_.push_back({file, pointer, message});
}

// Compares a creature's place with the frame of the arena, whose borders count as inside. Beyond a
// side is a finding. Above or below is only a note, since a creature moves vertically over the
// turns and may start outside on purpose. An element without readable coordinates is passed over
// here.
void ContentCheck::checkPlace(const std::string& file, const std::string& at, const rapidjson::Value& element) {
    float x = 0.0f, y = 0.0f;
    if (!jsonParser::readFloat(element, "x", x) || !jsonParser::readFloat(element, "y", y))
        return;
    const engine::Rect& arena = WorldPlayPresenter::kFrame;
    char where[320];
    if (x < arena.getMinX() || x > arena.getMaxX()) {
        std::snprintf(where, sizeof where,
                      "the creature at (%g, %g) stands beyond a side wall (x from %g to %g): the hero never "
                      "reaches it, and it crosses the finish line",
                      static_cast<double>(x), static_cast<double>(y), static_cast<double>(arena.getMinX()),
                      static_cast<double>(arena.getMaxX()));
        add(file, at + "/x", where);
    } else if (y < arena.getMinY() || y > arena.getMaxY()) {
        // Reached only when x is within the walls, so one creature gives at most one message. Both
        // words of the text depend on the side: "above" goes with "walks in", "below" with "walks
        // on".
        std::snprintf(where, sizeof where,
                      "the creature at (%g, %g) starts %s the arena (y from %g to %g) and walks %s over the turns",
                      static_cast<double>(x), static_cast<double>(y), y > arena.getMaxY() ? "above" : "below",
                      static_cast<double>(arena.getMinY()), static_cast<double>(arena.getMaxY()),
                      y > arena.getMaxY() ? "in" : "on");
        note(file, at + "/y", where);
    }
}

// Returns the parsed file, or null when it is missing, unreadable or no valid JSON object. Callers
// that must tell a missing file from a broken one ask `present` as well. The pointer leads into
// the cache and stays good until the next `run` clears it.
const rapidjson::Value* ContentCheck::read(const std::string& relative) {
    auto found = files_.find(relative);
    if (found != files_.end())
        return found->second->parsed ? &found->second->json : nullptr;
    auto file = std::make_unique<File>();
    File& f = *file;
    // Stored before anything can fail, so a failure is remembered too: a second call returns null
    // without reading again or reporting the same fault twice.
    files_[relative] = std::move(file);
    const std::string path = folder_ + relative;
    if (!present(path))
        return nullptr;
    // Only a plain file is opened: a FIFO in a file's place would block the check for ever.
    std::string text, why;
    if (!SavedFile::readPlain(path, text, why)) {
        // The path was present a moment ago, so a target reported as missing is explained as a
        // link that leads nowhere.
        if (why == "missing")
            why = "a symbolic link that leads nowhere";
        // Only the first unreadable file is named. The passes still go on, but the report ends up
        // with an error.
        if (error_.empty())
            error_ = path + ": cannot be read (" + why + ")";
        return nullptr;
    }
    // Broken JSON is a fault of the content, not of the check, so it becomes a finding on the
    // whole file (an empty pointer) and the other files are still checked.
    if (!JsonText::parseObject(text, f.json, why)) {
        add(relative, "", why);
        return nullptr;
    }
    f.parsed = true;
    return &f.json;
}

// Checks a file against its shape, once per run. The name is entered even if the file is missing
// or broken, because `walked_` means that the game has a reader for it. A later call with another
// shape does nothing, so the first caller decides the shape.
void ContentCheck::walk(const std::string& relative, const content::ShapePtr& shape) {
    if (!walked_.insert(relative).second)
        return;
    const rapidjson::Value* json = read(relative);
    if (!json)
        return;
    for (const content::Problem& problem : content::check(*shape, *json))
        add(relative, problem.pointer, problem.message);
}

ContentCheck::Report ContentCheck::run() {
    // Everything gathered by an earlier run is dropped, so the checker can be run again. The
    // picture switch and the added checks are settings and stay.
    findings_.clear();
    notes_.clear();
    error_.clear();
    files_.clear();
    walked_.clear();
    templates_.clear();
    leftoversChecked_.clear();
    enemyLevels_.clear();
    locations_.clear();
    mapUnits_.clear();
    Report report;
    if (!isFolder(folder_)) {
        report.error = folder_ + ": no such content folder";
        return report;
    }
    // Guards against a folder that is something else entirely. A folder with GameObjects/ but no
    // locations file passes, and `checkLocations` reports the missing file as a finding.
    if (!present(folder_ + kLocationsFile) && !isFolder(folder_ + "GameObjects")) {
        report.error = folder_ + ": no content folder (it has no GameObjects/ folder)";
        return report;
    }
    // Must come first: it collects the location ids, and through maps and levels the map units,
    // templates and enemy levels that the following passes look up.
    checkLocations();
    // Read even if no level uses it, because the shop's loots are looked up there. No leftovers
    // are asked for, since only a file that a level uses has to supply them.
    checkTemplates(kDefaultTemplates, false);
    checkGameConf();
    checkTranslations();
    // Has to follow every pass that walks files: a file walked later would be reported as unread.
    checkUnread();
    checkMarkup();
    if (pictures_)
        checkPictures();
    // These checks load the folder anew, through the game's own resources or in callbacks, so they
    // are left out once a file has proved unreadable. The report carries the error in that case
    // anyway.
    if (error_.empty()) {
        checkReach();
        for (const ExtraCheck& check : extra_)
            check(folder_, findings_);
    }
    // Sorted only now, so the findings of the added checks are merged with the rest and the output
    // does not depend on the order of passes or of folder listings.
    sortFindings(findings_);
    sortFindings(notes_);
    report.findings = std::move(findings_);
    report.notes = std::move(notes_);
    report.error = error_;
    // Counts the names walked, which includes a file that was expected but missing.
    report.files = walked_.size();
    return report;
}

void ContentCheck::checkGameConf() {
    walk(kGameConfFile, content::gameConfFile());
    const rapidjson::Value* conf = read(kGameConfFile);
    if (!conf) {
        // A file that is present but gave null has been reported by `read` already, so only its
        // absence is added here.
        if (!present(folder_ + kGameConfFile))
            add(kGameConfFile, "", "missing: the game starts with no location");
        return;
    }
    const std::string start = stringMember(*conf, "startLocation");
    // A missing or non-string start location is looked up as the empty name, and so is reported by
    // the same test.
    if (!locations_.count(start))
        add(kGameConfFile, "/startLocation", "no location " + quoted(start) + " in " + kLocationsFile);
    if (const rapidjson::Value* loots = findMember(*conf, "lootsAvailableInShop"); loots && loots->IsArray()) {
        for (rapidjson::SizeType i = 0; i < loots->Size(); ++i) {
            const std::string uid = stringMember((*loots)[i], "uid");
            if (!templates_[kDefaultTemplates]["loots"].count(uid))
                add(kGameConfFile, elementPointer("/lootsAvailableInShop", i) + "/uid",
                    "no loot template " + quoted(uid) + " in " + kDefaultTemplates);
        }
    }
}

// Goes through each location: its levels first, then its map. A bad level entry skips only that
// level, and a bad map entry only the map, so one run shows as many faults as possible.
void ContentCheck::checkLocations() {
    walk(kLocationsFile, content::locationsFile());
    const rapidjson::Value* json = read(kLocationsFile);
    if (!json) {
        if (!present(folder_ + kLocationsFile))
            add(kLocationsFile, "", "missing: the game has no locations");
        return;
    }
    const rapidjson::Value* locations = findMember(*json, "locations");
    if (!locations || !locations->IsObject())
        return;
    // All ids are collected before any level is checked, because a level file may name a location
    // that is listed further down.
    for (const auto& location : locations->GetObject())
        locations_.insert(stringOf(location.name));
    for (const auto& location : locations->GetObject()) {
        const std::string id = stringOf(location.name);
        const std::string at = memberPointer("/locations", id);
        const rapidjson::Value* levels = findMember(location.value, "levels");
        if (levels && levels->IsObject()) {
            for (const auto& level : levels->GetObject()) {
                const std::string levelId = stringOf(level.name);
                if (!level.value.IsString())
                    continue;
                const std::string name = stringOf(level.value);
                const std::string levelAt = memberPointer(at + "/levels", levelId);
                // Tested before a path is built from the name, so no file outside the content
                // folder is ever looked for.
                if (!isSafeContentName(name)) {
                    add(kLocationsFile, levelAt, "the file name " + quoted(name) + " leaves the content folder");
                    continue;
                }
                const std::string path = contentPath(name, "GameObjects/BaseLevels.json");
                if (!present(folder_ + path)) {
                    add(kLocationsFile, levelAt, "no level file " + path);
                    continue;
                }
                // A level file named by two entries is walked once, but its ids are compared with
                // each entry that names it.
                checkLevel(id, levelId, path);
            }
        }
        const std::string map = stringMember(location.value, "file");
        if (map.empty() || !isSafeContentName(map)) {
            add(kLocationsFile, at + "/file", "no map file named");
            continue;
        }
        const std::string mapPath = contentPath(map, "GameObjects/map.json");
        if (!present(folder_ + mapPath)) {
            add(kLocationsFile, at + "/file", "no map file " + mapPath);
            continue;
        }
        // Stands in when the location has no usable levels, so its map is checked all the same and
        // each level it marks is reported. It has to be an object, because `checkMap` calls
        // `HasMember` on it.
        static const rapidjson::Value kNoLevels(rapidjson::kObjectType);
        checkMap(id, mapPath, levels && levels->IsObject() ? *levels : kNoLevels);
    }
}

// Checks a map against its own templates file and against the levels of the location that uses it.
// The template ids it finds are also added to `mapUnits_`, for the check of translations.
void ContentCheck::checkMap(const std::string& locationId, const std::string& file, const rapidjson::Value& levels) {
    walk(file, content::mapFile());
    const rapidjson::Value* json = read(file);
    if (!json)
        return;
    const std::string templatesName = stringMember(*json, "templates");
    const std::string templatesPath = "GameObjects/" + templatesName;
    std::set<std::string> units;
    std::map<std::string, content::MapTemplate> kinds;
    if (templatesName.empty() || !isSafeContentName(templatesName) || !present(folder_ + templatesPath)) {
        add(file, "/templates", "no map templates file " + quoted(templatesName));
    } else {
        walk(templatesPath, content::mapTemplatesFile());
        if (const rapidjson::Value* t = read(templatesPath)) {
            if (const rapidjson::Value* childs = findMember(*t, "childs"))
                if (const rapidjson::Value* ids = findMember(*childs, "ids"); ids && ids->IsArray())
                    for (const auto& unit : ids->GetArray())
                        units.insert(stringMember(unit, "uid"));
            kinds = content::mapTemplates(*t);
        }
        mapUnits_.insert(units.begin(), units.end());
    }
    const rapidjson::Value* childs = findMember(*json, "childs");
    const rapidjson::Value* objects = childs ? findMember(*childs, "objects") : nullptr;
    if (!objects || !objects->IsArray())
        return;
    for (rapidjson::SizeType i = 0; i < objects->Size(); ++i) {
        const rapidjson::Value& object = (*objects)[i];
        const std::string at = elementPointer("/childs/objects", i);
        const std::string id = stringMember(object, "id");
        // An empty set means that the templates could not be read or list nothing. That is not
        // repeated for every object on the map.
        if (!units.empty() && !units.count(id))
            add(file, at + "/id", "no map template " + quoted(id) + " in " + templatesPath);
        const std::string levelId = stringMember(object, "level_id");
        // Most checks of an object end here quietly if it names no level: an object without
        // "level_id" is plain scenery to this test.
        if (!levelId.empty() && !levels.HasMember(levelId.c_str()))
            add(file, at + "/level_id", "no level " + quoted(levelId) + " in location " + quoted(locationId));
    }
    // A tree made on a road blocks it, one on a pond stands in the water.
    for (const content::PlantedTree& tree : content::treesOnGround(*objects, kinds))
        add(file, elementPointer("/childs/objects", static_cast<rapidjson::SizeType>(tree.object)),
            "tree on a road or water cell: " + quoted(tree.tree) + " at (" + std::to_string(tree.x) + ", " +
                std::to_string(tree.y) + ") stands on " + quoted(tree.ground));
}

// Compares a level with the location entry that led to it, then its elements with the templates
// file it names. Without a usable templates file the elements are not checked, as each of them
// would only repeat that one fault.
void ContentCheck::checkLevel(const std::string& locationId, const std::string& levelId, const std::string& file) {
    walk(file, content::levelFile());
    const rapidjson::Value* json = read(file);
    if (!json)
        return;
    const std::string location = stringMember(*json, "location");
    if (json->HasMember("location") && !locations_.count(location))
        add(file, "/location", "no location " + quoted(location) + " in " + kLocationsFile);
    // Each of these members may be left out, but one that is there must equal the id in the
    // locations file. For an entry "5" whose file says "level": "6", the finding is put at /level.
    for (const char* member : {"level", "uid"}) {
        const std::string named = stringMember(*json, member);
        if (json->HasMember(member) && named != levelId)
            add(file, std::string("/") + member,
                quoted(named) + " is not the id " + quoted(levelId) + " that location " + quoted(locationId) +
                    " gives it");
    }
    const std::string templatesName = stringMember(*json, "templates");
    if (!isSafeContentName(templatesName)) {
        add(file, "/templates", "the file name " + quoted(templatesName) + " leaves the content folder");
        return;
    }
    // A level that names no templates file gets the default one.
    const std::string templatesPath = templatesName.empty() ? kDefaultTemplates : "GameObjects/" + templatesName;
    if (!present(folder_ + templatesPath)) {
        add(file, "/templates", "no templates file " + templatesPath);
        return;
    }
    // Has to run before the loop below, which looks up the uids and enemy levels gathered here. A
    // level uses this file, so its leftovers are needed too.
    checkTemplates(templatesPath, true);
    const rapidjson::Value* elements = findMember(*json, "elements");
    if (!elements || !elements->IsArray())
        return;
    if (elements->Empty())
        add(file, "/elements", "lists nothing: the level is won at once, without a fight");
    for (rapidjson::SizeType i = 0; i < elements->Size(); ++i) {
        const rapidjson::Value& element = (*elements)[i];
        const std::string at = elementPointer("/elements", i);
        const std::string type = stringMember(element, "type");
        const SpriteType kind = SpriteTypeCoverter::ToType(type);
        // Past this test the kind is one of three for which `kindArray` gives a name, which the
        // lookup below relies on.
        if (kind != SpriteType::Creature && kind != SpriteType::Static && kind != SpriteType::Loot) {
            add(file, at + "/type", quoted(type) + " is no kind a level places (creature, static, loot)");
            continue;
        }
        const std::string uid = stringMember(element, "template");
        if (!templates_[templatesPath][kindArray(kind)].count(uid)) {
            add(file, at + "/template", "no " + type + " template " + quoted(uid) + " in " + templatesPath);
            continue;
        }
        if (kind == SpriteType::Creature)
            checkPlace(file, at, element);
        const auto enemy = enemyLevels_[templatesPath].find(uid);
        // Only enemies with known levels go on. Creatures that are no enemies have no entry, and
        // an enemy marked `kNoLevels` was reported on its template, so placing it adds nothing
        // new.
        if (kind != SpriteType::Creature || enemy == enemyLevels_[templatesPath].end() ||
            enemy->second.count(kNoLevels))
            continue;
        // An element that gives no level is looked up as level 0. With template levels 1 and 2, an
        // element asking for level 3 is reported at its /level.
        int32_t level = 0;
        jsonParser::readInt(element, "level", level);
        if (!enemy->second.count(level))
            add(file, at + "/level",
                "level " + std::to_string(level) + " is none of the levels of " + quoted(uid) + " in " +
                    templatesPath + "; the level cannot be played");
    }
}

// Reads a templates file the first time it is asked for, and checks its leftovers the first time a
// level needs them. The two are remembered separately, so a file first read without that need can
// still have its leftovers checked later.
void ContentCheck::checkTemplates(const std::string& file, bool leftoversNeeded) {
    if (!walked_.count(file))
        readTemplates(file);
    if (leftoversNeeded && leftoversChecked_.insert(file).second)
        checkLeftovers(file);
}

// Gathers the uids of all kinds first, then checks bodies, then the skills that templates name. A
// skill may therefore be listed anywhere in the file, before or after the template that uses it.
void ContentCheck::readTemplates(const std::string& file) {
    walk(file, content::templatesFile());
    const rapidjson::Value* json = read(file);
    if (!json)
        return;
    auto& kinds = templates_[file];
    for (const char* kind : {"heroes", "creatures", "loots", "skills", "statics"})
        if (const rapidjson::Value* list = findMember(*json, kind); list && list->IsArray())
            for (const auto& t : list->GetArray())
                kinds[kind].insert(stringMember(t, "uid"));
    checkBodies(file, *json);
    // Every skill a template names: at a level of its properties, or in its own list.
    const std::set<std::string>& skills = kinds["skills"];
    auto needSkill = [&](const std::string& uid, const std::string& at) {
        if (!skills.count(uid))
            add(file, at, "no skill template " + quoted(uid));
    };
    for (const char* kind : {"heroes", "creatures", "loots", "skills", "statics"}) {
        const rapidjson::Value* list = findMember(*json, kind);
        if (!list || !list->IsArray())
            continue;
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const std::string at = elementPointer(std::string("/") + kind, i);
            const rapidjson::Value& t = (*list)[i];
            // Skills tied to a level: the pointer is built up step by step, as in
            // /creatures/2/levelProps/0/skills/1/uid.
            if (const rapidjson::Value* props = findMember(t, "levelProps"); props && props->IsArray())
                for (rapidjson::SizeType l = 0; l < props->Size(); ++l)
                    if (const rapidjson::Value* s = findMember((*props)[l], "skills"); s && s->IsArray())
                        for (rapidjson::SizeType k = 0; k < s->Size(); ++k)
                            needSkill(stringMember((*s)[k], "uid"),
                                      elementPointer(elementPointer(at + "/levelProps", l) + "/skills", k) +
                                          "/uid");
            // A template's own skills come in two forms: an array of uids, where entries that are
            // no strings are skipped, or an object whose member names are the uids.
            const rapidjson::Value* own = findMember(t, "skills");
            if (own && own->IsArray()) {
                for (rapidjson::SizeType k = 0; k < own->Size(); ++k)
                    if ((*own)[k].IsString())
                        needSkill(stringOf((*own)[k]), elementPointer(at + "/skills", k));
            } else if (own && own->IsObject()) {
                for (const auto& skill : own->GetObject()) {
                    const std::string uid = stringOf(skill.name);
                    needSkill(uid, memberPointer(at + "/skills", uid));
                }
            }
        }
    }
}

void ContentCheck::checkBodies(const std::string& file, const rapidjson::Value& json) {
    // One body of code for four record types. The second argument is used only for its type, which
    // picks the game's own parser and size rule for that kind. For a fault that begins with
    // "width", the text up to the first space gives the pointer /heroes/0/width.
    auto sized = [&](const char* kind, auto kindOfRecord) {
        using Record = decltype(kindOfRecord);
        const rapidjson::Value* list = findMember(json, kind);
        if (!list || !list->IsArray())
            return;
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const rapidjson::Value& t = (*list)[i];
            if (!t.IsObject())
                continue;
            const std::string at = elementPointer(std::string("/") + kind, i);
            // A new record for each template, so that a member missing from one cannot keep the
            // value of the one before.
            Record record;
            record.parse(t);
            // The fault begins with the member it is about: "width …" or "height …".
            if (const std::string fault = record.sizeFault(); !fault.empty())
                add(file, at + "/" + fault.substr(0, fault.find(' ')),
                    fault + "; a level with this body cannot be played");
            // Decided at compile time: `checkEnemy` takes a creature record, so the call must not
            // be compiled for the other three types.
            if constexpr (std::is_same_v<Record, jsonParser::CreatureObject>)
                checkEnemy(file, at, t, record);
        }
    };
    sized("heroes", jsonParser::HeroObject());
    sized("creatures", jsonParser::CreatureObject());
    sized("loots", jsonParser::LootObject());
    sized("statics", jsonParser::StaticObject());
}

// Records at which levels an enemy exists, for `checkLevel` to compare with the elements that
// place it, and reports levels without health. Other creatures get no entry, which `checkLevel`
// takes to mean that their level does not matter.
void ContentCheck::checkEnemy(const std::string& file, const std::string& at, const rapidjson::Value& json,
                              const jsonParser::CreatureObject& creature) {
    const CreatureType kind = CreatureTypeCoverter::ToType(creature.subtype);
    // Coins and splinters are no enemies: they need no health.
    if (kind != CreatureType::Blob && kind != CreatureType::Creature && kind != CreatureType::Boss)
        return;
    std::set<int>& levels = enemyLevels_[file][creature.uid];
    // If two templates in a file share a uid, the levels of the later one replace those of the
    // earlier.
    levels.clear();
    const rapidjson::Value* props = findMember(json, "levelProps");
    if (!props || !props->IsArray() || props->Empty()) {
        // Points at "levelProps" if the member exists, otherwise at the template, because a
        // pointer to a missing member would lead nowhere.
        add(file, at + (props ? "/levelProps" : ""),
            "an enemy without levels (\"levelProps\" empty or missing); a level that places it cannot be played");
        levels.insert(kNoLevels);
        return;
    }
    for (rapidjson::SizeType l = 0; l < props->Size(); ++l) {
        jsonParser::LevelPropsJson level;
        level.parse((*props)[l]);
        // Entered even when the health below is at fault, so an element placing the enemy at this
        // level is not also told that the level does not exist.
        levels.insert(level.level);
        if (level.props.healthPoints <= 0)
            add(file, elementPointer(at + "/levelProps", l) + "/healthPoints",
                std::to_string(level.props.healthPoints) +
                    " health points: defeated before the first turn; a level that places it at this level "
                    "cannot be played");
    }
}

// The fight creates some bodies by fixed names that no level lists, so a templates file used by a
// level must contain them. The names come from the fight's own constants, which keeps this check
// in step with that code. A finding points at the whole array, as there is no element to point at.
void ContentCheck::checkLeftovers(const std::string& file) {
    const rapidjson::Value* json = read(file);
    if (!json)
        return;
    auto& kinds = templates_[file];
    const std::pair<const char*, const char*> leftovers[] = {
        {PhysicsSpriteCreature::kLeftover, "creatures"}, {PhysicsSpriteBlob::kSplitLeftover, "creatures"},
        {PhysicsSpriteBlob::kCoinLeftover, "creatures"}, {GameBodyBoss::kLeftover, "creatures"},
        {HpSkill::kPickup, "loots"},
    };
    for (const auto& [uid, kind] : leftovers)
        if (!kinds[kind].count(uid))
            add(file, std::string("/") + kind,
                "no template " + quoted(uid) + ", which the fight leaves behind by that name");
}

// Works in one direction only: a translation for an unknown template is reported, a template
// without a translation is not. The known names are pooled from every templates file read and from
// all maps, so it must run after those.
void ContentCheck::checkTranslations() {
    // Templates of the fight and of the map alike carry a name and a description.
    std::set<std::string> uids = mapUnits_;
    for (const auto& [file, kinds] : templates_)
        for (const auto& [kind, names] : kinds)
            uids.insert(names.begin(), names.end());
    const fs::path languages = folder_ + "Languages";
    // Having no Languages folder is no finding here.
    if (!isFolder(languages))
        return;
    std::error_code error;
    // Uses the forms that set an error code instead of throwing. If listing fails, the loop ends
    // with what it has seen so far.
    for (auto it = fs::directory_iterator(languages, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const fs::directory_entry& entry = *it;
        // Kept apart from `error`, so that one entry that cannot be examined is skipped and does
        // not end the loop.
        std::error_code ignored;
        if (!entry.is_directory(ignored))
            continue;
        const std::string file = "Languages/" + entry.path().filename().string() + "/translation.json";
        if (!present(folder_ + file)) {
            add("Languages/" + entry.path().filename().string(), "", "a language folder with no translation.json");
            continue;
        }
        walk(file, content::translationFile());
        const rapidjson::Value* json = read(file);
        const rapidjson::Value* templates = json ? findMember(*json, "Templates") : nullptr;
        if (!templates || !templates->IsObject())
            continue;
        for (const auto& t : templates->GetObject()) {
            const std::string uid = stringOf(t.name);
            if (!uids.count(uid))
                add(file, memberPointer("/Templates", uid), "translates " + quoted(uid) + ", which is no template");
        }
    }
}

// Lists every .json file below the folder and reports those that no pass has walked. It is only as
// good as `walked_`: a new kind of file the game reads must be walked somewhere, or it is reported
// here.
void ContentCheck::checkUnread() {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder_, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->path().extension() != ".json")
            continue;
        // Written with forward slashes and without the folder in front, the form in which
        // `walked_` holds its names.
        const std::string relative = fs::relative(it->path(), folder_, ignored).generic_string();
        if (relative.empty())
            continue;
        if (!walked_.count(relative))
            add(relative, "", "no reader of the game reads this file");
    }
}

// Looks through each walked file for names inside markup text. `read` answers from the cache and
// leaves `walked_` alone, so the set can be looped over meanwhile.
void ContentCheck::checkMarkup() {
    for (const std::string& file : walked_) {
        const rapidjson::Value* json = read(file);
        if (!json)
            continue;
        for (const content::MarkupName& named : content::namesInMarkup(*json))
            if (!isSafeContentName(named.name))
                add(file, named.pointer,
                    std::string("markup names the ") + named.kind + " " + quoted(named.name) +
                        ", which leaves the content folders; the game refuses it and draws nothing");
    }
}

// Checks the pictures named in the walked files, then those the screens name in code. A picture
// missing from several profiles gives one finding per naming file in the first part, but one per
// profile in the second.
void ContentCheck::checkPictures() {
    for (const std::string& file : walked_) {
        const rapidjson::Value* json = read(file);
        if (!json)
            continue;
        // A held frame is listed several times in a row; each picture is reported once per
        // file, where it is first named.
        std::set<std::string> seen;
        for (const content::NamedPicture& named : content::picturesNamedBy(*json)) {
            // The set belongs to one file, so a picture that two files name is reported for both.
            if (!seen.insert(named.picture).second)
                continue;
            // Never looked for: the game refuses such a name before it looks.
            if (!isSafeContentName(named.picture)) {
                add(file, named.pointer,
                    "picture " + quoted(named.picture) + " leaves the content folders; the game refuses it");
                continue;
            }
            const std::vector<std::string> missing = content::profilesMissing(folder_, named.picture);
            if (missing.empty())
                continue;
            std::string profiles;
            // The separator is chosen by whether the list is still empty: profiles a and b become
            // "pngs/a, pngs/b".
            for (const std::string& profile : missing)
                profiles += (profiles.empty() ? "pngs/" : ", pngs/") + profile;
            add(file, named.pointer, "picture " + quoted(named.picture) + " is missing from " + profiles);
        }
    }
    // No JSON file names these, so each finding is put on the path of the missing picture itself,
    // with no pointer.
    for (const std::string& picture : content::picturesNamedByScreens()) {
        for (const std::string& profile : content::profilesMissing(folder_, picture))
            add("pngs/" + profile + "/" + picture, "", "missing; the screens show it");
    }
}

// Asks, for each location, whether its levels can be reached on the map when they are won in the
// order of `levelOrder`. It skips a location whose map or levels could not be read, as the earlier
// passes have dealt with those.
void ContentCheck::checkReach() {
    const rapidjson::Value* json = read(kLocationsFile);
    const rapidjson::Value* locations = json ? findMember(*json, "locations") : nullptr;
    if (!locations || !locations->IsObject())
        return;
    // Declared before the scope that is given its path, so it is destroyed after it: the scratch
    // folder outlives its use.
    ScratchFolder scratch;
    ContentScope scope(folder_, scratch.path());
    for (const auto& location : locations->GetObject()) {
        const std::string mapName = stringMember(location.value, "file");
        const std::string mapPath = contentPath(mapName, "GameObjects/map.json");
        const rapidjson::Value* mapJson = isSafeContentName(mapName) ? read(mapPath) : nullptr;
        const rapidjson::Value* levels = findMember(location.value, "levels");
        if (!mapJson || !levels || !levels->IsObject())
            continue;
        std::map<std::string, std::string> ids;
        for (const auto& level : levels->GetObject())
            ids[stringOf(level.name)] = "";
        // The map comes from the game's own resource pool, not from the JSON cache, so paths are
        // judged on what the game would load. The cached JSON serves only to find the pointer for
        // a finding.
        auto& map = ResourcesPool::getInstance().getResource<MapResource>(ResourcesPool::kMap, mapName);
        // Without a first cell no path can begin, so one finding replaces one for every level.
        if (!map.startPosition) {
            add(mapPath, "/start_position", "missing: the hero has no first cell");
            continue;
        }
        const rapidjson::Value* childs = findMember(*mapJson, "childs");
        const rapidjson::Value* objects = childs ? findMember(*childs, "objects") : nullptr;
        for (const std::string& levelId : content::unreachableLevels(map, levelOrder(ids))) {
            // Starts as a pointer to the whole list and is narrowed to the first object that marks
            // the level. If none does, it stays on the list, and the message says that the mark is
            // absent instead of that the path is blocked.
            std::string at = "/childs/objects";
            bool marked = false;
            if (objects && objects->IsArray())
                for (rapidjson::SizeType i = 0; i < objects->Size() && !marked; ++i)
                    if (stringMember((*objects)[i], "level_id") == levelId) {
                        at = elementPointer(at, i);
                        marked = true;
                    }
            add(mapPath, at,
                marked ? "level " + quoted(levelId) + " cannot be reached once the levels before it are won"
                       : "no object marks level " + quoted(levelId) + ", so no path reaches it");
        }
    }
}
