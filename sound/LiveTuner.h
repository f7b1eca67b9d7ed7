#pragma once

#include "sound/PitchFrames.h"
#include "sound/Recording.h"

#include <deque>
#include <optional>
#include <vector>

// A tuner fed with sound as it comes: the pitch of the last half second, whether the note holds
// still (a vibrato about a steady pitch does), its vibrato, and the last seconds kept, so that a
// steady note can be heard whole (HearNote).
namespace tolvane {

struct TunerReading {
    double hz = 0; // the mean pitch of the last 0.5 s (MeanPitchOf)
    // Once the note has sounded a whole second, what that second tells: until then none of
    // steady, drift and vibrato is known, and each is told as none.
    bool judged = false;
    bool steady = false;     // the last second's halves agree within 5 c
    double driftCents = 0;   // the last second's second half less its first
    double vibratoCents = 0; // the last second's vibrato; 0 for none
    double vibratoHz = 0;
    double levelDb = 0; // of the loudest frame of the last 0.25 s, dBFS
};

class LiveTuner {
public:
    explicit LiveTuner(double rate);

    // Mono samples from -1 to 1, as they come.
    void Feed(const float* samples, std::size_t count);
    // The pitch now; none while fewer than half the frames of the last 0.25 s are a confident
    // pitch above -50 dBFS (silence, breath), or while they lie more than 50 c apart (an
    // attack's glide, a change of note): the needle waits for the note.
    std::optional<TunerReading> Now() const;
    // The last `seconds` heard (at most kKeptS).
    Recording Last(double seconds) const;
    // How long it has been fed, in seconds of sound.
    double HeardS() const { return double(fed_) / rate_; }
    // The pitch of each frame tracked after the first `count` (at most the last 0.25 s), as a
    // trace draws it: when it ends in seconds of sound, and its pitch, 0 where it has none (not
    // confident, or quieter than a note); and how many frames have been tracked in all.
    struct TracedFrame {
        double atS = 0;
        double hz = 0;
    };
    std::vector<TracedFrame> FramesAfter(std::size_t count) const;
    std::size_t FramesTracked() const { return tracked_; }

    static constexpr double kKeptS = 4;

private:
    double rate_;
    PitchTracker tracker_;
    std::deque<PitchFrame> frames_; // the last 0.25 s
    std::deque<float> kept_;        // the last kKeptS
    // The last second's halves and vibrato, worked out at most kJudgedPerS times a second.
    mutable std::size_t judgedAt_ = 0; // samples fed when they were
    mutable std::optional<TunerReading> judged_;
    // Samples fed when the note now sounding was first read; none while none sounds.
    mutable std::optional<std::size_t> noteFrom_;
    std::size_t fed_ = 0;
    std::size_t tracked_ = 0; // frames tracked since the start
};

} // namespace tolvane
