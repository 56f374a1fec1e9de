/*
 * Maps Android key codes to engine keys with one switch: back (4) and escape (111) both become
 * KEY_BACK, and a code without a case gives nullopt.
 */
#include "host/jni/AndroidKeys.h"

namespace AndroidKeys {

std::optional<engine::KeyCode> toKeyCode(int androidKeyCode) {
    switch (androidKeyCode) {
    case kBack:
    case kEscape:
        return engine::KeyCode::KEY_BACK;
    case kDel:
        return engine::KeyCode::KEY_BACKSPACE;
    case kSpace:
        return engine::KeyCode::KEY_SPACE;
    case kEnter:
        return engine::KeyCode::KEY_ENTER;
    default:
        return std::nullopt;
    }
}

} // namespace AndroidKeys
