#include "export/RunReading.h"

#include "acoustics/DefaultFlute.h"
#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/MeasuredPlaces.h"
#include "curve/SheetRows.h"
#include "export/Language.h"
#include "profile/Fingerings.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"
#include "profile/ToneHoles.h"

namespace tolvane {

double LengthMmOf(const ChartRequest& request, int sun) {
    if (const auto tuned = request.tunedLengthsMm.find(sun); tuned != request.tunedLengthsMm.end())
        return tuned->second;
    return request.lengthMm.value_or(PitchLengthMm(sun));
}

double GivenLengthMm(const ChartRequest& request, int sun) {
    return request.lengthMm.value_or(PitchLengthMm(sun));
}

Bore LoadProfile(const ChartRequest& request, std::string& profilePath) {
    const bool named = !request.profilePath.empty();
    profilePath =
        named ? request.profilePath : ProfilePath(request.programFolder, kProfileFileName);
    return AboutFile(profilePath, [&] {
        return named ? ReadProfile(profilePath) : ReadOrCreateProfile(profilePath);
    });
}

double BambooLengthMm(const ChartRequest& request, const MeasuredBore& measured, int sun) {
    if (request.lengthMm)
        return *request.lengthMm;
    const double pitchMm = PitchLengthMm(sun);
    const double lastMm = MeasuredInMillimetres(measured, sun, pitchMm).back().position;
    if (lastMm < pitchMm && lastMm >= (1 - kGaugeSlack) * pitchMm)
        return pitchMm;
    return std::min(lastMm, kLongestBambooShare * pitchMm);
}

QString FileName(const std::string& path) {
    return QString::fromStdString(DisplayPath(path.substr(path.rfind('/') + 1)));
}

std::optional<MeasuredBore> ReadMeasured(const ChartRequest& request, const std::string& path) {
    if (path.empty())
        return std::nullopt;
    MeasuredBore measured = ReadMeasuredBore(path);
    AboutFile(path, [&] {
        // A bamboo to be cut to pitch may reach past its pitch length: it is sawn there.
        const bool uncut = request.acoustics.tuneLength && !request.lengthMm;
        for (const int sun : request.suns)
            RequireWithinBore(measured, sun,
                              uncut ? kLongestBambooShare * PitchLengthMm(sun)
                                    : LengthMmOf(request, sun));
    });
    return measured;
}

QStringList MeasuredWarningsOf(const ChartRequest& request, const Bore& bore,
                               const MeasuredBore& measured) {
    QStringList warnings;
    const QString file = QString::fromStdString(DisplayPath(request.measuredPath)) + ": ";
    for (const int sun : request.suns) {
        const Bore diameters = ScaleBore(bore, GetDiameterRatio(request.coefficient, sun), sun);
        for (const Text& warning :
             MeasuredWarnings(measured, diameters, sun, LengthMmOf(request, sun)))
            warnings << file + Said(request.suns.size() > 1 ? Text("%1 sun: %2", sun, warning)
                                                            : warning);
    }
    return warnings;
}

std::optional<std::vector<BoreMark>> ReadMarks(const ChartRequest& request) {
    if (request.marksPath.empty())
        return std::nullopt;
    std::vector<BoreMark> marks = ReadBoreMarks(request.marksPath);
    AboutFile(request.marksPath, [&] {
        for (const int sun : request.suns)
            RequireMarksOnBore(marks, LengthMmOf(request, sun));
    });
    return marks;
}

std::optional<AcousticSetup> AcousticsOf(const ChartRequest& request) {
    const AcousticRequest& asked = request.acoustics;
    if (!asked.Any() && asked.holesPath.empty())
        return std::nullopt;
    AcousticSetup setup;
    setup.air = AirAt(asked.celsius, asked.humidity);
    setup.a4 = asked.a4;
    setup.utaguchiK = asked.utaguchiK.value_or(kUtaguchiK);
    setup.outerMm = asked.outerMm;
    setup.mouthMm = asked.mouthMm;
    setup.fingerings =
        asked.fingeringsPath.empty() ? DefaultFingerings() : ReadFingerings(asked.fingeringsPath);
    if (!asked.holesPath.empty())
        setup.holes = ReadToneHoles(asked.holesPath);
    if (asked.designHoles) {
        HoleDesignGoal goal;
        goal.mode = asked.designMode;
        goal.kanWeight = asked.kanWeight;
        goal.drills = asked.drills;
        goal.locked = asked.lockedHoles;
        // A flute that was played has its holes drilled: they can only grow, and stay where they
        // are (the played notes say so).
        goal.enlargeOnly = !asked.playedPath.empty();
        if (goal.enlargeOnly && goal.mode != HoleDesignMode::Diameters)
            throw AppError(Text("these notes were played on holes drilled already: only their "
                                "diameters can grow (--design diameters)"),
                           asked.playedPath);
        if (asked.holeMm) {
            goal.limits.smallestMm = asked.holeMm->first;
            goal.limits.largestMm = asked.holeMm->second;
        }
        setup.design = goal;
        setup.designLimitsGiven = asked.holeMm.has_value();
    }
    if (asked.reamPlan)
        setup.ream = ReamGoal{.bandMm = asked.reamBandMm,
                              .mostMm = asked.maxReamMm,
                              .fill = asked.allowFill,
                              .kanWeight = asked.kanWeight};
    return setup;
}

} // namespace tolvane
