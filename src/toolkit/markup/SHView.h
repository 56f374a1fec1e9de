#pragma once

#include "engine/ui/Widget.h"

#include <string>

// A widget that shows a markup text (div, font and img tags): `setHtml` replaces its
// children with the nodes the markup describes, laid out once in the view's present size.
class SHView : public engine::Widget {
public:
    static SHView* create();

    // True when the markup is well-formed and has a root element. The previous content is
    // always removed; the view's anchor is kept.
    bool setHtml(const std::string& markup);
    // The markup last given to `setHtml`, well-formed or not.
    const std::string& getHtml() const { return html_; }

protected:
    SHView() = default;

private:
    std::string html_;
};
