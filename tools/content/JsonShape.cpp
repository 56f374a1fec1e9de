/*
 * Implements the shapes as a tree of immutable nodes that is walked alongside a JSON value. Leaves
 * test a single value, while object, map and array nodes hand their children down with a longer
 * pointer, and problems are appended to the caller's list on the way. A mismatch does not stop the
 * walk: its siblings are still checked, so one run gathers faults from the whole document.
 */
#include "JsonShape.h"

#include "resources/jsonParser/JsonRead.h"

#include <functional>

namespace content {

// Escapes in a single pass, so the '~' brought in by an escaped '/' is not escaped again: the name
// "a/b~c" under "/x" gives "/x/a~1b~0c".
std::string memberPointer(const std::string& pointer, const std::string& name) {
    std::string out = pointer + "/";
    for (char c : name) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string elementPointer(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

namespace {

class Leaf : public Shape {
public:
    using Test = std::function<bool(const rapidjson::Value&)>;
    // The name completes the message "not ...", so it carries its own article, as in "not a
    // number".
    Leaf(std::string name, Test test) : name_(std::move(name)), test_(std::move(test)) {}
    void check(const rapidjson::Value& value, const std::string& path, Problems& out) const override {
        if (!test_(value))
            out.push_back({path, "not " + name_});
    }

private:
    std::string name_;
    Test test_;
};

// Calls `each(name, value, path of the member)` for every member of an object, reporting a
// value that is no object and a name written twice (a reader takes only one of them). Returns
// the names seen.
template <class Each>
std::set<std::string> forEachMember(const rapidjson::Value& value, const std::string& path, Problems& out,
                                    Each each) {
    std::set<std::string> seen;
    if (!value.IsObject()) {
        out.push_back({path, "not an object"});
        return seen;
    }
    for (const auto& member : value.GetObject()) {
        std::string name = jsonParser::stringOf(member.name);
        std::string at = memberPointer(path, name);
        if (!seen.insert(name).second)
            out.push_back({at, "written twice (only one is read)"});
        // A repeated name is still passed on, so both of its values are checked and their problems
        // share one pointer.
        each(name, member.value, at);
    }
    return seen;
}

class ObjectShape : public Shape {
public:
    ObjectShape(std::map<std::string, ShapePtr> members, std::set<std::string> required)
        : members_(std::move(members)), required_(std::move(required)) {}
    void check(const rapidjson::Value& value, const std::string& path, Problems& out) const override {
        // Tested here as well as in forEachMember, which would return an empty set and so have
        // each required member reported missing on top of the wrong type.
        if (!value.IsObject()) {
            out.push_back({path, "not an object"});
            return;
        }
        std::set<std::string> seen = forEachMember(
            value, path, out, [&](const std::string& name, const rapidjson::Value& v, const std::string& at) {
                auto shape = members_.find(name);
                if (shape == members_.end())
                    out.push_back({at, "not read"});
                else
                    shape->second->check(v, at, out);
            });
        // Runs after the walk because absence shows only once all names are seen; the pointer
        // names the place where the member would stand.
        for (const std::string& name : required_)
            if (!seen.count(name))
                out.push_back({memberPointer(path, name), "missing"});
    }

private:
    std::map<std::string, ShapePtr> members_;
    std::set<std::string> required_;
};

class MapShape : public Shape {
public:
    explicit MapShape(ShapePtr value) : value_(std::move(value)) {}
    void check(const rapidjson::Value& value, const std::string& path, Problems& out) const override {
        // forEachMember reports a non-object itself, and the names it returns are not needed
        // because a map requires none.
        forEachMember(value, path, out,
                      [&](const std::string&, const rapidjson::Value& v, const std::string& at) {
                          value_->check(v, at, out);
                      });
    }

private:
    ShapePtr value_;
};

class ArrayShape : public Shape {
public:
    explicit ArrayShape(ShapePtr element) : element_(std::move(element)) {}
    void check(const rapidjson::Value& value, const std::string& path, Problems& out) const override {
        if (!value.IsArray()) {
            out.push_back({path, "not an array"});
            return;
        }
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
            element_->check(value[i], elementPointer(path, i), out);
    }

private:
    ShapePtr element_;
};

class EitherShape : public Shape {
public:
    EitherShape(ShapePtr first, ShapePtr second) : first_(std::move(first)), second_(std::move(second)) {}
    void check(const rapidjson::Value& value, const std::string& path, Problems& out) const override {
        // A scratch list takes the first shape's problems, so a value that fits only the second
        // leaves none of them in the result.
        Problems firstProblems;
        first_->check(value, path, firstProblems);
        if (!firstProblems.empty())
            second_->check(value, path, out);
    }

private:
    ShapePtr first_;
    ShapePtr second_;
};

} // namespace

ShapePtr string() {
    return std::make_shared<Leaf>("a string", [](const rapidjson::Value& v) { return v.IsString(); });
}

ShapePtr number() {
    return std::make_shared<Leaf>("a number", [](const rapidjson::Value& v) {
        float ignored = 0.0f;
        // Only whether the read succeeds matters; the float it yields is dropped.
        return jsonParser::readFloat(v, ignored);
    });
}

ShapePtr integer() {
    // IsInt holds for whole numbers in the signed 32-bit range, so 3000000000 is reported as not
    // an integer.
    return std::make_shared<Leaf>("an integer", [](const rapidjson::Value& v) { return v.IsInt(); });
}

ShapePtr boolean() {
    return std::make_shared<Leaf>("true or false", [](const rapidjson::Value& v) { return v.IsBool(); });
}

ShapePtr any() {
    return std::make_shared<Leaf>("anything", [](const rapidjson::Value&) { return true; });
}

ShapePtr object(std::map<std::string, ShapePtr> members, std::set<std::string> required) {
    return std::make_shared<ObjectShape>(std::move(members), std::move(required));
}

ShapePtr mapOf(ShapePtr value) {
    return std::make_shared<MapShape>(std::move(value));
}

ShapePtr arrayOf(ShapePtr element) {
    return std::make_shared<ArrayShape>(std::move(element));
}

ShapePtr either(ShapePtr first, ShapePtr second) {
    return std::make_shared<EitherShape>(std::move(first), std::move(second));
}

Problems check(const Shape& shape, const rapidjson::Value& document) {
    Problems out;
    // Starts from the empty pointer, so a top-level member gets "/name"; an empty result means the
    // document fits.
    shape.check(document, "", out);
    return out;
}

} // namespace content
