#pragma once

#include <string>

// Numbers to text and back, as the data files and screens write them.
class StdHelper {
public:
    // A standard text stream's default form: for float six significant digits in general
    // notation (0.5 is "0.5", 100 is "100").
    static std::string to_string(float value);
    static std::string to_string(int value);
    static std::string to_string(unsigned int value);

    // The leading decimal integer as atol reads it (blanks skipped, optional sign, up to the
    // first non-digit); 0 when there is none, the nearest int when it is out of range.
    static int from_string(const std::string& text);

    // A count to show or print, truncated toward zero: the nearest int when it is out of
    // range (2^31 coins show as 2147483647, never as a negative number), 0 for not a number.
    static int saturatedInt(float value);
};
