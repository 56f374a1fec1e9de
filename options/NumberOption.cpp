/*
 * Parses numeric arguments strictly, returning no value instead of a partial or clamped one.
 */
#include "options/NumberOption.h"

#include <charconv>

namespace NumberOption {

std::optional<int> parseInt(const std::string& text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    // `from_chars` skips no spaces and reports overflow in `ec`; for "12px" it stops at 'p', short
    // of `end`, so the text is refused.
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<PixelSize> parseSize(const std::string& text, int maxSide) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    // "1x2x3" splits at the first x, leaving "2x3", which fails as a height.
    const auto width = parseInt(text.substr(0, x), 1, maxSide);
    const auto height = parseInt(text.substr(x + 1), 1, maxSide);
    if (!width || !height)
        return std::nullopt;
    return PixelSize{*width, *height};
}

} // namespace NumberOption
