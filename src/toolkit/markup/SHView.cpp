/*
 * Turns a markup string into child nodes: the old children go, the text is parsed, and a base tag
 * whose parent is the view walks the elements from the root on. The string is stored and the view
 * emptied even when parsing then fails.
 */
#include "toolkit/markup/SHView.h"

#include "toolkit/markup/iTag.h"

#include "engine/files/ByteOrderMark.h"

#include <tinyxml2.h>

SHView* SHView::create() {
    auto* view = new SHView();
    return engine::autoreleasedIfInitialised(view, view->init());
}

bool SHView::setHtml(const std::string& markup) {
    html_ = markup;
    const engine::Vec2 anchor = getAnchorPoint();
    removeAllChildren();
    const std::optional<std::string_view> text = engine::textAfterByteOrderMark(markup);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!text || document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS ||
        !document.FirstChildElement())
        return false;
    iTag root(this);
    root.parse(document.FirstChildElement());
    // A top-level div anchors its parent at the corner; the view keeps its own anchor.
    setAnchorPoint(anchor);
    return true;
}
