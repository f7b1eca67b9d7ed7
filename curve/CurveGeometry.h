#pragma once

#include "curve/ChartFrame.h"
#include "profile/ProfileFormat.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tolvane {

struct ChartPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

using ChartPoints = std::array<ChartPoint, kStationCount>;

// A curve ready to draw. `base` is set when the base level fits a 32-bit integer, `points` when
// every chart point does; a curve with absurd inputs (a coefficient typed far outside 10 to 40,
// a profile of huge values) thus draws only what fits, and the same inputs always give the same
// result.
struct Curve {
    std::optional<std::int32_t> base;
    std::optional<ChartPoints> points;
    // Without points: the first station whose point does not fit.
    int unfitStation = 0;
};

// The factor by which the diameters grow per sun of length beyond 18.
double GetDiameterRatio(std::int32_t coefficient, int sun);

double GetPitchLength(int sun);
double GetStartOffset(int sun);

// Where each station of the pipe of `sun` sun lies along the chart, in pixels before rounding:
// the reference spacing stretched by the pitch length and shifted by the start offset.
std::array<long double, kStationCount> StationPixels(int sun);

// floor((max + min) / 2) - 4 over the scaled diameters; empty when it does not fit 32 bits.
std::optional<std::int32_t> GetBaseLevel(const Bore& diameters);

// ratio^exponent by repeated squaring; a negative exponent gives the reciprocal.
long double IntPower(long double ratio, int exponent);

// Nearest integer, a value exactly halfway going to the even neighbour.
long double RoundHalfEven(long double value);

// How much wider than the reference the pipe of `sun` sun is at every station: ratio^(sun - 18).
long double DiameterScale(double ratio, int sun);

// The diameters of the pipe of `sun` sun: every reference diameter times ratio^(sun - 18).
Bore ScaleBore(const Bore& bore, double ratio, int sun);

Curve ComputeCurve(const Bore& bore, double ratio, int sun);

} // namespace tolvane
