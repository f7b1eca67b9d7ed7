/*
 * Declares the command line's options with their help texts and defaults, and turns a given value
 * into a checked number or a message that refuses it. Options registers its members with its
 * parser when built; after a parse the same members serve as keys for isSet() and value().
 * Arguments lie in the parser as Latin-1 text, one character a byte: Bytes gives the bytes back
 * for paths and conversions, Shown makes them readable in messages. Help texts are translated
 * while an Options is built, so the language has to be in place before that.
 */
#pragma once

#include "acoustics/DecisionDefaults.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "cli/OptionHints.h"
#include "curve/ChartChoices.h"
#include "profile/DecimalNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <optional>
#include <string>

// tolvane-chart's options, shared by the files that read them.
namespace tolvane {

// A default or a bound as the options' help writes it: "0.25", "10".
inline QString OptionFigure(double value) {
    // QString::number keeps at most six significant digits and drops trailing zeros. Some results
    // are also an option's default value, which is read back as if the user had typed it, so a
    // constant with more digits would be rounded on the way.
    return QString::number(value);
}

// What the command says of its options, in the language in use.
class Command {
    // Gives the class a static tr() that looks texts up under the context "Command", without the
    // namespace. Renaming the context would cut the texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(Command)
};

// The way back from QString::fromLatin1: characters up to U+00FF become one byte each. Text with
// characters beyond that, such as a translated message, must not come here, since Latin-1 has no
// byte for them.
inline std::string Bytes(const QString& latin1) {
    return latin1.toLatin1().toStdString();
}

// A text built from byte arguments, as the user can read it in a message.
inline QString Shown(const QString& latin1) {
    // fromStdString reads its bytes as UTF-8. An "é" typed in a UTF-8 terminal arrives as the
    // bytes C3 A9 and is held as two characters; read this way the pair can become one letter
    // again.
    return QString::fromStdString(ShownValue(Bytes(latin1)));
}

// Qt's message about the byte arguments, in the language in use: its words as they stand, the
// arguments it quotes as Shown shows them. The arguments are read as Latin-1, one character a
// byte, so every character beyond U+00FF is one of Qt's words.
inline QString ShownParserError(const QString& error) {
    // Cuts the message into runs of characters up to U+00FF and runs beyond it, and passes only
    // the former through Shown. In a Japanese message the Japanese words are copied and a quoted
    // path between them is converted; an English message is one single run.
    QString shown;
    qsizetype start = 0;
    while (start < error.size()) {
        // The kind of the run is set by its first character, so the inner loop moves on by at
        // least one character and the outer loop comes to an end.
        const bool bytes = error[start].unicode() <= 0xff;
        qsizetype end = start;
        while (end < error.size() && (error[end].unicode() <= 0xff) == bytes)
            ++end;
        // A run is converted whole, not character by character: the bytes of one UTF-8 character
        // are all at most 0xFF, so they stay together and can be decoded.
        shown += bytes ? Shown(error.mid(start, end - start)) : error.mid(start, end - start);
        start = end;
    }
    return shown;
}

// A choice as given, its letters A to Z made small: choices are read whatever their case ("A4",
// "PNG", "Both"), and every other byte stays as it was.
inline QString ChoiceText(QString value) {
    // Only ASCII letters may change: 'A' (0x41) plus 0x20 is 'a' (0x61). QString::toLower would
    // also turn the character for byte C3 into the one for E3 and so spoil UTF-8 text held as
    // Latin-1.
    for (QChar& c : value)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return value;
}

// The options and their parser, made afresh for each reading.
struct Options {
    // Answers isSet() and value() only after parse() has run. For an option not given, value()
    // returns its default, or an empty text if it has none, so code that must know whether the
    // user wrote it asks isSet().
    QCommandLineParser parser;
    // A plain option, which the parser does not act on by itself; ParseChartRequest turns it into
    // an action. The long name stands last because messages take names().last(), and Repeated
    // counts -h as help.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Command::tr("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), Command::tr("Show the version.")};
    // The default makes value() give 18 when the option is absent. ReadMakeProfile therefore asks
    // isSet(), so as not to take 18 for the length of a measured flute.
    QCommandLineOption length{QStringLiteral("length"),
                              Command::tr("The pipe length in sun, 10 to 27 (default 18)."),
                              QStringLiteral("L"), QStringLiteral("18")};
    // Without a value name an option is a flag, and isSet() is all there is to read. The 18 is 27
    // − 10 + 1, so it has to follow a change of the range.
    QCommandLineOption all{QStringLiteral("all"), Command::tr("All 18 lengths.")};
    // The range is written out in the help, while ReadRequest checks against the constants in
    // choices; the two must be changed together.
    QCommandLineOption coefficient{QStringLiteral("coefficient"),
                                   Command::tr("The ratio coefficient, 10 to 40 (default 25)."),
                                   QStringLiteral("V"), QStringLiteral("25")};
    // Has no default value in the parser: when absent, it reaches the request as an empty path.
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
    // The default "bmp" holds for charts of single lengths only. ReadFamily, which does not accept
    // bmp, asks isSet() and takes svg when the option is absent.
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
    // Without it ReadFamily takes the whole range; with it the lengths keep the order in which
    // they are given, and one named twice is refused.
    QCommandLineOption lengths{
        QStringLiteral("lengths"),
        Command::tr("The lengths of the family chart, for example 10,13,18,21,24 (default all)."),
        QStringLiteral("LIST")};
    // ReadFamily converts the value even when the option is absent, so the default has to lie
    // within the 30 to 600 checked there.
    QCommandLineOption dpi{QStringLiteral("dpi"),
                           Command::tr("The resolution of a PNG family chart, 30 to 600 "
                                       "(default 150)."),
                           QStringLiteral("N"), QStringLiteral("150")};
    // By the help's formula each sun more multiplies the length by 2^(1/12): 24 sun gives 545.45 ×
    // 2^(6/12), about 771.4 mm. The parser holds no default, since it depends on --length.
    QCommandLineOption lengthMm{
        QStringLiteral("length-mm"),
        Command::tr("The bamboo's measured length in mm, 100 to 2000, with one --length "
                    "(default: the pitch length, 545.45 mm × 2^((L − 18)/12))."),
        QStringLiteral("MM")};
    QCommandLineOption sheet{
        QStringLiteral("sheet"),
        Command::tr("Also write a bench sheet, NN-sheet.csv and NN-sheet.pdf: the target "
                    "diameter every --step mm from the top end, with cells for measurements.")};
    // ReadLengths converts this with or without --sheet, so the default must pass the range check
    // too; whether --step is allowed is decided by isSet().
    QCommandLineOption step{QStringLiteral("step"),
                            Command::tr("The bench sheet's step in mm, 1 to 100 (default 10)."),
                            QStringLiteral("MM"), QStringLiteral("10")};
    // The member cannot bear the option's own name, because template is a C++ keyword.
    QCommandLineOption fullSizeTemplate{
        QStringLiteral("template"),
        Command::tr("Also write NN-template.pdf: the bore's section at full size, over as "
                    "many landscape pages as needed, with a 100 mm calibration bar.")};
    // Checked in ParseChartRequest for whichever action was chosen, so a wrong name is refused
    // even beside --help.
    QCommandLineOption noteNames{
        QStringLiteral("note-names"),
        Command::tr("How the pages name notes: scientific (B♭3, B3; the default) or german (B3, "
                    "H3). The data files name them scientifically always."),
        QStringLiteral("NAMES"), QStringLiteral("scientific")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             Command::tr("The template's paper: a4, a3 or letter (default a4)."),
                             QStringLiteral("PAPER"), QStringLiteral("a4")};
    // A flag, though it works on files: the recordings are the positional arguments, which
    // ShapeProblem accepts only when this is set.
    QCommandLineOption hear{
        QStringLiteral("hear"),
        Command::tr("Hear each recording named after the options (WAV, FLAC or Ogg): a line each "
                    "with its pitch, the note nearest it and its cents at --a4, the time heard "
                    "and the vibrato. Writes nothing; exit 1 if a recording holds no one steady "
                    "note.")};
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
    // Means something only beside --make-profile; ShapeProblem refuses it alone.
    QCommandLineOption replace{
        QStringLiteral("replace"),
        Command::tr("With --make-profile: replace an existing 18sun.txt in --output.")};
    // Options given beside it are listed by GivenFluteSettings under the keys of the file. An
    // option left at its parser default is not listed.
    QCommandLineOption flute{
        QStringLiteral("flute"),
        Command::tr("A flute file (*.tolvane, as the workbench saves it) to take the length, "
                    "coefficient, files, air, sheet step and paper from; an option given as "
                    "well takes the place of its setting. With --length or --all."),
        QStringLiteral("FILE")};
    // LanguageOf finds the value in the raw arguments without building an Options, whose texts are
    // already translated by the time it can be asked.
    QCommandLineOption language{
        QStringLiteral("language"),
        Command::tr("The language of the pages and messages, ja or en (default: the "
                    "locale's, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG)."),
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
    // Goes together with --length-mm only when --measured is given too: then the length is that of
    // the bamboo to be cut, and otherwise it is the very thing to be found.
    QCommandLineOption tuneLength{
        QStringLiteral("tune-length"),
        Command::tr("Find the length at which ro plays its note and use it for every output "
                    "(instead of --length-mm); with --measured, where to cut the bamboo, "
                    "--length-mm long or as long as its gauge file.")};
    // ReadAcoustics converts and range-checks temperature, humidity and A4 in every run it reads,
    // given or not. Their defaults must therefore be valid values.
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
    // The calibrated figure appears in the help only. When the option is absent ReadAcoustics
    // assigns nothing to utaguchiK, so a calibrated default stays distinct from a number the user
    // chose.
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
    // No default in the parser, since the help's 34 mm is for 18 sun and scales with the length.
    QCommandLineOption outerMm{
        QStringLiteral("outer-mm"),
        Command::tr("The bamboo's outer diameter in mm, 5 to 100: the default holes' "
                    "chimneys and the bottom end's flange (default 34 at 18 sun, scaled like "
                    "the bore)."),
        QStringLiteral("MM")};
    QCommandLineOption mouthMm{
        QStringLiteral("mouth-mm"),
        Command::tr("Where the jet is blown, in mm below the top end, 0 to 200: 0 (the default) "
                    "for the shakuhachi's open top, more for a flute whose mouth is a window in "
                    "its side below a closed top end; every place is still measured from the top "
                    "end."),
        QStringLiteral("MM"), QStringLiteral("0")};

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
    // The four figures go into one arg() call, which fills %1 to %4 in a single pass. The default
    // range is told in the help but not given to the parser, because it scales with the length.
    QCommandLineOption holeMm{
        QStringLiteral("hole-mm"),
        Command::tr("The smallest and largest hole diameters in mm, MIN:MAX, %1 to %2 (default "
                    "%3:%4 at 18 sun, scaled like the bore).")
            .arg(OptionFigure(kHoleRangeMm.low), OptionFigure(kHoleRangeMm.high),
                 OptionFigure(kSmallestHoleMm), OptionFigure(kLargestHoleMm)),
        QStringLiteral("MIN:MAX")};
    // The default is the same text the help shows, so what the user reads and what is parsed
    // cannot differ.
    QCommandLineOption kanWeight{
        QStringLiteral("kan-weight"),
        Command::tr("How much a kan's cents weigh against an otsu's in a design or ream plan, "
                    "%1 to %2 (default %3).")
            .arg(OptionFigure(kKanWeightRange.low), OptionFigure(kKanWeightRange.high),
                 OptionFigure(kKanWeight)),
        QStringLiteral("W"), OptionFigure(kKanWeight)};
    QCommandLineOption reamPlan{
        QStringLiteral("ream-plan"),
        Command::tr("With --measured: also write NN-ream.csv, NN-ream-tuning.csv and "
                    "NN-ream.pdf: how much to widen the measured bore, and where, to bring its "
                    "notes to their targets, and print a line per length.")};
    QCommandLineOption reamBand{QStringLiteral("ream-band"),
                                Command::tr("The ream plan's bands in mm, %1 to %2 (default %3).")
                                    .arg(OptionFigure(kReamBandRangeMm.low),
                                         OptionFigure(kReamBandRangeMm.high),
                                         OptionFigure(kReamBandMm)),
                                QStringLiteral("MM"), OptionFigure(kReamBandMm)};
    QCommandLineOption maxReam{
        QStringLiteral("max-ream"),
        Command::tr("The most a band's diameter changes in one pass, in mm, %1 to %2 (default "
                    "%3).")
            .arg(OptionFigure(kMostReamRangeMm.low), OptionFigure(kMostReamRangeMm.high),
                 OptionFigure(kMostReamMm)),
        QStringLiteral("MM"), OptionFigure(kMostReamMm)};
    QCommandLineOption allowFill{
        QStringLiteral("allow-fill"),
        Command::tr("Let the ream plan narrow the bore too (with ji paste), not only widen it.")};
    // One arg() call replaces every place where a number stands, so both uses of %2 get the upper
    // bound of the step. The same bound tells a step from a single drill.
    QCommandLineOption drillStep{
        QStringLiteral("drill-step"),
        Command::tr("The drills a maker has for --design-holes: a step in mm, %1 to %2 (default "
                    "%3), or a list of sizes in mm such as 8,8.5,9.2,10 (one size above %2 mm "
                    "alone: a single drill).")
            .arg(OptionFigure(kDrillStepRangeMm.low), OptionFigure(kDrillStepRangeMm.high),
                 OptionFigure(kDrillStepMm)),
        QStringLiteral("MM"), OptionFigure(kDrillStepMm)};
    QCommandLineOption lockHoles{
        QStringLiteral("lock-holes"),
        Command::tr("The holes --design-holes keeps as they are, by number, such as 1,3."),
        QStringLiteral("LIST")};
    QCommandLineOption played{
        QStringLiteral("played"),
        Command::tr("The notes the flute played, rows fingering,register and hz (from a tuner) "
                    "or recording (a WAV, FLAC or Ogg file): calibrates the model, which then "
                    "tunes, designs, plans and cuts."),
        QStringLiteral("FILE")};
    // ReadAcoustics accepts it beside --flute without --played as well, since a flute file has a
    // setting for played notes of its own.
    QCommandLineOption check{
        QStringLiteral("check"),
        Command::tr("With --played: more notes the flute played, in the same form, which the "
                    "calibration is not given but is checked on: what the calibrated model "
                    "misses them by is what to expect of its predictions."),
        QStringLiteral("FILE")};

    // The body runs after all the members are initialised, which All() needs, as it copies them
    // into the list for the parser.
    Options() {
        parser.setApplicationDescription(Command::tr(
            "Makes a shakuhachi's bore chart of 10 to 27 sun and what a maker works from with "
            "it: its tables, a measured bore against its target, the bench sheet and template, "
            "the notes the flute plays, the holes to drill, the bands to ream and the cut to "
            "pitch, calibrated by the notes it played."));
        // Names must be unique among the options: the parser does not add one whose name is
        // already taken.
        parser.addOptions(All());
        // Serves as a description only. The parser collects positional arguments whether declared
        // or not, and ShapeProblem decides if they are allowed.
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     Command::tr("With --hear: the recordings to hear."),
                                     QStringLiteral("[FILE...]"));
    }

    // Every option, in the order the help gives them.
    QList<QCommandLineOption> All() const {
        // An option missing here is unknown on the command line, and its name is not offered as a
        // correction. The groups of the printed help come from OptionGroups, so a new option has
        // to be entered in both.
        return {help,        version,     length,    all,        coefficient,      profile,
                output,      format,      table,     measured,   family,           lengths,
                dpi,         lengthMm,    sheet,     step,       fullSizeTemplate, paper,
                marks,       makeProfile, replace,   flute,      language,         noteNames,
                tuning,      sensitivity, impedance, tuneLength, temperature,      humidity,
                a4,          utaguchi,    holes,     fingerings, outerMm,          mouthMm,
                designHoles, design,      holeMm,    kanWeight,  reamPlan,         reamBand,
                maxReam,     allowFill,   drillStep, lockHoles,  played,           check,
                hear};
    }

    // Both bounds are allowed. On success `problem` keeps what it held, so a caller can make
    // several reads with one text and look at it at the end; on failure it is overwritten.
    std::optional<int> Integer(const QCommandLineOption& option, int low, int high,
                               QString& problem) const {
        bool ok = false;
        // toInt clears ok for "18.5", for an empty text and for a number too large for an int, so
        // these end in the same message as one out of range.
        const int value = parser.value(option).toInt(&ok);
        if (ok && value >= low && value <= high)
            return value;
        // The user's text goes in with the last arg(). Put in earlier, a "%3" typed by the user
        // would be taken for a place to fill by the next call.
        problem = Command::tr("--%1 must be a whole number from %2 to %3, not \"%4\"")
                      .arg(option.names().last())
                      .arg(low)
                      .arg(high)
                      .arg(Shown(parser.value(option)));
        return std::nullopt;
    }

    // The --length in sun; one given in shaku ("2.3") is refused with the sun it would be.
    std::optional<int> Length(QString& problem) const {
        // Integer writes the refusal first and the hint is appended to it. For "2.3" the message
        // ends with ": 2.3 shaku is 23 sun, --length 23", a shaku being ten sun; the hint is never
        // added to an accepted length.
        const std::optional<int> sun = Integer(length, choices::kMinSun, choices::kMaxSun, problem);
        if (const std::optional<int> inSun = SunOfShaku(parser.value(length)); !sun && inSun)
            problem += Command::tr(": %1 shaku is %2 sun, --length %2")
                           .arg(parser.value(length).trimmed())
                           .arg(*inSun);
        return sun;
    }

    // A number of mm from `low` to `high`, written as a decimal number.
    std::optional<double> Millimetres(const QCommandLineOption& option, double low, double high,
                                      QString& problem) const {
        // Differs from Number only in the wording of the refusal.
        return Number(option, low, high, Command::tr("a number of mm"), problem);
    }

    // A decimal number from `low` to `high`; `what` names it in the problem.
    std::optional<double> Number(const QCommandLineOption& option, double low, double high,
                                 const QString& what, QString& problem) const {
        // Conversion works on the bytes as given, not on the text made readable for messages.
        const std::string text = Bytes(parser.value(option));
        // ConvertDecimal is called only for text that passes this test; anything else drops
        // through to the refusal below.
        if (IsDecimalNumber(text)) {
            try {
                const double value = ConvertDecimal(text);
                if (value >= low && value <= high)
                    return value;
            } catch (const FloatOverflowError&) {
                // Too large for a double: out of range like any other.
            }
        }
        // A single arg() call fills the places in one pass, so a percent sign and digit in the
        // user's text are not replaced.
        problem =
            Command::tr("--%1 must be %2 from %3 to %4, not \"%5\"")
                .arg(option.names().last(), what, QString::fromStdString(FigureText(low, -1)),
                     QString::fromStdString(FigureText(high, -1)), Shown(parser.value(option)));
        return std::nullopt;
    }

    // The first option given with an empty value (an unset shell variable); empty when none is.
    QString EmptyValue() const {
        // Without this check an empty path would look just like an absent option, and --measured
        // "" would quietly draw no measured bore. If several are empty, the order of this list
        // decides which is named, not that of the command line.
        for (const QCommandLineOption* option :
             {&length,     &coefficient, &profile,  &output,   &format,   &measured,
              &lengths,    &dpi,         &lengthMm, &step,     &paper,    &makeProfile,
              &marks,      &temperature, &humidity, &a4,       &utaguchi, &holes,
              &fingerings, &outerMm,     &flute,    &language, &played,   &drillStep,
              &lockHoles,  &noteNames,   &mouthMm,  &check})
            if (parser.isSet(*option) && parser.value(*option).isEmpty())
                return option->names().last();
        return {};
    }

    // The first option given twice, by any of its names; empty when none is.
    QString Repeated() const {
        // Counts by option, not by spelling: "-h --help" counts twice as help. Only help has a
        // second name; another option with a short name would need the same mapping.
        QHash<QString, int> seen;
        // optionNames() has one entry for each time an option was given, under the name used.
        for (const QString& name : parser.optionNames()) {
            const QString option = name == QLatin1String("h") ? QStringLiteral("help") : name;
            // The first lookup creates the count as 0. The option whose second use comes earliest
            // is returned: for --a4, --step, --step, --a4 it is step.
            if (++seen[option] == 2)
                return option;
        }
        return {};
    }
};

} // namespace tolvane
