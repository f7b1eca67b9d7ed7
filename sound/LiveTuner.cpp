#include "sound/LiveTuner.h"

#include "sound/HarmonicPhase.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kWindowS = 0.25; // the frames that say whether a note sounds
constexpr double kQuietestDb = -50;
constexpr double kGlideCents = 50; // frames further apart than this: no note yet
constexpr double kReadS = 0.5;     // the pitch shown: the mean over this long
constexpr double kJudgedS = 1;     // whether it holds still: this long, in halves
constexpr double kSteadyCents = 5;
constexpr double kJudgedPerS = 2;

double Cents(double hz, double reference) {
    return 1200 * std::log2(hz / reference);
}

} // namespace

LiveTuner::LiveTuner(double rate)
    : rate_(rate)
    , tracker_(rate) {}

void LiveTuner::Feed(const float* samples, std::size_t count) {
    kept_.insert(kept_.end(), samples, samples + count);
    fed_ += count;
    const std::size_t most = std::size_t(kKeptS * rate_);
    if (kept_.size() > most)
        kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(kept_.size() - most));
    std::vector<PitchFrame> frames;
    tracker_.Feed(samples, count, frames);
    tracked_ += frames.size();
    frames_.insert(frames_.end(), frames.begin(), frames.end());
    const std::size_t window = std::size_t(kWindowS * rate_ / double(tracker_.Hop())) + 1;
    while (frames_.size() > window)
        frames_.pop_front();
}

std::vector<LiveTuner::TracedFrame> LiveTuner::FramesAfter(std::size_t count) const {
    std::vector<TracedFrame> traced;
    const std::size_t first = tracked_ - frames_.size();
    const double hopS = double(tracker_.Hop()) / rate_;
    for (std::size_t i = std::max(count, first); i < tracked_; ++i) {
        const PitchFrame& frame = frames_[i - first];
        const bool note =
            frame.level > 0 && 20 * std::log10(frame.level) > kQuietestDb && IsPitched(frame);
        traced.push_back({double(i + 1) * hopS, note ? frame.hz : 0});
    }
    return traced;
}

std::optional<TunerReading> LiveTuner::Now() const {
    std::vector<double> pitches;
    double loudest = 0;
    for (const PitchFrame& frame : frames_)
        if (frame.level > 0 && 20 * std::log10(frame.level) > kQuietestDb && IsPitched(frame)) {
            pitches.push_back(frame.hz);
            loudest = std::max(loudest, frame.level);
        }
    const std::size_t window = std::size_t(kWindowS * rate_ / double(tracker_.Hop())) + 1;
    std::sort(pitches.begin(), pitches.end());
    if (frames_.size() < window || pitches.empty() || 2 * pitches.size() < frames_.size() ||
        Cents(pitches.back(), pitches.front()) > kGlideCents) {
        noteFrom_.reset();
        return std::nullopt;
    }
    // The second judged is all of the note since it was first read: not the silence before it,
    // nor the kWindowS before its first reading, where an attack's glide or scoop lies.
    if (!noteFrom_)
        noteFrom_ = fed_;
    const bool heardLongEnough = double(fed_ - *noteFrom_) >= kJudgedS * rate_;
    const double near = pitches[pitches.size() / 2];
    const auto meanOver = [&](const Recording& sound) {
        return MeanPitchOf(sound, 0, sound.samples.size(), near);
    };
    TunerReading reading;
    reading.levelDb = 20 * std::log10(loudest);
    reading.hz = meanOver(Last(std::min(kReadS, double(kept_.size()) / rate_))).hz;
    // The last second: its halves, and its vibrato; half a second apart at most.
    if (!judged_ || judged_->judged != heardLongEnough ||
        fed_ - judgedAt_ >= std::size_t(rate_ / kJudgedPerS)) {
        judgedAt_ = fed_;
        judged_ = TunerReading{};
        if (heardLongEnough) {
            judged_->judged = true;
            const Recording second = Last(kJudgedS);
            const std::size_t half = second.samples.size() / 2;
            const Recording first{
                {second.samples.begin(), second.samples.begin() + std::ptrdiff_t(half)}, rate_};
            const Recording last{
                {second.samples.begin() + std::ptrdiff_t(half), second.samples.end()}, rate_};
            const MeanPitch whole = meanOver(second);
            judged_->driftCents = Cents(meanOver(last).hz, meanOver(first).hz);
            judged_->steady = std::abs(judged_->driftCents) <= kSteadyCents;
            judged_->vibratoCents = whole.vibratoCents;
            judged_->vibratoHz = whole.vibratoHz;
        }
    }
    reading.judged = judged_->judged;
    reading.steady = judged_->steady;
    reading.driftCents = judged_->driftCents;
    reading.vibratoCents = judged_->vibratoCents;
    reading.vibratoHz = judged_->vibratoHz;
    return reading;
}

Recording LiveTuner::Last(double seconds) const {
    const std::size_t count = std::min(kept_.size(), std::size_t(seconds * rate_));
    return {std::vector<float>(kept_.end() - std::ptrdiff_t(count), kept_.end()), rate_};
}

} // namespace tolvane
