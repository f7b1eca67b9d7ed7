#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/ModelLimits.h"

#include <optional>
#include <vector>

namespace tolvane {

// The utaguchi (the blown top end) adds to the bore an inertance jωρ Δu / Su, Δu = k × its
// radius, in series with the radiation of its opening. k was calibrated once so that the 18-sun
// flute of the built-in profile at coefficient 25, at its pitch length with the default holes,
// plays ro at D4 (A4 = 440 Hz) at 25 °C and 60 %; it holds for every other flute.
inline constexpr double kUtaguchiK = 2.7757;

// What the jet at the utaguchi sees: the bore's input impedance, the radiation of the utaguchi's
// opening and its inertance.
Complex PlayingImpedance(const AirColumn& column, double hz, const OpenHoles& open,
                         double utaguchiK);

// ∂ Im Z/∂f of the playing impedance at `hz`, by central differences kFiniteDifferenceStep of
// the frequency either side.
double ReactanceSlope(const AirColumn& column, double hz, const OpenHoles& open, double utaguchiK);

// A note followed as the model changes a little: the frequency near `hz` (within 5 %) where the
// playing impedance's imaginary part rises through zero, bracketed from a Newton step and refined
// to 10⁻¹¹ of itself; none when it lies farther or Im Z falls there.
std::optional<double> NoteNear(const AirColumn& column, const OpenHoles& open, double utaguchiK,
                               double hz);

// A minimum of the playing impedance: where its imaginary part rises through zero, and |Z| there
// in units of ρc/S of the top end.
struct ImpedanceMinimum {
    double hz = 0;
    double magnitude = 0;
};

// NoteNear with |Z| there, from the last impedance the refinement took (within 10⁻¹¹ of the
// frequency of the root, where Im Z is as good as 0).
std::optional<ImpedanceMinimum> MinimumNear(const AirColumn& column, const OpenHoles& open,
                                            double utaguchiK, double hz);

// The notes of one fingering: otsu at the first minimum that is a resonance (|Z| below
// kResonanceDepth), kan at the deepest minimum from kKanLowest to kKanHighest times otsu. Either
// is empty when there is none below kHighestHz. `kanRival` is the deepest other resonance in
// kan's band when it is at least kKanRivalShare as deep as kan.
struct PlayedNotes {
    std::optional<double> otsu;
    std::optional<double> kan;
    std::optional<double> kanRival;
};
PlayedNotes RegistersOf(const std::vector<ImpedanceMinimum>& minima);

// The minima of each fingering's playing impedance from `fromHz` up to kHighestHz (or, once its
// otsu is found, to kKanHighest times otsu), scanned together with each bore segment's matrix
// made once per frequency. The scan steps by `scanStep` and looks closer wherever the imaginary
// part turns short of zero, so that two crossings within one step are found too. Heeds Ctrl-C.
// A scan from above kLowestHz is for a flute whose lowest note is known to lie well above it.
std::vector<std::vector<ImpedanceMinimum>>
ImpedanceMinima(const AirColumn& column, const std::vector<OpenHoles>& fingerings, double utaguchiK,
                double scanStep = kScanStep, double fromHz = kLowestHz);

// The registers of each fingering, from its minima.
std::vector<PlayedNotes> PlayedRegisters(const AirColumn& column,
                                         const std::vector<OpenHoles>& fingerings, double utaguchiK,
                                         double fromHz = kLowestHz, double scanStep = kScanStep);
PlayedNotes PlayedRegisters(const AirColumn& column, const OpenHoles& open, double utaguchiK);

// The first `count` minima of the playing impedance, whatever their depth: for comparing the
// model with closed forms.
std::vector<double> PlayingFrequencies(const AirColumn& column, const OpenHoles& open,
                                       double utaguchiK, int count = 2);

// The k at which `column` with `open` plays its otsu at `hz`, or none when no k from 0 to 10
// gives it.
std::optional<double> UtaguchiFor(const AirColumn& column, const OpenHoles& open, double hz);

// 1200 log2(hz / reference).
double Cents(double hz, double reference);

} // namespace tolvane
