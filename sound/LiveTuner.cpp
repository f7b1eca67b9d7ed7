#include "sound/LiveTuner.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kWindowS = 0.25;
constexpr double kQuietestDb = -50;
constexpr double kConfident = 0.8;

} // namespace

// YIN as aubio's yinfast computes it, frame by frame, as HearNote uses it.
struct LiveTuner::Pitch {
    std::size_t window = 1;
    std::size_t hop = 1;
    aubio_pitch_t* pitch = nullptr;
    fvec_t* in = nullptr;
    fvec_t* out = nullptr;

    explicit Pitch(double rate) {
        while (double(window) < 0.04 * rate)
            window *= 2;
        hop = window / 4;
        pitch = new_aubio_pitch("yinfast", uint_t(window), uint_t(hop), uint_t(rate));
        if (pitch) {
            aubio_pitch_set_unit(pitch, "Hz");
            aubio_pitch_set_silence(pitch, -90);
        }
        in = new_fvec(uint_t(hop));
        out = new_fvec(1);
    }
    ~Pitch() {
        if (pitch)
            del_aubio_pitch(pitch);
        del_fvec(in);
        del_fvec(out);
    }
};

LiveTuner::LiveTuner(double rate)
    : rate_(rate)
    , pitch_(std::make_unique<Pitch>(rate)) {}

LiveTuner::~LiveTuner() = default;

void LiveTuner::Feed(const float* samples, std::size_t count) {
    kept_.insert(kept_.end(), samples, samples + count);
    const std::size_t most = std::size_t(kKeptS * rate_);
    if (kept_.size() > most)
        kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(kept_.size() - most));
    if (!pitch_->pitch)
        return;
    pending_.insert(pending_.end(), samples, samples + count);
    const std::size_t hop = pitch_->hop;
    std::size_t at = 0;
    for (; at + hop <= pending_.size(); at += hop) {
        double squares = 0;
        for (std::size_t i = 0; i < hop; ++i) {
            pitch_->in->data[i] = pending_[at + i];
            squares += double(pending_[at + i]) * pending_[at + i];
        }
        aubio_pitch_do(pitch_->pitch, pitch_->in, pitch_->out);
        frames_.push_back({double(pitch_->out->data[0]),
                           double(aubio_pitch_get_confidence(pitch_->pitch)),
                           std::sqrt(squares / double(hop))});
    }
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(at));
    const std::size_t frames = std::size_t(kWindowS * rate_ / double(hop)) + 1;
    while (frames_.size() > frames)
        frames_.pop_front();
}

std::optional<TunerReading> LiveTuner::Now() const {
    std::vector<double> pitches;
    double loudest = 0;
    for (const Frame& frame : frames_)
        if (frame.level > 0 && 20 * std::log10(frame.level) > kQuietestDb &&
            frame.confidence >= kConfident && frame.hz > 20) {
            pitches.push_back(frame.hz);
            loudest = std::max(loudest, frame.level);
        }
    if (pitches.empty() || 2 * pitches.size() < frames_.size())
        return std::nullopt;
    std::sort(pitches.begin(), pitches.end());
    return TunerReading{pitches[pitches.size() / 2],
                        1200 * std::log2(pitches.back() / pitches.front()),
                        20 * std::log10(loudest)};
}

Recording LiveTuner::Last(double seconds) const {
    const std::size_t count = std::min(kept_.size(), std::size_t(seconds * rate_));
    return {std::vector<float>(kept_.end() - std::ptrdiff_t(count), kept_.end()), rate_};
}

} // namespace tolvane
