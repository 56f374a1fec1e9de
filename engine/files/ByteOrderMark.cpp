#include "engine/files/ByteOrderMark.h"

namespace engine {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::optional<std::string_view> textAfterByteOrderMark(std::string_view text) {
    if (text.starts_with(kMark))
        return text.substr(kMark.size());
    // EF BB 80 … EF BB BE are characters of their own; EF BB followed by anything else, or
    // by nothing, is a mark cut short. So is EF followed by a byte that continues nothing.
    if (text.empty() || text[0] != kMark[0])
        return text;
    const bool cutShort =
        text.size() < 2 || !isContinuationByte(text[1]) ||
        (text[1] == kMark[1] && (text.size() < 3 || !isContinuationByte(text[2])));
    if (cutShort)
        return std::nullopt;
    return text;
}

} // namespace engine
