#pragma once

#include "content/Finding.h"
#include "content/JsonShape.h"

#include <rapidjson/document.h>

namespace jsonParser {
class CreatureObject;
}

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Reads a content folder the way the game does, but strictly: every fault the game would
// tolerate in silence (a file that does not parse, a member its reader skips, a name that
// resolves to nothing, a picture some profile lacks, a level the map never lets the hero
// reach) becomes a finding. The data files are walked as JSON; the map is laid out by the
// game's own readers, through the resource pool, so the check sees what the game sees.
//
//     ContentCheck check("build/content/");
//     ContentCheck::Report report = check.run();
//     for (const Finding& f : report.findings) std::cout << f.line() << "\n";
class ContentCheck {
public:
    // Runs after the file checks, with the folder set up for the game's readers; adds what it
    // finds. The simulator's campaign check plugs in here.
    using ExtraCheck = std::function<void(const std::string& contentFolder, std::vector<Finding>& out)>;

    struct Report {
        std::vector<Finding> findings; // sorted, each once
        // What may be meant but is worth a look (a creature that starts above the arena and
        // walks in), sorted: no fault, so no finding.
        std::vector<Finding> notes;
        // Set when the folder could not be checked at all (it does not exist, a file cannot be
        // read): the findings are then incomplete.
        std::string error;
        // The data files read, each against its reader's shape.
        std::size_t files = 0;
    };

    // `contentFolder` ends with '/' or gets one.
    explicit ContentCheck(std::string contentFolder);
    ~ContentCheck();

    void setPicturesChecked(bool checked) { pictures_ = checked; }
    void addCheck(ExtraCheck check) { extra_.push_back(std::move(check)); }

    Report run();

    // The locations' levels in the order a player meets them: the tutorial, then by id.
    static constexpr const char* kTutorialSuffix = ".tutorial";
    static std::vector<std::string> levelOrder(const std::map<std::string, std::string>& levels);

private:
    struct File {
        rapidjson::Document json;
        bool parsed = false;
    };
    // The file parsed, or null when it is missing or does not parse (a finding says so, once).
    const rapidjson::Value* read(const std::string& relative);
    void walk(const std::string& relative, const content::ShapePtr& shape);
    void add(const std::string& file, const std::string& pointer, const std::string& message);
    void note(const std::string& file, const std::string& pointer, const std::string& message);
    // A creature the hero can never reach (beyond a side wall) is a finding; one above or below
    // the arena, which walks in or out over the turns, a note.
    void checkPlace(const std::string& file, const std::string& at, const rapidjson::Value& element);

    void checkGameConf();
    void checkLocations();
    void checkMap(const std::string& locationId, const std::string& file, const rapidjson::Value& levels);
    void checkLevel(const std::string& locationId, const std::string& levelId, const std::string& file);
    // Reads a templates file once; `leftoversNeeded`: a level uses it, so it must also hold
    // what the fight leaves behind.
    void checkTemplates(const std::string& file, bool leftoversNeeded);
    void readTemplates(const std::string& file);
    // Bodies of a size the physics world cannot take, and enemies without health.
    void checkBodies(const std::string& file, const rapidjson::Value& json);
    void checkEnemy(const std::string& file, const std::string& at, const rapidjson::Value& json,
                    const jsonParser::CreatureObject& creature);
    // What the fight leaves behind by name, at level 0, from a templates file a level uses.
    void checkLeftovers(const std::string& file);
    void checkTranslations();
    void checkUnread();
    // Pictures and fonts named by markup in any text, which must stay inside the content.
    void checkMarkup();
    void checkPictures();
    void checkReach();

    std::string folder_;
    bool pictures_ = true;
    std::vector<ExtraCheck> extra_;
    std::vector<Finding> findings_;
    std::vector<Finding> notes_;
    std::string error_;
    std::map<std::string, std::unique_ptr<File>> files_;
    // The shape each read file was walked against, by path: a file no reader reads has none.
    std::set<std::string> walked_;
    // Templates file -> kind ("heroes", "creatures", ...) -> uids.
    std::map<std::string, std::map<std::string, std::set<std::string>>> templates_;
    // The templates files checked for what the fight leaves behind.
    std::set<std::string> leftoversChecked_;
    // Templates file -> enemy creature uid -> the levels of its table.
    std::map<std::string, std::map<std::string, std::set<int>>> enemyLevels_;
    std::set<std::string> locations_;
    std::set<std::string> mapUnits_;
};
