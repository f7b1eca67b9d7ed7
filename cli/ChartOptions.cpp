#include "cli/ChartOptions.h"

#include "acoustics/Air.h"
#include "acoustics/HoleDesign.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "curve/ChartChoices.h"
#include "curve/TemplateTiles.h"
#include "export/FluteChecks.h"
#include "export/Language.h"
#include "profile/DecimalNumber.h"
#include "profile/FluteLengths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace tolvane {
namespace {

// What the command says of its options, in the language in use.
class Command {
    Q_DECLARE_TR_FUNCTIONS(Command)
};

// The command line as bytes inside QStrings: Latin-1 maps every byte to one character and back,
// so paths pass through the parser unchanged whatever their encoding.
QStringList ByteArguments(const QByteArrayList& arguments) {
    QStringList latin1;
    for (const QByteArray& argument : arguments)
        latin1 << QString::fromLatin1(argument);
    return latin1;
}

std::string Bytes(const QString& latin1) {
    return latin1.toLatin1().toStdString();
}

// A text built from byte arguments, as the user can read it in a message.
QString Shown(const QString& latin1) {
    return QString::fromStdString(ShownValue(Bytes(latin1)));
}

QList<int> AllLengths() {
    QList<int> suns;
    for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
        suns << sun;
    return suns;
}

// The options and their parser, made afresh for each reading.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Command::tr("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), Command::tr("Show the version.")};
    QCommandLineOption length{QStringLiteral("length"),
                              Command::tr("The pipe length in sun, 10 to 27 (default 18)."),
                              QStringLiteral("L"), QStringLiteral("18")};
    QCommandLineOption all{QStringLiteral("all"), Command::tr("All 18 lengths.")};
    QCommandLineOption coefficient{QStringLiteral("coefficient"),
                                   Command::tr("The ratio coefficient, 10 to 40 (default 25)."),
                                   QStringLiteral("V"), QStringLiteral("25")};
    QCommandLineOption profile{
        QStringLiteral("profile"),
        Command::tr("The profile file, which must exist (default: 18sun.txt beside the "
                    "program, or in ~/.local/share/tolvane for an installed program or where "
                    "the program's folder may not be written; made with the built-in values "
                    "when missing)."),
        QStringLiteral("FILE")};
    QCommandLineOption output{
        QStringLiteral("output"),
        Command::tr("The folder to write to (default: the current one; a new folder appears "
                    "with all its files or not at all)."),
        QStringLiteral("DIR")};
    QCommandLineOption format{QStringLiteral("format"),
                              Command::tr("bmp or png (default bmp); with --family svg, pdf "
                                          "or png (default svg)."),
                              QStringLiteral("FORMAT"), QStringLiteral("bmp")};
    QCommandLineOption table{
        QStringLiteral("table"),
        Command::tr("Also write NN.csv: per station its position in distance units and in "
                    "mm from both ends, the scaled inner diameter in mm and the chart pixel; "
                    "with --measured also the measured diameter and the difference.")};
    QCommandLineOption measured{
        QStringLiteral("measured"),
        Command::tr("A gauge file of a measured bore to draw in red over each chart; with "
                    "--table, also compared station by station. Rows of position and "
                    "diameter in mm; the positions are in station units, or in mm from the "
                    "top end when a header row names the column position_mm."),
        QStringLiteral("FILE")};
    QCommandLineOption family{
        QStringLiteral("family"),
        Command::tr("One chart of several lengths on true axes, family.svg, .pdf or .png "
                    "(--format, default svg); with --table also family.csv.")};
    QCommandLineOption lengths{
        QStringLiteral("lengths"),
        Command::tr("The lengths of the family chart, for example 10,13,18,21,24 (default all)."),
        QStringLiteral("LIST")};
    QCommandLineOption dpi{QStringLiteral("dpi"),
                           Command::tr("The resolution of a PNG family chart, 30 to 600 "
                                       "(default 150)."),
                           QStringLiteral("N"), QStringLiteral("150")};
    QCommandLineOption lengthMm{
        QStringLiteral("length-mm"),
        Command::tr("The bamboo's measured length in mm, 100 to 2000, with one --length "
                    "(default: the pitch length, 545.45 mm × 2^((L − 18)/12))."),
        QStringLiteral("MM")};
    QCommandLineOption sheet{
        QStringLiteral("sheet"),
        Command::tr("Also write a bench sheet, NN-sheet.csv and NN-sheet.pdf: the target "
                    "diameter every --step mm from the top end, with cells for measurements.")};
    QCommandLineOption step{QStringLiteral("step"),
                            Command::tr("The bench sheet's step in mm, 1 to 100 (default 10)."),
                            QStringLiteral("MM"), QStringLiteral("10")};
    QCommandLineOption fullSizeTemplate{
        QStringLiteral("template"),
        Command::tr("Also write NN-template.pdf: the bore's section at full size, over as "
                    "many landscape pages as needed, with a 100 mm calibration bar.")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             Command::tr("The template's paper: a4, a3 or letter (default a4)."),
                             QStringLiteral("PAPER"), QStringLiteral("a4")};
    QCommandLineOption makeProfile{
        QStringLiteral("make-profile"),
        Command::tr("Make a reference profile, 18sun.txt in --output, from the gauge file of "
                    "a good flute of --length sun (with --coefficient and --length-mm)."),
        QStringLiteral("FILE")};
    QCommandLineOption marks{
        QStringLiteral("marks"),
        Command::tr("With --sheet or --template: a marks file, rows of a position in mm from "
                    "the top end and a label (position_mm,label), drawn on the sheet's plot "
                    "and table and on the template; a mark labelled joint gets a cut line."),
        QStringLiteral("FILE")};
    QCommandLineOption replace{
        QStringLiteral("replace"),
        Command::tr("With --make-profile: replace an existing 18sun.txt in --output.")};
    QCommandLineOption flute{
        QStringLiteral("flute"),
        Command::tr("A flute file (*.tolvane, as the workbench saves it) to take the length, "
                    "coefficient, files, air, sheet step and paper from; an option given as "
                    "well takes the place of its setting. With --length or --all."),
        QStringLiteral("FILE")};
    QCommandLineOption language{
        QStringLiteral("language"),
        Command::tr("The language of the pages and messages, ja or en (default: the "
                    "locale's, from LC_ALL, LC_MESSAGES or LANG)."),
        QStringLiteral("LANG")};

    QCommandLineOption tuning{
        QStringLiteral("tuning"),
        Command::tr("Also write NN-tuning.csv and NN-tuning.pdf: the notes the bore plays "
                    "with each fingering in both registers, in cents off their targets, and "
                    "print a line per length.")};
    QCommandLineOption sensitivity{
        QStringLiteral("sensitivity"),
        Command::tr("Also write NN-sensitivity.csv and NN-sensitivity.pdf: every 5 mm along "
                    "the bore, how many cents each note moves if the bore is widened by "
                    "0.1 mm over 10 mm there.")};
    QCommandLineOption impedance{
        QStringLiteral("impedance"),
        Command::tr("Also write NN-impedance.csv: the input impedance at the top end, 20 to "
                    "4000 Hz every 1 Hz, per fingering, normalised by ρc/S.")};
    QCommandLineOption tuneLength{
        QStringLiteral("tune-length"),
        Command::tr("Find the length at which ro plays its note and use it for every output "
                    "(instead of --length-mm).")};
    QCommandLineOption temperature{
        QStringLiteral("temperature"),
        Command::tr("The air's temperature in °C, -10 to 45 (default 25)."), QStringLiteral("C"),
        QStringLiteral("25")};
    QCommandLineOption humidity{
        QStringLiteral("humidity"),
        Command::tr("The air's relative humidity in %, 0 to 100 (default 60)."),
        QStringLiteral("PCT"), QStringLiteral("60")};
    QCommandLineOption a4{QStringLiteral("a4"),
                          Command::tr("The pitch of A4 in Hz, 400 to 480 (default 440)."),
                          QStringLiteral("HZ"), QStringLiteral("440")};
    QCommandLineOption utaguchi{
        QStringLiteral("utaguchi"),
        Command::tr("The utaguchi's end correction as a multiple of its radius, 0 to 10 "
                    "(default: the calibrated %1).")
            .arg(kUtaguchiK),
        QStringLiteral("K")};
    QCommandLineOption holes{
        QStringLiteral("holes"),
        Command::tr("A holes file, rows hole,position_mm,diameter_mm,chimney_mm (default: "
                    "five holes at 0.214, 0.312, 0.403, 0.514 and 0.575 of the length from "
                    "the bottom end, 10 mm at 18 sun); also drawn on the sheet and template."),
        QStringLiteral("FILE")};
    QCommandLineOption fingerings{
        QStringLiteral("fingerings"),
        Command::tr("A fingerings file, rows name,open_holes,semitones (default ro, tsu, re, "
                    "chi, ri)."),
        QStringLiteral("FILE")};
    QCommandLineOption outerMm{
        QStringLiteral("outer-mm"),
        Command::tr("The bamboo's outer diameter in mm, 5 to 100: the default holes' "
                    "chimneys and the bottom end's flange (default 34 at 18 sun, scaled like "
                    "the bore)."),
        QStringLiteral("MM")};

    QCommandLineOption designHoles{
        QStringLiteral("design-holes"),
        Command::tr("Also write NN-holes.csv and NN-design.pdf: the holes that make every "
                    "fingering that opens one play its target, within the limits of --hole-mm, "
                    "and print a line per length.")};
    QCommandLineOption design{
        QStringLiteral("design"),
        Command::tr("What --design-holes finds: diameters (the places kept, the traditional "
                    "way), places (the diameters kept) or both (default diameters)."),
        QStringLiteral("WHAT"), QStringLiteral("diameters")};
    QCommandLineOption holeMm{
        QStringLiteral("hole-mm"),
        Command::tr("The smallest and largest hole diameters in mm, MIN:MAX, 1 to 40 (default "
                    "6:13 at 18 sun, scaled like the bore)."),
        QStringLiteral("MIN:MAX")};
    QCommandLineOption kanWeight{
        QStringLiteral("kan-weight"),
        Command::tr("How much a kan's cents weigh against an otsu's in a design or ream plan, "
                    "0 to 10 (default 0.25)."),
        QStringLiteral("W"), QStringLiteral("0.25")};
    QCommandLineOption reamPlan{
        QStringLiteral("ream-plan"),
        Command::tr("With --measured: also write NN-ream.csv, NN-ream-tuning.csv and "
                    "NN-ream.pdf: how much to widen the measured bore, and where, to bring its "
                    "notes to their targets, and print a line per length.")};
    QCommandLineOption reamBand{QStringLiteral("ream-band"),
                                Command::tr("The ream plan's bands in mm, 2 to 100 (default 10)."),
                                QStringLiteral("MM"), QStringLiteral("10")};
    QCommandLineOption maxReam{
        QStringLiteral("max-ream"),
        Command::tr("The most a band's diameter changes in one pass, in mm, 0.01 to 2 (default "
                    "0.3)."),
        QStringLiteral("MM"), QStringLiteral("0.3")};
    QCommandLineOption allowFill{
        QStringLiteral("allow-fill"),
        Command::tr("Let the ream plan narrow the bore too (with ji paste), not only widen it.")};
    QCommandLineOption drillStep{
        QStringLiteral("drill-step"),
        Command::tr("The drills a maker has for --design-holes: a step in mm, 0.01 to 5 (default "
                    "0.5), or a list of sizes in mm such as 8,8.5,9.2,10."),
        QStringLiteral("MM"), QStringLiteral("0.5")};
    QCommandLineOption played{
        QStringLiteral("played"),
        Command::tr("The notes the flute played, rows fingering,register and hz (from a tuner) "
                    "or recording (a WAV, FLAC or Ogg file): calibrates the model, which then "
                    "tunes, designs, plans and cuts."),
        QStringLiteral("FILE")};

    Options() {
        parser.setApplicationDescription(Command::tr(
            "Writes the bore chart of a shakuhachi of 10 to 27 sun as a bitmap, and optionally "
            "the numbers behind it."));
        parser.addOptions({help,   version,     length,  all,      coefficient,      profile,
                           output, format,      table,   measured, family,           lengths,
                           dpi,    lengthMm,    sheet,   step,     fullSizeTemplate, paper,
                           marks,  makeProfile, replace, flute,    language});
        parser.addOptions({tuning, sensitivity, impedance, tuneLength, temperature, humidity, a4,
                           utaguchi, holes, fingerings, outerMm});
        parser.addOptions(
            {designHoles, design, holeMm, kanWeight, reamPlan, reamBand, maxReam, allowFill});
        parser.addOptions({drillStep, played});
    }

    std::optional<int> Integer(const QCommandLineOption& option, int low, int high,
                               QString& problem) const {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (ok && value >= low && value <= high)
            return value;
        problem = Command::tr("--%1 must be a whole number from %2 to %3, not \"%4\"")
                      .arg(option.names().last())
                      .arg(low)
                      .arg(high)
                      .arg(Shown(parser.value(option)));
        return std::nullopt;
    }

    // A number of mm from `low` to `high`, written as a decimal number.
    std::optional<double> Millimetres(const QCommandLineOption& option, double low, double high,
                                      QString& problem) const {
        return Number(option, low, high, Command::tr("a number of mm"), problem);
    }

    // A decimal number from `low` to `high`; `what` names it in the problem.
    std::optional<double> Number(const QCommandLineOption& option, double low, double high,
                                 const QString& what, QString& problem) const {
        const std::string text = Bytes(parser.value(option));
        if (IsDecimalNumber(text)) {
            try {
                const double value = ConvertDecimal(text);
                if (value >= low && value <= high)
                    return value;
            } catch (const FloatOverflowError&) {
                // Too large for a double: out of range like any other.
            }
        }
        problem =
            Command::tr("--%1 must be %2 from %3 to %4, not \"%5\"")
                .arg(option.names().last(), what, QString::fromStdString(FigureText(low, -1)),
                     QString::fromStdString(FigureText(high, -1)), Shown(parser.value(option)));
        return std::nullopt;
    }

    // The first option given with an empty value (an unset shell variable); empty when none is.
    QString EmptyValue() const {
        for (const QCommandLineOption* option :
             {&length,     &coefficient, &profile,  &output,   &format,   &measured,
              &lengths,    &dpi,         &lengthMm, &step,     &paper,    &makeProfile,
              &marks,      &temperature, &humidity, &a4,       &utaguchi, &holes,
              &fingerings, &outerMm,     &flute,    &language, &played,   &drillStep})
            if (parser.isSet(*option) && parser.value(*option).isEmpty())
                return option->names().last();
        return {};
    }

    // The first option given twice, by any of its names; empty when none is.
    QString Repeated() const {
        QHash<QString, int> seen;
        for (const QString& name : parser.optionNames()) {
            const QString option = name == QLatin1String("h") ? QStringLiteral("help") : name;
            if (++seen[option] == 2)
                return option;
        }
        return {};
    }
};

// The problem with the options of a profile made from a gauge file, or an empty text.
QString ReadMakeProfile(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    for (const QCommandLineOption* other :
         {&o.all,        &o.lengths, &o.family,      &o.table,
          &o.measured,   &o.sheet,   &o.step,        &o.fullSizeTemplate,
          &o.paper,      &o.format,  &o.dpi,         &o.profile,
          &o.marks,      &o.tuning,  &o.sensitivity, &o.impedance,
          &o.tuneLength, &o.holes,   &o.designHoles, &o.reamPlan})
        if (p.isSet(*other))
            return Command::tr("--make-profile takes only --length, --coefficient, --length-mm "
                               "and --output, not --%1")
                .arg(other->names().last());
    if (!p.isSet(o.length))
        return Command::tr("--make-profile needs the --length of the measured flute");
    request.makeProfilePath = Bytes(p.value(o.makeProfile));
    request.replaceProfile = p.isSet(o.replace);
    QString problem;
    if (const auto sun = o.Integer(o.length, choices::kMinSun, choices::kMaxSun, problem))
        request.suns << *sun;
    return problem;
}

// The problem with the options of a family chart, or an empty text; fills the request.
QString ReadFamily(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    if (p.isSet(o.all) || p.isSet(o.length))
        return Command::tr("--family takes its lengths from --lengths");
    if (p.isSet(o.sheet) || p.isSet(o.fullSizeTemplate) || p.isSet(o.lengthMm) || p.isSet(o.marks))
        return Command::tr("--sheet, --template, --marks and --length-mm go with --length or "
                           "--all, not --family");
    if (p.isSet(o.measured))
        return Command::tr("--measured goes with --length or --all, not --family");
    for (const QCommandLineOption* acoustic :
         {&o.tuning, &o.sensitivity, &o.impedance, &o.tuneLength, &o.holes, &o.designHoles,
          &o.reamPlan})
        if (p.isSet(*acoustic))
            return Command::tr("--%1 goes with --length or --all, not --family")
                .arg(acoustic->names().last());
    if (p.isSet(o.lengths)) {
        for (const QString& item : p.value(o.lengths).split(QLatin1Char(','))) {
            bool ok = false;
            const int sun = item.trimmed().toInt(&ok);
            if (!ok || sun < choices::kMinSun || sun > choices::kMaxSun ||
                request.suns.contains(sun))
                return Command::tr("--lengths must list different whole numbers from 10 to "
                                   "27, not \"%1\"")
                    .arg(Shown(p.value(o.lengths)));
            request.suns << sun;
        }
    } else {
        request.suns = AllLengths();
    }
    request.format = p.isSet(o.format) ? p.value(o.format).toLatin1() : QByteArray("svg");
    if (request.format != "svg" && request.format != "pdf" && request.format != "png")
        return Command::tr("--format of a family chart must be svg, pdf or png, not \"%1\"")
            .arg(Shown(p.value(o.format)));
    if (p.isSet(o.dpi) && request.format != "png")
        return Command::tr("--dpi goes with --format png");
    QString problem;
    if (const auto dpi = o.Integer(o.dpi, 30, 600, problem))
        request.dpi = *dpi;
    return problem;
}

// The problem with the options of charts of single lengths, or an empty text.
QString ReadLengths(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    if (p.isSet(o.all) && p.isSet(o.length))
        return Command::tr("--all and --length exclude each other");
    if (p.isSet(o.lengths) || p.isSet(o.dpi))
        return Command::tr("--lengths and --dpi go with --family");
    QString problem;
    if (p.isSet(o.all))
        request.suns = AllLengths();
    else if (const auto sun = o.Integer(o.length, choices::kMinSun, choices::kMaxSun, problem))
        request.suns << *sun;
    if (!problem.isEmpty())
        return problem;
    request.format = p.value(o.format).toLatin1();
    if (request.format != "bmp" && request.format != "png")
        return Command::tr("--format must be bmp or png, not \"%1\"").arg(Shown(p.value(o.format)));
    request.sheet = p.isSet(o.sheet);
    request.fullSizeTemplate = p.isSet(o.fullSizeTemplate);
    if (p.isSet(o.step) && !request.sheet)
        return Command::tr("--step goes with --sheet");
    if (p.isSet(o.paper) && !request.fullSizeTemplate)
        return Command::tr("--paper goes with --template");
    if (p.isSet(o.marks) && !request.sheet && !request.fullSizeTemplate)
        return Command::tr("--marks goes with --sheet or --template");
    request.marksPath = Bytes(p.value(o.marks));
    if (const auto step = o.Millimetres(o.step, kSheetStepRange.low, kSheetStepRange.high, problem))
        request.stepMm = *step;
    else
        return problem;
    const std::optional<Paper> paper = PaperNamed(Bytes(p.value(o.paper)));
    if (!paper)
        return Command::tr("--paper must be a4, a3 or letter, not \"%1\"")
            .arg(Shown(p.value(o.paper)));
    request.paper = *paper;
    return {};
}

// The problem with --length-mm, or an empty text.
QString ReadLengthMm(const Options& o, ChartRequest& request) {
    if (!o.parser.isSet(o.lengthMm))
        return {};
    if (request.suns.size() != 1 || o.parser.isSet(o.all))
        return Command::tr("--length-mm goes with one --length, not --all or --lengths");
    QString problem;
    request.lengthMm = o.Millimetres(o.lengthMm, kShortestFluteMm, kLongestFluteMm, problem);
    return problem;
}

// The problem with --drill-step, or an empty text; fills `drills`.
QString ReadDrills(const Options& o, DrillSizes& drills) {
    const QString value = o.parser.value(o.drillStep);
    if (!value.contains(QLatin1Char(','))) {
        QString problem;
        if (const auto step =
                o.Millimetres(o.drillStep, kDrillStepRangeMm.low, kDrillStepRangeMm.high, problem))
            drills.stepMm = *step;
        return problem;
    }
    for (const QString& size : value.split(QLatin1Char(','))) {
        const std::string text = Bytes(size.trimmed());
        double mm = 0;
        try {
            if (IsDecimalNumber(text))
                mm = ConvertDecimal(text);
        } catch (const FloatOverflowError&) {
            // Too large for a double: out of range like any other.
        }
        if (mm < kHoleRangeMm.low || mm > kHoleRangeMm.high ||
            (!drills.sizesMm.empty() && mm <= drills.sizesMm.back()))
            return Command::tr("--drill-step must be a step of 0.01 to 5 mm or drill sizes of 1 "
                               "to 40 mm, smallest first, not \"%1\"")
                .arg(Shown(value));
        drills.sizesMm.push_back(mm);
    }
    return {};
}

// The problem with the options of a hole design and a ream plan, or an empty text; fills the
// request.
QString ReadDesign(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    AcousticRequest& acoustics = request.acoustics;
    for (const QCommandLineOption* option : {&o.design, &o.holeMm, &o.drillStep})
        if (p.isSet(*option) && !acoustics.designHoles)
            return Command::tr("--%1 goes with --design-holes").arg(option->names().last());
    for (const QCommandLineOption* option : {&o.reamBand, &o.maxReam, &o.allowFill})
        if (p.isSet(*option) && !acoustics.reamPlan)
            return Command::tr("--%1 goes with --ream-plan").arg(option->names().last());
    if (p.isSet(o.kanWeight) && !acoustics.designHoles && !acoustics.reamPlan)
        return Command::tr("--kan-weight goes with --design-holes or --ream-plan");
    if (acoustics.reamPlan && !p.isSet(o.measured))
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
    if (p.isSet(o.holeMm)) {
        const QStringList parts = p.value(o.holeMm).split(QLatin1Char(':'));
        bool ok = parts.size() == 2 && IsDecimalNumber(Bytes(parts[0])) &&
                  IsDecimalNumber(Bytes(parts[1]));
        double low = 0;
        double high = 0;
        if (ok) {
            low = parts[0].toDouble();
            high = parts[1].toDouble();
            ok = low >= kHoleRangeMm.low && high <= kHoleRangeMm.high && low < high;
        }
        if (!ok)
            return Command::tr("--hole-mm must be two numbers of mm from 1 to 40, the smaller "
                               "first, as MIN:MAX, not \"%1\"")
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
    return ReadDrills(o, acoustics.drills);
}

// The problem with the options of the tuning, or an empty text; fills the request.
QString ReadAcoustics(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    AcousticRequest& acoustics = request.acoustics;
    acoustics.tuning = p.isSet(o.tuning);
    acoustics.sensitivity = p.isSet(o.sensitivity);
    acoustics.impedance = p.isSet(o.impedance);
    acoustics.tuneLength = p.isSet(o.tuneLength);
    acoustics.designHoles = p.isSet(o.designHoles);
    acoustics.reamPlan = p.isSet(o.reamPlan);
    acoustics.holesPath = Bytes(p.value(o.holes));
    if (const QString problem = ReadDesign(o, request); !problem.isEmpty())
        return problem;
    acoustics.playedPath = Bytes(p.value(o.played));
    if (p.isSet(o.played) && !acoustics.Any())
        return Command::tr("--played goes with --tuning, --design-holes, --ream-plan or "
                           "--tune-length");
    if (p.isSet(o.played) && (request.suns.size() != 1 || p.isSet(o.all)))
        return Command::tr("--played is of one flute: it goes with one --length");
    acoustics.fingeringsPath = Bytes(p.value(o.fingerings));
    if (p.isSet(o.holes) && !acoustics.Any() && !request.sheet && !request.fullSizeTemplate)
        return Command::tr("--holes goes with --tuning, --sensitivity, --impedance, "
                           "--tune-length, --sheet or --template");
    if (!acoustics.Any())
        for (const QCommandLineOption* option :
             {&o.temperature, &o.humidity, &o.a4, &o.utaguchi, &o.fingerings, &o.outerMm})
            if (p.isSet(*option))
                return Command::tr("--%1 goes with --tuning, --sensitivity, --impedance or "
                                   "--tune-length")
                    .arg(option->names().last());
    if (acoustics.tuneLength && p.isSet(o.lengthMm))
        return Command::tr("--tune-length finds the length; it does not go with --length-mm");
    QString problem;
    const auto number = [&](const QCommandLineOption& option, double low, double high,
                            const QString& what, double& value) {
        if (const auto read = o.Number(option, low, high, what, problem))
            value = *read;
        return problem.isEmpty();
    };
    if (!number(o.temperature, kMinCelsius, kMaxCelsius, Command::tr("a temperature in °C"),
                acoustics.celsius) ||
        !number(o.humidity, kHumidityRange.low, kHumidityRange.high, Command::tr("a humidity in %"),
                acoustics.humidity) ||
        !number(o.a4, kMinA4, kMaxA4, Command::tr("a frequency in Hz"), acoustics.a4))
        return problem;
    if (p.isSet(o.utaguchi))
        acoustics.utaguchiK = o.Number(o.utaguchi, kUtaguchiRange.low, kUtaguchiRange.high,
                                       Command::tr("a number"), problem);
    if (p.isSet(o.outerMm))
        acoustics.outerMm =
            o.Millimetres(o.outerMm, kOuterMmRange.low, kOuterMmRange.high, problem);
    return problem;
}

// The problem with the command line's shape (its words, options given twice or empty), or an
// empty text; the options are parsed.
QString ShapeProblem(Options& o, const QByteArrayList& arguments) {
    const QCommandLineParser& p = o.parser;
    if (!o.parser.parse(ByteArguments(arguments)))
        return Shown(p.errorText());
    if (!p.positionalArguments().isEmpty())
        return Command::tr("unexpected argument \"%1\"")
            .arg(Shown(p.positionalArguments().first()));
    if (const QString repeated = o.Repeated(); !repeated.isEmpty())
        return Command::tr("--%1 is given more than once").arg(repeated);
    if (const QString empty = o.EmptyValue(); !empty.isEmpty())
        return Command::tr("--%1 needs a value, not an empty one").arg(empty);
    if (p.isSet(o.replace) && !p.isSet(o.makeProfile))
        return Command::tr("--replace goes with --make-profile");
    if (p.isSet(o.language) && !LanguageNamed(p.value(o.language)))
        return Command::tr("--language must be ja or en, not \"%1\"")
            .arg(Shown(p.value(o.language)));
    return {};
}

// The settings of a flute file that options given on the command line take the place of, by
// their keys in the file.
std::set<std::string> GivenFluteSettings(const Options& o) {
    const std::pair<const QCommandLineOption*, const char*> keys[] = {
        {&o.length, "length"},
        {&o.all, "length"},
        {&o.lengthMm, "flute_length_mm"},
        {&o.tuneLength, "flute_length_mm"},
        {&o.coefficient, "coefficient"},
        {&o.profile, "profile"},
        {&o.measured, "gauge"},
        {&o.holes, "holes"},
        {&o.fingerings, "fingerings"},
        {&o.marks, "marks"},
        {&o.played, "played"},
        {&o.temperature, "temperature_c"},
        {&o.humidity, "humidity_pct"},
        {&o.a4, "a4_hz"},
        {&o.utaguchi, "utaguchi_k"},
        {&o.outerMm, "outer_mm"},
        {&o.step, "sheet_step_mm"},
        {&o.paper, "paper"}};
    std::set<std::string> given;
    for (const auto& [option, key] : keys)
        if (o.parser.isSet(*option))
            given.insert(key);
    return given;
}

// The problem with the options of a run, or an empty text; fills the request.
QString ReadRequest(const Options& o, ChartRequest& request) {
    const QCommandLineParser& p = o.parser;
    request.family = p.isSet(o.family);
    QString problem = p.isSet(o.makeProfile) ? ReadMakeProfile(o, request)
                      : request.family       ? ReadFamily(o, request)
                                             : ReadLengths(o, request);
    if (problem.isEmpty())
        problem = ReadLengthMm(o, request);
    if (problem.isEmpty())
        problem = ReadAcoustics(o, request);
    if (!problem.isEmpty())
        return problem;
    const auto coefficient =
        o.Integer(o.coefficient, choices::kMinCoefficient, choices::kMaxCoefficient, problem);
    if (!coefficient)
        return problem;
    request.coefficient = *coefficient;
    request.profilePath = Bytes(p.value(o.profile));
    request.outputFolder = Bytes(p.value(o.output));
    request.table = p.isSet(o.table);
    request.measuredPath = Bytes(p.value(o.measured));
    return {};
}

} // namespace

Language LanguageOf(const QByteArrayList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QByteArray value;
        if (arguments[i] == "--language" && i + 1 < arguments.size())
            value = arguments[i + 1];
        else if (arguments[i].startsWith("--language="))
            value = arguments[i].mid(11);
        if (const auto language = LanguageNamed(QString::fromLatin1(value)))
            return *language;
    }
    return LocaleLanguage();
}

ParsedCommand ParseChartRequest(const QByteArrayList& arguments) {
    const auto o = std::make_unique<Options>();
    ParsedCommand parsed;
    QString problem = ShapeProblem(*o, arguments);
    if (problem.isEmpty() && o->parser.isSet(o->help))
        parsed.action = ParsedCommand::Action::Help;
    else if (problem.isEmpty() && o->parser.isSet(o->version))
        parsed.action = ParsedCommand::Action::Version;
    else if (problem.isEmpty() && o->parser.isSet(o->flute) &&
             (o->parser.isSet(o->family) || o->parser.isSet(o->makeProfile)))
        problem = Command::tr("--flute goes with --length or --all, not --family or "
                              "--make-profile");
    else if (problem.isEmpty())
        problem = ReadRequest(*o, parsed.request);
    if (problem.isEmpty() && o->parser.isSet(o->flute)) {
        parsed.flutePath = Bytes(o->parser.value(o->flute));
        parsed.given = GivenFluteSettings(*o);
    }
    if (!problem.isEmpty()) {
        parsed.action = ParsedCommand::Action::Usage;
        parsed.problem = problem;
    }
    return parsed;
}

QString ChartUsage() {
    return Options().parser.helpText();
}

} // namespace tolvane
