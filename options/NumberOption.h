#pragma once

#include <optional>
#include <string>

// Numbers read from arguments. Nothing is trusted: a number is read whole, with nothing around
// it, and only inside its range.
namespace NumberOption {

// The most frames a program runs for one command: over four hours at 60 frames a second.
constexpr int kMaxFrames = 1000000;

// Pixels across and down.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// A whole decimal number in [min, max], nothing else around it; none otherwise.
std::optional<int> parseInt(const std::string& text, int min, int max);

// "WxH" (or "WXH") with whole sides from 1 to `maxSide`; none otherwise.
std::optional<PixelSize> parseSize(const std::string& text, int maxSide);

} // namespace NumberOption
