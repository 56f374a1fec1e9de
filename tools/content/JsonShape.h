#pragma once

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What a reader of the game takes at one place of a JSON file, as a small strict description:
// a walk of a document against it lists every member the reader would skip (an unknown name,
// a value of the wrong JSON type, a missing required member) by its JSON pointer in the file.
namespace content {

class Shape;
using ShapePtr = std::shared_ptr<const Shape>;

// One member a reader would skip: where it is (a JSON pointer, "" for the whole document) and
// why.
struct Problem {
    std::string pointer;
    std::string message;
    bool operator==(const Problem&) const = default;
};
using Problems = std::vector<Problem>;

// The pointer to a member `name` of the value at `pointer`, with '~' and '/' escaped.
std::string memberPointer(const std::string& pointer, const std::string& name);
std::string elementPointer(const std::string& pointer, std::size_t index);

class Shape {
public:
    virtual ~Shape() = default;
    virtual void check(const rapidjson::Value& value, const std::string& pointer, Problems& out) const = 0;
};

ShapePtr string();
// Any number the game reads as a 32-bit float (see `jsonParser::readFloat`).
ShapePtr number();
// A whole number written without a fraction part (1 and -1, not 1.0).
ShapePtr integer();
ShapePtr boolean();
ShapePtr any();
// An object with these members and no others; the required ones must be present.
ShapePtr object(std::map<std::string, ShapePtr> members, std::set<std::string> required = {});
// An object whose member names are free and whose values all have one shape.
ShapePtr mapOf(ShapePtr value);
ShapePtr arrayOf(ShapePtr element);
// The first shape that fits; a value that fits none is reported against the last.
ShapePtr either(ShapePtr first, ShapePtr second);

// Every problem of a document against `shape`.
Problems check(const Shape& shape, const rapidjson::Value& document);

} // namespace content
