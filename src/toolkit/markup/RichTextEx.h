#pragma once

#include "engine/ui/RichText.h"

#include <string>

// Where lines of a `RichTextEx` sit; the values are stored for callers, not used in layout.
enum class RichTextExVAlign { Top = 0, Bottom = 1, Center = 2 };
enum class RichTextExHAlign { Left = 0, Right = 1, Center = 2 };

// A rich text that keeps its runs but lays nothing out: its renderer adaptation and its
// formatting do nothing, and its alignments and line spacing are only stored.
class RichTextEx : public engine::RichText {
public:
    static RichTextEx* create();

    // Reads the runs with no default style and no link handler.
    bool initWithXML(const std::string& xml);

    void setVerticalAlign(RichTextExVAlign align) { verticalAlign_ = align; }
    RichTextExVAlign getVerticalAlign() const { return verticalAlign_; }
    void setHorizontalAlign(RichTextExHAlign align) { horizontalAlign_ = align; }
    RichTextExHAlign getHorizontalAlign() const { return horizontalAlign_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    float getLineSpacing() const { return lineSpacing_; }

    void adaptRenderers() override {}
    void formatText() override {}
    void formarRenderers() {}

protected:
    RichTextEx() = default;

private:
    RichTextExVAlign verticalAlign_ = RichTextExVAlign::Center;
    RichTextExHAlign horizontalAlign_ = RichTextExHAlign::Center;
    float lineSpacing_ = 0.0f;
};
