/*
 * Maps element and attribute names to the objects that handle them. Tags are matched by plain
 * comparison, attributes by trying the kName of one class after another. Matching is exact, so
 * "Div" is unknown and yields null, which the tag code skips.
 */
#include "toolkit/markup/XmlFactory.h"

#include "toolkit/markup/Attributes.h"
#include "toolkit/markup/DivTag.h"
#include "toolkit/markup/FontTag.h"
#include "toolkit/markup/ImgTag.h"

#include <tinyxml2.h>

std::unique_ptr<iTag> XmlFactory::createTag(const std::string& name, engine::Node* parent) {
    if (name == "div")
        return std::make_unique<DivTag>(parent);
    if (name == "font")
        return std::make_unique<FontTag>(parent);
    if (name == "img")
        return std::make_unique<ImgTag>(parent);
    return nullptr;
}

namespace {
// Tries one attribute class: on a match it fills out and returns true, otherwise it leaves out
// untouched.
template <typename A>
bool makeIfNamed(const std::string& name, const std::string& value, std::unique_ptr<iAttribute>& out) {
    if (name != A::kName)
        return false;
    out = std::make_unique<A>(value);
    return true;
}
} // namespace

std::unique_ptr<iAttribute> XmlFactory::createAttribute(const std::string& name, const std::string& value) {
    std::unique_ptr<iAttribute> a;
    // Short-circuiting ends the chain at the first class whose name matches, so at most one
    // attribute is made. When none matches, a is still null and is returned as such.
    makeIfNamed<WidthAttribute>(name, value, a) || makeIfNamed<HeightAttribute>(name, value, a) ||
        makeIfNamed<TopAttribute>(name, value, a) || makeIfNamed<LeftAttribute>(name, value, a) ||
        makeIfNamed<ClassAttribute>(name, value, a) || makeIfNamed<NameAttribute>(name, value, a) ||
        makeIfNamed<HorizontalAllignAttribute>(name, value, a) ||
        makeIfNamed<VerticalAllignAttribute>(name, value, a) || makeIfNamed<FaceAttribute>(name, value, a) ||
        makeIfNamed<SizeAttribute>(name, value, a) || makeIfNamed<SrcAttribute>(name, value, a) ||
        makeIfNamed<ColorAttribute>(name, value, a);
    return a;
}

std::unique_ptr<iAttribute> XmlFactory::createAttribute(const tinyxml2::XMLAttribute* attribute) {
    if (!attribute)
        return nullptr;
    return createAttribute(attribute->Name(), attribute->Value());
}
