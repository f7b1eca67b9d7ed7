#include "acoustics/HoleDesign.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/LeastSquares.h"
#include "acoustics/Minimiser.h"
#include "acoustics/ModelLimits.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/FigureText.h"
#include "base/HeldSignals.h"
#include "base/RunProgress.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace tolvane {
namespace {

// A note the holes do not play misses by this in a design's error: far beyond any note played,
// yet not so far that its square swamps the other notes' and the minimiser's steps with it.
constexpr double kUnplayedMissCents = 200;
// How far a hole may move from where it was given, as a share of the flute's length, and how
// near the ends it may come.
constexpr double kMostMove = 0.1;
constexpr double kNearestEnd = 0.05;
// A hole stays this much narrower than the bore where it may stand, sampled this often.
constexpr double kHoleUnderBoreMm = 0.01;
constexpr double kBoreSampleMm = 1;
constexpr double kAtLimit = 1e-3; // mm
// A spacing rule counts as broken beyond this (mm), and a design as worse than the holes as
// given beyond this share of their squared cents and this many squared cents.
constexpr double kRuleSlackMm = 0.01;
constexpr double kWorseShare = 1e-6;
constexpr double kWorseSquares = 1e-6;
// The trials of a design scan for their notes from below the lowest note the holes as given
// play (kScanFromLowestNote). A coarser scan finds the same registers but leads the minimiser
// elsewhere, to worse holes.
// The polishing's derivatives: central differences of the impedance at each note, and of the
// spacing rules, over this share of each unknown's first step; a spacing rule broken costs it
// this many cents per mm.
constexpr double kDerivativeShare = 0.02;
constexpr double kRulePenalty = 1e4;

// The holes a design changes, in the flute's order of holes.
std::vector<std::size_t> OpenedHoles(const Flute& flute, const std::vector<Fingering>& fingerings) {
    std::vector<std::size_t> opened;
    for (const Fingering& fingering : fingerings) {
        const OpenHoles open = OpenFor(fingering, flute.holes);
        for (std::size_t i = 0; i < open.size(); ++i)
            if (open[i] && std::find(opened.begin(), opened.end(), i) == opened.end())
                opened.push_back(i);
    }
    std::sort(opened.begin(), opened.end());
    return opened;
}

// Neighbouring front holes along the bore, as indices into the flute's holes.
std::vector<std::pair<std::size_t, std::size_t>> Neighbours(const std::vector<ToneHole>& holes) {
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (!holes[i].IsBackHole())
            front.push_back(i);
    std::sort(front.begin(), front.end(), [&](std::size_t a, std::size_t b) {
        return holes[a].positionMm < holes[b].positionMm;
    });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t k = 1; k < front.size(); ++k)
        pairs.push_back({front[k - 1], front[k]});
    return pairs;
}

// The unknowns of a design: for each designed hole its diameter, its place, or both.
struct Unknowns {
    std::vector<std::size_t> holes; // indices into the flute's holes
    bool diameters = false;
    bool places = false;

    std::size_t Count() const { return holes.size() * ((diameters ? 1 : 0) + (places ? 1 : 0)); }
    // The flute's holes with the unknowns `x`. A hole that moves goes through the wall where it
    // now stands: the bamboo's outside is the same there, so its chimney grows by half of what
    // the bore narrows from its old place to its new one.
    std::vector<ToneHole> Applied(const Flute& flute, const std::vector<double>& x) const {
        std::vector<ToneHole> all = flute.holes;
        std::size_t k = 0;
        for (const std::size_t i : holes) {
            if (diameters)
                all[i].diameterMm = x[k++];
            if (places) {
                all[i].positionMm = x[k++];
                all[i].chimneyMm += (flute.DiameterAt(flute.holes[i].positionMm) -
                                     flute.DiameterAt(all[i].positionMm)) /
                                    2;
            }
        }
        return all;
    }
};

using HolePairs = std::vector<std::pair<std::size_t, std::size_t>>;

// How far apart two holes stand with the unknowns `x`, and the wider one's diameter.
struct HoleSpacing {
    double apartMm = 0;
    double widerMm = 0;
};
HoleSpacing SpacingOf(const Flute& flute, const Unknowns& unknowns, const std::vector<double>& x,
                      std::size_t a, std::size_t b) {
    const std::vector<ToneHole> holes = unknowns.Applied(flute, x);
    return {std::abs(holes[a].positionMm - holes[b].positionMm),
            std::max(holes[a].diameterMm, holes[b].diameterMm)};
}

// The largest diameter hole `i` may have and what sets it: the drill's largest, the room to a
// neighbour where places stay fixed, or the bore where the hole may stand (from `lowestMm` to
// `highestMm`; as the model takes holes, narrower than the bore by the hundredth a holes file
// keeps). Throws AppError when the bore leaves no room for the smallest.
std::pair<double, LimitReached::Kind>
LargestDiameter(const Flute& flute, std::size_t i, const Unknowns& unknowns, const HolePairs& pairs,
                const HoleLimits& limits, double lowestMm, double highestMm) {
    double largest = limits.largestMm;
    LimitReached::Kind why = LimitReached::Kind::Largest;
    const auto lower = [&](double mm, LimitReached::Kind kind) {
        if (mm < largest) {
            largest = mm;
            why = kind;
        }
    };
    if (!unknowns.places)
        for (const auto& [a, b] : pairs)
            if (a == i || b == i)
                lower(std::abs(flute.holes[a].positionMm - flute.holes[b].positionMm) -
                          limits.gapMm,
                      LimitReached::Kind::Spacing);
    double narrowest = flute.DiameterAt(lowestMm);
    for (double mm = lowestMm; mm < highestMm + kBoreSampleMm; mm += kBoreSampleMm)
        narrowest = std::min(narrowest, flute.DiameterAt(std::min(mm, highestMm)));
    if (narrowest - kHoleUnderBoreMm < limits.smallestMm)
        // The hole sizes asked for are at fault, not the file the flute was read from.
        throw AppError::AboutNoFile(Text(
            "hole %1 cannot be %2 mm wide: the bore is %3 mm where it may stand",
            flute.holes[i].number, FigureText(limits.smallestMm, 2), FigureText(narrowest, 2)));
    lower(narrowest - kHoleUnderBoreMm, LimitReached::Kind::Bore);
    return {largest, why};
}

// The unknowns' bounds, starts and steps: diameters from the drill's smallest (a drilled hole's
// own, when holes only grow) to LargestDiameter, places within kMostMove of where they were
// given and kNearestEnd from the ends. Returns what keeps each diameter below its largest.
std::vector<LimitReached::Kind> AddBounds(MinimiserProblem& problem, const Flute& flute,
                                          const Unknowns& unknowns, const HolePairs& pairs,
                                          const HoleDesignGoal& goal) {
    std::vector<LimitReached::Kind> largestWhy;
    const double length = flute.LengthMm();
    for (const std::size_t i : unknowns.holes) {
        const ToneHole& hole = flute.holes[i];
        double lowest = hole.positionMm;
        double highest = hole.positionMm;
        if (unknowns.places) {
            lowest = std::max(hole.positionMm - kMostMove * length, kNearestEnd * length);
            highest = std::min(hole.positionMm + kMostMove * length, (1 - kNearestEnd) * length);
        }
        if (unknowns.diameters) {
            auto [largest, why] =
                LargestDiameter(flute, i, unknowns, pairs, goal.limits, lowest, highest);
            largestWhy.push_back(why);
            const double smallest = goal.enlargeOnly
                                        ? std::max(goal.limits.smallestMm, hole.diameterMm)
                                        : goal.limits.smallestMm;
            largest = std::max(largest, smallest);
            problem.lower.push_back(smallest);
            problem.upper.push_back(largest);
            problem.start.push_back(std::clamp(hole.diameterMm, smallest, largest));
            problem.step.push_back(0.5);
        }
        if (unknowns.places) {
            problem.lower.push_back(lowest);
            problem.upper.push_back(highest);
            problem.start.push_back(std::clamp(hole.positionMm, lowest, highest));
            problem.step.push_back(3);
        }
    }
    return largestWhy;
}

// Where places move, neighbouring front holes keep their distances within the hand's: at least
// the wider hole's diameter and the gap apart, at most the reach.
void AddSpacingRules(MinimiserProblem& problem, const Flute& flute, const Unknowns& unknowns,
                     const HolePairs& pairs, const HoleLimits& limits) {
    problem.method = MinimiserMethod::Cobyla;
    // A hole that moves stays clear of every other one along the bore, the back hole and the
    // holes kept among them: a holes file of overlapping holes is refused.
    for (const std::size_t i : unknowns.holes)
        for (std::size_t j = 0; j < flute.holes.size(); ++j)
            if (j != i && (std::find(unknowns.holes.begin(), unknowns.holes.end(), j) ==
                               unknowns.holes.end() ||
                           j > i))
                problem.constraints.push_back(
                    [&, i, j](const std::vector<double>& x, std::vector<double>*) {
                        const std::vector<ToneHole> holes = unknowns.Applied(flute, x);
                        return (holes[i].diameterMm + holes[j].diameterMm) / 2 -
                               std::abs(holes[i].positionMm - holes[j].positionMm);
                    });
    for (const auto& [a, b] : pairs) {
        problem.constraints.push_back(
            [&, a = a, b = b](const std::vector<double>& x, std::vector<double>*) {
                const HoleSpacing spacing = SpacingOf(flute, unknowns, x, a, b);
                return spacing.widerMm + limits.gapMm - spacing.apartMm;
            });
        problem.constraints.push_back(
            [&, a = a, b = b](const std::vector<double>& x, std::vector<double>*) {
                return SpacingOf(flute, unknowns, x, a, b).apartMm - limits.reachMm;
            });
    }
}

// Each diameter's limit names the drill its hole is made with, where that is another size.
void NameTheDrills(std::vector<LimitReached>& limits, const std::vector<ToneHole>& holes) {
    using Kind = LimitReached::Kind;
    for (LimitReached& limit : limits)
        if (limit.kind == Kind::Smallest || limit.kind == Kind::Largest ||
            limit.kind == Kind::Spacing || limit.kind == Kind::Bore)
            for (const ToneHole& hole : holes)
                if (hole.number == limit.hole && std::abs(hole.diameterMm - limit.value) >= 0.005)
                    limit.drilledMm = hole.diameterMm;
}

// The bounds and spacing rules the design `x` ended against.
std::vector<LimitReached> LimitsReached(const Flute& flute, const Unknowns& unknowns,
                                        const MinimiserProblem& problem,
                                        const std::vector<double>& x,
                                        const std::vector<LimitReached::Kind>& largestWhy,
                                        const HolePairs& pairs, const HoleLimits& limits) {
    std::vector<LimitReached> reached;
    std::size_t k = 0;
    std::size_t d = 0; // the diameters' unknowns
    for (const std::size_t i : unknowns.holes) {
        const int number = flute.holes[i].number;
        // A diameter with no room between its bounds (--hole-mm 10:10) was set, not found.
        if (unknowns.diameters && problem.upper[k] - problem.lower[k] > kAtLimit) {
            if (x[k] <= problem.lower[k] + kAtLimit)
                reached.push_back({number, LimitReached::Kind::Smallest, x[k]});
            else if (x[k] >= problem.upper[k] - kAtLimit)
                reached.push_back({number, largestWhy[d], x[k]});
        }
        if (unknowns.diameters) {
            ++k;
            ++d;
        }
        if (unknowns.places) {
            if (x[k] <= problem.lower[k] + kAtLimit || x[k] >= problem.upper[k] - kAtLimit)
                reached.push_back({number, LimitReached::Kind::Place, x[k]});
            ++k;
        }
    }
    // From the bottom end up, as the holes are numbered.
    if (!unknowns.places)
        for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
            if (const HoleSpacing spacing =
                    SpacingOf(flute, unknowns, x, pair->first, pair->second);
                spacing.apartMm > limits.reachMm + kRuleSlackMm) {
                const int a = flute.holes[pair->first].number;
                const int b = flute.holes[pair->second].number;
                reached.push_back({std::min(a, b), LimitReached::Kind::BeyondReach, spacing.apartMm,
                                   std::max(a, b), limits.reachMm});
            }
    if (unknowns.places)
        for (const auto& [a, b] : pairs) {
            const HoleSpacing spacing = SpacingOf(flute, unknowns, x, a, b);
            if (spacing.apartMm <= spacing.widerMm + limits.gapMm + 0.01)
                reached.push_back(
                    {flute.holes[b].number, LimitReached::Kind::Gap, spacing.apartMm});
            else if (spacing.apartMm >= limits.reachMm - 0.01)
                reached.push_back(
                    {flute.holes[b].number, LimitReached::Kind::Reach, spacing.apartMm});
        }
    return reached;
}

// Why `design` is no success, or none: a spacing rule its holes break (the minimiser ends on the
// nearest it found when the rules cannot all be kept), or notes further from their goals than
// the holes as given play, where those keep the rules themselves.
// Whether `holes` keep the spacing rules where places move.
bool KeepsTheRules(const std::vector<ToneHole>& holes, const HolePairs& pairs,
                   const HoleDesignGoal& goal) {
    if (goal.mode == HoleDesignMode::Diameters)
        return true;
    for (const auto& [a, b] : pairs) {
        const double apart = std::abs(holes[a].positionMm - holes[b].positionMm);
        if (apart > goal.limits.reachMm + kRuleSlackMm ||
            apart < std::max(holes[a].diameterMm, holes[b].diameterMm) + goal.limits.gapMm -
                        kRuleSlackMm)
            return false;
    }
    return true;
}

std::optional<Text> Failure(const HoleDesign& design, const std::vector<ToneHole>& given,
                            const HolePairs& pairs, const NoteGoals& goals,
                            const HoleDesignGoal& goal) {
    if (goal.mode != HoleDesignMode::Diameters)
        for (const auto& [a, b] : pairs) {
            const ToneHole& upper = design.holes[a];
            const ToneHole& lower = design.holes[b];
            const double apart = std::abs(upper.positionMm - lower.positionMm);
            const double least = std::max(upper.diameterMm, lower.diameterMm) + goal.limits.gapMm;
            if (apart > goal.limits.reachMm + kRuleSlackMm)
                return Text("holes %1 and %2 cannot come within a hand's reach: they end %3 mm "
                            "apart, at most %4 mm",
                            std::min(upper.number, lower.number),
                            std::max(upper.number, lower.number), FigureText(apart, 2),
                            FigureText(goal.limits.reachMm, 2));
            if (apart < least - kRuleSlackMm)
                return Text("holes %1 and %2 cannot stand far enough apart for two fingers: "
                            "they end %3 mm apart, at least %4 mm",
                            std::min(upper.number, lower.number),
                            std::max(upper.number, lower.number), FigureText(apart, 2),
                            FigureText(least, 2));
        }
    // Holes given beyond a hand's reach (the traditional places of a long flute) are no design
    // to compare with: keeping the rules may cost cents.
    if (!KeepsTheRules(given, pairs, goal))
        return std::nullopt;
    const DesignMiss asGiven = DesignError(design.before, goals, goal.kanWeight);
    const DesignMiss designed = DesignError(design.after, goals, goal.kanWeight);
    if (designed.squares > asGiven.squares * (1 + kWorseShare) + kWorseSquares)
        return Text("the design plays further from its notes than the holes as given (rms %1 c "
                    "against %2 c): keep the holes as they are",
                    FigureText(designed.RmsCents(), 1), FigureText(asGiven.RmsCents(), 1));
    return std::nullopt;
}

// Calls `each(fingering, kan, hz)` for every note a design aims at: both registers of each
// fingering that opens a hole, where a goal is set, with what the flute plays there (none where
// it does not play it).
template <typename Each>
void ForEachAimedFrequency(const FluteNotes& notes, const NoteGoals& goals, const Each& each) {
    for (std::size_t f = 0; f < notes.notes.size(); ++f) {
        if (std::none_of(notes.opened[f].begin(), notes.opened[f].end(), [](bool o) { return o; }))
            continue;
        for (const bool kan : {false, true})
            if (goals.Hz(f, kan))
                each(f, kan, kan ? notes.notes[f].kan : notes.notes[f].otsu);
    }
}

// Calls `each(kan, cents)` for every note a design aims at: both registers of each fingering that
// opens a hole, where a goal is set, with its cents off the goal (kUnplayedMissCents for a note the
// flute does not play).
template <typename Each>
void ForEachAimedNote(const FluteNotes& notes, const NoteGoals& goals, const Each& each) {
    ForEachAimedFrequency(notes, goals,
                          [&](std::size_t f, bool kan, const std::optional<double>& hz) {
                              each(kan, hz ? CentsOff(goals, f, kan, *hz) : kUnplayedMissCents);
                          });
}

// The notes' misses as residuals, whose squares DesignError sums: each note's cents off, kan's
// times √(kan weight).
std::vector<double> MissResiduals(const FluteNotes& notes, const NoteGoals& goals,
                                  double kanWeight) {
    std::vector<double> residuals;
    ForEachAimedNote(notes, goals, [&](bool kan, double cents) {
        residuals.push_back(kan ? std::sqrt(kanWeight) * cents : cents);
    });
    return residuals;
}

// The points either side of `x` along unknown `k` that the polishing's central differences take,
// kept within the bounds; none where the bounds leave no room.
std::optional<std::pair<std::vector<double>, std::vector<double>>>
DifferenceStep(const MinimiserProblem& problem, const std::vector<double>& x, std::size_t k) {
    const double h = kDerivativeShare * problem.step[k];
    std::vector<double> up = x;
    std::vector<double> down = x;
    up[k] = std::min(x[k] + h, problem.upper[k]);
    down[k] = std::max(x[k] - h, problem.lower[k]);
    if (up[k] <= down[k])
        return std::nullopt;
    return std::pair{std::move(up), std::move(down)};
}

// The derivatives of MissResiduals at `x`, whose notes are `notes`, by each unknown, from each
// note's condition Im Z = 0: Δf = −ΔIm Z / (∂Im Z/∂f) at the note's own frequency (the step the
// sensitivity and the calibration take), ΔIm Z by central differences of the unknown at that
// frequency. Exact to first order, with two impedances a note for each unknown and no note found
// again; a note the flute does not play moves no residual.
Matrix MissJacobian(const Flute& flute, const Unknowns& unknowns, const MinimiserProblem& problem,
                    const std::vector<double>& x, const FluteNotes& notes, const NoteGoals& goals,
                    const Playing& playing, double kanWeight) {
    struct Aimed {
        std::size_t fingering;
        double hz;     // 0 for a note not played
        double perImZ; // ∂residual/∂Im Z: −weight (1200/ln 2) / (f ∂Im Z/∂f)
    };
    Flute at = flute;
    at.holes = unknowns.Applied(flute, x);
    const AirColumn column(at, playing.air);
    std::vector<Aimed> aimed;
    ForEachAimedFrequency(
        notes, goals, [&](std::size_t f, bool kan, const std::optional<double>& hz) {
            Aimed note{f, 0, 0};
            if (hz) {
                const double slope =
                    ReactanceSlope(column, *hz, notes.opened[f], playing.utaguchiK);
                const double weight = kan ? std::sqrt(kanWeight) : 1.0;
                if (slope > 0)
                    note = {f, *hz, -weight * 1200 / std::numbers::ln2 / (*hz * slope)};
            }
            aimed.push_back(note);
        });
    Matrix jacobian(aimed.size(), std::vector<double>(x.size(), 0));
    for (std::size_t k = 0; k < x.size(); ++k) {
        const auto step = DifferenceStep(problem, x, k);
        if (!step)
            continue;
        const auto& [up, down] = *step;
        Flute above = flute;
        above.holes = unknowns.Applied(flute, up);
        Flute below = flute;
        below.holes = unknowns.Applied(flute, down);
        const AirColumn upColumn(above, playing.air);
        const AirColumn downColumn(below, playing.air);
        for (std::size_t i = 0; i < aimed.size(); ++i) {
            if (aimed[i].hz <= 0)
                continue;
            const OpenHoles& open = notes.opened[aimed[i].fingering];
            const double change =
                PlayingImpedance(upColumn, aimed[i].hz, open, playing.utaguchiK).imag() -
                PlayingImpedance(downColumn, aimed[i].hz, open, playing.utaguchiK).imag();
            jacobian[i][k] = aimed[i].perImZ * change / (up[k] - down[k]);
        }
    }
    return jacobian;
}

// COBYLA ends where its linear models stop helping, which in the long, flat valleys of places and
// diameters together is short of the bottom (and where it ends depends on where it began). From
// there Levenberg–Marquardt on the notes' misses goes down to the minimum itself, kept when it
// keeps the spacing rules, is `allowed` and misses less. `missJacobian` gives the misses'
// derivatives at the x the misses were last asked for; the spacing rules' are central
// differences. The evaluations it took are added.
//
// It goes down twice. First a rule that COBYLA left a hole standing on holds it there: the rule's
// residual has the slope of a difference across its edge, so the fit keeps to the valley COBYLA
// found. Then from that minimum again with a kept rule adding neither residual nor slope, so
// that a hole the misses pull back from the rule's edge may leave it. (Letting go at once, from
// COBYLA's answer, carried the holes of 5 of 18 lengths 1 to 14 mm into other valleys that
// drilled missed more; holding alone left 19 sun's hole 3 on a hand's reach, 0.5 mm and 0.6 c
// from where COBYLA run to its own tolerances ends.)
void Polish(Minimum& minimum, const MinimiserProblem& problem,
            const std::function<std::vector<double>(const std::vector<double>&)>& misses,
            const std::function<Matrix(const std::vector<double>&)>& missJacobian,
            const std::function<bool(const std::vector<double>&)>& allowed) {
    // Levenberg–Marquardt knows bounds, not the spacing rules: each rule broken adds a residual,
    // kRulePenalty cents for every mm it is broken by, which holds the answer on a rule that
    // binds within a small fraction of a hundredth of a mm.
    const auto withRules = [&](const std::vector<double>& x) {
        std::vector<double> residuals = misses(x);
        for (const MinimisedFunction& rule : problem.constraints)
            residuals.push_back(kRulePenalty * std::max(0.0, rule(x, nullptr)));
        return residuals;
    };
    for (const bool edgesHold : {true, false}) {
        std::vector<Unknown> unknowns;
        for (std::size_t k = 0; k < minimum.x.size(); ++k)
            unknowns.push_back({minimum.x[k], problem.lower[k], problem.upper[k], problem.step[k]});
        int evaluations = 0;
        const LeastSquaresFit fit =
            FitLeastSquares(unknowns, [&](const std::vector<double>& x, Matrix* jacobian) {
                const std::vector<double> at = withRules(x);
                ++evaluations;
                if (jacobian) {
                    *jacobian = missJacobian(x);
                    jacobian->resize(at.size(), std::vector<double>(x.size(), 0));
                    const std::size_t firstRule = at.size() - problem.constraints.size();
                    for (std::size_t k = 0; k < x.size(); ++k) {
                        const auto step = DifferenceStep(problem, x, k);
                        if (!step)
                            continue;
                        const auto& [up, down] = *step;
                        for (std::size_t r = 0; r < problem.constraints.size(); ++r) {
                            if (!edgesHold && at[firstRule + r] <= 0)
                                continue;
                            const MinimisedFunction& rule = problem.constraints[r];
                            (*jacobian)[firstRule + r][k] = kRulePenalty *
                                                            (std::max(0.0, rule(up, nullptr)) -
                                                             std::max(0.0, rule(down, nullptr))) /
                                                            (up[k] - down[k]);
                        }
                    }
                }
                return at;
            });
        minimum.evaluations += evaluations;
        double squares = 0;
        for (const double r : misses(fit.x))
            squares += r * r;
        const bool keepsRules = std::all_of(
            problem.constraints.begin(), problem.constraints.end(),
            [&](const MinimisedFunction& rule) { return rule(fit.x, nullptr) <= kRuleSlackMm; });
        if (keepsRules && allowed(fit.x) && squares < minimum.value) {
            minimum.x = fit.x;
            minimum.value = squares;
            minimum.ranOut = !fit.converged;
        }
    }
}

// Whether the designed holes as given lie within their bounds at sizes of the maker's drills (or,
// drilled already, as they are).
bool AreDrillable(const Flute& flute, const Unknowns& unknowns, const MinimiserProblem& problem,
                  const HoleDesignGoal& goal) {
    std::size_t k = 0;
    for (const std::size_t i : unknowns.holes) {
        const ToneHole& hole = flute.holes[i];
        if (unknowns.diameters) {
            const std::vector<double> sizes =
                goal.drills.Within(hole.diameterMm - 1e-6, hole.diameterMm + 1e-6);
            if (hole.diameterMm < problem.lower[k] - 1e-9 ||
                hole.diameterMm > problem.upper[k] + 1e-9 || (sizes.empty() && !goal.enlargeOnly))
                return false;
            ++k;
        }
        if (unknowns.places) {
            if (hole.positionMm < problem.lower[k] || hole.positionMm > problem.upper[k])
                return false;
            ++k;
        }
    }
    return true;
}

// The holes' diameters at sizes the maker can drill, within each hole's bounds: of the drill just
// below and the one just above each diameter found (a hole already drilled may also stay as it
// is: it needs no drill), the combination whose notes miss least (by `miss`), tried all
// together, since rounding one hole moves every note the others tune; beyond kMostRoundedTogether
// holes each is rounded to its nearest alone. The reason, naming the hole, when no size fits one.
constexpr std::size_t kMostRoundedTogether = 8;
std::optional<Text> ToDrillSizes(HoleDesign& design, const Flute& flute, const Unknowns& unknowns,
                                 const MinimiserProblem& problem, const std::vector<double>& x,
                                 const HoleDesignGoal& goal,
                                 const std::function<double(const Flute&)>& miss) {
    std::vector<std::vector<double>> choices;
    std::size_t k = 0;
    for (const std::size_t i : unknowns.holes) {
        const double low = problem.lower[k];
        const double high = problem.upper[k];
        const double found = x[k];
        k += unknowns.places ? 2 : 1;
        std::vector<double> sizes = goal.drills.Within(low, high);
        if (goal.enlargeOnly)
            sizes.push_back(flute.holes[i].diameterMm);
        std::sort(sizes.begin(), sizes.end());
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
        if (sizes.empty())
            return Text("no drill fits hole %1: it must lie from ⌀%2 to ⌀%3 mm, and the drills "
                        "are %4",
                        flute.holes[i].number, FigureText(low, 2), FigureText(high, 2),
                        goal.drills.Named());
        const auto above = std::lower_bound(sizes.begin(), sizes.end(), found - 1e-9);
        std::vector<double> near;
        if (above != sizes.begin())
            near.push_back(*(above - 1));
        if (above != sizes.end())
            near.push_back(*above);
        if (unknowns.holes.size() > kMostRoundedTogether && near.size() == 2)
            near.erase(near.begin() + (found - near[0] <= near[1] - found ? 1 : 0));
        choices.push_back(std::move(near));
    }
    std::vector<std::size_t> pick(choices.size(), 0);
    std::vector<std::size_t> best = pick;
    double bestMiss = std::numeric_limits<double>::infinity();
    for (;;) {
        Flute trial = flute;
        trial.holes = design.holes;
        for (std::size_t h = 0; h < choices.size(); ++h)
            trial.holes[unknowns.holes[h]].diameterMm = choices[h][pick[h]];
        if (const double missed = miss(trial); missed < bestMiss) {
            bestMiss = missed;
            best = pick;
        }
        std::size_t h = 0;
        while (h < pick.size() && ++pick[h] == choices[h].size())
            pick[h++] = 0;
        if (h == pick.size())
            break;
    }
    for (std::size_t h = 0; h < choices.size(); ++h)
        design.holes[unknowns.holes[h]].diameterMm = choices[h][best[h]];
    return std::nullopt;
}

} // namespace

double DesignMiss::RmsCents() const {
    return weights > 0 ? std::sqrt(squares / weights) : 0;
}

DesignMiss DesignError(const FluteNotes& notes, const NoteGoals& goals, double kanWeight) {
    DesignMiss miss;
    ForEachAimedNote(notes, goals, [&](bool kan, double cents) {
        const double weight = kan ? kanWeight : 1;
        miss.squares += weight * cents * cents;
        miss.weights += weight;
    });
    return miss;
}

HoleDesign DesignHoles(const Flute& flute, const std::vector<Fingering>& fingerings,
                       const Playing& playing, const NoteGoals& goals, const HoleDesignGoal& goal) {
    if (goal.enlargeOnly && goal.mode != HoleDesignMode::Diameters)
        throw AppError(Text("the holes are drilled already: only their diameters can grow "
                            "(--design diameters)"));
    HoleDesign design;
    design.basis = goals.basis;
    design.before = NotesOf(flute, fingerings, playing);
    const auto isLocked = [&](std::size_t i) {
        return std::find(goal.locked.begin(), goal.locked.end(), flute.holes[i].number) !=
               goal.locked.end();
    };
    std::vector<std::size_t> opened = OpenedHoles(flute, fingerings);
    const std::vector<std::size_t> allOpened = opened;
    std::erase_if(opened, isLocked);
    const Unknowns unknowns{opened, goal.mode != HoleDesignMode::Places,
                            goal.mode != HoleDesignMode::Diameters};
    for (std::size_t i = 0; i < flute.holes.size(); ++i)
        (std::find(opened.begin(), opened.end(), i) != opened.end()            ? design.designed
         : std::find(allOpened.begin(), allOpened.end(), i) != allOpened.end() ? design.locked
                                                                               : design.kept)
            .push_back(flute.holes[i].number);
    const HolePairs pairs = Neighbours(flute.holes);
    if (unknowns.holes.empty()) {
        design.holes = flute.holes;
        design.after = design.before;
        design.failure = design.locked.empty()
                             ? Text("nothing to design: no fingering in use opens a hole")
                             : Text("nothing to design: every hole a fingering opens is kept");
        return design;
    }

    double lowestHz = kHighestHz;
    for (const PlayedNotes& played : design.before.notes)
        if (played.otsu)
            lowestHz = std::min(lowestHz, *played.otsu);
    const double fromHz = std::max(kLowestHz, kScanFromLowestNote * lowestHz);

    // The trials' notes, each followed from the last trial's; scanned for in full where they
    // cannot be. A fingering that opens no hole is none the design aims at (ForEachAimedNote):
    // it is not played again.
    FluteNotes last = design.before;
    std::vector<bool> aimed;
    for (const OpenHoles& open : design.before.opened)
        aimed.push_back(std::find(open.begin(), open.end(), true) != open.end());
    const auto notesOf = [&](const Flute& trial) {
        if (std::optional<FluteNotes> tracked =
                NotesTracked(trial, fingerings, playing, last, aimed))
            last = std::move(*tracked);
        else
            last = NotesOf(trial, fingerings, playing, fromHz);
        return last;
    };

    MinimiserProblem problem;
    const std::vector<LimitReached::Kind> largestWhy =
        AddBounds(problem, flute, unknowns, pairs, goal);
    problem.objective = [&](const std::vector<double>& x, std::vector<double>*) {
        StopIfRequested();
        Flute trial = flute;
        trial.holes = unknowns.Applied(flute, x);
        const DesignMiss miss = DesignError(notesOf(trial), goals, goal.kanWeight);
        // Only a trial that keeps the spacing rules is one the design could end on.
        if (std::all_of(
                problem.constraints.begin(), problem.constraints.end(),
                [&](const MinimisedFunction& rule) { return rule(x, nullptr) <= kRuleSlackMm; }))
            OfferBestCents(miss.RmsCents());
        return miss.squares;
    };
    if (unknowns.places)
        AddSpacingRules(problem, flute, unknowns, pairs, goal.limits);
    problem.unknownTolerance = 1e-3;
    problem.valueTolerance = 1e-4;
    problem.mostEvaluations = 400;
    Minimum minimum = Minimise(problem);
    if (unknowns.places) {
        // The polish may not carry a hole past its neighbour: the spacing rules measure distance
        // alone, and every hole keeps its place in the order along the bore.
        const auto order = [&](const std::vector<double>& x) {
            const std::vector<ToneHole> holes = unknowns.Applied(flute, x);
            std::vector<bool> above;
            for (const auto& [a, b] : pairs)
                above.push_back(holes[a].positionMm < holes[b].positionMm);
            return above;
        };
        const std::vector<bool> found = order(minimum.x);
        Polish(
            minimum, problem,
            [&](const std::vector<double>& x) {
                StopIfRequested();
                Flute trial = flute;
                trial.holes = unknowns.Applied(flute, x);
                return MissResiduals(notesOf(trial), goals, goal.kanWeight);
            },
            [&](const std::vector<double>& x) {
                return MissJacobian(flute, unknowns, problem, x, last, goals, playing,
                                    goal.kanWeight);
            },
            [&](const std::vector<double>& x) { return order(x) == found; });
    }
    design.evaluations = minimum.evaluations;
    design.settled = !minimum.ranOut;
    design.holes = unknowns.Applied(flute, minimum.x);
    for (const ToneHole& hole : design.holes)
        design.designedMm.push_back(hole.diameterMm);
    if (unknowns.diameters) {
        if (std::optional<Text> none = ToDrillSizes(
                design, flute, unknowns, problem, minimum.x, goal, [&](const Flute& trial) {
                    return DesignError(notesOf(trial), goals, goal.kanWeight).squares;
                })) {
            design.after = design.before;
            design.failure = std::move(none);
            return design;
        }
    }
    Flute designed = flute;
    designed.holes = design.holes;
    design.after = NotesOf(designed, fingerings, playing);
    // Holes as given that a drill could make and that keep the rules are a design too: where the
    // design found from them misses by more once drilled, they are the better one (a design
    // made again from its own answer gives that answer back).
    if (AreDrillable(flute, unknowns, problem, goal) && KeepsTheRules(flute.holes, pairs, goal) &&
        DesignError(design.after, goals, goal.kanWeight).squares >
            DesignError(design.before, goals, goal.kanWeight).squares) {
        design.holes = flute.holes;
        design.after = design.before;
        std::size_t k = 0;
        for (const std::size_t i : unknowns.holes) {
            if (unknowns.diameters)
                minimum.x[k++] = flute.holes[i].diameterMm;
            if (unknowns.places)
                minimum.x[k++] = flute.holes[i].positionMm;
        }
    }
    design.limits =
        LimitsReached(flute, unknowns, problem, minimum.x, largestWhy, pairs, goal.limits);
    NameTheDrills(design.limits, design.holes);
    design.failure = Failure(design, flute.holes, pairs, goals, goal);
    return design;
}

} // namespace tolvane
