#pragma once

class WorldPlayScene;

// The moment between the last defeat and the win popup: "CLEAR!" pops in over the arena with
// a burst of gold and teal stars, holds while the last coins fly into the top bar, and fades
// just before the popup comes. It runs as the screen's animations and times nothing of the
// fight: the popup comes when the fight's own delay is over.
class WinCelebration {
public:
    static constexpr const char* kText = "CLEAR!";
    // The banner's node name, so a test or a tool finds it in the front layer.
    static constexpr const char* kBannerName = "win_banner";
    static constexpr const char* kStarImage = "ui/hit_spark.png";
    static constexpr int kStars = 14;
    // Seconds on screen: less than the fight's pause before its popup.
    static constexpr float kTime = 1.7f;

    static void play(WorldPlayScene& screen);
};
