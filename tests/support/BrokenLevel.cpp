/*
 * Copies the game's content into a temporary folder and damages one level file there, leaving the
 * source content untouched. Damage to the file itself, such as removing it or putting a folder in
 * its place, is done in the constructor; damage to its text is worked out by the helpers and
 * written over the copy. The helpers throw when the level lacks what they are to change, so a test
 * does not run on an undamaged level by mistake.
 */
#include "support/BrokenLevel.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

namespace testkit {

namespace {

namespace fs = std::filesystem;

std::string toText(const rapidjson::Document& json) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    json.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// The level text with its element list changed by `edit`.
template <class Edit> std::string withElements(const std::string& text, Edit edit) {
    rapidjson::Document json;
    json.Parse(text.data(), text.size());
    // The order matters: each check makes the next one valid, as RapidJSON asserts when a member
    // is looked up in a value that is not an object.
    if (json.HasParseError() || !json.IsObject() || !json.HasMember("elements") ||
        !json["elements"].IsArray())
        throw std::runtime_error("the level to damage is not a level file");
    edit(json["elements"], json.GetAllocator());
    return toText(json);
}

// The first creature of the level moved to `value` on the axis `member` ("x" or "y").
std::string withFirstCreatureAt(const std::string& text, const char* member, double value) {
    using Allocator = rapidjson::Document::AllocatorType;
    return withElements(text, [&](rapidjson::Value& elements, Allocator& allocator) {
        for (auto& element : elements.GetArray()) {
            if (element.IsObject() && element.HasMember("type") && element["type"] == "creature") {
                // AddMember does not look for an existing key, so without the removal the creature
                // would have the coordinate twice.
                element.RemoveMember(member);
                // StringRef keeps the pointer and copies nothing, so `member` must live until the
                // text is written; the callers pass literals.
                element.AddMember(rapidjson::StringRef(member), value, allocator);
                return;
            }
        }
        throw std::runtime_error("the level to damage has no creature");
    });
}

std::string damaged(const std::string& text, LevelDamage damage) {
    using Allocator = rapidjson::Document::AllocatorType;
    switch (damage) {
    // Of these only Empty arrives from the constructor, which handles the other four itself and
    // returns first.
    case LevelDamage::Missing:
    case LevelDamage::Empty:
    case LevelDamage::Folder:
    case LevelDamage::Fifo:
    case LevelDamage::LinkLoop:
        return "";
    case LevelDamage::Truncated:
        // Keeps the first half, rounded down: of 1001 bytes, 500 stay.
        return text.substr(0, text.size() / 2);
    case LevelDamage::NotJson:
        return "level 1: seven blobs in two rows\n";
    case LevelDamage::ElementsNotArray:
        return withElements(text, [](rapidjson::Value& elements, Allocator& allocator) {
            // A deep copy, taken before SetObject discards the array that holds the element. [A,
            // B] becomes {"first": A}.
            rapidjson::Value first(elements[0], allocator);
            elements.SetObject();
            elements.AddMember("first", first, allocator);
        });
    case LevelDamage::CreatureAbove:
        return withFirstCreatureAt(text, "y", 16.5);
    case LevelDamage::CreatureBeside:
        return withFirstCreatureAt(text, "x", 12.0);
    case LevelDamage::NoElements:
        // The key stays, with an empty array as its value.
        return withElements(text, [](rapidjson::Value& elements, Allocator&) { elements.Clear(); });
    }
    return text;
}

} // namespace

BrokenLevel::BrokenLevel(const std::string& contentFolder, const std::string& levelFile, LevelDamage damage)
    : levelFile_(levelFile) {
    // The GameObjects level is kept in the copy, so `levelFile` is a path relative to the content
    // folder and must lie inside GameObjects.
    fs::copy(fs::path(contentFolder) / "GameObjects", fs::path(folder_.path()) / "GameObjects",
             fs::copy_options::recursive);
    const fs::path level = fs::path(folder_.path()) / levelFile;
    // Read before any damage, so that a wrong level name is reported here even for the kinds that
    // only remove or replace the file.
    const std::string text = folder_.read(levelFile);
    if (text.empty())
        throw std::runtime_error("no level " + levelFile + " in " + contentFolder);
    switch (damage) {
    case LevelDamage::Missing:
        fs::remove(level);
        return;
    case LevelDamage::Folder:
        // The file has to go first: a folder, a FIFO or a link cannot be created under a name
        // already in use.
        fs::remove(level);
        fs::create_directory(level);
        return;
    case LevelDamage::Fifo:
        fs::remove(level);
        if (::mkfifo(level.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make a FIFO at " + level.string());
        return;
    case LevelDamage::LinkLoop:
        fs::remove(level);
        // The link's target is its own path.
        fs::create_symlink(level, level);
        return;
    default:
        folder_.write(levelFile, damaged(text, damage));
    }
}

std::string BrokenLevel::levelBytes() const {
    // With an error code the check returns false instead of throwing, so a missing level or a link
    // loop gives an empty string, just as an empty file does.
    std::error_code error;
    // Never opened otherwise: a FIFO would wait for a writer.
    if (!fs::is_regular_file(fs::path(folder_.path()) / levelFile_, error))
        return {};
    return folder_.read(levelFile_);
}

} // namespace testkit
