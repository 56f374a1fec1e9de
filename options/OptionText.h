#pragma once

#include <string>
#include <vector>

// Text for the programs' messages about their arguments.
namespace OptionText {

// Text from outside in single quotes for a message, with bytes that could steer a terminal
// written out ("\x1b").
std::string quoted(const std::string& text);

// Names for a message: "a, b, c".
std::string joined(const std::vector<std::string>& names);

} // namespace OptionText
