/*
 * Fills a level from its JSON file and turns it back into compact JSON. Loading checks the name,
 * resolves the path, parses the text and then copies members into the fields and the inherited
 * vector. Failures are kept as text in `loadFailure_`, not thrown, and an empty text is explained
 * by looking at what stands on disk. Writing rebuilds the document from the same fields.
 */
#include "resources/LevelResource.h"

#include "resources/ContentName.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"
#include "resources/SavedFile.h"
#include "resources/jsonParser/JsonRead.h"

#include "engine/files/FileUtils.h"

#include <vector>

namespace {

// Why a content file gave no bytes: what stands in its place where the game looks for it (a
// folder, a FIFO, a loop of links), else that it is missing or empty.
std::string whyNoBytes(const std::string& path) {
    const auto& files = engine::FileUtils::getInstance();
    // The default root is tried last, and the first unreadable match decides the reason. Folder
    // and path are joined as they are, with no separator added.
    std::vector<std::string> folders = files.getSearchPaths();
    folders.push_back(files.getDefaultResourceRootPath());
    for (const std::string& folder : folders) {
        const SavedFile::Look look = SavedFile::look(folder + path);
        if (look.kind == SavedFile::Kind::Unreadable)
            return "not a readable file (" + look.reason + ")";
    }
    return "missing or empty";
}

} // namespace

void LevelResource::load(const std::string& name) {
    if (!isSafeContentName(name)) {
        loadFailure_ = "'" + name + "': not a file name inside the content folders";
        return;
    }
    path = contentPath(name, "GameObjects/BaseLevels.json");

    rapidjson::Document json;
    const std::string text = FileSystem::getInstance().getDefaultContent(path);
    // An empty text gets its reason from the disk, because a parser message would hide a folder or
    // broken link.
    if (std::string why; !JsonText::parseObject(text, json, why))
        loadFailure_ = path + ": " + (text.empty() ? whyNoBytes(path) : why);
    else
        JsonText::logDuplicate(json, "level", path);
    jsonParser::readString(json, "location", location);
    jsonParser::readContentName(json, "templates", templates);
    jsonParser::readString(json, "level", level);
    jsonParser::readString(json, "uid", uid);
    jsonParser::readContentName(json, "background_image", backgroundImage);
    if (const auto* elements = jsonParser::findMember(json, "elements"); elements && elements->IsArray()) {
        for (const auto& element : elements->GetArray()) {
            // Entries that are not objects are skipped: [{}, 5, {}] gives two elements, both with
            // default values.
            if (element.IsObject())
                emplace_back(element);
        }
    } else if (elements) {
        loadFailure_ = path + ": \"elements\" is not an array";
    }
    // Also reached after a failed parse, but not for a refused name, which returns before `path`
    // is set.
    rememberLoaded();
}

std::string LevelResource::toJson() const {
    rapidjson::Document json(rapidjson::kObjectType);
    auto& allocator = json.GetAllocator();
    json.AddMember("location", JsonText::string(location, allocator), allocator);
    json.AddMember("templates", JsonText::string(templates, allocator), allocator);
    json.AddMember("level", JsonText::string(level, allocator), allocator);
    json.AddMember("uid", JsonText::string(uid, allocator), allocator);
    json.AddMember("background_image", JsonText::string(backgroundImage, allocator), allocator);
    rapidjson::Value elements(rapidjson::kArrayType);
    for (const LevelObject& element : *this)
        elements.PushBack(element.save(allocator), allocator);
    // AddMember moves the array out of `elements`, so it must be filled before this call.
    json.AddMember("elements", elements, allocator);
    return JsonText::toCompact(json);
}
