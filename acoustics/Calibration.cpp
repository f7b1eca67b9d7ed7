#include "acoustics/Calibration.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/Minimiser.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/FigureText.h"
#include "base/HeldSignals.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kFarthestCents = 150; // a played note from its fingering's nearest resonance
constexpr double kUnplayedCents = 200; // what a note the model does not play counts as
constexpr std::size_t kUnknowns = 4;   // k, the open and closed holes' lengths, the pull
// The unknowns' ranges: k as the utaguchi's setting allows, the holes' lengths within what a
// chimney can lose or gain by undercutting and thinning, the pull within a semitone.
constexpr double kLowestK = 0.1;
constexpr double kHighestK = 10;
constexpr double kMostHoleLengthMm = 10;
constexpr double kShortestChimneyMm = 0.5;
// The steps of the Jacobian's forward differences.
constexpr double kStepK = 1e-3;
constexpr double kStepHoleMm = 1e-2;
// Two unknowns whose columns of the Jacobian are this alike (the cosine of their angle) move
// the notes alike: the notes cannot tell them apart.
constexpr double kMostAlike = 0.999;
// The scan for the played notes' resonances starts at this share of the lowest note played.
constexpr double kScanFromShare = 0.5;

using Matrix = std::array<std::array<double, kUnknowns>, kUnknowns>;

// The inverse by Gauss–Jordan elimination with partial pivoting, or none when `m` is singular.
std::optional<Matrix> Inverse(Matrix m) {
    Matrix inverse{};
    for (std::size_t i = 0; i < kUnknowns; ++i)
        inverse[i][i] = 1;
    for (std::size_t column = 0; column < kUnknowns; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < kUnknowns; ++row)
            if (std::abs(m[row][column]) > std::abs(m[pivot][column]))
                pivot = row;
        if (!(std::abs(m[pivot][column]) > 1e-12 * std::abs(m[column][column] + 1)))
            return std::nullopt;
        std::swap(m[pivot], m[column]);
        std::swap(inverse[pivot], inverse[column]);
        const double scale = m[column][column];
        for (std::size_t k = 0; k < kUnknowns; ++k) {
            m[column][k] /= scale;
            inverse[column][k] /= scale;
        }
        for (std::size_t row = 0; row < kUnknowns; ++row) {
            if (row == column)
                continue;
            const double factor = m[row][column];
            for (std::size_t k = 0; k < kUnknowns; ++k) {
                m[row][k] -= factor * m[column][k];
                inverse[row][k] -= factor * inverse[column][k];
            }
        }
    }
    return inverse;
}

// The model's holes' lengths as one value.
struct HoleLengths {
    double openMm = 0;
    double closedMm = 0;
};

Flute WithLengths(Flute flute, HoleLengths lengths) {
    flute.openHoleLengthMm += lengths.openMm;
    flute.closedHoleLengthMm += lengths.closedMm;
    return flute;
}

// The model of the played notes: what each plays, in cents from its played frequency, for a k
// and the holes' lengths (the pull left out). Every note lies within 150 c of a resonance of its
// fingering, and a flute has none below its lowest register, so the scan for them starts at half
// the lowest note played instead of at the model's lowest frequency: the same notes in half the
// time.
class NoteModel {
public:
    NoteModel(const Flute& flute, const std::vector<Fingering>& fingerings, const Playing& playing,
              const std::vector<PlayedNote>& notes)
        : flute_(flute)
        , playing_(playing)
        , notes_(notes) {
        for (const PlayedNote& note : notes) {
            fromHz_ = std::min(fromHz_, kScanFromShare * note.hz);
            const auto found = std::find(used_.begin(), used_.end(), note.fingering);
            index_.push_back(std::size_t(found - used_.begin()));
            if (found == used_.end()) {
                used_.push_back(note.fingering);
                fingerings_.push_back(fingerings[note.fingering]);
            }
        }
    }

    // Played − model, in cents, per note; a note the model does not play counts as far off.
    std::vector<double> Residuals(double k, HoleLengths holes) {
        StopIfRequested();
        ++evaluations;
        Playing playing = playing_;
        playing.utaguchiK = k;
        const FluteNotes played =
            NotesOf(WithLengths(flute_, holes), fingerings_, playing, std::max(fromHz_, kLowestHz));
        std::vector<double> residuals;
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            const PlayedNotes& model = played.notes[index_[i]];
            const std::optional<double> hz = notes_[i].kan ? model.kan : model.otsu;
            residuals.push_back(hz ? Cents(notes_[i].hz, *hz) : kUnplayedCents);
        }
        return residuals;
    }

    // The pull on kan that fits `residuals` best: their mean over kan, 0 without kan.
    double Pull(const std::vector<double>& residuals) const {
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < notes_.size(); ++i)
            if (notes_[i].kan) {
                sum += residuals[i];
                ++count;
            }
        return count ? sum / count : 0;
    }

    std::vector<double> WithPull(std::vector<double> residuals, double pull) const {
        for (std::size_t i = 0; i < notes_.size(); ++i)
            if (notes_[i].kan)
                residuals[i] -= pull;
        return residuals;
    }

    int evaluations = 0;

private:
    const Flute& flute_;
    Playing playing_;
    const std::vector<PlayedNote>& notes_;
    std::vector<std::size_t> used_;  // the fingerings played, as indices into all of them
    std::vector<std::size_t> index_; // per note, its fingering among those played
    std::vector<Fingering> fingerings_;
    double fromHz_ = kHighestHz;
};

double SumOfSquares(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values)
        sum += value * value;
    return sum;
}

// What the notes lack to tell the four unknowns apart, or nothing.
std::optional<Text> MissingNotes(const std::vector<Fingering>& fingerings,
                                 const std::vector<PlayedNote>& notes) {
    const auto any = [&](auto&& holds) {
        return std::any_of(notes.begin(), notes.end(), holds);
    };
    if (!any([](const PlayedNote& note) { return !note.kan; }))
        return Text("an otsu note (register 1), ro best");
    if (!any([](const PlayedNote& note) { return note.kan; }))
        return Text("a kan note (register 2): it tells how the jet pulls kan");
    if (!any([&](const PlayedNote& note) { return !fingerings[note.fingering].openHoles.empty(); }))
        return Text("a note with a hole open (tsu, re, chi or ri): it tells the holes' length");
    if (notes.size() <= kUnknowns)
        return Text("one note more: four unknowns and their uncertainty need at least five");
    return std::nullopt;
}

} // namespace

Flute WithHoleLengths(Flute flute, const Calibration& calibration) {
    return WithLengths(std::move(flute),
                       {calibration.openHoleLengthMm, calibration.closedHoleLengthMm});
}

void RequireNearResonance(const Flute& flute, const std::vector<Fingering>& fingerings,
                          const Playing& playing, const PlayedNote& note) {
    const AirColumn column(flute, playing.air);
    const OpenHoles open = OpenFor(fingerings[note.fingering], flute.holes);
    double nearest = kHighestHz;
    const auto minima = ImpedanceMinima(column, {open}, playing.utaguchiK);
    for (const ImpedanceMinimum& minimum : minima.front())
        nearest = std::min(nearest, std::abs(Cents(note.hz, minimum.hz)));
    if (nearest > kFarthestCents)
        throw BadLine(note.line,
                      Text("%1 Hz lies %2 c from every resonance of %3 in the model (another "
                           "fingering or register, or a misread tuner)",
                           FigureText(note.hz, 2), FigureText(nearest, 0),
                           fingerings[note.fingering].name));
}

Calibration Calibrate(const Flute& flute, const std::vector<Fingering>& fingerings,
                      const Playing& playing, const std::vector<PlayedNote>& notes) {
    if (const std::optional<Text> missing = MissingNotes(fingerings, notes))
        throw AppError(Text("the played notes cannot calibrate the model: add %1", *missing));
    double shortest = kMostHoleLengthMm;
    for (const ToneHole& hole : flute.holes)
        shortest = std::min(shortest, hole.chimneyMm);
    NoteModel model(flute, fingerings, playing, notes);

    MinimiserProblem problem;
    problem.method = MinimiserMethod::Bobyqa;
    problem.lower = {kLowestK, kShortestChimneyMm - shortest, kShortestChimneyMm - shortest};
    problem.upper = {kHighestK, kMostHoleLengthMm, kMostHoleLengthMm};
    problem.start = {std::clamp(playing.utaguchiK, kLowestK, kHighestK), 0, 0};
    problem.step = {0.3, 1, 1};
    problem.objective = [&](const std::vector<double>& x, std::vector<double>*) {
        const std::vector<double> residuals = model.Residuals(x[0], {x[1], x[2]});
        return SumOfSquares(model.WithPull(residuals, model.Pull(residuals)));
    };
    problem.unknownTolerance = 1e-3;
    problem.valueTolerance = 1e-6;
    problem.mostEvaluations = 400;
    const Minimum minimum = Minimise(problem);
    const double k = minimum.x[0];
    const HoleLengths holes{minimum.x[1], minimum.x[2]};

    Calibration calibration;
    calibration.utaguchiK = k;
    calibration.openHoleLengthMm = holes.openMm;
    calibration.closedHoleLengthMm = holes.closedMm;
    const std::vector<double> atMinimum = model.Residuals(k, holes);
    calibration.kanPullCents = model.Pull(atMinimum);
    calibration.residualCents = model.WithPull(atMinimum, calibration.kanPullCents);
    for (std::size_t i = 0; i < notes.size(); ++i)
        calibration.modelHz.push_back(notes[i].hz *
                                      std::exp2(-calibration.residualCents[i] / 1200));
    const double squares = SumOfSquares(calibration.residualCents);
    calibration.rmsCents = std::sqrt(squares / double(notes.size()));

    // The Jacobian of the model's cents by the unknowns, by forward differences (the pull's
    // column is 1 for kan), and what follows from it.
    const std::vector<double> byK = model.Residuals(k + kStepK, holes);
    const std::vector<double> byOpen =
        model.Residuals(k, {holes.openMm + kStepHoleMm, holes.closedMm});
    const std::vector<double> byClosed =
        model.Residuals(k, {holes.openMm, holes.closedMm + kStepHoleMm});
    std::vector<std::array<double, kUnknowns>> jacobian;
    for (std::size_t i = 0; i < notes.size(); ++i)
        jacobian.push_back({(atMinimum[i] - byK[i]) / kStepK,
                            (atMinimum[i] - byOpen[i]) / kStepHoleMm,
                            (atMinimum[i] - byClosed[i]) / kStepHoleMm, notes[i].kan ? 1.0 : 0.0});
    Matrix normal{};
    for (const auto& row : jacobian)
        for (std::size_t a = 0; a < kUnknowns; ++a)
            for (std::size_t b = 0; b < kUnknowns; ++b)
                normal[a][b] += row[a] * row[b];
    const auto alike = [&](std::size_t a, std::size_t b) {
        return !(std::abs(normal[a][b]) / std::sqrt(normal[a][a] * normal[b][b]) < kMostAlike);
    };
    const std::optional<Matrix> inverse = Inverse(normal);
    // ro, with every hole closed, hears k and the closed holes alone; notes with different holes
    // closed tell those two apart.
    if (alike(0, 1))
        throw AppError(Text("the played notes cannot tell the utaguchi from the holes: add ro "
                            "in otsu, played with every hole closed"));
    if (!inverse || alike(0, 2) || alike(1, 2))
        throw AppError(Text("the played notes cannot tell the open holes from the closed ones: "
                            "add notes with different holes closed (ro, tsu, re and chi)"));
    const double variance = squares / double(notes.size() - kUnknowns);
    calibration.utaguchiKSigma = std::sqrt(variance * (*inverse)[0][0]);
    calibration.openHoleLengthSigmaMm = std::sqrt(variance * (*inverse)[1][1]);
    calibration.closedHoleLengthSigmaMm = std::sqrt(variance * (*inverse)[2][2]);
    calibration.kanPullSigmaCents = std::sqrt(variance * (*inverse)[3][3]);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        double leverage = 0;
        for (std::size_t a = 0; a < kUnknowns; ++a)
            for (std::size_t b = 0; b < kUnknowns; ++b)
                leverage += jacobian[i][a] * (*inverse)[a][b] * jacobian[i][b];
        calibration.leaveOneOutCents.push_back(
            leverage < 1 - 1e-6 ? std::optional(calibration.residualCents[i] / (1 - leverage))
                                : std::nullopt);
    }
    calibration.evaluations = model.evaluations;
    return calibration;
}

Playing CalibratedPlaying(Playing playing, const Calibration& calibration) {
    playing.utaguchiK = calibration.utaguchiK;
    playing.kanPullCents = calibration.kanPullCents;
    playing.calibrationNotes = int(calibration.residualCents.size());
    playing.calibrationRmsCents = calibration.rmsCents;
    return playing;
}

} // namespace tolvane
