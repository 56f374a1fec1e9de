/*
 * Reads and writes the progress of one level, leaving the two attempt results to their own class
 * and the state to its text form. What the JSON lacks keeps its default, so an empty object reads
 * as a level never played.
 */
#include "resources/LevelProgressObject.h"

#include "resources/jsonParser/JsonRead.h"

#include <limits>

const LevelProgressObject LevelProgressObject::kNull;

LevelProgressObject::LevelProgressObject(const rapidjson::Value& value) {
    jsonParser::readInt(value, "attempts", attempts);
    // A result that is not an object is ignored, which leaves the default result in place.
    if (const auto* prev = jsonParser::findMember(value, "prevRes"); prev && prev->IsObject())
        prevRes = AttemptResultObject(*prev);
    if (const auto* best = jsonParser::findMember(value, "bestRes"); best && best->IsObject())
        bestRes = AttemptResultObject(*best);
    std::string stateText;
    if (jsonParser::readString(value, "state", stateText))
        state = levelStateFromText(stateText);
}

int32_t LevelProgressObject::nextAttempt() const {
    return attempts == std::numeric_limits<int32_t>::max() ? attempts : attempts + 1;
}

rapidjson::Value LevelProgressObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("attempts", attempts, allocator);
    out.AddMember("prevRes", prevRes.save(allocator), allocator);
    out.AddMember("bestRes", bestRes.save(allocator), allocator);
    // The name is referenced, not copied; this holds because `levelStateName` returns string
    // literals, which live as long as the program.
    out.AddMember("state", rapidjson::StringRef(levelStateName(state)), allocator);
    return out;
}
