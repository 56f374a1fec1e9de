#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// Turning data-file text into a document tree and back, shared by every resource that reads
// and writes a file.
namespace JsonText {

// Parses text whose top level must be an object; false for empty text, text that is not JSON,
// text that begins with a partial byte-order mark, or another top level (the document then
// holds an empty object). A whole byte-order mark before the text is skipped.
bool parseObject(const std::string& text, rapidjson::Document& document);
// The same, and on failure why the text was refused, for a message about its file: "empty",
// "not JSON (<reason> at byte <offset>)", "not JSON (a byte-order mark cut short)" or "not a
// JSON object".
bool parseObject(const std::string& text, rapidjson::Document& document, std::string& why);

// The same, parsing in place: the document's strings point into `text`, which the parse
// changes and which must outlive the document. For a large file read once, whose strings are
// then not copied a second time.
bool parseObjectInPlace(std::string& text, rapidjson::Document& document, std::string& why);

// Parses the text of a data file as `parseObject` does; a file that is missing, empty or
// refused logs one line, "<module>: could not read <path>: <why>; <fallback>", where the
// fallback says what the resource does instead ("no templates").
bool parseDataFile(const std::string& text, rapidjson::Document& document, const char* module,
                   const std::string& path, const char* fallback);
// The JSON pointer of the first member of `value` (at any depth) whose name its object has
// already given ("/heroes/0/uid"); empty when there is none. Readers take the first of two
// equal members and drop the other.
std::string firstDuplicate(const rapidjson::Value& value);
// Logs "<module>: <path>: <pointer> is given twice; the first is read" for the first such
// member of the document; nothing when there is none.
void logDuplicate(const rapidjson::Value& document, const char* module, const std::string& path);

// The line for a file name a data file gave that would leave the content folders.
void logRefusedName(const char* module, const std::string& name, const char* fallback);

// Compact JSON text of a value (no whitespace).
std::string toCompact(const rapidjson::Value& value);

// A float as a JSON number; a value that is not finite (no JSON form) is written as 0.
rapidjson::Value number(float value);

// A number member truncated toward zero to a 32-bit integer, clamped to the integer range.
bool readTruncatedInt(const rapidjson::Value& object, const char* key, int32_t& out);

// A string value or member copied into a JSON string owned by the allocator.
rapidjson::Value string(const std::string& text, rapidjson::Document::AllocatorType& allocator);

} // namespace JsonText
