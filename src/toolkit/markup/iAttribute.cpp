#include "toolkit/markup/iAttribute.h"

void iAttribute::apply(engine::Node*) {}

bool iAttribute::isAttribute(const std::string&) const {
    return false;
}
