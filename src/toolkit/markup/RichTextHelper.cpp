/*
 * Builds img markup; the name goes in unescaped, so it must contain no single quote.
 */
#include "toolkit/markup/RichTextHelper.h"

std::string RichTextHelper::getImageTag(const std::string& name) {
    return "<img src='" + name + "'/>";
}
