#include "toolkit/TextWrap.h"

#include "engine/ui/Text.h"

#include <sstream>
#include <string>
#include <vector>

namespace text_wrap {

namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

void fitWidth(engine::Text& label, float width) {
    if (width <= 0.0f || label.getAutoRenderSize().width <= width)
        return;
    const std::vector<std::string> words = wordsOf(label.getString());
    if (words.size() < 2)
        return;
    // The middle of the label in its parent, kept whatever the anchor.
    const engine::Size before = label.getContentSize();
    const engine::Vec2 anchor = label.getAnchorPoint();
    const engine::Vec2 middle =
        label.getPosition() + engine::Vec2{(0.5f - anchor.x) * before.width * label.getScaleX(),
                                           (0.5f - anchor.y) * before.height * label.getScaleY()};
    // Greedy: each word goes on the line so far when the line still fits, measured by the label
    // itself so the face's own metrics decide.
    std::string text;
    std::string line;
    for (const std::string& word : words) {
        const std::string longer = line.empty() ? word : line + " " + word;
        label.setString(longer);
        if (label.getAutoRenderSize().width <= width || line.empty()) {
            line = longer;
            continue;
        }
        text += (text.empty() ? "" : "\n") + line;
        line = word;
    }
    text += (text.empty() ? "" : "\n") + line;
    label.setString(text);
    const engine::Size after = label.getContentSize();
    label.setPosition(middle - engine::Vec2{(0.5f - anchor.x) * after.width * label.getScaleX(),
                                            (0.5f - anchor.y) * after.height * label.getScaleY()});
}

void fitLabelsOf(engine::Node& view, float width) {
    for (engine::Node* child : view.getChildren()) {
        if (auto* label = dynamic_cast<engine::Text*>(child); label && label->getName() == "text") {
            fitWidth(*label, width);
            continue;
        }
        fitLabelsOf(*child, width);
    }
}

} // namespace text_wrap
