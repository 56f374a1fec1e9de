#pragma once

#include "engine/events/Event.h"

#include <optional>

// The keys of an Android device the game understands, by their `KeyEvent` codes.
namespace AndroidKeys {

inline constexpr int kBack = 4;     // KEYCODE_BACK
inline constexpr int kSpace = 62;   // KEYCODE_SPACE
inline constexpr int kEnter = 66;   // KEYCODE_ENTER
inline constexpr int kDel = 67;     // KEYCODE_DEL, the backspace key
inline constexpr int kEscape = 111; // KEYCODE_ESCAPE, on a keyboard; the back key for the game

// The engine's key for an Android key code; none for a key the game has no use for.
std::optional<engine::KeyCode> toKeyCode(int androidKeyCode);

} // namespace AndroidKeys
