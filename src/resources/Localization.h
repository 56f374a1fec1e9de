#pragma once

#include "resources/ScreneTranslation.h"
#include "resources/TemplatesTranslation.h"

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

class BaseDef;
namespace engine {
class Node;
}

// The texts of one language, read once from "Languages/<code>/translation.json" (falling back
// to "Languages/default/translation.json"): replacements for named nodes of each screen and
// for the names and descriptions of templates.
class Localization {
public:
    // The singleton; the first call reads the file of the language code set at that moment.
    static Localization& getInstance();
    // A language code ("en", "de" ...) that overrides the device's for the first
    // `getInstance`; empty (the default) leaves the choice to the device.
    static void setLanguageCode(const std::string& code);
    static const std::string& getLanguageCode();
    // The code the first `getInstance` reads: the one set, else the engine's current language
    // (the device's); empty when there is no application, which reads only the default file.
    static std::string currentLanguageCode();

    Localization() = default;
    // Reads the translation of `languageCode` through the file system, with the fallbacks.
    explicit Localization(const std::string& languageCode);

    // Replaces everything by the translations of a JSON text; pictures are looked up in
    // `imageFolder`. Text that is not JSON leaves an empty translator.
    void loadFromString(const std::string& text, const std::string& imageFolder);

    // Applies the screen's entries to the node tree under root: texts into text labels,
    // pictures into image views. An entry whose node is missing or of the other kind is skipped.
    void translateScene(engine::Node* root, const std::string& screenName) const;
    // Replaces the definition's name and description by those of its uid, each when present.
    void translateDef(BaseDef* def) const;

    const std::map<std::string, std::vector<ScreneTranslation>>& getScreens() const { return screens; }
    const std::map<std::string, TemplatesTranslation>& getTemplates() const { return templates; }

private:
    // Replaces everything by the translations of a parsed file (an empty object for none).
    void load(const rapidjson::Document& doc, const std::string& imageFolder);

    std::map<std::string, std::vector<ScreneTranslation>> screens;
    std::map<std::string, TemplatesTranslation> templates;
};

// The node reached from root by the child of each name in turn: root itself for an empty path,
// null as soon as a name is not found or when root is null.
engine::Node* getNodeByPath(engine::Node* root, const std::vector<std::string>& path);
