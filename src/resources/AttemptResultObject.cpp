/*
 * Converts one attempt result to and from a JSON object, and orders two results by score alone.
 */
#include "resources/AttemptResultObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"
#include "resources/jsonParser/ResObjectJson.h"

AttemptResultObject::AttemptResultObject(const rapidjson::Value& value) {
    jsonParser::readString(value, "name", name);
    jsonParser::readInt(value, "score", score);
    // A "reward" that is missing or not an object is passed over, and the default reward stays.
    if (const auto* rewardValue = jsonParser::findMember(value, "reward");
        rewardValue && rewardValue->IsObject()) {
        jsonParser::ResObjectJson read;
        read.parse(*rewardValue);
        reward = read.toResDef();
    }
    std::string stateText;
    if (jsonParser::readString(value, "state", stateText))
        state = levelStateFromText(stateText);
}

rapidjson::Value AttemptResultObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("name", JsonText::string(name, allocator), allocator);
    out.AddMember("score", score, allocator);
    rapidjson::Value rewardValue(rapidjson::kObjectType);
    rewardValue.AddMember("coins", JsonText::number(reward.coins), allocator);
    rewardValue.AddMember("jewels", JsonText::number(reward.jewels), allocator);
    out.AddMember("reward", rewardValue, allocator);
    // StringRef keeps only the pointer, so the text from levelStateName must outlive the document.
    out.AddMember("state", rapidjson::StringRef(levelStateName(state)), allocator);
    return out;
}

int compareAttemptResultObject(const AttemptResultObject& a, const AttemptResultObject& b) {
    // Compared, not subtracted: 2147483647 minus -1 would overflow int32_t. A result of 0 means
    // equal scores, while names, rewards and states may differ.
    if (a.score > b.score)
        return 1;
    return a.score < b.score ? -1 : 0;
}
