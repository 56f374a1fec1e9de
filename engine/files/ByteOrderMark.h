#pragma once

#include <optional>
#include <string_view>

namespace engine {

// One rule for a UTF-8 byte-order mark (EF BB BF) before outside text, kept by every reader of
// data files and markup: a whole mark is skipped, and the start of one that is cut short (EF BB
// and then no BF, so the bytes make no character) refuses the text.
//
// The text after a whole mark, the text itself when it begins with none, or nothing when it
// begins with a partial mark. The view points into `text`.
std::optional<std::string_view> textAfterByteOrderMark(std::string_view text);

} // namespace engine
