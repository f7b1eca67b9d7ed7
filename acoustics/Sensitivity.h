#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/ModelLimits.h"

#include <vector>

// Where to ream: how much a note moves if the bore is widened a little in one place.
namespace tolvane {

// `bore` widened by `wideningMm` in diameter over `bandMm` centred at `centreMm` (as far as it
// lies on the bore): steps up and down at the band's ends, the bore's own shape within.
std::vector<BoreStation> WidenedBore(const std::vector<BoreStation>& bore, double centreMm,
                                     double bandMm = kBandMm, double wideningMm = kWideningMm);

// `flute` with its bore widened so: a reamer widens the bore only, and the utaguchi keeps the
// diameter it was cut at.
Flute WidenedFlute(const Flute& flute, double centreMm, double bandMm = kBandMm,
                   double wideningMm = kWideningMm);

// One playing frequency of a flute and how the bore's shape moves it.
class NoteSensitivity {
public:
    // `hz` is a playing frequency of `column` with `open` and the utaguchi's `utaguchiK`.
    NoteSensitivity(const AirColumn& column, OpenHoles open, double utaguchiK, double hz);

    // The change in cents of the note if the flute is changed into `changed` (its holes and air
    // as before): one Newton step of the full model from the note, Δf = −Δ Im Z(f) / (∂ Im Z/∂f),
    // exact to first order in the change (the shifts are a fraction of a cent, whose square is
    // far below what a player hears).
    double CentsWith(const AirColumn& changed) const;

private:
    const AirColumn& column_;
    OpenHoles open_;
    double utaguchiK_;
    double hz_;
    double reactance_; // Im Z at hz_, about 0
    double slope_;     // ∂ Im Z / ∂f at hz_
};

} // namespace tolvane
