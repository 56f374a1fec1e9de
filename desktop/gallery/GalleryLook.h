#pragma once

#include "engine/base/Color.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

// The gallery's shared look: its colours, faces and the two ways it writes text. Lengths are
// design units (the art's 3200-unit-wide space), turned into window pixels with the scale of
// the display profile chosen at launch.
namespace gallery {

inline constexpr const char* kTitleFace = "circe_extrabold.ttf";
inline constexpr const char* kBodyFace = "intro_regular.ttf";

inline constexpr engine::Color4B kBackdrop{232, 238, 245, 255};
inline constexpr engine::Color3B kInk{42, 58, 74};
inline constexpr engine::Color3B kMutedInk{110, 124, 140};

// Design units in window pixels.
float scaled(float designUnits);

// A line of text in `face` at a design size.
engine::Text* label(const std::string& text, const char* face, float designSize, engine::Color3B color);
// A button showing the picture `art` + ".png" (pressed: `art` + "_down.png") with `text` over
// it in white markup, centred.
engine::Button* button(const std::string& art, const std::string& text, float designFontSize = 178);
// Text with the characters markup gives a meaning to written as entities.
std::string escaped(const std::string& text);
// The markup of one centred line of plain text.
std::string centredLine(const std::string& text, const char* face, int designSize, const char* colour);

} // namespace gallery
