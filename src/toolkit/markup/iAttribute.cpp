/*
 * Gives attributes do-nothing defaults and parses the number afresh on each read, so `setValue`
 * takes effect at once.
 */
#include "toolkit/markup/iAttribute.h"

#include "base/StdHelper.h"

void iAttribute::apply(engine::Node*) {}

bool iAttribute::isAttribute(const std::string&) const {
    return false;
}

float iAttribute::getNumber() const {
    return static_cast<float>(StdHelper::from_string(value_));
}
