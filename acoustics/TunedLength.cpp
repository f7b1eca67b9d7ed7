#include "acoustics/TunedLength.h"

#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"

#include <cmath>

namespace tolvane {

double TunedLength(const std::function<Flute(double lengthMm)>& fluteOfLength,
                   const Playing& playing, double targetHz, double startMm) {
    double lengthMm = startMm;
    for (int turn = 0; turn < 50; ++turn) {
        const Flute flute = fluteOfLength(lengthMm);
        const AirColumn column(flute, playing.air);
        const PlayedNotes ro =
            PlayedRegisters(column, OpenHoles(flute.holes.size()), playing.utaguchiK);
        if (!ro.otsu)
            throw AppError("the flute plays no ro below 4000 Hz to tune its length by");
        const double next = lengthMm * *ro.otsu / targetHz;
        if (!(next >= 100 && next <= 2000))
            throw AppError("no length from 100 to 2000 mm plays ro at its note");
        if (std::abs(next - lengthMm) < 1e-7 * lengthMm)
            return next;
        lengthMm = next;
    }
    throw AppError("the length that plays ro at its note could not be found");
}

} // namespace tolvane
