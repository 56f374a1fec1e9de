#pragma once

namespace testkit {

// Runs the director's frame loop `frames` times with a fixed frame time of `dt` seconds.
void stepFrames(int frames, float dt = 1.0f / 60.0f);

} // namespace testkit
