#include "acoustics/ReamPlan.h"

#include "acoustics/Minimiser.h"
#include "acoustics/NoteTargets.h"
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
constexpr double kProbeMm = 0.05; // the change each band's sensitivity is found with
constexpr double kHundredth = 0.01;

// One note of the flute the plan is for: which fingering, which register, its target, weight.
struct PlannedNote {
    std::size_t fingering = 0;
    bool kan = false;
    double targetHz = 0;
    double weight = 1;
};

std::vector<PlannedNote> NotesToPlan(const FluteNotes& notes,
                                     const std::vector<Fingering>& fingerings,
                                     const Playing& playing, int sun, double kanWeight) {
    std::vector<PlannedNote> planned;
    for (std::size_t f = 0; f < fingerings.size(); ++f) {
        const int note = NoteOf(sun, fingerings[f].semitones);
        if (notes.notes[f].otsu)
            planned.push_back({f, false, NoteHz(note, playing.a4), 1});
        if (notes.notes[f].kan && kanWeight > 0)
            planned.push_back({f, true, NoteHz(note + 12, playing.a4), kanWeight});
    }
    return planned;
}

std::optional<double> Played(const FluteNotes& notes, const PlannedNote& note) {
    return note.kan ? notes.notes[note.fingering].kan : notes.notes[note.fingering].otsu;
}

std::vector<ReamBand> BandsOf(double length, double width, const std::vector<double>& change) {
    std::vector<ReamBand> bands;
    for (std::size_t b = 0; b < change.size(); ++b)
        bands.push_back({b * width, std::min((b + 1) * width, length), change[b]});
    return bands;
}

double Rounded(double mm) {
    return std::round(mm / kHundredth) * kHundredth;
}

} // namespace

std::vector<BoreStation> ReamedBore(const std::vector<BoreStation>& bore,
                                    const std::vector<ReamBand>& bands) {
    const Flute given{bore, {}};
    const auto changeAt = [&](double mm, bool fromBelow) {
        for (const ReamBand& band : bands)
            if (fromBelow ? (mm > band.fromMm && mm <= band.toMm)
                          : (mm >= band.fromMm && mm < band.toMm))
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
        if (mm < 0 || mm > given.LengthMm())
            continue;
        const double diameter = given.DiameterAt(mm);
        const double below = changeAt(mm, true);
        const double above = changeAt(mm, false);
        if (mm > 0 && below != above)
            reamed.push_back({mm, diameter + below});
        reamed.push_back({mm, diameter + (mm > 0 && mm == given.LengthMm() ? below : above)});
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

double ReamError(const FluteNotes& notes, const std::vector<Fingering>& fingerings,
                 const Playing& playing, int sun, double kanWeight) {
    double error = 0;
    for (const PlannedNote& note : NotesToPlan(notes, fingerings, playing, sun, kanWeight)) {
        const double cents = Cents(*Played(notes, note), note.targetHz);
        error += note.weight * cents * cents;
    }
    return error;
}

ReamPlan PlanReaming(const Flute& measured, const std::vector<Fingering>& fingerings,
                     const Playing& playing, int sun, const ReamGoal& goal) {
    ReamPlan plan;
    plan.before = NotesOf(measured, fingerings, playing);
    const std::vector<PlannedNote> notes =
        NotesToPlan(plan.before, fingerings, playing, sun, goal.kanWeight);
    const double length = measured.LengthMm();
    const std::size_t count = std::size_t(std::ceil(length / goal.bandMm - 1e-9));
    // The volume a band's change of one mm of diameter removes, about π/2 · d · its length.
    std::vector<double> volume(count);
    for (std::size_t b = 0; b < count; ++b) {
        const double from = b * goal.bandMm;
        const double to = std::min(from + goal.bandMm, length);
        volume[b] = std::numbers::pi / 2 * measured.DiameterAt((from + to) / 2) * (to - from);
    }

    std::vector<double> change(count, 0.0);
    std::vector<double> predicted; // cents of each note, as the last round predicted them
    FluteNotes played = plan.before;
    // The last changes whose bore plays every planned note, and what it plays: a round whose
    // bore loses a note (a kan that no longer sounds) ends the plan there.
    std::vector<double> kept = change;
    FluteNotes keptNotes = played;
    for (int round = 0;; ++round) {
        const Flute flute = ReamedFlute(measured, BandsOf(length, goal.bandMm, change));
        if (round > 0) {
            played = NotesOf(flute, fingerings, playing);
            const bool lost = std::any_of(notes.begin(), notes.end(), [&](const PlannedNote& note) {
                return !Played(played, note);
            });
            if (lost) {
                change = kept;
                played = keptNotes;
                break;
            }
            plan.disagreement = 0;
            for (std::size_t t = 0; t < notes.size(); ++t)
                plan.disagreement = std::max(
                    plan.disagreement,
                    std::abs(Cents(*Played(played, notes[t]), notes[t].targetHz) - predicted[t]));
            plan.rounds = round;
            kept = change;
            keptNotes = played;
            if (plan.disagreement <= kAgreementCents || round == kMostRounds)
                break;
        }
        // Each note's cents now, and how each band's change moves it (a Newton step of the full
        // model, exact to first order).
        const AirColumn column(flute, playing.air);
        std::vector<double> cents(notes.size());
        std::vector<NoteSensitivity> sensitivities;
        for (std::size_t t = 0; t < notes.size(); ++t) {
            const std::optional<double> hz = Played(played, notes[t]);
            cents[t] = Cents(*hz, notes[t].targetHz);
            sensitivities.emplace_back(column, played.opened[notes[t].fingering], playing.utaguchiK,
                                       *hz);
        }
        std::vector<std::vector<double>> slope(notes.size(), std::vector<double>(count));
        for (std::size_t b = 0; b < count; ++b) {
            StopIfRequested();
            std::vector<double> probe = change;
            probe[b] += kProbeMm;
            const AirColumn probed(ReamedFlute(measured, BandsOf(length, goal.bandMm, probe)),
                                   playing.air);
            for (std::size_t t = 0; t < notes.size(); ++t)
                slope[t][b] = sensitivities[t].CentsWith(probed) / kProbeMm;
        }
        // The changes that minimise the predicted error and the volume's cost: widenings w and,
        // with ji paste, fillings f, each from 0 to the most of a pass; change = w − f.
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
        const auto changeOf = [&](const std::vector<double>& x, std::size_t b) {
            return x[b] - (goal.fill ? x[count + b] : 0.0);
        };
        problem.objective = [&](const std::vector<double>& x, std::vector<double>* gradient) {
            double value = 0;
            if (gradient)
                gradient->assign(x.size(), 0.0);
            for (std::size_t t = 0; t < notes.size(); ++t) {
                double off = cents[t];
                for (std::size_t b = 0; b < count; ++b)
                    off += slope[t][b] * (changeOf(x, b) - change[b]);
                value += notes[t].weight * off * off;
                if (gradient)
                    for (std::size_t b = 0; b < count; ++b) {
                        const double d = 2 * notes[t].weight * off * slope[t][b];
                        (*gradient)[b] += d;
                        if (goal.fill)
                            (*gradient)[count + b] -= d;
                    }
            }
            for (std::size_t i = 0; i < x.size(); ++i) {
                value += goal.volumeCost * volume[i % count] * x[i];
                if (gradient)
                    (*gradient)[i] += goal.volumeCost * volume[i % count];
            }
            return value;
        };
        problem.unknownTolerance = 1e-6;
        problem.valueTolerance = 1e-8;
        problem.mostEvaluations = 2000;
        const Minimum minimum = Minimise(problem);
        std::vector<double> next(count);
        for (std::size_t b = 0; b < count; ++b)
            next[b] = std::clamp(Rounded(changeOf(minimum.x, b)), goal.fill ? -goal.mostMm : 0.0,
                                 goal.mostMm);
        predicted.assign(notes.size(), 0.0);
        for (std::size_t t = 0; t < notes.size(); ++t) {
            predicted[t] = cents[t];
            for (std::size_t b = 0; b < count; ++b)
                predicted[t] += slope[t][b] * (next[b] - change[b]);
        }
        change = next;
    }
    for (const ReamBand& band : BandsOf(length, goal.bandMm, change))
        if (band.changeMm != 0)
            plan.bands.push_back(band);
    plan.after = played;
    return plan;
}

} // namespace tolvane
