#include "cli/DesignOptions.h"

#include "acoustics/DecisionDefaults.h"
#include "acoustics/HoleDesign.h"

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

// The problem with --drill-step, or an empty text; fills `drills`.
QString ReadDrills(const Options& o, DrillSizes& drills) {
    const QString value = o.parser.value(o.drillStep);
    const std::optional<DrillSizes> read = ReadDrillSizes(Bytes(value));
    if (!read)
        return Command::tr("--drill-step must be a step of %1 to %2 mm or drill sizes of %3 to %4 "
                           "mm, smallest first, not \"%5\"")
            .arg(OptionFigure(kDrillStepRangeMm.low), OptionFigure(kDrillStepRangeMm.high),
                 OptionFigure(kHoleRangeMm.low), OptionFigure(kHoleRangeMm.high), Shown(value));
    drills = *read;
    return {};
}

} // namespace

QString ReadDesign(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    AcousticRequest& acoustics = request.acoustics;
    for (const QCommandLineOption* option : {&o.design, &o.holeMm, &o.drillStep, &o.lockHoles})
        if (p.isSet(*option) && !acoustics.designHoles)
            return Command::tr("--%1 goes with --design-holes").arg(option->names().last());
    for (const QCommandLineOption* option : {&o.reamBand, &o.maxReam, &o.allowFill})
        if (p.isSet(*option) && !acoustics.reamPlan)
            return Command::tr("--%1 goes with --ream-plan").arg(option->names().last());
    if (p.isSet(o.kanWeight) && !acoustics.designHoles && !acoustics.reamPlan)
        return Command::tr("--kan-weight goes with --design-holes or --ream-plan");
    // A flute file may name the gauge: it is looked for once the file is read.
    if (acoustics.reamPlan && !p.isSet(o.measured) && !p.isSet(o.flute))
        return Command::tr("--ream-plan needs the --measured bore to plan for");
    const QString mode = p.value(o.design);
    if (mode == QLatin1String("diameters"))
        acoustics.designMode = HoleDesignMode::Diameters;
    else if (mode == QLatin1String("places"))
        acoustics.designMode = HoleDesignMode::Places;
    else if (mode == QLatin1String("both"))
        acoustics.designMode = HoleDesignMode::Both;
    else
        return Command::tr("--design must be diameters, places or both, not \"%1\"")
            .arg(Shown(mode));
    if (p.isSet(o.holeMm) && acoustics.designMode == HoleDesignMode::Places)
        return Command::tr("--hole-mm goes with --design diameters or both: --design places "
                           "keeps the holes' diameters");
    if (p.isSet(o.holeMm)) {
        const QStringList parts = p.value(o.holeMm).split(QLatin1Char(':'));
        bool ok = parts.size() == 2 && IsDecimalNumber(Bytes(parts[0])) &&
                  IsDecimalNumber(Bytes(parts[1]));
        double low = 0;
        double high = 0;
        if (ok) {
            low = parts[0].toDouble();
            high = parts[1].toDouble();
            ok = low >= kHoleRangeMm.low && high <= kHoleRangeMm.high && low <= high;
        }
        if (!ok)
            return Command::tr("--hole-mm must be two numbers of mm from 1 to 40, the larger "
                               "not first, as MIN:MAX, not \"%1\"")
                .arg(Shown(p.value(o.holeMm)));
        acoustics.holeMm = std::pair{low, high};
    }
    QString problem;
    if (const auto weight = o.Number(o.kanWeight, kKanWeightRange.low, kKanWeightRange.high,
                                     Command::tr("a number"), problem))
        acoustics.kanWeight = *weight;
    else
        return problem;
    if (const auto band =
            o.Millimetres(o.reamBand, kReamBandRangeMm.low, kReamBandRangeMm.high, problem))
        acoustics.reamBandMm = *band;
    else
        return problem;
    if (const auto most =
            o.Millimetres(o.maxReam, kMostReamRangeMm.low, kMostReamRangeMm.high, problem))
        acoustics.maxReamMm = *most;
    else
        return problem;
    acoustics.allowFill = p.isSet(o.allowFill);
    if (p.isSet(o.lockHoles))
        for (const QString& number : p.value(o.lockHoles).split(QLatin1Char(','))) {
            bool whole = false;
            const int hole = number.trimmed().toInt(&whole);
            if (!whole || hole < 1 || hole > 99 ||
                std::find(acoustics.lockedHoles.begin(), acoustics.lockedHoles.end(), hole) !=
                    acoustics.lockedHoles.end())
                return Command::tr("--lock-holes must be different hole numbers from 1 to 99, "
                                   "such as 1,3, not \"%1\"")
                    .arg(Shown(p.value(o.lockHoles)));
            acoustics.lockedHoles.push_back(hole);
        }
    return ReadDrills(o, acoustics.drills);
}

} // namespace tolvane
