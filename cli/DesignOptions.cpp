/*
 * Turns the options for designing holes and planning a ream into fields of the request's
 * acoustics. ReadDesign runs a chain of readers, each returning an empty text when all is well or
 * else the message to show, and the first message ends the chain. The readers write into the
 * request as they go, so a returned problem can leave it partly filled. The flags designHoles and
 * reamPlan are only read here, so they must be set before ReadDesign is called.
 */
#include "cli/DesignOptions.h"

#include "acoustics/DecisionDefaults.h"
#include "acoustics/HoleDesign.h"

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

// The problem with --drill-step, or an empty text; fills `drills`.
QString ReadDrills(const Options& o, DrillSizes& drills) {
    // The value is read whether or not the option was given, so a default declared for it goes
    // through the same check as a typed one.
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

// The problem with an option given without the decision it tunes, or an empty text.
QString ReadPairings(const Options& o, const AcousticRequest& acoustics) {
    const QCommandLineParser& p = o.parser;
    // An option that tunes a decision is refused when the decision itself is off, rather than
    // being passed over in silence. isSet is asked instead of the value because it does not count
    // a default as given.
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
    return {};
}

// The problem with --design or --hole-mm, or an empty text; fills what the design may change.
QString ReadDesignMode(const Options& o, AcousticRequest& acoustics) {
    const QCommandLineParser& p = o.parser;
    const QString mode = ChoiceText(p.value(o.design));
    if (mode == QLatin1String("diameters"))
        acoustics.designMode = HoleDesignMode::Diameters;
    else if (mode == QLatin1String("places"))
        acoustics.designMode = HoleDesignMode::Places;
    else if (mode == QLatin1String("both"))
        acoustics.designMode = HoleDesignMode::Both;
    else
        return Command::tr("--design must be diameters, places or both, not \"%1\"")
            .arg(Shown(mode));
    if (!p.isSet(o.holeMm))
        return {};
    // This relies on the mode read above: a range of diameters has nothing to act on when only the
    // places may change.
    if (acoustics.designMode == HoleDesignMode::Places)
        return Command::tr("--hole-mm goes with --design diameters or both: --design places "
                           "keeps the holes' diameters");
    const QStringList parts = p.value(o.holeMm).split(QLatin1Char(':'));
    // The count is tested first, so parts[1] is not touched when the value has no colon. "8" and
    // "8:10:12" both fail here.
    bool ok =
        parts.size() == 2 && IsDecimalNumber(Bytes(parts[0])) && IsDecimalNumber(Bytes(parts[1]));
    double low = 0;
    double high = 0;
    if (ok) {
        low = parts[0].toDouble();
        high = parts[1].toDouble();
        // Together with low <= high, one bound at each end keeps both numbers within the range.
        // "10:8" fails on the order, while two equal numbers pass it.
        ok = low >= kHoleRangeMm.low && high <= kHoleRangeMm.high && low <= high;
    }
    if (!ok)
        return Command::tr("--hole-mm must be two numbers of mm from %1 to %2, the larger not "
                           "first, as MIN:MAX, not \"%3\"")
            .arg(OptionFigure(kHoleRangeMm.low), OptionFigure(kHoleRangeMm.high),
                 Shown(p.value(o.holeMm)));
    acoustics.holeMm = std::pair{low, high};
    return {};
}

// The problem with the kan's weight, the ream's band or its most, or an empty text.
QString ReadWeightAndReaming(const Options& o, AcousticRequest& acoustics) {
    // The three numbers are handled alike: when a read gives no number, problem is returned at
    // once and the fields after it keep what they had.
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
    acoustics.allowFill = o.parser.isSet(o.allowFill);
    return {};
}

// The problem with --lock-holes, or an empty text; fills the holes locked.
QString ReadLocks(const Options& o, std::vector<int>& locked) {
    if (!o.parser.isSet(o.lockHoles))
        return {};
    const QString value = o.parser.value(o.lockHoles);
    for (const QString& number : value.split(QLatin1Char(','))) {
        bool whole = false;
        const int hole = number.trimmed().toInt(&whole);
        // A number already in the list is refused, so "1,3,1" stops at its third part. A trailing
        // comma leaves an empty part, which toInt does not accept, while spaces around a number
        // are trimmed first. The holes stay in the order given.
        if (!whole || hole < 1 || hole > 99 ||
            std::find(locked.begin(), locked.end(), hole) != locked.end())
            return Command::tr("--lock-holes must be different hole numbers from 1 to 99, such as "
                               "1,3, not \"%1\"")
                .arg(Shown(value));
        locked.push_back(hole);
    }
    return {};
}

} // namespace

QString ReadDesign(const Options& o, ChartRequest& request) {
    AcousticRequest& acoustics = request.acoustics;
    // The pairings come before the values, so an option out of place is reported as such even when
    // its value is wrong too.
    if (QString problem = ReadPairings(o, acoustics); !problem.isEmpty())
        return problem;
    if (QString problem = ReadDesignMode(o, acoustics); !problem.isEmpty())
        return problem;
    if (QString problem = ReadWeightAndReaming(o, acoustics); !problem.isEmpty())
        return problem;
    if (QString problem = ReadLocks(o, acoustics.lockedHoles); !problem.isEmpty())
        return problem;
    return ReadDrills(o, acoustics.drills);
}

} // namespace tolvane
