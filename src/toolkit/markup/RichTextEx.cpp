/*
 * Creates autoreleased rich texts and hands their XML to the base class's parser.
 */
#include "toolkit/markup/RichTextEx.h"

RichTextEx* RichTextEx::create() {
    auto* text = new RichTextEx();
    return engine::autoreleasedIfInitialised(text, text->init());
}

bool RichTextEx::initWithXML(const std::string& xml) {
    return RichText::initWithXML(xml, {}, nullptr);
}
