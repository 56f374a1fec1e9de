#pragma once
// The deadlines of a frame loop at a fixed rate: frame n is due at start + n × interval, on a
// clock of the caller's (seconds, as a double), so that rounding a wait to whole milliseconds
// never adds up to a faster or slower game. A loop that falls behind by more than a frame
// starts counting again from where it stands, rather than rushing frames to catch up.
namespace engine {

class FramePacer {
public:
    // `interval` in seconds; a loop starting at `now`.
    FramePacer(double interval, double now) : interval_(interval > 0.0 ? interval : 0.0), start_(now) {}

    // Marks a frame done at `now` and returns how long to wait before the next one is due
    // (0 when it is already late).
    double frameDone(double now) {
        ++frames_;
        const double due = start_ + static_cast<double>(frames_) * interval_;
        if (now - due > interval_) {
            start_ = now;
            frames_ = 0;
            return 0.0;
        }
        return due > now ? due - now : 0.0;
    }

    // A new interval, counted from `now` (the director's interval may change).
    void setInterval(double interval, double now) {
        interval_ = interval > 0.0 ? interval : 0.0;
        start_ = now;
        frames_ = 0;
    }
    double getInterval() const { return interval_; }

private:
    double interval_;
    double start_;
    long long frames_ = 0;
};

} // namespace engine
