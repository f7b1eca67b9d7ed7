#include "curve/CurveGeometry.h"

#include "curve/ChartChoices.h"

#include <cmath>
#include <limits>

// Intermediate results are computed in long double (a 64-bit significand on x86) and stored as
// double wherever a named value is kept. Plain double arithmetic gives the same charts for
// coefficients 10 to 40, but for coefficients typed far outside that range it would move a base
// level or a pixel by one.

namespace tolvane {
namespace {

std::optional<std::int32_t> ToInt32(long double value) {
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> PixelY(double height) {
    const auto rounded = ToInt32(RoundHalfEven(height));
    if (!rounded)
        return std::nullopt;
    return ToInt32(static_cast<long double>(frame::kBottomRow) - *rounded);
}

} // namespace

double GetDiameterRatio(std::int32_t coefficient, int sun) {
    // In 64 bits, so that no 32-bit coefficient overflows.
    const std::int64_t steps = std::int64_t{coefficient} + (choices::kReferenceSun - sun);
    return static_cast<double>(static_cast<long double>(steps) / 1000 + 1);
}

double GetPitchLength(int sun) {
    double f = 350.815632485; // 442 * 2^(-4/12) Hz: F, the pitch of 27 sun, with A at 442 Hz
    for (int i = sun; i < choices::kMaxSun; ++i)
        f = f * 1.0594630943593; // one equal-tempered semitone per sun
    // The speed of sound in air, 346.75 m/s, in mm/s: over the frequency, the wavelength in mm.
    return static_cast<double>(346750.0L / f);
}

double GetStartOffset(int sun) {
    return static_cast<double>(static_cast<long double>(sun) / 10 + 2.3L);
}

std::array<long double, kStationCount> StationPixels(int sun) {
    const double stretch = static_cast<double>(static_cast<long double>(GetPitchLength(sun)) /
                                               GetPitchLength(choices::kReferenceSun));
    const double offset = GetStartOffset(sun);
    std::array<long double, kStationCount> pixels{};
    for (int i = 0; i < kStationCount; ++i) {
        const long double reference = i == kStationCount - 1
                                          ? frame::kLastStationPixels
                                          : static_cast<long double>(i) * frame::kPixelsPerStation;
        pixels[i] = reference * stretch - offset * frame::kPixelsPerStation;
    }
    return pixels;
}

std::optional<std::int32_t> GetBaseLevel(const Bore& diameters) {
    // These starting values bound the result whatever the profile holds.
    double minimum = 10000;
    double maximum = 0;
    for (double v : diameters) {
        if (v < minimum)
            minimum = v;
        if (v > maximum)
            maximum = v;
    }
    return ToInt32(std::floor((static_cast<long double>(maximum) + minimum) / 2) - 4);
}

long double IntPower(long double ratio, int exponent) {
    unsigned remaining =
        exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    long double square = ratio;
    long double result = 1;
    while (remaining > 0) {
        if (remaining & 1u)
            result *= square;
        remaining >>= 1;
        if (remaining > 0)
            square *= square;
    }
    return exponent < 0 ? 1 / result : result;
}

long double RoundHalfEven(long double value) {
    const long double lower = std::floor(value);
    const long double fraction = value - lower;
    if (fraction > 0.5L)
        return lower + 1;
    if (fraction < 0.5L)
        return lower;
    return std::fmod(lower, 2.0L) == 0 ? lower : lower + 1;
}

long double DiameterScale(double ratio, int sun) {
    return IntPower(ratio, sun - choices::kReferenceSun);
}

Bore ScaleBore(const Bore& bore, double ratio, int sun) {
    const long double scale = DiameterScale(ratio, sun);
    Bore scaled{};
    for (int i = 0; i < kStationCount; ++i)
        scaled[i] = static_cast<double>(bore[i] * scale);
    return scaled;
}

Curve ComputeCurve(const Bore& bore, double ratio, int sun) {
    Curve curve;
    const Bore diameters = ScaleBore(bore, ratio, sun);
    curve.base = GetBaseLevel(diameters);
    if (!curve.base)
        return curve;

    const auto along = StationPixels(sun);
    ChartPoints points{};
    for (int i = 0; i < kStationCount; ++i) {
        const double height = static_cast<double>(
            (static_cast<long double>(diameters[i]) - *curve.base) * frame::kPixelsPerMillimetre);
        const auto x = ToInt32(RoundHalfEven(along[i]));
        const auto y = PixelY(height);
        if (!x || !y) {
            curve.unfitStation = i;
            return curve;
        }
        points[i] = {*x, *y};
    }
    curve.points = points;
    return curve;
}

} // namespace tolvane
