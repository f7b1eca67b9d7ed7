#include "export/RunProblems.h"

#include "base/AppError.h"
#include "base/FigureText.h"
#include "chart/ChartFonts.h"
#include "curve/BoreScale.h"
#include "curve/ChartChoices.h"
#include "curve/MeasuredPlaces.h"
#include "curve/SheetRows.h"
#include "export/ChartRun.h"
#include "export/RunPlaying.h"
#include "export/RunReading.h"
#include "profile/Fingerings.h"
#include "profile/ToneHoles.h"

#include <cmath>

namespace tolvane {
namespace {

const double kSemitone = std::exp2(1.0 / 12) - 1; // a sun's share of a pitch length

// The length in sun whose pitch length lies nearest `lengthMm`.
int NearestSun(double lengthMm) {
    int nearest = choices::kMinSun;
    for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
        if (std::abs(std::log(PitchLengthMm(sun) / lengthMm)) <
            std::abs(std::log(PitchLengthMm(nearest) / lengthMm)))
            nearest = sun;
    return nearest;
}

// What to do about a file or length that belongs to a flute of `found` sun, on a flute of `sun`.
Text OtherLength(int found, int sun, const Text& otherwise) {
    return found == sun ? otherwise
                        : Text("a %1-sun flute? Choose %1 sun, or %2", found, otherwise);
}

} // namespace

std::optional<GaugeLength> LengthTheGaugeFits(const ChartRequest& request,
                                              const MeasuredBore& measured) {
    if (request.suns.size() != 1)
        return std::nullopt;
    const int sun = request.suns.front();
    const double lengthMm = LengthMmOf(request, sun);
    const double endMm = MeasuredInMillimetres(measured, sun, lengthMm).back().position;
    // A bamboo to be cut to pitch may reach past its pitch length.
    const bool uncut =
        request.acoustics.tuneLength && endMm > lengthMm && endMm <= kLongestBambooShare * lengthMm;
    if (uncut || std::abs(endMm - lengthMm) <= kGaugeSlack * lengthMm)
        return std::nullopt;
    return GaugeLength{NearestSun(endMm), endMm};
}

std::optional<GaugeLength> LengthTheGaugeFits(const ChartRequest& request) {
    if (request.measuredPath.empty())
        return std::nullopt;
    try {
        return LengthTheGaugeFits(request, ReadMeasuredBore(request.measuredPath));
    } catch (const AppError&) {
        return std::nullopt;
    }
}

std::vector<RunProblem> ProblemsOf(const ChartRequest& asked, std::optional<RunInputs>* read) {
    ChartRequest request = asked;
    std::vector<RunProblem> problems;
    const auto attempt = [&](const auto& work) {
        try {
            work();
            return true;
        } catch (const AppError& error) {
            problems.push_back({error.AfterPath(), error.path(), {}, true});
            return false;
        }
    };
    attempt([] { RequireChartFont(); });
    RunInputs inputs;
    const bool bore = attempt([&] {
        inputs.bore = LoadProfile(request, inputs.profilePath);
        inputs.profileName = FileName(inputs.profilePath);
    });
    const AcousticRequest& acoustics = request.acoustics;
    bool played = attempt([&] {
        if (!acoustics.fingeringsPath.empty())
            ReadFingerings(acoustics.fingeringsPath);
    });
    played = attempt([&] {
                 if (!acoustics.holesPath.empty())
                     ReadToneHoles(acoustics.holesPath);
             }) &&
             played;
    played = played && attempt([&] { inputs.acoustics = AcousticsOf(request); });
    attempt([&] { ReadMarks(request); });

    if (!request.measuredPath.empty()) {
        std::optional<MeasuredBore> measured;
        if (attempt([&] { measured = ReadMeasuredBore(request.measuredPath); })) {
            // A file of another length: said with the way to mend it, whether the reading
            // refuses it or not.
            Text fix;
            Text ends;
            if (const std::optional<GaugeLength> fits = LengthTheGaugeFits(request, *measured)) {
                const int sun = request.suns.front();
                fix = OtherLength(fits->sun, sun, Text("give the flute's length"));
                ends =
                    Text("this gauge file ends at %1 mm, not at the %2-sun flute's bottom end "
                         "(%3 mm)",
                         FigureText(fits->endMm, 2), sun, FigureText(LengthMmOf(request, sun), 2));
            }
            if (!attempt([&] { inputs.measured = ReadMeasured(request, request.measuredPath); }))
                problems.back().fix = fix;
            else if (!ends.Empty())
                problems.push_back({ends, request.measuredPath, fix, false});
        }
    }
    if (request.lengthMm && request.suns.size() == 1) {
        const int sun = request.suns.front();
        if (std::abs(*request.lengthMm / PitchLengthMm(sun) - 1) > kSemitone)
            problems.push_back(
                {Text("the flute length %1 mm lies more than a semitone from the "
                      "%2-sun pitch length (%3 mm)",
                      FigureText(*request.lengthMm, 2), sun, FigureText(PitchLengthMm(sun), 2)),
                 {},
                 OtherLength(NearestSun(*request.lengthMm), sun, Text("use the pitch length")),
                 false});
    }
    if (bore && played && inputs.acoustics) {
        attempt([&] { RequirePlayable(request, inputs); });
        if (inputs.measured)
            attempt([&] { RequireMeasuredPlayable(request, inputs); });
    }
    const bool blocked = std::any_of(problems.begin(), problems.end(),
                                     [](const RunProblem& p) { return p.blocking; });
    if (!blocked)
        attempt([&] {
            RunInputs whole = ReadRunInputs(request);
            if (whole.acoustics)
                for (const Text& warning : whole.acoustics->calibrationWarnings)
                    problems.push_back({warning, request.acoustics.playedPath, {}, false});
            if (read)
                *read = std::move(whole);
        });
    return problems;
}

} // namespace tolvane
