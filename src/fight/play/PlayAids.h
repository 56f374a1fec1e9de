#pragma once

class GameConfResource;

// The fight's play aids, each on unless the game configuration switches it off. None of them
// changes a fight's rules: the preview only draws, fast-forward steps the same fixed steps
// sooner, and a recall lands the hero as a landing does.
struct PlayAids {
    // Dots along the aim while the player drags.
    bool aimPreview = true;
    // Three frames' steps a frame, once a flight has lasted `kFastForwardAfter`.
    bool fastForward = true;
    // The player may end a flight once it has lasted `GameplayCore::kRecallAfter`.
    bool recall = true;

    static constexpr float kFastForwardAfter = 3.0f;
    // The frames' worth of steps a fast-forwarded frame takes.
    static constexpr int kFastForwardFrames = 3;

    static PlayAids fromConf(const GameConfResource& conf);
};
