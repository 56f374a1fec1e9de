#pragma once

#include <map>
#include <string>

namespace engine {

// Small named values attached to engine objects, such as the user information of an
// animation frame; kept as strings, in name order.
using ValueMap = std::map<std::string, std::string>;

} // namespace engine
