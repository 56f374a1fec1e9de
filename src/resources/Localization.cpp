/*
 * Loads one translation file into two tables, texts and pictures by screen and names and
 * descriptions by template uid, and applies the second to definitions. The shared instance is
 * built by the first `getInstance` call with the language known at that moment, so
 * `setLanguageCode` has to come before it; a later call changes the code but not the loaded texts.
 * Loading is tolerant: an entry of the wrong type is skipped and the rest is still used.
 */
#include "resources/Localization.h"

#include "data/BaseDef.h"
#include "resources/ContentName.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <rapidjson/document.h>

#include <cstring>

namespace {

using JsonValue = rapidjson::Value;

const char* const kDefaultFile = "Languages/default/translation.json";

// A local static is created on first use, so the code can be set or read even while other static
// objects are being initialised.
std::string& languageCode() {
    static std::string code;
    return code;
}

// Element members are recognised by their beginning: "valueText" reads as "value".
bool nameBegins(const JsonValue& name, const char* key) {
    // The length is compared first so that a shorter name, such as "val" against "value", is not
    // read past its end.
    std::size_t length = std::strlen(key);
    return name.GetStringLength() >= length && std::memcmp(name.GetString(), key, length) == 0;
}

// One element of a screen's array: {"path": [names], "value": string, "is_image": 1}. Of
// several members that match a key the first usable one counts.
bool parseElement(const JsonValue& element, const std::string& imageFolder, ScreneTranslation& out) {
    if (!element.IsObject())
        return false;
    ScreneTranslation::Path path;
    TraslationString text;
    bool havePath = false, haveValue = false, haveKind = false;
    // A "path" or "value" of the wrong type does not use up its key: with "valueText": 5 followed
    // by "value": "Play", the text is "Play". For "is_image" the first match counts whatever its
    // type.
    for (const auto& member : element.GetObject()) {
        if (!havePath && nameBegins(member.name, "path") && member.value.IsArray()) {
            havePath = true;
            for (const JsonValue& step : member.value.GetArray()) {
                if (step.IsString())
                    path.push_back(jsonParser::stringOf(step));
            }
        } else if (!haveValue && nameBegins(member.name, "value") && member.value.IsString()) {
            haveValue = true;
            text.value = jsonParser::stringOf(member.value);
        } else if (!haveKind && nameBegins(member.name, "is_image")) {
            haveKind = true;
            // Only the integer 1 marks a picture; true, "1" and 1.0 mark a text.
            text.isImage = member.value.IsInt() && member.value.GetInt() == 1;
        }
    }
    // Steps that are not strings were left out above, so a path made up of such steps is empty
    // here and the element is refused.
    if (path.empty() || text.value.empty())
        return false;
    // For a picture the value is a file name, so it must pass the check for names that stay inside
    // the content folders; plain text needs no such check.
    if (text.isImage && !isSafeContentName(text.value))
        return false;
    out.entries.emplace(std::move(path), std::move(text));
    out.imageFolder = imageFolder;
    return true;
}

} // namespace

Localization& Localization::getInstance() {
    static Localization instance(currentLanguageCode());
    return instance;
}

// A code that was set wins over the one the application reports. With neither, the result is empty
// and the default translation is loaded without a message.
std::string Localization::currentLanguageCode() {
    if (!languageCode().empty())
        return languageCode();
    const engine::Application* app = engine::Application::getInstance();
    return app ? app->getCurrentLanguageCode() : std::string();
}

void Localization::setLanguageCode(const std::string& code) {
    languageCode() = code;
}

const std::string& Localization::getLanguageCode() {
    return languageCode();
}

Localization::Localization(const std::string& code) {
    FileSystemInterface& files = FileSystem::getInstance();
    // `path` follows the file that `text` came from, so that a parse failure is logged under the
    // right name.
    std::string path = kDefaultFile;
    std::string text;
    // A code that could name another folder is no language: straight to the default.
    if (!code.empty() && isSafeContentName(code) && code.find_first_of("/\\") == std::string::npos) {
        // For "fr" the saved copy of Languages/fr/translation.json is tried first, then the
        // shipped one, then the default file. The choice rests on the text being non-empty: a file
        // of the language that is not valid JSON does not lead to the default.
        const std::string ownPath = "Languages/" + code + "/translation.json";
        text = files.getContent(ownPath);
        if (text.empty())
            text = files.getDefaultContent(ownPath);
        if (!text.empty())
            path = ownPath;
        else
            engine::log("translation: could not read %s: missing or empty; the default translation is used",
                        ownPath.c_str());
    } else if (!code.empty()) {
        JsonText::logRefusedName("translation", code, "the default translation is used");
    }
    if (text.empty())
        text = files.getDefaultContent(kDefaultFile);
    rapidjson::Document doc;
    JsonText::parseDataFile(text, doc, "translation", path, "texts stay as they are");
    load(doc, files.getResourcePath() + "Languages/" + code + "/");
}

void Localization::loadFromString(const std::string& text, const std::string& imageFolder) {
    rapidjson::Document doc;
    // The result can be ignored: a refused text leaves an empty object, and loading that empties
    // both tables.
    JsonText::parseObject(text, doc);
    load(doc, imageFolder);
}

void Localization::load(const rapidjson::Document& doc, const std::string& imageFolder) {
    // A load replaces the earlier translation; nothing of it is merged.
    screens.clear();
    templates.clear();
    const JsonValue& top = doc;

    if (const JsonValue* list = jsonParser::findMember(top, "Screens"); list != nullptr && list->IsObject()) {
        for (const auto& screen : list->GetObject()) {
            std::string name = jsonParser::stringOf(screen.name);
            // Of screens with the same name the first stored one counts. One without a usable
            // element is not stored, so after "Menu": [] a second "Menu" is still read.
            if (!screen.value.IsArray() || screens.count(name) != 0)
                continue;
            std::vector<ScreneTranslation> elements;
            for (const JsonValue& element : screen.value.GetArray()) {
                ScreneTranslation translation;
                if (parseElement(element, imageFolder, translation))
                    elements.push_back(std::move(translation));
            }
            if (!elements.empty())
                screens.emplace(std::move(name), std::move(elements));
        }
    }

    if (const JsonValue* list = jsonParser::findMember(top, "Templates");
        list != nullptr && list->IsObject()) {
        for (const auto& entry : list->GetObject()) {
            if (!entry.value.IsObject())
                continue;
            // The first object with a name takes the slot even when it is empty, and a repeated
            // one is skipped whole, not merged. An entry that is not an object was passed over
            // before and takes no slot.
            auto [slot, inserted] = templates.try_emplace(jsonParser::stringOf(entry.name));
            if (!inserted)
                continue;
            for (const auto& member : entry.value.GetObject()) {
                if (member.value.IsString()) // anything else is skipped, never read as a string
                    slot->second.try_emplace(jsonParser::stringOf(member.name),
                                             jsonParser::stringOf(member.value));
            }
        }
    }
}

// Changes `def` in place and touches just the fields the translation has, so a template without a
// "description" keeps its own. An empty translated string does count and clears the field.
void Localization::translateDef(BaseDef* def) const {
    if (def == nullptr)
        return;
    auto it = templates.find(def->uid);
    if (it == templates.end())
        return;
    if (auto name = it->second.find("name"); name != it->second.end())
        def->name = name->second;
    if (auto description = it->second.find("description"); description != it->second.end())
        def->description = description->second;
}

// Follows the names one child level at a time: {"panel", "title"} gives the child "title" of the
// root's child "panel". An empty path gives the root itself.
engine::Node* getNodeByPath(engine::Node* root, const std::vector<std::string>& path) {
    engine::Node* node = root;
    for (const std::string& name : path) {
        // Tested before each step, as both the root and a child that was not found may be null; a
        // miss on the last name is returned as null below.
        if (node == nullptr)
            return nullptr;
        node = node->getChildByName(name);
    }
    return node;
}
