#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/files/Texture2D.h"

namespace engine {

class Renderer;

// A change of scene as a short cross-fade rather than a cut: the old scene's last picture,
// drawn over the new scene's frames with its opacity falling from whole to nothing over the
// fade's time. Only the drawing changes: the new scene runs from the frame of the change.
//
// Lifecycle: the director owns one; at each change of scene it `start`s it with the picture of
// the scene going, then steps and draws it over every frame until the time is over, when the
// picture is let go. A time of 0 (the default) turns every change into a cut.
class SceneFade {
public:
    void setDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
    float getDuration() const { return duration_; }
    bool isEnabled() const { return duration_ > 0.0f; }

    // Fades `picture` (a frame the window's size) out from now on; none, or a fade of no time,
    // is a cut and stops a fade still running.
    void start(Texture2D* picture);
    void stop();
    bool isRunning() const { return static_cast<bool>(picture_); }

    // One frame's time passes; once the whole time has passed the fade is over.
    void update(float dt);
    // How much of the old picture covers the frame now: 1 when the fade starts, 0 when over.
    float getOpacity() const;
    // Draws the old picture over the whole window at its opacity; nothing when no fade runs.
    void draw(Renderer& renderer, const Size& window) const;

private:
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    RefPtr<Texture2D> picture_; // the old frame, kept while the fade runs; none otherwise
};

} // namespace engine
