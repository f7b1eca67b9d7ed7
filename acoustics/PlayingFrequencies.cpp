#include "acoustics/PlayingFrequencies.h"

#include "acoustics/Roots.h"
#include "base/AppError.h"
#include "base/HeldSignals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane {
namespace {

// A place in (a, c) where `f` reaches the other side of 0 from f(b), which is the highest of
// f(a), f(b), f(c) when it is below 0 and their lowest when it is above: golden sections close
// in on the turning point and stop as soon as one is found. None when the turn stays on its side.
template <class Function>
std::optional<double> PastZero(const Function& f, double a, double b, double c, double fb) {
    const double sign = fb < 0 ? 1 : -1; // maximise f below 0, minimise it above
    const auto beyond = [&](double value) {
        return sign * value >= 0;
    };
    constexpr double kGolden = 0.3819660112501051;
    double best = sign * fb;
    while (c - a > kRootTolerance * c) {
        const bool right = c - b > b - a;
        const double x = right ? b + kGolden * (c - b) : b - kGolden * (b - a);
        const double fx = f(x);
        if (beyond(fx))
            return x;
        if (sign * fx > best) {
            (right ? a : c) = b;
            b = x;
            best = sign * fx;
        } else {
            (right ? c : a) = x;
        }
    }
    return std::nullopt;
}

// The radiation of the utaguchi's opening and its inertance, the same for every fingering.
Complex TopTerms(const AirColumn& column, double hz, double utaguchiK) {
    const double omega = 2 * std::numbers::pi * hz;
    const double radius = column.UtaguchiRadius();
    const Complex inertance(0, omega * column.air().density * utaguchiK * radius /
                                   (std::numbers::pi * radius * radius));
    return column.TopRadiation(hz) + inertance;
}

struct ScanPoint {
    double hz = 0;
    double reactance = 0; // Im Z
};

// Scans the playing impedance of every fingering f from `fromHz` while the scan lies below
// until[f], and calls found(f, minimum) with each minimum in order; found may lower until[f].
template <class Found>
void ScanMinima(const AirColumn& column, const std::vector<OpenHoles>& fingerings, double utaguchiK,
                double scanStep, double fromHz, std::vector<double>& until, const Found& found) {
    const double rhoCOverS = column.air().density * column.air().speed / column.TopArea();
    std::vector<std::vector<ScanPoint>> seen(fingerings.size());
    std::vector<std::size_t> scanning(fingerings.size());
    for (std::size_t f = 0; f < scanning.size(); ++f)
        scanning[f] = f;
    for (double hz = fromHz; !scanning.empty(); hz = std::min(hz * scanStep, kHighestHz)) {
        StopIfRequested();
        std::vector<OpenHoles> asked;
        for (const std::size_t f : scanning)
            asked.push_back(fingerings[f]);
        const Complex top = TopTerms(column, hz, utaguchiK);
        const std::vector<Complex> z = column.InputImpedances(hz, asked);
        std::vector<std::size_t> going;
        for (std::size_t i = 0; i < scanning.size(); ++i) {
            const std::size_t f = scanning[i];
            const auto reactance = [&](double at) {
                return PlayingImpedance(column, at, fingerings[f], utaguchiK).imag();
            };
            const auto report = [&](double low, double high, double fLow, double fHigh) {
                const double root = RootBetween(reactance, low, high, fLow, fHigh);
                found(f, ImpedanceMinimum{root, std::abs(PlayingImpedance(
                                                    column, root, fingerings[f], utaguchiK)) /
                                                    rhoCOverS});
            };
            std::vector<ScanPoint>& points = seen[f];
            const double value = (z[i] + top).imag();
            if (!std::isfinite(value))
                throw AppError(Text("the acoustic model gives an impedance that is not a finite "
                                    "number at %1 Hz for this flute",
                                    int(hz)));
            points.push_back({hz, value});
            const std::size_t n = points.size();
            const ScanPoint& now = points[n - 1];
            if (n >= 2 && points[n - 2].reactance < 0 && now.reactance >= 0) {
                report(points[n - 2].hz, now.hz, points[n - 2].reactance, now.reactance);
            } else if (n >= 3) {
                // Three points on one side whose middle turns towards zero: two crossings may
                // lie between the outer two.
                const ScanPoint& before = points[n - 3];
                const ScanPoint& middle = points[n - 2];
                const bool below = before.reactance < 0 && middle.reactance < 0 &&
                                   now.reactance < 0 && middle.reactance > before.reactance &&
                                   middle.reactance >= now.reactance;
                const bool above = before.reactance > 0 && middle.reactance > 0 &&
                                   now.reactance > 0 && middle.reactance < before.reactance &&
                                   middle.reactance <= now.reactance;
                if (below || above)
                    if (const std::optional<double> past =
                            PastZero(reactance, before.hz, middle.hz, now.hz, middle.reactance)) {
                        if (below)
                            report(before.hz, *past, before.reactance, reactance(*past));
                        else
                            report(*past, now.hz, reactance(*past), now.reactance);
                    }
            }
            if (n >= 3)
                points.erase(points.begin());
            if (hz < until[f] && hz < kHighestHz)
                going.push_back(f);
        }
        scanning = std::move(going);
    }
}

} // namespace

Complex PlayingImpedance(const AirColumn& column, double hz, const OpenHoles& open,
                         double utaguchiK) {
    return column.InputImpedance(hz, open) + TopTerms(column, hz, utaguchiK);
}

double ReactanceSlope(const AirColumn& column, double hz, const OpenHoles& open, double utaguchiK) {
    const double h = hz * kFiniteDifferenceStep;
    return (PlayingImpedance(column, hz + h, open, utaguchiK).imag() -
            PlayingImpedance(column, hz - h, open, utaguchiK).imag()) /
           (2 * h);
}

std::optional<ImpedanceMinimum> MinimumNear(const AirColumn& column, const OpenHoles& open,
                                            double utaguchiK, double hz) {
    constexpr double kFarthest = 0.05; // of hz
    const double rhoCOverS = column.air().density * column.air().speed / column.TopArea();
    double lastMagnitude = 0;
    const auto reactance = [&](double at) {
        const Complex z = PlayingImpedance(column, at, open, utaguchiK);
        lastMagnitude = std::abs(z);
        return z.imag();
    };
    const double here = reactance(hz);
    const double hereMagnitude = lastMagnitude;
    if (here == 0)
        return ImpedanceMinimum{hz, hereMagnitude / rhoCOverS};
    // The slope only sizes the first step: one side's difference is enough for it.
    const double h = hz * kFiniteDifferenceStep;
    const double slope = (reactance(hz + h) - here) / h;
    if (!(slope > 0) || !std::isfinite(here))
        return std::nullopt;
    // Towards the root from the side `hz` lies on, from twice the Newton step outwards.
    const double direction = here < 0 ? 1 : -1;
    double step = std::clamp(2 * std::abs(here / slope), hz * 1e-9, kFarthest * hz);
    double near = hz;
    double nearValue = here;
    for (;;) {
        const double far = hz + direction * step;
        const double farValue = reactance(far);
        if ((farValue < 0) != (here < 0)) {
            const double root = direction > 0
                                    ? RootBetween(reactance, near, far, nearValue, farValue, 1e-11)
                                    : RootBetween(reactance, far, near, farValue, nearValue, 1e-11);
            return ImpedanceMinimum{root, lastMagnitude / rhoCOverS};
        }
        if (step >= kFarthest * hz)
            break;
        near = far;
        nearValue = farValue;
        step = std::min(4 * step, kFarthest * hz);
    }
    return std::nullopt;
}

std::optional<double> NoteNear(const AirColumn& column, const OpenHoles& open, double utaguchiK,
                               double hz) {
    if (const std::optional<ImpedanceMinimum> minimum = MinimumNear(column, open, utaguchiK, hz))
        return minimum->hz;
    return std::nullopt;
}

PlayedNotes RegistersOf(const std::vector<ImpedanceMinimum>& minima) {
    PlayedNotes notes;
    const auto resonance = [](const ImpedanceMinimum& m) {
        return m.magnitude < kResonanceDepth;
    };
    const auto first = std::find_if(minima.begin(), minima.end(), resonance);
    if (first == minima.end())
        return notes;
    notes.otsu = first->hz;
    const auto inKanBand = [&](const ImpedanceMinimum& m) {
        return resonance(m) && m.hz >= kKanLowest * first->hz && m.hz <= kKanHighest * first->hz;
    };
    const ImpedanceMinimum* kan = nullptr;
    for (const ImpedanceMinimum& m : minima)
        if (inKanBand(m) && (!kan || m.magnitude < kan->magnitude))
            kan = &m;
    if (!kan)
        return notes;
    notes.kan = kan->hz;
    const ImpedanceMinimum* rival = nullptr;
    for (const ImpedanceMinimum& m : minima)
        if (&m != kan && inKanBand(m) &&
            kResonanceDepth - m.magnitude >= kKanRivalShare * (kResonanceDepth - kan->magnitude) &&
            (!rival || m.magnitude < rival->magnitude))
            rival = &m;
    if (rival)
        notes.kanRival = rival->hz;
    return notes;
}

std::vector<std::vector<ImpedanceMinimum>> ImpedanceMinima(const AirColumn& column,
                                                           const std::vector<OpenHoles>& fingerings,
                                                           double utaguchiK, double scanStep,
                                                           double fromHz) {
    std::vector<std::vector<ImpedanceMinimum>> minima(fingerings.size());
    std::vector<double> until(fingerings.size(), kHighestHz);
    ScanMinima(column, fingerings, utaguchiK, scanStep, fromHz, until,
               [&](std::size_t f, const ImpedanceMinimum& minimum) {
                   // Kan lies at most kKanHighest above otsu, the first resonance.
                   if (minimum.magnitude < kResonanceDepth && until[f] == kHighestHz)
                       until[f] = std::min(kKanHighest * minimum.hz, kHighestHz);
                   minima[f].push_back(minimum);
               });
    return minima;
}

std::vector<PlayedNotes> PlayedRegisters(const AirColumn& column,
                                         const std::vector<OpenHoles>& fingerings, double utaguchiK,
                                         double fromHz, double scanStep) {
    std::vector<PlayedNotes> notes;
    for (const std::vector<ImpedanceMinimum>& minima :
         ImpedanceMinima(column, fingerings, utaguchiK, scanStep, fromHz))
        notes.push_back(RegistersOf(minima));
    return notes;
}

PlayedNotes PlayedRegisters(const AirColumn& column, const OpenHoles& open, double utaguchiK) {
    return PlayedRegisters(column, std::vector<OpenHoles>{open}, utaguchiK).front();
}

std::vector<double> PlayingFrequencies(const AirColumn& column, const OpenHoles& open,
                                       double utaguchiK, int count) {
    std::vector<double> found;
    std::vector<double> until{count > 0 ? kHighestHz : 0};
    ScanMinima(column, {open}, utaguchiK, kScanStep, kLowestHz, until,
               [&](std::size_t, const ImpedanceMinimum& minimum) {
                   found.push_back(minimum.hz);
                   if (int(found.size()) >= count)
                       until[0] = 0;
               });
    return found;
}

std::optional<double> UtaguchiFor(const AirColumn& column, const OpenHoles& open, double hz) {
    const auto miss = [&](double k) {
        const std::optional<double> otsu = PlayedRegisters(column, open, k).otsu;
        return otsu ? *otsu - hz : -hz;
    };
    const double atZero = miss(0);
    const double atTen = miss(10);
    if ((atZero < 0) == (atTen < 0))
        return std::nullopt;
    return RootBetween(miss, 0, 10, atZero, atTen);
}

double Cents(double hz, double reference) {
    return 1200 * std::log2(hz / reference);
}

} // namespace tolvane
