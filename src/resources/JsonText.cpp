/*
 * Turns the text of data files into rapidjson documents and values back into text. Both ways of
 * parsing first step over a byte-order mark, then parse, then settle the result in one shared
 * place, so a refused text yields an empty object and a reason. The data-file entry point adds
 * logging on top: a refusal is one line with the fallback, while a repeated member name is
 * reported but does not fail the read. The remaining helpers convert single values.
 */
#include "resources/JsonText.h"

#include "resources/jsonParser/JsonRead.h"

#include "engine/base/Log.h"
#include "engine/files/ByteOrderMark.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace JsonText {

bool parseObject(const std::string& text, rapidjson::Document& document) {
    std::string ignored;
    return parseObject(text, document, ignored);
}

namespace {

constexpr const char* kPartialMark = "not JSON (a byte-order mark cut short)";

// The offset counts from the start of the JSON, so a byte-order mark that was skipped is not
// included in it.
std::string parseErrorText(const rapidjson::Document& document) {
    return std::string("not JSON (") + rapidjson::GetParseError_En(document.GetParseError()) + " at byte " +
           std::to_string(document.GetErrorOffset()) + ")";
}

// The JSON of a text, after a whole byte-order mark; none, with `why`, when the text is refused
// before it is parsed.
std::optional<std::string_view> jsonOf(std::string_view text, std::string& why) {
    // No value here means a mark cut short; an empty view means there was nothing at all, or
    // nothing after the mark.
    const std::optional<std::string_view> json = engine::textAfterByteOrderMark(text);
    if (!json)
        why = kPartialMark;
    else if (json->empty())
        why = "empty";
    else
        return json;
    return std::nullopt;
}

// True when the parse gave an object; otherwise `why`, and the document holds an empty object.
bool tookObject(rapidjson::Document& document, std::string& why) {
    if (document.HasParseError())
        why = parseErrorText(document);
    else if (!document.IsObject())
        why = "not a JSON object";
    else
        return true;
    // After a failed parse or another top level, the document is made an object so that a caller
    // who ignores the result can still look up members in it.
    document.SetObject();
    return false;
}

} // namespace

// Both parse iteratively: the nesting depth of outside text cannot exhaust the stack.
bool parseObject(const std::string& text, rapidjson::Document& document, std::string& why) {
    const std::optional<std::string_view> json = jsonOf(text, why);
    if (!json) {
        document.SetObject();
        return false;
    }
    // The length is passed along with the pointer because a string view does not promise a
    // terminator.
    document.Parse<rapidjson::kParseIterativeFlag>(json->data(), json->size());
    return tookObject(document, why);
}

// Strings are decoded inside the text itself, so its content is not to be used as JSON again, even
// after a failure. The start is found from the end: 100 bytes of text with 97 bytes of JSON begin
// parsing at byte 3.
bool parseObjectInPlace(std::string& text, rapidjson::Document& document, std::string& why) {
    const std::optional<std::string_view> json = jsonOf(text, why);
    if (!json) {
        document.SetObject();
        return false;
    }
    // The JSON is the end of the text, which the string keeps terminated, as the parse needs.
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data() + (text.size() - json->size()));
    return tookObject(document, why);
}

namespace {

// "~" and "/" escaped as a JSON pointer writes them.
std::string pointerToken(const char* name, rapidjson::SizeType length) {
    std::string out;
    // One pass over the characters, so that a "~" written by an escape is not escaped again:
    // "a/b~c" becomes "a~1b~0c".
    for (rapidjson::SizeType i = 0; i < length; ++i) {
        if (name[i] == '~')
            out += "~0";
        else if (name[i] == '/')
            out += "~1";
        else
            out += name[i];
    }
    return out;
}

// Lengths are compared first, which bounds the memcmp and lets names containing a NUL differ after
// it.
bool sameName(const rapidjson::Value& a, const rapidjson::Value& b) {
    return a.GetStringLength() == b.GetStringLength() &&
           std::memcmp(a.GetString(), b.GetString(), a.GetStringLength()) == 0;
}

} // namespace

// Works depth first, each level putting its own name or index before the pointer found below it:
// {"a": [{"b": 1, "b": 2}]} gives "/a/0/b". An empty string means nothing was found, which is
// unambiguous because a found pointer starts with "/".
std::string firstDuplicate(const rapidjson::Value& value) {
    if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
            if (std::string inner = firstDuplicate(value[i]); !inner.empty())
                return "/" + std::to_string(i) + inner;
        return {};
    }
    if (!value.IsObject())
        return {};
    // Objects of data files hold a handful of members; a large one is looked up by hash.
    constexpr rapidjson::SizeType kSmall = 16;
    // The views point at the names held by the document, which stays unchanged during the search,
    // so no name is copied.
    std::unordered_set<std::string_view> names;
    // Up to 16 members, each name is compared with those before it, at most 120 comparisons; from
    // 17 on, a failed insertion into the set shows the repeat.
    const bool hashed = value.MemberCount() > kSmall;
    for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member) {
        const rapidjson::Value& name = member->name;
        bool twice = false;
        if (hashed)
            twice = !names.emplace(name.GetString(), name.GetStringLength()).second;
        else
            for (auto earlier = value.MemberBegin(); earlier != member && !twice; ++earlier)
                twice = sameName(earlier->name, name);
        if (twice)
            return "/" + pointerToken(name.GetString(), name.GetStringLength());
    }
    // An object's own names are all checked before its values are entered, so {"a": {"b": 1, "b":
    // 2}, "c": 1, "c": 2} reports "/c", not "/a/b".
    for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member)
        if (std::string inner = firstDuplicate(member->value); !inner.empty())
            return "/" + pointerToken(member->name.GetString(), member->name.GetStringLength()) + inner;
    return {};
}

void logDuplicate(const rapidjson::Value& document, const char* module, const std::string& path) {
    if (const std::string pointer = firstDuplicate(document); !pointer.empty())
        engine::log("%s: %s: %s is given twice; the first is read", module, path.c_str(), pointer.c_str());
}

bool parseDataFile(const std::string& text, rapidjson::Document& document, const char* module,
                   const std::string& path, const char* fallback) {
    std::string why;
    if (parseObject(text, document, why)) {
        logDuplicate(document, module, path);
        return true;
    }
    // An empty text is worded "missing or empty" because the file system also returns an empty
    // string for a file it cannot read.
    engine::log("%s: could not read %s: %s; %s", module, path.c_str(),
                text.empty() ? "missing or empty" : why.c_str(), fallback);
    return false;
}

void logRefusedName(const char* module, const std::string& name, const char* fallback) {
    engine::log("%s: refused the file name \"%s\": it leaves the content folders; %s", module, name.c_str(),
                fallback);
}

std::string toCompact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

rapidjson::Value number(float value) {
    // The writer refuses NaN and infinities and would stop there, leaving the text cut short.
    // Widening to double is exact, so 0.1f is written as 0.10000000149011612.
    return rapidjson::Value(std::isfinite(value) ? static_cast<double>(value) : 0.0);
}

// On false, `out` is not touched, so a default the caller put there survives.
bool readTruncatedInt(const rapidjson::Value& object, const char* key, int32_t& out) {
    const rapidjson::Value* member = jsonParser::findMember(object, key);
    if (member == nullptr || !member->IsNumber())
        return false;
    if (member->IsInt()) {
        out = member->GetInt();
        return true;
    }
    // Reached by fractions and by numbers beyond 32 bits. The clamp must come before the cast,
    // since converting an out-of-range double to an integer is undefined: -2.9 gives -2, and
    // 3000000000 gives 2147483647.
    double d = std::trunc(member->GetDouble());
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    out = static_cast<int32_t>(d < lowest ? lowest : (d > highest ? highest : d));
    return true;
}

rapidjson::Value string(const std::string& text, rapidjson::Document::AllocatorType& allocator) {
    return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

} // namespace JsonText
