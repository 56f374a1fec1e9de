#pragma once

#include <string>

// How markup reads and writes its numbers, and scales its font sizes to the display.
namespace MarkupValues {

// The leading decimal integer of a value ("30%" reads as 30); 0 when there is none.
int toInt(const std::string& value);
// A number as markup writes it back: six significant digits ("0.5", "100").
std::string toString(float value);
// A design size in pixels of the present display profile.
float scaled(float designValue);

} // namespace MarkupValues
