#include "cli/ChartOptions.h"

#include "cli/ChartOptionSet.h"
#include "cli/DesignOptions.h"
#include "cli/OptionHints.h"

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

// The command line as bytes inside QStrings: Latin-1 maps every byte to one character and back,
// so paths pass through the parser unchanged whatever their encoding.
QStringList ByteArguments(const QByteArrayList& arguments) {
    QStringList latin1;
    for (const QByteArray& argument : arguments)
        latin1 << QString::fromLatin1(argument);
    return latin1;
}

QList<int> AllLengths() {
    QList<int> suns;
    for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
        suns << sun;
    return suns;
}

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
    if (const auto sun = o.Length(problem))
        request.suns << *sun;
    return problem;
}

// The problem with the options of hearing recordings, or an empty text; fills the paths and A4.
QString ReadHear(const Options& o, ParsedCommand& parsed) {
    const QCommandLineParser& p = o.parser;
    const QStringList allowed{QStringLiteral("hear"), QStringLiteral("a4"),
                              QStringLiteral("language"), QStringLiteral("note-names")};
    for (const QString& name : p.optionNames())
        if (!allowed.contains(name))
            return Command::tr("--hear takes only --a4, --language and --note-names, not --%1")
                .arg(name);
    if (p.positionalArguments().isEmpty())
        return Command::tr("--hear needs one recording or more");
    QString problem;
    if (const auto a4 = o.Number(o.a4, kMinA4, kMaxA4, Command::tr("a frequency in Hz"), problem))
        parsed.request.acoustics.a4 = *a4;
    for (const QString& path : p.positionalArguments()) {
        if (path.isEmpty())
            return Command::tr("--hear needs the names of recordings, not an empty one");
        parsed.hearPaths.push_back(Bytes(path));
    }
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
    request.format =
        p.isSet(o.format) ? ChoiceText(p.value(o.format)).toLatin1() : QByteArray("svg");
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
    else if (const auto sun = o.Length(problem))
        request.suns << *sun;
    if (!problem.isEmpty())
        return problem;
    request.format = ChoiceText(p.value(o.format)).toLatin1();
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
    const std::optional<Paper> paper = PaperNamed(Bytes(ChoiceText(p.value(o.paper))));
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
    acoustics.checkPath = Bytes(p.value(o.check));
    if (p.isSet(o.check) && !p.isSet(o.played) && !p.isSet(o.flute))
        return Command::tr("--check goes with --played: it checks the calibration the played "
                           "notes make");
    acoustics.fingeringsPath = Bytes(p.value(o.fingerings));
    if (p.isSet(o.holes) && !acoustics.Any() && !request.sheet && !request.fullSizeTemplate)
        return Command::tr("--holes goes with --tuning, --sensitivity, --impedance, "
                           "--tune-length, --sheet or --template");
    if (!acoustics.Any())
        for (const QCommandLineOption* option : {&o.temperature, &o.humidity, &o.a4, &o.utaguchi,
                                                 &o.fingerings, &o.outerMm, &o.mouthMm})
            if (p.isSet(*option))
                return Command::tr("--%1 goes with --tuning, --sensitivity, --impedance or "
                                   "--tune-length")
                    .arg(option->names().last());
    // A measured bamboo is cut from its own length; any other flute's length is what is found.
    if (acoustics.tuneLength && p.isSet(o.lengthMm) && !p.isSet(o.measured))
        return Command::tr("--tune-length finds the length; it goes with --length-mm only as "
                           "the length of a --measured bamboo");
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
    // The played notes find k themselves, from any start: a k given beside them would be unused.
    if (p.isSet(o.utaguchi) && p.isSet(o.played))
        return Command::tr("--utaguchi does not go with --played: the played notes find the "
                           "utaguchi's k");
    if (p.isSet(o.utaguchi))
        acoustics.utaguchiK = o.Number(o.utaguchi, kUtaguchiRange.low, kUtaguchiRange.high,
                                       Command::tr("a number"), problem);
    if (p.isSet(o.outerMm))
        acoustics.outerMm =
            o.Millimetres(o.outerMm, kOuterMmRange.low, kOuterMmRange.high, problem);
    if (problem.isEmpty() && p.isSet(o.mouthMm))
        acoustics.mouthMm =
            o.Millimetres(o.mouthMm, kMouthMmRange.low, kMouthMmRange.high, problem).value_or(0);
    return problem;
}

// The problem with the command line's shape (its words, options given twice or empty), or an
// empty text; the options are parsed.
QString ShapeProblem(Options& o, const QByteArrayList& arguments) {
    const QCommandLineParser& p = o.parser;
    if (!o.parser.parse(ByteArguments(arguments))) {
        const QString error = ShownParserError(p.errorText());
        if (p.unknownOptionNames().isEmpty())
            return error;
        QStringList names;
        for (const QCommandLineOption& option : o.All())
            names << option.names().last();
        const std::optional<QString> meant = NearestOption(p.unknownOptionNames().first(), names);
        // The question's space after the parser's sentence is the language's own.
        return meant ? error + Command::tr(" Did you mean --%1?").arg(*meant) : error;
    }
    if (!p.positionalArguments().isEmpty() && !p.isSet(o.hear)) {
        const QString argument = p.positionalArguments().first();
        const QString unexpected = Command::tr("unexpected argument \"%1\"").arg(Shown(argument));
        // A file named on its own was meant for the option of its kind.
        if (const std::optional<QString> option = OptionForFile(Bytes(argument)))
            return unexpected + Command::tr(": did you mean %1 %2?").arg(*option, Shown(argument));
        return unexpected;
    }
    if (const QString repeated = o.Repeated(); !repeated.isEmpty())
        return Command::tr("--%1 is given more than once").arg(repeated);
    if (const QString empty = o.EmptyValue(); !empty.isEmpty())
        return Command::tr("--%1 needs a value, not an empty one").arg(empty);
    if (p.isSet(o.replace) && !p.isSet(o.makeProfile))
        return Command::tr("--replace goes with --make-profile");
    if (p.isSet(o.language) && !LanguageNamed(ChoiceText(p.value(o.language))))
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
        {&o.check, "check"},
        {&o.temperature, "temperature_c"},
        {&o.humidity, "humidity_pct"},
        {&o.a4, "a4_hz"},
        {&o.utaguchi, "utaguchi_k"},
        {&o.outerMm, "outer_mm"},
        {&o.mouthMm, "mouth_mm"},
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
        if (const auto language = LanguageNamed(ChoiceText(QString::fromLatin1(value))))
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
    else if (problem.isEmpty() && o->parser.isSet(o->hear))
        problem = ReadHear(*o, parsed);
    else if (problem.isEmpty())
        problem = ReadRequest(*o, parsed.request);
    if (problem.isEmpty()) {
        const std::string names = Bytes(ChoiceText(o->parser.value(o->noteNames)));
        if (const auto naming = NoteNamingNamed(names))
            parsed.noteNaming = *naming;
        else
            problem = Command::tr("--note-names must be scientific or german, not \"%1\"")
                          .arg(Shown(o->parser.value(o->noteNames)));
    }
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

} // namespace tolvane
