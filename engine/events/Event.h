#pragma once

namespace engine {

// What a listener receives beside the touches or key: lets it stop the event from
// reaching the listeners behind it.
class Event {
public:
    enum class Type { Touch, Keyboard, FrameDisplayed };

    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Key codes as the device reports them; 6 is the back key.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
    KEY_BACKSPACE = 7,
    KEY_SPACE = 59,
    KEY_ENTER = 164,
};

} // namespace engine
