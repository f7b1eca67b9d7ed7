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

// Calls `found` with each minimum of the playing impedance from 20 Hz up, while it asks for more
// and below 4,000 Hz.
template <class Found>
void ScanMinima(const AirColumn& column, const OpenHoles& open, double utaguchiK,
                const Found& found) {
    const auto reactance = [&](double hz) {
        return PlayingImpedance(column, hz, open, utaguchiK).imag();
    };
    double low = kLowestHz;
    double fLow = reactance(low);
    while (low < kHighestHz) {
        const double high = std::min(low * kScanStep, kHighestHz);
        const double fHigh = reactance(high);
        if (fLow < 0 && fHigh >= 0 && !found(RootBetween(reactance, low, high, fLow, fHigh)))
            return;
        low = high;
        fLow = fHigh;
    }
}

} // namespace

Complex PlayingImpedance(const AirColumn& column, double hz, const OpenHoles& open,
                         double utaguchiK) {
    const double omega = 2 * std::numbers::pi * hz;
    const Complex utaguchi(0, omega * column.air().density * utaguchiK * column.TopRadius() /
                                  column.TopArea());
    return column.InputImpedance(hz, open) + column.TopRadiation(hz) + utaguchi;
}

std::vector<double> PlayingFrequencies(const AirColumn& column, const OpenHoles& open,
                                       double utaguchiK, int count) {
    std::vector<double> found;
    if (count > 0)
        ScanMinima(column, open, utaguchiK, [&](double hz) {
            found.push_back(hz);
            return int(found.size()) < count;
        });
    return found;
}

PlayedNotes PlayedRegisters(const AirColumn& column, const OpenHoles& open, double utaguchiK) {
    PlayedNotes notes;
    ScanMinima(column, open, utaguchiK, [&](double hz) {
        if (!notes.otsu)
            notes.otsu = hz;
        else if (hz >= 1.5 * *notes.otsu)
            notes.kan = hz;
        return !notes.kan;
    });
    return notes;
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
