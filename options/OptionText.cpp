/*
 * Builds printable fragments for messages about arguments.
 */
#include "options/OptionText.h"

#include <cstdio>

namespace OptionText {

std::string quoted(const std::string& text) {
    std::string out = "'";
    // Unsigned bytes keep values from 0x80 up out of the control range, so UTF-8 text passes
    // unchanged.
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            // Four characters, such as "\x1b", plus the terminating null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

} // namespace OptionText
