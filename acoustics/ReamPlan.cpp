#include "acoustics/ReamPlan.h"

#include "acoustics/Minimiser.h"
#include "acoustics/PlayingFrequencies.h"
#include "acoustics/Sensitivity.h"
#include "base/HeldSignals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane {
namespace {

constexpr double kAgreementCents = 0.5;
constexpr int kMostRounds = 8;
constexpr double kProbeMm = 0.05;   // the change each band's sensitivity is found with
constexpr double kLeastCents = 0.5; // bands that together move no note by this much: left out
constexpr double kHundredth = 0.01;
constexpr double kBandSampleMm = 1; // a band's mean diameter is taken this often

// One note of the flute the plan is for: which fingering, which register, its goal, its weight.
struct PlannedNote {
    std::size_t fingering = 0;
    bool kan = false;
    double goalHz = 0;
    double weight = 1;
};

std::vector<PlannedNote> NotesToPlan(const FluteNotes& notes, const NoteGoals& goals,
                                     double kanWeight) {
    std::vector<PlannedNote> planned;
    for (std::size_t f = 0; f < notes.notes.size(); ++f) {
        if (notes.notes[f].otsu && goals.Hz(f, false))
            planned.push_back({f, false, *goals.Hz(f, false), 1});
        if (notes.notes[f].kan && goals.Hz(f, true) && kanWeight > 0)
            planned.push_back({f, true, *goals.Hz(f, true), kanWeight});
    }
    return planned;
}

std::optional<double> Played(const FluteNotes& notes, const PlannedNote& note) {
    return note.kan ? notes.notes[note.fingering].kan : notes.notes[note.fingering].otsu;
}

double Rounded(double mm) {
    return std::round(mm / kHundredth) * kHundredth;
}

// The bands along the bore: where each lies, the volume a change of one mm of its diameter
// removes (about π/2 · d · its length), and how much wider than the target the bore is there.
struct Bands {
    double width = 0;
    double length = 0;
    std::vector<double> volume;
    std::vector<double> widerMm;

    Bands(const Flute& measured, const Flute& target, double bandMm)
        : width(bandMm)
        , length(measured.LengthMm()) {
        const std::size_t count = std::size_t(std::ceil(length / width - 1e-9));
        for (std::size_t b = 0; b < count; ++b) {
            const double from = b * width;
            const double to = std::min(from + width, length);
            volume.push_back(std::numbers::pi / 2 * measured.DiameterAt((from + to) / 2) *
                             (to - from));
            double wider = 0;
            int samples = 0;
            for (double mm = from; mm <= to; mm += kBandSampleMm, ++samples)
                wider += measured.DiameterAt(mm) - target.DiameterAt(mm);
            widerMm.push_back(wider / samples);
        }
    }
    std::size_t Count() const { return volume.size(); }
    std::vector<ReamBand> Of(const std::vector<double>& change) const {
        std::vector<ReamBand> bands;
        for (std::size_t b = 0; b < change.size(); ++b)
            bands.push_back({b * width, std::min((b + 1) * width, length), change[b]});
        return bands;
    }
};

// Where the plan stands in a round: each note's cents off its goal, and how each band's change
// moves it (a Newton step of the full model, exact to first order).
struct Linearised {
    std::vector<double> cents;
    std::vector<std::vector<double>> slope; // [note][band], cents per mm
};

Linearised Linearise(const Flute& measured, const Bands& bands, const std::vector<double>& change,
                     const std::vector<PlannedNote>& notes, const FluteNotes& played,
                     const Playing& playing) {
    const AirColumn column(ReamedFlute(measured, bands.Of(change)), playing.air);
    Linearised linear;
    std::vector<NoteSensitivity> sensitivities;
    for (const PlannedNote& note : notes) {
        const double hz = *Played(played, note);
        linear.cents.push_back(Cents(hz, note.goalHz));
        sensitivities.emplace_back(column, played.opened[note.fingering], playing.utaguchiK, hz);
    }
    linear.slope.assign(notes.size(), std::vector<double>(bands.Count()));
    for (std::size_t b = 0; b < bands.Count(); ++b) {
        StopIfRequested();
        std::vector<double> probe = change;
        probe[b] += kProbeMm;
        const AirColumn probed(ReamedFlute(measured, bands.Of(probe)), playing.air);
        for (std::size_t t = 0; t < notes.size(); ++t)
            linear.slope[t][b] = sensitivities[t].CentsWith(probed) / kProbeMm;
    }
    return linear;
}

// The changes that minimise the linearised notes' error and the cost of ending away from the
// target bore: widenings w and, with ji paste, fillings f, each from 0 to the most of a pass;
// change = w − f, to the hundredth.
std::vector<double> SolveRound(const Linearised& linear, const Bands& bands,
                               const std::vector<double>& change,
                               const std::vector<PlannedNote>& notes, const ReamGoal& goal) {
    const std::size_t count = bands.Count();
    const std::size_t unknowns = goal.fill ? 2 * count : count;
    MinimiserProblem problem;
    problem.method = MinimiserMethod::Lbfgs;
    problem.lower.assign(unknowns, 0.0);
    problem.upper.assign(unknowns, goal.mostMm);
    problem.start.assign(unknowns, 0.0);
    for (std::size_t b = 0; b < count; ++b) {
        problem.start[b] = std::max(change[b], 0.0);
        if (goal.fill)
            problem.start[count + b] = std::max(-change[b], 0.0);
    }
    // Ji paste in the top band would narrow the utaguchi the flute was cut with, which the plan
    // keeps as it is: the top band is only widened.
    if (goal.fill)
        problem.upper[count] = 0;
    const auto changeOf = [&](const std::vector<double>& x, std::size_t b) {
        return x[b] - (goal.fill ? x[count + b] : 0.0);
    };
    problem.objective = [&](const std::vector<double>& x, std::vector<double>* gradient) {
        double value = 0;
        if (gradient)
            gradient->assign(x.size(), 0.0);
        const auto add = [&](std::size_t b, double d) {
            (*gradient)[b] += d;
            if (goal.fill)
                (*gradient)[count + b] -= d;
        };
        for (std::size_t t = 0; t < notes.size(); ++t) {
            double off = linear.cents[t];
            for (std::size_t b = 0; b < count; ++b)
                off += linear.slope[t][b] * (changeOf(x, b) - change[b]);
            value += notes[t].weight * off * off;
            if (gradient)
                for (std::size_t b = 0; b < count; ++b)
                    add(b, 2 * notes[t].weight * off * linear.slope[t][b]);
        }
        for (std::size_t b = 0; b < count; ++b) {
            const double away = bands.widerMm[b] + changeOf(x, b);
            value += goal.boreCost * bands.volume[b] * away * away;
            if (gradient)
                add(b, 2 * goal.boreCost * bands.volume[b] * away);
        }
        for (std::size_t i = 0; i < x.size(); ++i) {
            value += goal.volumeCost * bands.volume[i % count] * x[i];
            if (gradient)
                (*gradient)[i] += goal.volumeCost * bands.volume[i % count];
        }
        return value;
    };
    problem.unknownTolerance = 1e-6;
    problem.valueTolerance = 1e-8;
    problem.mostEvaluations = 2000;
    const Minimum minimum = Minimise(problem);
    std::vector<double> next(count);
    // The bounds keep a plan that only widens at 0 or more; rounded to the hundredth, a change
    // stays within the most of a pass.
    for (std::size_t b = 0; b < count; ++b)
        next[b] = std::clamp(Rounded(changeOf(minimum.x, b)), -goal.mostMm, goal.mostMm);
    return next;
}

} // namespace

double ChangeAt(const std::vector<ReamBand>& bands, double mm, double lengthMm) {
    for (const ReamBand& band : bands)
        if (mm >= band.fromMm && (mm < band.toMm || (mm == band.toMm && band.toMm >= lengthMm)))
            return band.changeMm;
    return 0;
}

std::vector<BoreStation> ReamedBore(const std::vector<BoreStation>& bore,
                                    const std::vector<ReamBand>& bands) {
    const Flute given{bore, {}};
    const double length = given.LengthMm();
    // The change just above a place: of the band that ends there or runs through it.
    const auto changeAbove = [&](double mm) {
        for (const ReamBand& band : bands)
            if (mm > band.fromMm && mm <= band.toMm)
                return band.changeMm;
        return 0.0;
    };
    std::vector<double> places;
    for (const BoreStation& station : bore)
        places.push_back(station.positionMm);
    for (const ReamBand& band : bands)
        places.insert(places.end(), {band.fromMm, band.toMm});
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    std::vector<BoreStation> reamed;
    for (const double mm : places) {
        if (mm < 0 || mm > length)
            continue;
        const double diameter = given.DiameterAt(mm);
        const double above = changeAbove(mm);
        const double here = ChangeAt(bands, mm, length);
        if (mm > 0 && above != here)
            reamed.push_back({mm, diameter + above});
        reamed.push_back({mm, diameter + here});
    }
    return reamed;
}

Flute ReamedFlute(const Flute& flute, const std::vector<ReamBand>& bands) {
    Flute reamed = flute;
    reamed.bore = ReamedBore(flute.bore, bands);
    if (reamed.utaguchiDiameterMm <= 0)
        reamed.utaguchiDiameterMm = flute.bore.front().diameterMm;
    return reamed;
}

ReamPlan PlanReaming(const Flute& measured, const Flute& target,
                     const std::vector<Fingering>& fingerings, const Playing& playing,
                     const NoteGoals& goals, const ReamGoal& goal) {
    ReamPlan plan;
    plan.basis = goals.basis;
    plan.before = NotesOf(measured, fingerings, playing);
    const std::vector<PlannedNote> notes = NotesToPlan(plan.before, goals, goal.kanWeight);
    const Bands bands(measured, target, goal.bandMm);

    std::vector<double> change(bands.Count(), 0.0);
    FluteNotes played = plan.before;
    Linearised linear = Linearise(measured, bands, change, notes, played, playing);
    for (int round = 1; round <= kMostRounds; ++round) {
        const std::vector<double> next = SolveRound(linear, bands, change, notes, goal);
        // What the linearised model says the notes of the next bore are, and what the full
        // model plays there.
        std::vector<double> predicted = linear.cents;
        for (std::size_t t = 0; t < notes.size(); ++t)
            for (std::size_t b = 0; b < bands.Count(); ++b)
                predicted[t] += linear.slope[t][b] * (next[b] - change[b]);
        const FluteNotes nextPlayed =
            NotesOf(ReamedFlute(measured, bands.Of(next)), fingerings, playing);
        // A bore that loses a planned note (a kan that no longer sounds) ends the plan at the
        // round before.
        if (std::any_of(notes.begin(), notes.end(),
                        [&](const PlannedNote& note) { return !Played(nextPlayed, note); }))
            break;
        plan.disagreement = 0;
        for (std::size_t t = 0; t < notes.size(); ++t)
            plan.disagreement = std::max(
                plan.disagreement,
                std::abs(Cents(*Played(nextPlayed, notes[t]), notes[t].goalHz) - predicted[t]));
        plan.rounds = round;
        change = next;
        played = nextPlayed;
        if (plan.disagreement <= kAgreementCents)
            break;
        linear = Linearise(measured, bands, change, notes, played, playing);
    }
    // Bands whose changes together move no note by kLeastCents are work for nothing a player
    // hears: left out, those that move the notes least first, as long as what all those left
    // out would have moved stays below it for every note (by the last sensitivities); the notes
    // are then played again.
    std::vector<std::size_t> order;
    std::vector<double> moves(bands.Count(), 0); // the most each band's change moves a note
    for (std::size_t b = 0; b < bands.Count(); ++b) {
        if (change[b] == 0)
            continue;
        order.push_back(b);
        for (std::size_t t = 0; t < notes.size(); ++t)
            moves[b] = std::max(moves[b], std::abs(linear.slope[t][b] * change[b]));
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return moves[a] < moves[b]; });
    std::vector<double> dropped(notes.size(), 0);
    bool leftOut = false;
    for (const std::size_t b : order) {
        bool small = true;
        for (std::size_t t = 0; t < notes.size(); ++t)
            small = small && std::abs(dropped[t] + linear.slope[t][b] * change[b]) < kLeastCents;
        if (!small)
            continue;
        for (std::size_t t = 0; t < notes.size(); ++t)
            dropped[t] += linear.slope[t][b] * change[b];
        change[b] = 0;
        leftOut = true;
    }
    if (leftOut)
        played = NotesOf(ReamedFlute(measured, bands.Of(change)), fingerings, playing);
    for (const ReamBand& band : bands.Of(change))
        if (band.changeMm != 0)
            plan.bands.push_back(band);
    plan.after = played;
    return plan;
}

} // namespace tolvane
