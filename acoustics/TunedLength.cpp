#include "acoustics/TunedLength.h"

#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/HeldSignals.h"
#include "profile/FluteLengths.h"

#include <cmath>

namespace tolvane {

double TunedLength(const std::function<Flute(double lengthMm)>& fluteOfLength,
                   const Playing& playing, double targetHz, double startMm) {
    double lengthMm = startMm;
    for (int turn = 0; turn < 50; ++turn) {
        StopIfRequested();
        const Flute flute = fluteOfLength(lengthMm);
        const AirColumn column(flute, playing.air);
        const PlayedNotes ro =
            PlayedRegisters(column, OpenHoles(flute.holes.size()), playing.utaguchiK);
        if (!ro.otsu)
            throw AppError(
                Text("the flute plays no ro below %1 Hz to tune its length by", int(kHighestHz)));
        const double next = lengthMm * *ro.otsu / targetHz;
        if (!(next >= kShortestFluteMm && next <= kLongestFluteMm))
            throw AppError(Text("no length from %1 to %2 mm plays ro at its note",
                                int(kShortestFluteMm), int(kLongestFluteMm)));
        if (std::abs(next - lengthMm) < kLengthTolerance * lengthMm)
            return next;
        lengthMm = next;
    }
    throw AppError(Text("the length that plays ro at its note could not be found"));
}

Flute CutFlute(const Flute& flute, double lengthMm) {
    Flute cut = flute;
    cut.bore.clear();
    for (const BoreStation& station : flute.bore)
        if (station.positionMm < lengthMm)
            cut.bore.push_back(station);
    cut.bore.push_back({lengthMm, flute.DiameterAt(lengthMm)});
    return cut;
}

BambooCut CutToPitch(const Flute& bamboo, const Playing& playing, double targetHz) {
    const double full = bamboo.LengthMm();
    const PlayedNotes ro = PlayedRegisters(AirColumn(bamboo, playing.air),
                                           OpenHoles(bamboo.holes.size()), playing.utaguchiK);
    if (!ro.otsu)
        throw AppError(
            Text("the flute plays no ro below %1 Hz to tune its length by", int(kHighestHz)));
    if (*ro.otsu > targetHz) {
        // How much longer it would have to be: the bamboo grown at its bottom diameter until ro
        // plays its note (the inverse proportion alone leaves out the end's correction, which
        // does not grow with it).
        double needed = full * *ro.otsu / targetHz;
        try {
            needed = TunedLength([&](double mm) { return CutFlute(bamboo, std::max(mm, full)); },
                                 playing, targetHz, needed);
        } catch (const AppError&) {
            // No length plays it: the proportion is the best guess there is.
        }
        return {full, std::max(needed - full, 0.0), Cents(*ro.otsu, targetHz)};
    }
    return {TunedLength([&](double mm) { return CutFlute(bamboo, std::min(mm, full)); }, playing,
                        targetHz, full)};
}

} // namespace tolvane
