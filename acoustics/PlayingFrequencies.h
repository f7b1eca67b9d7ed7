#pragma once

#include "acoustics/AirColumn.h"

#include <optional>
#include <vector>

namespace tolvane {

// The utaguchi (the blown top end) adds to the bore an inertance jωρ Δu / S, Δu = k × the top
// radius, in series with the top end's radiation. k was calibrated once so that the 18-sun flute
// of the built-in profile at coefficient 25, at its pitch length with the default holes, plays
// ro at D4 (A4 = 440 Hz) at 25 °C and 60 %; it holds for every other flute.
inline constexpr double kUtaguchiK = 2.6120;

// What the jet at the utaguchi sees: the bore's input impedance, the top end's radiation and
// the utaguchi's inertance.
Complex PlayingImpedance(const AirColumn& column, double hz, const OpenHoles& open,
                         double utaguchiK);

inline constexpr double kLowestHz = 20;
inline constexpr double kHighestHz = 4000;

// The first `count` frequencies between 20 and 4,000 Hz where the playing impedance's imaginary
// part rises through zero (its minima): the first is the otsu note, the second the kan note.
// Fewer when there are fewer.
std::vector<double> PlayingFrequencies(const AirColumn& column, const OpenHoles& open,
                                       double utaguchiK, int count = 2);

// The notes of one fingering: otsu at the first minimum of the playing impedance, kan at the
// next one at least a fifth (× 1.5) above it; a minimum between is a side resonance of the bore
// below a cross-fingering's open holes, to which a player does not overblow. Either is empty
// when there is none below 4,000 Hz.
struct PlayedNotes {
    std::optional<double> otsu;
    std::optional<double> kan;
};
PlayedNotes PlayedRegisters(const AirColumn& column, const OpenHoles& open, double utaguchiK);
// The same for several fingerings at once, scanned together.
std::vector<PlayedNotes> PlayedRegisters(const AirColumn& column,
                                         const std::vector<OpenHoles>& fingerings,
                                         double utaguchiK);

// The k at which the first playing frequency of `column` with `open` is `hz`, or none when no k
// from 0 to 10 gives it.
std::optional<double> UtaguchiFor(const AirColumn& column, const OpenHoles& open, double hz);

// 1200 log2(hz / reference).
double Cents(double hz, double reference);

} // namespace tolvane
