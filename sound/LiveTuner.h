#pragma once

#include "sound/Recording.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// A tuner fed with sound as it comes: the pitch of the last quarter second, how steady it is,
// and the last seconds kept, so that a steady note can be heard whole (HearNote).
namespace tolvane {

struct TunerReading {
    double hz = 0;          // the median of the voiced frames of the last 0.25 s
    double spreadCents = 0; // their highest less their lowest: small for a steady note
    double levelDb = 0;     // of the loudest of them, dBFS
};

class LiveTuner {
public:
    explicit LiveTuner(double rate);
    ~LiveTuner();
    LiveTuner(const LiveTuner&) = delete;
    LiveTuner& operator=(const LiveTuner&) = delete;

    // Mono samples from -1 to 1, as they come.
    void Feed(const float* samples, std::size_t count);
    // The pitch now; none while fewer than half the frames of the last 0.25 s are a confident
    // pitch above -50 dBFS (silence, breath, a change of note).
    std::optional<TunerReading> Now() const;
    // The last `seconds` heard (at most kKeptS).
    Recording Last(double seconds) const;

    static constexpr double kKeptS = 4;

private:
    struct Pitch;
    struct Frame {
        double hz = 0;
        double confidence = 0;
        double level = 0;
    };
    double rate_;
    std::unique_ptr<Pitch> pitch_;
    std::vector<float> pending_; // less than a hop, waiting for the rest
    std::deque<Frame> frames_;   // the last 0.25 s
    std::deque<float> kept_;     // the last kKeptS
};

} // namespace tolvane
