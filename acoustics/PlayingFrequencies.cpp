#include "acoustics/PlayingFrequencies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane {
namespace {

// Scan steps of 1 %: far closer than two minima of a flute's impedance ever come.
constexpr double kScanStep = 1.01;

// The root of `f` between `low` and `high`, where it changes sign, to a part in 10^12: bisection
// made fast by the secant (Illinois variant of regula falsi).
template <class Function>
double RootBetween(const Function& f, double low, double high, double fLow, double fHigh) {
    int side = 0;
    for (int turn = 0; turn < 200 && high - low > 1e-12 * high; ++turn) {
        const double x = (low * fHigh - high * fLow) / (fHigh - fLow);
        const double fx = f(x);
        if ((fx < 0) == (fLow < 0)) {
            low = x;
            fLow = fx;
            if (side == -1)
                fHigh /= 2;
            side = -1;
        } else {
            high = x;
            fHigh = fx;
            if (side == 1)
                fLow /= 2;
            side = 1;
        }
        if (fx == 0)
            return x;
    }
    return (low + high) / 2;
}

// What the utaguchi adds to the bore's input impedance: the top end's radiation and its
// inertance, the same for every fingering.
Complex TopTerms(const AirColumn& column, double hz, double utaguchiK) {
    const double omega = 2 * std::numbers::pi * hz;
    const Complex utaguchi(0, omega * column.air().density * utaguchiK * column.TopRadius() /
                                  column.TopArea());
    return column.TopRadiation(hz) + utaguchi;
}

// Calls `found(f, hz)` with each minimum of fingering f's playing impedance from 20 Hz up, while
// it asks for more and below 4,000 Hz. The fingerings are scanned together, each bore segment's
// matrix made once per frequency for all of them.
template <class Found>
void ScanMinima(const AirColumn& column, const std::vector<OpenHoles>& fingerings, double utaguchiK,
                const Found& found) {
    std::vector<std::size_t> scanning(fingerings.size());
    for (std::size_t f = 0; f < scanning.size(); ++f)
        scanning[f] = f;
    const auto reactances = [&](double hz) {
        std::vector<OpenHoles> asked;
        for (const std::size_t f : scanning)
            asked.push_back(fingerings[f]);
        std::vector<double> values;
        const Complex top = TopTerms(column, hz, utaguchiK);
        for (const Complex& z : column.InputImpedances(hz, asked))
            values.push_back((z + top).imag());
        return values;
    };
    double low = kLowestHz;
    std::vector<double> fLow = reactances(low);
    while (low < kHighestHz && !scanning.empty()) {
        const double high = std::min(low * kScanStep, kHighestHz);
        const std::vector<double> fHigh = reactances(high);
        std::vector<std::size_t> going;
        std::vector<double> kept;
        for (std::size_t i = 0; i < scanning.size(); ++i) {
            const std::size_t f = scanning[i];
            if (fLow[i] < 0 && fHigh[i] >= 0) {
                const auto reactance = [&](double hz) {
                    return PlayingImpedance(column, hz, fingerings[f], utaguchiK).imag();
                };
                if (!found(f, RootBetween(reactance, low, high, fLow[i], fHigh[i])))
                    continue;
            }
            going.push_back(f);
            kept.push_back(fHigh[i]);
        }
        scanning = std::move(going);
        fLow = std::move(kept);
        low = high;
    }
}

} // namespace

Complex PlayingImpedance(const AirColumn& column, double hz, const OpenHoles& open,
                         double utaguchiK) {
    return column.InputImpedance(hz, open) + TopTerms(column, hz, utaguchiK);
}

std::vector<double> PlayingFrequencies(const AirColumn& column, const OpenHoles& open,
                                       double utaguchiK, int count) {
    std::vector<double> found;
    if (count > 0)
        ScanMinima(column, {open}, utaguchiK, [&](std::size_t, double hz) {
            found.push_back(hz);
            return int(found.size()) < count;
        });
    return found;
}

std::vector<PlayedNotes> PlayedRegisters(const AirColumn& column,
                                         const std::vector<OpenHoles>& fingerings,
                                         double utaguchiK) {
    std::vector<PlayedNotes> notes(fingerings.size());
    ScanMinima(column, fingerings, utaguchiK, [&](std::size_t f, double hz) {
        if (!notes[f].otsu)
            notes[f].otsu = hz;
        else if (hz >= 1.5 * *notes[f].otsu)
            notes[f].kan = hz;
        return !notes[f].kan;
    });
    return notes;
}

PlayedNotes PlayedRegisters(const AirColumn& column, const OpenHoles& open, double utaguchiK) {
    return PlayedRegisters(column, std::vector<OpenHoles>{open}, utaguchiK).front();
}

std::optional<double> UtaguchiFor(const AirColumn& column, const OpenHoles& open, double hz) {
    const auto miss = [&](double k) {
        const std::vector<double> played = PlayingFrequencies(column, open, k, 1);
        return played.empty() ? -hz : played.front() - hz;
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
