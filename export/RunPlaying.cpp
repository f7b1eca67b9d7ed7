#include "export/RunPlaying.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/HoleChecks.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/TunedLength.h"
#include "base/AppError.h"
#include "base/FigureText.h"
#include "curve/BoreScale.h"
#include "export/AcousticFlute.h"
#include "export/TuningSummary.h"
#include "profile/TextFile.h"

#include <algorithm>

namespace tolvane {
namespace {

// Runs `check` of the holes of `path`, or, when there is no such file, of the default holes,
// which its errors then name.
template <typename Check> void AboutHoles(const std::string& path, const Check& check) {
    if (!path.empty())
        return AboutFile(path, check);
    try {
        check();
    } catch (const AppError& error) {
        throw AppError(Text("the default holes: %1", error.text()));
    }
}

} // namespace

Flute PlayedFluteOf(const ChartRequest& request, const RunInputs& inputs, int sun,
                    double lengthMm) {
    return TargetFlute(inputs.bore, request.coefficient, sun, lengthMm, *inputs.acoustics,
                       GivenLengthMm(request, sun));
}

void RequirePlayable(const ChartRequest& request, const RunInputs& inputs) {
    const std::string& profilePath = inputs.profilePath;
    const AcousticRequest& asked = request.acoustics;
    for (const int sun : request.suns) {
        const Flute flute = PlayedFluteOf(request, inputs, sun, LengthMmOf(request, sun));
        const Text name("the %1-sun flute", sun);
        if (asked.outerMm) {
            const auto narrower = [&](Text where, double boreMm) {
                return AppError(Text(
                    "an outer diameter of %1 mm is narrower than the bore of %2 at %3 (%4 mm)",
                    FigureText(*asked.outerMm, -1), name, std::move(where), FigureText(boreMm, 2)));
            };
            if (asked.holesPath.empty())
                for (const ToneHole& hole : flute.holes)
                    if (hole.chimneyMm < 0)
                        throw narrower(Text("hole %1", hole.number),
                                       flute.DiameterAt(hole.positionMm));
            // With a gauge file the bamboo is the measured one, whose bore is checked against
            // it (RequireMeasuredPlayable); the target's wider end then radiates unflanged.
            if (request.measuredPath.empty() && *asked.outerMm <= flute.bore.back().diameterMm)
                throw narrower(Text("the bottom end"), flute.bore.back().diameterMm);
        }
        AboutFile(profilePath, [&] { RequireModelledBore(flute, name); });
        AboutHoles(asked.holesPath, [&] { RequireHolesFit(flute, name); });
        const std::string& fingeringsFile =
            asked.fingeringsPath.empty() ? asked.holesPath : asked.fingeringsPath;
        AboutHoles(fingeringsFile, [&] {
            RequireFingeredHolesExist(inputs.acoustics->fingerings, flute.holes, name);
        });
        for (const int locked : asked.lockedHoles)
            if (std::none_of(flute.holes.begin(), flute.holes.end(),
                             [&](const ToneHole& hole) { return hole.number == locked; }))
                throw AppError(
                    Text("--lock-holes names hole %1, which %2 does not have", locked, name));
        // The default fingerings open the default holes: only a file can leave none to design.
        if (asked.designHoles &&
            std::none_of(inputs.acoustics->fingerings.begin(), inputs.acoustics->fingerings.end(),
                         [&](const Fingering& fingering) {
                             const OpenHoles open = OpenFor(fingering, flute.holes);
                             return std::find(open.begin(), open.end(), true) != open.end();
                         }))
            throw AppError(Text("nothing to design: no fingering in use opens a hole of %1", name),
                           fingeringsFile);
    }
}

void RequireMeasuredPlayable(const ChartRequest& request, const RunInputs& inputs) {
    for (const int sun : request.suns) {
        const double givenMm = GivenLengthMm(request, sun);
        Flute target =
            TargetFlute(inputs.bore, request.coefficient, sun, givenMm, *inputs.acoustics, givenMm);
        // The holes' lines are of another file.
        for (ToneHole& hole : target.holes)
            hole.line = 0;
        const Flute measured = MeasuredFlute(*inputs.measured, sun, givenMm, target);
        const Text name("the measured %1-sun flute", sun);
        AboutFile(request.measuredPath, [&] {
            // A bore as wide as the bamboo leaves no wall: a misread gauge or the wrong outer
            // diameter.
            for (std::size_t i = 0; i < inputs.measured->rows.size(); ++i)
                if (inputs.measured->rows[i].diameter >= target.outerDiameterMm)
                    throw BadLine(inputs.measured->lines[i],
                                  Text("a bore of %1 mm is as wide as the bamboo, whose outer "
                                       "diameter is %2 mm at %3 sun",
                                       FigureText(inputs.measured->rows[i].diameter, 2),
                                       FigureText(target.outerDiameterMm, 2), sun));
            RequireModelledBore(measured, name);
            RequireHolesFit(measured, name);
        });
    }
}

QString TuneLengths(ChartRequest& request, const RunInputs& inputs) {
    QString lines;
    const AcousticSetup& setup = *inputs.acoustics;
    for (const int sun : request.suns) {
        const double targetHz = NoteHz(NoteOf(sun, 0), setup.a4);
        if (inputs.measured) {
            // The bamboo is made: it can only be cut, and its bore and holes stay where they were
            // measured, however long the bamboo is; its holes are the flute's of the pitch
            // length, and --length-mm is the bamboo's own length.
            const double pitchMm = PitchLengthMm(sun);
            const double bambooMm = BambooLengthMm(request, *inputs.measured, sun);
            const Flute target =
                TargetFlute(inputs.bore, request.coefficient, sun, pitchMm, setup, pitchMm);
            const Flute bamboo = MeasuredFlute(*inputs.measured, sun, pitchMm, target, bambooMm);
            const BambooCut cut = AboutFile(
                request.measuredPath, [&] { return CutToPitch(bamboo, setup.Played(), targetHz); });
            lines += BambooCutLine(sun, cut, bambooMm, setup.a4) + QLatin1Char('\n');
            continue;
        }
        const double tuned = TunedLength(
            [&](double lengthMm) { return PlayedFluteOf(request, inputs, sun, lengthMm); },
            setup.Played(), targetHz, GivenLengthMm(request, sun));
        request.tunedLengthsMm[sun] = tuned;
        lines += TunedLengthLine(sun, tuned, setup.a4) + QLatin1Char('\n');
    }
    return lines;
}

} // namespace tolvane
