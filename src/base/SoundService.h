#pragma once

// The player's music and sound switches; both off at first. The game plays no audio yet.
class SoundService {
public:
    // Made on first use (on the main thread).
    static SoundService* getInstance();

    void setMusic(bool enabled) { music_ = enabled; }
    void setSound(bool enabled) { sound_ = enabled; }
    bool musicEnabled() const { return music_; }
    bool soundEnabled() const { return sound_; }

private:
    SoundService() = default;

    bool music_ = false;
    bool sound_ = false;
};
