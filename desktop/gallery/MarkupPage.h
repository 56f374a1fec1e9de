#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

#include <string>

// The markup text page: the three shapes of markup the game's popups use, each on a band of
// its own: one centred label, a price line of columns with a picture, and a stack of rows.
class MarkupPage : public engine::Node {
public:
    static const std::string kTitleMarkup;
    static const std::string kPriceLineMarkup;
    static const std::string kStackMarkup;

    static MarkupPage* create(const engine::Size& area);

protected:
    MarkupPage() = default;
    bool initWithArea(const engine::Size& area);

private:
    // A band of `designHeight` with its caption above, its top at `top`; returns its bottom.
    float addBand(const std::string& name, const std::string& caption, const std::string& markup,
                  engine::Color4B fill, float top, float designHeight);
};
