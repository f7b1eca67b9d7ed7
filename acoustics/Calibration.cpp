#include "acoustics/Calibration.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/LeastSquares.h"
#include "acoustics/ModelLimits.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/FigureText.h"
#include "base/HeldSignals.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane {
namespace {

// A played note the model has no resonance for is an octave off in the fit: a residual no
// calibration can keep, so that the guesses that lose a note are never chosen.
constexpr double kUnplayedResidualCents = 1200;
const double kCentsPerLog = 1200 / std::numbers::ln2;

// The guesses' ranges. k as wide as a side window's inertance may be (a window narrower than the
// bore acts as a long neck); the mouth's volume up to that of the bore's top tenth; the holes'
// lengths within what a chimney can lose or gain by undercutting and thinning, a closed one's no
// shorter than the finger leaves it; the pull within a semitone.
constexpr double kLowestK = 0.1;
constexpr double kHighestK = 20;
constexpr double kMostMouthShare = 0.1; // of the bore's length
constexpr double kMostHoleLengthMm = 10;
constexpr double kShortestChimneyMm = 0.5;
constexpr double kMostPullCents = 100;

using Guesses = std::array<double, kGuesses>;

constexpr std::size_t Index(Guess guess) {
    return std::size_t(guess);
}

struct GuessRange {
    double lower = 0;
    double upper = 0;
    double scale = 1; // a change that matters
};

std::array<GuessRange, kGuesses> RangesOf(const Flute& flute) {
    std::array<GuessRange, kGuesses> ranges{};
    ranges[Index(Guess::UtaguchiK)] = {kLowestK, kHighestK, 0.01};
    const double mouthArea = std::numbers::pi * std::pow(flute.DiameterAt(flute.mouthMm) / 2, 2);
    ranges[Index(Guess::MouthVolume)] = {0, mouthArea * kMostMouthShare * flute.LengthMm(), 10};
    double shortest = kMostHoleLengthMm;
    double filled = -kMostHoleLengthMm;
    for (const ToneHole& hole : flute.holes) {
        shortest = std::min(shortest, hole.chimneyMm);
        filled = std::max(
            filled, 1000 * ClosedHoleFilledAt(hole, flute.DiameterAt(hole.positionMm) / 2000));
    }
    ranges[Index(Guess::OpenHoleLength)] = {kShortestChimneyMm - shortest, kMostHoleLengthMm, 0.01};
    ranges[Index(Guess::ClosedHoleLength)] = {std::min(filled, 0.0), kMostHoleLengthMm, 0.01};
    ranges[Index(Guess::KanPull)] = {-kMostPullCents, kMostPullCents, 0.1};
    return ranges;
}

Flute FluteWith(Flute flute, const Guesses& guesses) {
    flute.mouthVolumeMm3 += guesses[Index(Guess::MouthVolume)];
    flute.openHoleLengthMm += guesses[Index(Guess::OpenHoleLength)];
    flute.closedHoleLengthMm += guesses[Index(Guess::ClosedHoleLength)];
    return flute;
}

// The resonances of one fingering: otsu the first, kan those from kKanLowest to kKanHighest times
// otsu (RegistersOf takes the deepest of these; a played note tells which one it was).
struct Resonances {
    std::optional<double> otsu;
    std::vector<double> kan;
};

Resonances ResonancesIn(const std::vector<ImpedanceMinimum>& minima) {
    Resonances found;
    for (const ImpedanceMinimum& minimum : minima) {
        if (!(minimum.magnitude < kResonanceDepth))
            continue;
        if (!found.otsu)
            found.otsu = minimum.hz;
        else if (minimum.hz >= kKanLowest * *found.otsu && minimum.hz <= kKanHighest * *found.otsu)
            found.kan.push_back(minimum.hz);
    }
    return found;
}

double Distance(double hz, double from) {
    return std::abs(Cents(hz, from));
}

std::optional<double> NearestTo(const std::vector<double>& candidates, double hz) {
    std::optional<double> nearest;
    for (const double candidate : candidates)
        if (!nearest || Distance(hz, candidate) < Distance(hz, *nearest))
            nearest = candidate;
    return nearest;
}

// The resonance a played note sounds on: its fingering's otsu, or in kan the kan-band resonance
// nearest `near`.
std::optional<double> ResonanceOf(const Resonances& resonances, bool kan, double near) {
    return kan ? NearestTo(resonances.kan, near) : resonances.otsu;
}

// The played notes against the model at a set of guesses: each note's residual, played − model
// (less the pull on kan), with each note followed from the resonance it sounded on at the last
// point the fit took.
class PlayedModel {
public:
    PlayedModel(const Flute& flute, const std::vector<Fingering>& fingerings,
                const Playing& playing, const std::vector<PlayedNote>& notes)
        : flute_(flute)
        , air_(playing.air)
        , notes_(notes) {
        double lowest = kHighestHz;
        for (const PlayedNote& note : notes) {
            opened_.push_back(OpenFor(fingerings[note.fingering], flute.holes));
            lowest = std::min(lowest, note.hz);
        }
        fromHz_ = std::max(kScanFromLowestNote * lowest, kLowestHz);
        hz_.assign(notes.size(), 0);
    }

    // Every note's fingering scanned afresh at `guesses`.
    std::vector<Resonances> Scanned(const Guesses& guesses) const {
        const AirColumn column(FluteWith(flute_, guesses), air_);
        std::vector<Resonances> found;
        for (const std::vector<ImpedanceMinimum>& minima :
             ImpedanceMinima(column, opened_, guesses[Index(Guess::UtaguchiK)], kScanStep, fromHz_))
            found.push_back(ResonancesIn(minima));
        return found;
    }

    // Each note's resonance from a scan: the one it sounds on near `near` (its played frequency
    // to begin with). False where the scan has none for a note.
    bool Assign(const std::vector<Resonances>& scanned, const std::vector<double>& near) {
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            const std::optional<double> hz = ResonanceOf(scanned[i], notes_[i].kan, near[i]);
            if (!hz)
                return false;
            hz_[i] = *hz;
        }
        return true;
    }

    const std::vector<double>& Resonance() const { return hz_; }
    void SetResonance(std::vector<double> hz) { hz_ = std::move(hz); }

    // The residuals at `guesses`; with `jacobian`, their derivatives by the `fitted` guesses, and
    // the notes' resonances there kept as where the next evaluation follows them from.
    std::vector<double> Residuals(const Guesses& guesses, const std::vector<Guess>& fitted,
                                  Matrix* jacobian) {
        StopIfRequested();
        const double k = guesses[Index(Guess::UtaguchiK)];
        const AirColumn column(FluteWith(flute_, guesses), air_);
        std::vector<double> hz(notes_.size());
        std::vector<double> residuals(notes_.size());
        std::optional<std::vector<Resonances>> scanned;
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            std::optional<double> found = NoteNear(column, opened_[i], k, hz_[i]);
            if (!found) {
                // Lost: the fingering scanned afresh, the note's register taken there.
                if (!scanned)
                    scanned = Scanned(guesses);
                found = ResonanceOf((*scanned)[i], notes_[i].kan, hz_[i]);
            }
            hz[i] = found.value_or(0);
            residuals[i] = found ? Cents(notes_[i].hz, *found) : kUnplayedResidualCents;
            if (notes_[i].kan)
                residuals[i] -= guesses[Index(Guess::KanPull)];
        }
        if (jacobian) {
            *jacobian = JacobianAt(column, guesses, fitted, hz);
            hz_ = hz;
        }
        return residuals;
    }

private:
    // ∂rᵢ/∂θ = (1200/ln 2) (∂Im Z/∂θ) / (fᵢ ∂Im Z/∂f) at each note's resonance fᵢ, from
    // Δf = −ΔIm Z / (∂Im Z/∂f): exact to first order, with no note found again.
    Matrix JacobianAt(const AirColumn& column, const Guesses& guesses,
                      const std::vector<Guess>& fitted, const std::vector<double>& hz) const {
        const double k = guesses[Index(Guess::UtaguchiK)];
        // The holes' lengths by central differences of Im Z at the note's frequency.
        constexpr double kStepMm = 1e-3;
        const auto shifted = [&](Guess guess, double by) {
            Guesses moved = guesses;
            moved[Index(guess)] += by;
            return AirColumn(FluteWith(flute_, moved), air_);
        };
        std::vector<std::optional<AirColumn>> plus(kGuesses);
        std::vector<std::optional<AirColumn>> minus(kGuesses);
        for (const Guess guess : fitted)
            if (guess == Guess::OpenHoleLength || guess == Guess::ClosedHoleLength) {
                plus[Index(guess)].emplace(shifted(guess, kStepMm));
                minus[Index(guess)].emplace(shifted(guess, -kStepMm));
            }
        const double rho = air_.density;
        const double compliancePerMm3 = 1e-9 / (rho * air_.speed * air_.speed);
        Matrix jacobian;
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            std::vector<double> row;
            const double f = hz[i];
            const double omega = 2 * std::numbers::pi * f;
            const double slope = f > 0 ? ReactanceSlope(column, f, opened_[i], k) : 0;
            const double perReactance = slope > 0 ? kCentsPerLog / (f * slope) : 0;
            for (const Guess guess : fitted) {
                double byGuess = 0; // ∂ Im Z / ∂θ
                switch (guess) {
                case Guess::UtaguchiK:
                    byGuess = omega * rho / (std::numbers::pi * column.UtaguchiRadius());
                    break;
                case Guess::MouthVolume: {
                    // Z = 1/(Y + jωC): ∂Z/∂C = −jω Z².
                    const Complex z = column.InputImpedance(f, opened_[i]);
                    byGuess = (-Complex(0, omega * compliancePerMm3) * z * z).imag();
                    break;
                }
                case Guess::OpenHoleLength:
                case Guess::ClosedHoleLength:
                    byGuess = (PlayingImpedance(*plus[Index(guess)], f, opened_[i], k).imag() -
                               PlayingImpedance(*minus[Index(guess)], f, opened_[i], k).imag()) /
                              (2 * kStepMm);
                    break;
                case Guess::KanPull:
                    break;
                }
                row.push_back(guess == Guess::KanPull ? (notes_[i].kan ? -1.0 : 0.0)
                                                      : perReactance * byGuess);
            }
            jacobian.push_back(row);
        }
        return jacobian;
    }

    const Flute& flute_;
    Air air_;
    const std::vector<PlayedNote>& notes_;
    std::vector<OpenHoles> opened_;
    std::vector<double> hz_; // each note's resonance, where the next evaluation starts
    double fromHz_ = kLowestHz;
};

// A fit of some of the guesses, the others at their values in `values`.
struct GuessFit {
    std::vector<Guess> fitted;
    Guesses values{};
    LeastSquaresFit fit;
    FitStatistics statistics;
    std::vector<double> resonance;
};

GuessFit FitGuesses(PlayedModel& model, const std::vector<Guess>& fitted, const Guesses& start,
                    const std::array<GuessRange, kGuesses>& ranges,
                    const std::vector<double>& resonance) {
    model.SetResonance(resonance);
    std::vector<Unknown> unknowns;
    for (const Guess guess : fitted) {
        const GuessRange& range = ranges[Index(guess)];
        unknowns.push_back({start[Index(guess)], range.lower, range.upper, range.scale});
    }
    const auto valuesAt = [&](const std::vector<double>& x) {
        Guesses values = start;
        for (std::size_t j = 0; j < fitted.size(); ++j)
            values[Index(fitted[j])] = x[j];
        return values;
    };
    GuessFit result;
    result.fitted = fitted;
    result.fit = FitLeastSquares(unknowns, [&](const std::vector<double>& x, Matrix* jacobian) {
        return model.Residuals(valuesAt(x), fitted, jacobian);
    });
    result.values = valuesAt(result.fit.x);
    result.statistics = StatisticsOf(result.fit.residuals, result.fit.jacobian);
    result.resonance = model.Resonance();
    return result;
}

bool Fits(const GuessFit& fit, Guess guess) {
    return std::find(fit.fitted.begin(), fit.fitted.end(), guess) != fit.fitted.end();
}

std::optional<int> BoundOf(const GuessFit& fit, Guess guess) {
    for (std::size_t j = 0; j < fit.fitted.size(); ++j)
        if (fit.fitted[j] == guess && fit.fit.atBound[j] != 0)
            return fit.fit.atBound[j];
    return std::nullopt;
}

// The rms of the leave-one-out errors of the notes `over`; none when one of them has none.
std::optional<double> HeldOutRms(const GuessFit& fit, const std::vector<std::size_t>& over) {
    double sum = 0;
    for (const std::size_t i : over) {
        const std::optional<double> error = fit.statistics.leaveOneOut[i];
        if (!error)
            return std::nullopt;
        sum += *error * *error;
    }
    return over.empty() ? 0 : std::sqrt(sum / double(over.size()));
}

Text NoteName(const PlayedNote& note, const std::vector<Fingering>& fingerings) {
    return note.kan ? Text("%1 kan (line %2)", fingerings[note.fingering].name, note.line)
                    : Text("%1 otsu (line %2)", fingerings[note.fingering].name, note.line);
}

Text GuessName(Guess guess) {
    switch (guess) {
    case Guess::UtaguchiK:
        return Text("the utaguchi's k");
    case Guess::MouthVolume:
        return Text("the mouth's volume");
    case Guess::OpenHoleLength:
        return Text("the open holes' length");
    case Guess::ClosedHoleLength:
        return Text("the closed holes' length");
    case Guess::KanPull:
        return Text("the pull on kan");
    }
    return {};
}

// The notes that push the guess in column `column` of `fit` onto its bound: those whose share of
// the gradient Σ rᵢ Jᵢⱼ points past it, the largest first.
Text PullingNotes(const GuessFit& fit, std::size_t column, const std::vector<PlayedNote>& notes,
                  const std::vector<Fingering>& fingerings) {
    const int side = fit.fit.atBound[column];
    std::vector<std::pair<double, std::size_t>> shares;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Descent moves the guess by −rᵢJᵢⱼ: past an upper bound where that is positive.
        const double push = -fit.fit.residuals[i] * fit.fit.jacobian[i][column] * side;
        if (push > 0)
            shares.push_back({push, i});
    }
    std::sort(shares.begin(), shares.end(), std::greater<>());
    Text names;
    for (std::size_t n = 0; n < shares.size() && n < 4; ++n) {
        if (n > 0 && shares[n].first < 0.1 * shares.front().first)
            break;
        const Text name = NoteName(notes[shares[n].second], fingerings);
        names = n == 0 ? name : Text("%1, %2", names, name);
    }
    return names;
}

// Refuses a fit whose k or pull, which every calibration needs, ends on its bound.
void RequireWithinBounds(const GuessFit& fit, const std::array<GuessRange, kGuesses>& ranges,
                         const std::vector<PlayedNote>& notes,
                         const std::vector<Fingering>& fingerings) {
    for (std::size_t j = 0; j < fit.fitted.size(); ++j) {
        const Guess guess = fit.fitted[j];
        if (fit.fit.atBound[j] == 0 || (guess != Guess::UtaguchiK && guess != Guess::KanPull))
            continue;
        const GuessRange& range = ranges[Index(guess)];
        const double bound = fit.fit.atBound[j] < 0 ? range.lower : range.upper;
        throw AppError(Text("the played notes would take %1 past %2, its bound; the notes that "
                            "pull it there: %3 (notes of another flute or length, or misread?)",
                            GuessName(guess), FigureText(bound, guess == Guess::KanPull ? 0 : 1),
                            PullingNotes(fit, j, notes, fingerings)));
    }
}

// The k at which `open` plays a resonance at `hz`, the other guesses at their defaults: where
// Im(Z_mouth + Z_radiation) + k ωρ/(π r) = 0 and Im Z rises.
std::optional<double> KFor(const AirColumn& column, const OpenHoles& open, double hz) {
    const double omega = 2 * std::numbers::pi * hz;
    const Complex rest = column.InputImpedance(hz, open) + column.TopRadiation(hz);
    const double perK = omega * column.air().density / (std::numbers::pi * column.UtaguchiRadius());
    const double k = -rest.imag() / perK;
    if (!(k >= kLowestK && k <= kHighestK) || !(ReactanceSlope(column, hz, open, k) > 0))
        return std::nullopt;
    return k;
}

// k from the otsu notes alone: the median of the k at which each plays where it was played, so
// that a misread note does not lead the rest.
double StartingK(const Flute& flute, const std::vector<Fingering>& fingerings,
                 const Playing& playing, const std::vector<PlayedNote>& notes) {
    const AirColumn column(flute, playing.air);
    std::vector<double> found;
    for (const PlayedNote& note : notes)
        if (!note.kan)
            if (const std::optional<double> k =
                    KFor(column, OpenFor(fingerings[note.fingering], flute.holes), note.hz))
                found.push_back(*k);
    if (found.empty())
        throw AppError(Text("no utaguchi's k from %1 to %2 makes this flute play its otsu notes "
                            "where they were played: are they of this flute, at this length?",
                            FigureText(kLowestK, 1), FigureText(kHighestK, 0)));
    std::sort(found.begin(), found.end());
    const std::size_t middle = found.size() / 2;
    return found.size() % 2 ? found[middle] : (found[middle - 1] + found[middle]) / 2;
}

// Refuses a note that lies nearer its fingering's resonance in the other register than in its
// own: a register misread, or a fingering's two registers swapped.
void RequireOwnRegisters(const std::vector<Resonances>& scanned,
                         const std::vector<PlayedNote>& notes,
                         const std::vector<Fingering>& fingerings) {
    std::vector<bool> misread(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const PlayedNote& note = notes[i];
        const Resonances& resonances = scanned[i];
        const std::string& name = fingerings[note.fingering].name;
        if (!resonances.otsu)
            throw BadLine(note.line, Text("the model of this flute plays no note with %1", name));
        const std::optional<double> kan = NearestTo(resonances.kan, note.hz);
        if (note.kan && !kan)
            throw BadLine(note.line,
                          Text("the model of this flute has no kan with %1 (no resonance from "
                               "1.7 to 2.3 times its otsu)",
                               name));
        const double otsuOff = Distance(note.hz, *resonances.otsu);
        const double kanOff = kan ? Distance(note.hz, *kan) : kHighestHz;
        misread[i] = note.kan ? otsuOff < kanOff : kanOff < otsuOff;
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (!misread[i])
            continue;
        const PlayedNote& note = notes[i];
        const std::string& name = fingerings[note.fingering].name;
        for (std::size_t j = 0; j < notes.size(); ++j)
            if (j != i && misread[j] && notes[j].fingering == note.fingering &&
                notes[j].kan != note.kan) {
                const PlayedNote& otsu = note.kan ? notes[j] : note;
                const PlayedNote& kan = note.kan ? note : notes[j];
                throw BadLine(otsu.line,
                              Text("%1's registers are swapped: %2 Hz, given as otsu, "
                                   "is where it sounds in kan, and %3 Hz (line %4), "
                                   "given as kan, where it sounds in otsu",
                                   name, FigureText(otsu.hz, 2), FigureText(kan.hz, 2), kan.line));
            }
        throw BadLine(note.line,
                      note.kan ? Text("%1 Hz is where %2 sounds in otsu, not in kan: register 1?",
                                      FigureText(note.hz, 2), name)
                               : Text("%1 Hz is where %2 sounds in kan, not in otsu: register 2?",
                                      FigureText(note.hz, 2), name));
    }
}

// Refuses a note that the calibrated model cannot have played: more than 150 c from the
// resonance it sounds on, which no pull on kan explains.
void RequireNearResonance(const std::vector<double>& resonance,
                          const std::vector<PlayedNote>& notes,
                          const std::vector<Fingering>& fingerings) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const PlayedNote& note = notes[i];
        const double off =
            resonance[i] > 0 ? Distance(note.hz, resonance[i]) : kUnplayedResidualCents;
        if (off > kFarthestFromResonanceCents)
            throw BadLine(note.line,
                          Text("%1 Hz lies %2 c from where %3 sounds in %4 in the calibrated "
                               "model (another fingering, or a misread tuner?)",
                               FigureText(note.hz, 2), FigureText(off, 0),
                               fingerings[note.fingering].name,
                               note.kan ? Text("kan") : Text("otsu")));
    }
}

// What the notes lack for k (and the pull, with kan notes) and their uncertainty, or nothing.
std::optional<Text> MissingNotes(const std::vector<PlayedNote>& notes) {
    const auto kan =
        std::count_if(notes.begin(), notes.end(), [](const PlayedNote& note) { return note.kan; });
    if (std::size_t(kan) == notes.size())
        return Text("an otsu note (register 1), ro best");
    if (kan == 0 && notes.size() < 2)
        return Text("one note more: the utaguchi's k and its uncertainty need two notes");
    if (kan > 0 && notes.size() < 3)
        return Text("one note more: the utaguchi's k, the pull on kan and their uncertainty need "
                    "three notes");
    return std::nullopt;
}

} // namespace

double DefaultOf(Guess guess) {
    return guess == Guess::UtaguchiK ? kUtaguchiK : 0;
}

Flute WithCalibration(Flute flute, const Calibration& calibration) {
    Guesses values{};
    for (std::size_t g = 0; g < kGuesses; ++g)
        values[g] = calibration.guesses[g].value;
    return FluteWith(std::move(flute), values);
}

Calibration Calibrate(const Flute& flute, const std::vector<Fingering>& fingerings,
                      const Playing& playing, const std::vector<PlayedNote>& notes,
                      const std::optional<GuessChoice>& only) {
    if (const std::optional<Text> missing = MissingNotes(notes))
        throw AppError(Text("the played notes cannot calibrate the model: add %1", *missing));
    const std::array<GuessRange, kGuesses> ranges = RangesOf(flute);
    PlayedModel model(flute, fingerings, playing, notes);

    Guesses start{};
    for (std::size_t g = 0; g < kGuesses; ++g)
        start[g] = DefaultOf(Guess(g));
    start[Index(Guess::UtaguchiK)] = StartingK(flute, fingerings, playing, notes);
    std::vector<double> played;
    for (const PlayedNote& note : notes)
        played.push_back(note.hz);
    const std::vector<Resonances> scanned = model.Scanned(start);
    RequireOwnRegisters(scanned, notes, fingerings);
    model.Assign(scanned, played);

    Calibration calibration;
    for (std::size_t g = 0; g < kGuesses; ++g)
        calibration.guesses[g] = {DefaultOf(Guess(g)), 0, Held::NotDetermined, 0};
    std::vector<Guess> fitted{Guess::UtaguchiK};
    const bool anyKan =
        std::any_of(notes.begin(), notes.end(), [](const PlayedNote& note) { return note.kan; });
    if (only) {
        for (std::size_t g = 1; g < kGuesses; ++g)
            if ((*only)[g])
                fitted.push_back(Guess(g));
    } else if (anyKan) {
        fitted.push_back(Guess::KanPull);
    }
    GuessFit best = FitGuesses(model, fitted, start, ranges, model.Resonance());
    RequireWithinBounds(best, ranges, notes, fingerings);
    if (!only && anyKan && best.statistics.smallestSingularValue < kLeastDetermined) {
        // Kan notes of the fingerings played in otsu only, say: they move with k as the pull does.
        best = FitGuesses(model, {Guess::UtaguchiK}, start, ranges, best.resonance);
        RequireWithinBounds(best, ranges, notes, fingerings);
    }
    // The notes whose leave-one-out error the guesses taken up are judged by.
    std::vector<std::size_t> judged;
    for (std::size_t i = 0; i < notes.size(); ++i)
        if (best.statistics.leaveOneOut[i])
            judged.push_back(i);
    double heldOut = HeldOutRms(best, judged).value_or(0);

    // Each guess of a group taken up in turn, the one whose leave-one-out error is least first.
    const std::vector<std::vector<Guess>> groups =
        only ? std::vector<std::vector<Guess>>{}
             : std::vector<std::vector<Guess>>{{Guess::MouthVolume},
                                               {Guess::OpenHoleLength, Guess::ClosedHoleLength}};
    for (const std::vector<Guess>& group : groups) {
        for (;;) {
            std::optional<GuessFit> chosen;
            double chosenHeldOut = heldOut;
            for (const Guess guess : group) {
                if (Fits(best, guess))
                    continue;
                GuessFound& found = calibration.guesses[Index(guess)];
                std::vector<Guess> trying = best.fitted;
                trying.push_back(guess);
                const GuessFit fit = FitGuesses(model, trying, best.values, ranges, best.resonance);
                if (const std::optional<int> side = BoundOf(fit, guess)) {
                    found.held = Held::AtBound;
                    found.bound =
                        *side < 0 ? ranges[Index(guess)].lower : ranges[Index(guess)].upper;
                    continue;
                }
                if (fit.statistics.smallestSingularValue < kLeastDetermined) {
                    found.held = Held::NotDetermined;
                    continue;
                }
                const std::optional<double> rms = HeldOutRms(fit, judged);
                const bool otherOnBound =
                    std::any_of(fit.fit.atBound.begin(), fit.fit.atBound.end(),
                                [](int side) { return side != 0; });
                if (!rms || otherOnBound) {
                    found.held = !rms ? Held::NotDetermined : Held::NoBetter;
                    continue;
                }
                if (!(*rms < chosenHeldOut)) {
                    found.held = Held::NoBetter;
                    continue;
                }
                chosen = fit;
                chosenHeldOut = *rms;
            }
            if (!chosen)
                break;
            best = *chosen;
            heldOut = chosenHeldOut;
        }
    }

    // The notes scanned afresh at the guesses found: a note that now sounds on another resonance
    // of its register (a new one below otsu, a rival in kan) is fitted again from there.
    for (int round = 0; round < 2; ++round) {
        std::vector<Resonances> again = model.Scanned(best.values);
        const std::vector<double> tracked = best.resonance;
        if (!model.Assign(again, tracked) ||
            std::equal(tracked.begin(), tracked.end(), model.Resonance().begin(),
                       [](double a, double b) { return std::abs(a / b - 1) < 1e-7; }))
            break;
        best = FitGuesses(model, best.fitted, best.values, ranges, model.Resonance());
    }
    RequireWithinBounds(best, ranges, notes, fingerings);
    RequireNearResonance(best.resonance, notes, fingerings);

    for (std::size_t j = 0; j < best.fitted.size(); ++j) {
        GuessFound& found = calibration.guesses[Index(best.fitted[j])];
        found.value = best.values[Index(best.fitted[j])];
        found.sigma = j < best.statistics.sigma.size() ? best.statistics.sigma[j] : 0;
        found.held = Held::No;
    }
    calibration.residualCents = best.fit.residuals;
    calibration.leaveOneOutCents = best.statistics.leaveOneOut;
    calibration.residualSigmaCents = best.statistics.residualSigma;
    calibration.leaveOneOutSigmaCents = best.statistics.leaveOneOutSigma;
    double squares = 0;
    double heldOutSquares = 0;
    int heldOutCount = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double residual = calibration.residualCents[i];
        calibration.modelHz.push_back(notes[i].hz * std::exp2(-residual / 1200));
        squares += residual * residual;
        if (const std::optional<double> error = calibration.leaveOneOutCents[i]) {
            heldOutSquares += *error * *error;
            ++heldOutCount;
        }
    }
    calibration.rmsCents = std::sqrt(squares / double(notes.size()));
    calibration.heldOutRmsCents = heldOutCount ? std::sqrt(heldOutSquares / heldOutCount) : 0;
    return calibration;
}

Playing CalibratedPlaying(Playing playing, const Calibration& calibration) {
    playing.utaguchiK = calibration.Value(Guess::UtaguchiK);
    playing.kanPullCents = calibration.Value(Guess::KanPull);
    playing.calibrationNotes = int(calibration.residualCents.size());
    playing.calibrationRmsCents = calibration.rmsCents;
    playing.calibrationHeldOutRmsCents = calibration.heldOutRmsCents;
    return playing;
}

} // namespace tolvane
