/*
 * Picks the level a desktop fight plays from the content's configured start location. Lookups go
 * through the resource pool, and the outcome comes back as a Choice: either a level with status 0,
 * or no level with a reason and an exit status for the caller to print and return.
 */
#include "FightLevel.h"

#include "CommandLine.h"

#include "options/OptionText.h"

#include "resources/GameConfResource.h"
#include "resources/LocationsResource.h"
#include "resources/ResourcesPool.h"

FightLevel::Choice FightLevel::choose(const std::string& asked) {
    ResourcesPool& pool = ResourcesPool::getInstance();
    const std::string location =
        pool.getResource<GameConfResource>(ResourcesPool::kGameConf, "").startLocation;
    auto& locations = pool.getResource<LocationsResource>(ResourcesPool::kLocations, "");
    const auto found = locations.find(location);
    if (found == locations.end())
        return {std::nullopt, "the content has no start location " + OptionText::quoted(location),
                kExitFailure};
    const std::string level = asked.empty() ? kTutorial : asked;
    // The status tells whose mistake it is: a missing level that was asked for is bad input, a
    // missing tutorial is a failure of the content.
    if (!found->second.levels.count(level))
        return {std::nullopt,
                (asked.empty() ? "no tutorial " : "no level ") + OptionText::quoted(level) + " in location " +
                    location + " (levels: " + OptionText::joined(levelOrder(found->second)) + ")",
                asked.empty() ? kExitFailure : kExitUsage};
    return {FightLevel{location, level}, "", 0};
}

std::vector<std::string> FightLevel::levelOrder(const LocationObject& location) {
    std::vector<std::string> ids;
    if (location.levels.count(kTutorial))
        ids.push_back(kTutorial);
    for (const auto& [id, file] : location.levels)
        if (id != kTutorial)
            ids.push_back(id);
    return ids;
}
