/*
 * Turns marked-up text into a flat list of styled runs and shows each run as a child label.
 * Parsing and appending change only the list and set a dirty flag. The labels are rebuilt on the
 * next visit, so several changes between two frames cost one layout. The content size therefore
 * describes the new runs only after that layout has happened.
 */
#include "engine/ui/RichText.h"

#include "engine/files/ByteOrderMark.h"
#include "engine/ui/Text.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

Color3B parseColor(const char* value, Color3B fallback) {
    // Anything but '#' followed by six characters gives the fallback. For "#FF8000" the number is
    // 0xFF8000, and each cast keeps the low byte of its shift: 255, 128 and 0.
    if (!value || value[0] != '#' || std::char_traits<char>::length(value) != 7)
        return fallback;
    const unsigned long rgb = std::strtoul(value + 1, nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

// Walks siblings in document order and recurses into elements. The style is passed by value, so
// what a tag changes reaches its descendants but not the text after its closing tag.
void collectRuns(const tinyxml2::XMLNode* node, RichElementText style, std::vector<RichElementText>& out) {
    for (; node; node = node->NextSibling()) {
        if (const tinyxml2::XMLText* text = node->ToText()) {
            RichElementText run = style;
            run.text = text->Value();
            out.push_back(run);
        } else if (const tinyxml2::XMLElement* element = node->ToElement()) {
            RichElementText inner = style;
            // Other tags add no style of their own, yet their text is still collected. A font tag
            // overrides just the attributes it carries and inherits the rest.
            if (std::string_view(element->Name()) == "font") {
                if (const char* face = element->Attribute("face"))
                    inner.fontName = face;
                if (const char* size = element->Attribute("size"))
                    inner.fontSize = static_cast<float>(std::atof(size));
                inner.color = parseColor(element->Attribute("color"), inner.color);
            }
            collectRuns(element->FirstChild(), inner, out);
        }
    }
}

} // namespace

RichText* RichText::create() {
    auto* text = new RichText();
    return autoreleasedIfInitialised(text, text->init());
}

bool RichText::initWithXML(const std::string& xml, const ValueMap& defaults,
                           const OpenUrlHandler& handleOpenUrl) {
    // Clearing before parsing means a failed parse leaves no runs, and the dirty flag makes the
    // next visit remove the labels of the old ones.
    elements_.clear();
    formatDirty_ = true;
    openUrlHandler_ = handleOpenUrl;
    RichElementText style;
    if (auto it = defaults.find("face"); it != defaults.end())
        style.fontName = it->second;
    if (auto it = defaults.find("size"); it != defaults.end())
        style.fontSize = static_cast<float>(std::atof(it->second.c_str()));
    if (auto it = defaults.find("color"); it != defaults.end())
        style.color = parseColor(it->second.c_str(), style.color);
    const std::optional<std::string_view> runs = textAfterByteOrderMark(xml);
    if (!runs)
        return false;
    // The text may hold several top-level runs; one root makes it a document.
    tinyxml2::XMLDocument document;
    const std::string wrapped = "<root>" + std::string(*runs) + "</root>";
    if (document.Parse(wrapped.c_str(), wrapped.size()) != tinyxml2::XML_SUCCESS)
        return false;
    collectRuns(document.RootElement()->FirstChild(), style, elements_);
    return true;
}

void RichText::pushBackElement(const RichElementText& element) {
    elements_.push_back(element);
    formatDirty_ = true;
}

void RichText::adaptRenderers() {
    if (!formatDirty_)
        return;
    formatText();
    formatDirty_ = false;
}

void RichText::formatText() {
    removeAllChildren();
    float x = 0.0f, height = 0.0f;
    for (const RichElementText& run : elements_) {
        Text* label = Text::create(run.text, run.fontName, run.fontSize);
        label->setTextColor(Color4B{run.color, run.opacity});
        // With bottom-left anchors, x is a label's left edge and the bottoms line up at y = 0.
        // Labels 40 and 25 wide sit at x = 0 and 40, giving a content width of 65.
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(x, 0.0f);
        x += label->getContentSize().width;
        height = std::max(height, label->getContentSize().height);
        addChild(label);
    }
    setContentSize({x, height});
}

void RichText::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // The labels are children, so they must exist before the base class walks the tree.
    adaptRenderers();
    Widget::visit(renderer, parentTransform);
}

} // namespace engine
