#include "toolkit/markup/RichTextEx.h"

RichTextEx* RichTextEx::create() {
    auto* text = new RichTextEx();
    if (!text->init()) {
        delete text;
        return nullptr;
    }
    text->autorelease();
    return text;
}

bool RichTextEx::initWithXML(const std::string& xml) {
    return RichText::initWithXML(xml, {}, nullptr);
}
