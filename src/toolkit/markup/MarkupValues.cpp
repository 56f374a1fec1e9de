/*
 * Converts markup numbers from and to text, and passes font sizes on to the display scaling.
 */
#include "toolkit/markup/MarkupValues.h"

#include "toolkit/ScaledValue.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace MarkupValues {

int toInt(const std::string& value) {
    errno = 0;
    const long n = std::strtol(value.c_str(), nullptr, 10);
    // Where long is wider than int, 3000000000 is clamped here; strtol itself clamps what
    // overflows long.
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

std::string toString(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

float scaled(float designValue) {
    return scaledValue(designValue);
}

} // namespace MarkupValues
