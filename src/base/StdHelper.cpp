#include "base/StdHelper.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {
template <typename T> std::string streamed(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

std::string StdHelper::to_string(float value) {
    return streamed(value);
}

std::string StdHelper::to_string(int value) {
    return streamed(value);
}

std::string StdHelper::to_string(unsigned int value) {
    return streamed(value);
}

int StdHelper::from_string(const std::string& text) {
    // strtol reads what atol reads, but says when the number does not fit instead of
    // leaving the result undefined.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int StdHelper::saturatedInt(float value) {
    if (std::isnan(value))
        return 0;
    // Both bounds are exact in a double, so the comparison itself cannot round past them.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
