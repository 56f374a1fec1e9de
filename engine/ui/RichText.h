#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One run of styled text in a rich text.
struct RichElementText {
    std::string text;
    std::string fontName;
    float fontSize = 0.0f;
    Color3B color;
    std::uint8_t opacity = 255;
};

// Runs of styled text read from a small XML dialect (text, with `<font face size color>`
// around parts of it), laid out left to right on one line the first time the element is
// drawn after a change.
class RichText : public Widget {
public:
    using ValueMap = std::map<std::string, std::string>; // "face", "size", "color" defaults
    using OpenUrlHandler = std::function<void(const std::string& url)>;

    static RichText* create();
    // Replaces the runs with those of `xml`; false (and no runs) when it is not well-formed.
    bool initWithXML(const std::string& xml, const ValueMap& defaults = {},
                     const OpenUrlHandler& handleOpenUrl = {});

    void pushBackElement(const RichElementText& element);
    const std::vector<RichElementText>& getElements() const { return elements_; }

    // Makes the runs' labels when the runs changed.
    virtual void adaptRenderers();
    // Lays the runs out as labels.
    virtual void formatText();

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    RichText() = default;

    std::vector<RichElementText> elements_;
    OpenUrlHandler openUrlHandler_;
    bool formatDirty_ = true;
};

} // namespace engine
