#include "cli/ChartCommand.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/ParallelFor.h"
#include "chart/BoreChart.h"
#include "chart/ChartFonts.h"
#include "chart/MeasuredOverlay.h"
#include "cli/ChartTable.h"
#include "cli/FamilyChart.h"
#include "curve/CurveGeometry.h"
#include "export/ChartExport.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <filesystem>
#include <optional>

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

std::string Bytes(const QString& latin1) {
    return latin1.toLatin1().toStdString();
}

// A text built from byte arguments, as the user can read it.
QString Shown(const QString& latin1) {
    return QString::fromStdString(DisplayPath(Bytes(latin1)));
}

QList<int> AllLengths() {
    QList<int> suns;
    for (int sun = frame::kMinSun; sun <= frame::kMaxSun; ++sun)
        suns << sun;
    return suns;
}

std::optional<int> IntegerOption(const QCommandLineParser& parser, const QString& name, int low,
                                 int high, QString& problem) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        problem = QStringLiteral("--%1 must be a whole number from %2 to %3, not \"%4\"")
                      .arg(name)
                      .arg(low)
                      .arg(high)
                      .arg(Shown(parser.value(name)));
        return std::nullopt;
    }
    return value;
}

} // namespace

QString RunChartRequest(const ChartRequest& request) {
    const std::string profilePath =
        request.profilePath.empty() ? ProfilePath(request.programFolder, frame::kProfileFileName)
                                    : request.profilePath;
    const Bore bore =
        request.profilePath.empty() ? LoadBoreData(profilePath) : ReadBoreData(profilePath);
    // Every input is read before the output folder is made: a bad one leaves nothing behind.
    const std::optional<MeasuredBore> measured =
        request.measuredPath.empty() ? std::nullopt
                                     : std::optional(ReadMeasuredBore(request.measuredPath));
    std::string folder = request.outputFolder;
    // A folder that cannot be made shows as the first file that cannot be created there.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const auto path = [&](int sun, const QString& suffix) {
        return folder + ChartFileName(sun, suffix).toStdString();
    };
    if (request.family) {
        const FamilyChart chart{
            bore, request.suns, request.coefficient,
            QString::fromStdString(DisplayPath(profilePath.substr(profilePath.rfind('/') + 1)))};
        std::vector<FileToSave> files{{folder + "family." + request.format.toStdString(),
                                       FamilyChartFile(chart, request.format, request.dpi)}};
        if (request.table)
            files.push_back({folder + "family.csv", FamilyTable(chart)});
        SaveFilesTogether(files);
        return {};
    }
    // Every length is drawn, encoded, tabled and written on all cores, each file as soon as it
    // is made, so the disk works while the next charts are drawn. The files get their names
    // only once all of them are durable: a length whose numbers cannot be written leaves no
    // file at all.
    const std::size_t filesPerLength = request.table ? 2 : 1;
    FilesSavedTogether saved(std::size_t(request.suns.size()) * filesPerLength);
    std::vector<QString> summaries(std::size_t(request.suns.size()));
    // One chart and one buffer per thread, drawn and encoded over and over.
    struct Workspace {
        BoreChart chart;
        QByteArray encoded;
    };
    ParallelForWith<Workspace>(summaries.size(), [&](Workspace& workspace, std::size_t i) {
        const int sun = request.suns[qsizetype(i)];
        const double ratio = GetDiameterRatio(request.coefficient, sun);
        const std::size_t slot = i * filesPerLength;
        if (request.table) {
            const MeasuredBore* overlay = measured ? &*measured : nullptr;
            saved.Add(slot + 1, path(sun, QStringLiteral("csv")),
                      ChartTable(bore, ratio, sun, overlay));
        }
        DrawWindowChart(workspace.chart, bore, sun, request.coefficient);
        if (measured) {
            summaries[i] = MeasuredSummary(bore, ratio, sun, *measured);
            QImage chart = workspace.chart.image();
            ChartCanvas canvas(chart, ProportionalJapaneseFont());
            if (const auto base = ComputeCurve(bore, ratio, sun).base)
                DrawMeasuredBore(canvas, *measured, *base);
            EncodeImage(chart, request.format, workspace.encoded);
        } else {
            EncodeImage(workspace.chart.image(), request.format, workspace.encoded);
        }
        saved.Add(slot, path(sun, QString::fromLatin1(request.format)), workspace.encoded);
    });
    saved.Commit();
    QString summary;
    if (measured)
        for (const QString& lines : summaries)
            summary += lines + QLatin1Char('\n');
    return summary;
}

int RunChartCommand(const QByteArrayList& byteArguments, const std::string& programFolder,
                    QTextStream& out, QTextStream& err) {
    const QStringList arguments = ByteArguments(byteArguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the bore chart of a shakuhachi of 10 to 27 sun as a bitmap, and "
                       "optionally the numbers behind it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version."));
    const QCommandLineOption length(
        QStringLiteral("length"), QStringLiteral("The pipe length in sun, 10 to 27 (default 18)."),
        QStringLiteral("L"), QStringLiteral("18"));
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("All 18 lengths."));
    const QCommandLineOption coefficient(
        QStringLiteral("coefficient"),
        QStringLiteral("The ratio coefficient, 10 to 40 (default 25)."), QStringLiteral("V"),
        QStringLiteral("25"));
    const QCommandLineOption profile(
        QStringLiteral("profile"),
        QStringLiteral("The profile file, which must exist (default: 18sun.txt beside the program, "
                       "or in ~/.local/share/tolvane when the program's folder may not be "
                       "written; made with the built-in values when missing)."),
        QStringLiteral("FILE"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("The folder to write to (default: the current one)."), QStringLiteral("DIR"),
        QStringLiteral("."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("bmp or png (default bmp); with --family svg, pdf "
                       "or png (default svg)."),
        QStringLiteral("FORMAT"), QStringLiteral("bmp"));
    const QCommandLineOption table(
        QStringLiteral("table"),
        QStringLiteral("Also write NN.csv: per station its position in distance units, the scaled "
                       "inner diameter in mm and the chart pixel."));
    const QCommandLineOption measuredBore(
        QStringLiteral("measured"),
        QStringLiteral("A measured bore (rows of position and diameter in mm) to draw in red over "
                       "each chart; with --table, also compared station by station."),
        QStringLiteral("FILE"));
    const QCommandLineOption family(
        QStringLiteral("family"),
        QStringLiteral("One chart of several lengths on true axes, family.svg, .pdf or .png "
                       "(--format, default svg); with --table also family.csv."));
    const QCommandLineOption lengths(
        QStringLiteral("lengths"),
        QStringLiteral(
            "The lengths of the family chart, for example 10,13,18,21,24 (default all)."),
        QStringLiteral("LIST"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QStringLiteral("The resolution of a PNG family chart, 30 to 600 "
                                                "(default 150)."),
                                 QStringLiteral("N"), QStringLiteral("150"));
    parser.addOptions({help, version, length, all, coefficient, profile, output, format, table,
                       measuredBore, family, lengths, dpi});

    QString problem;
    if (!parser.parse(arguments))
        problem = Shown(parser.errorText());
    else if (!parser.positionalArguments().isEmpty())
        problem = QStringLiteral("unexpected argument \"%1\"")
                      .arg(Shown(parser.positionalArguments().first()));
    if (problem.isEmpty() && parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (problem.isEmpty() && parser.isSet(version)) {
        out << "tolvane-chart " << TOLVANE_VERSION << '\n';
        return 0;
    }

    ChartRequest request;
    request.family = parser.isSet(family);
    if (problem.isEmpty() && parser.isSet(all) && parser.isSet(length))
        problem = QStringLiteral("--all and --length exclude each other");
    if (problem.isEmpty() && request.family && (parser.isSet(all) || parser.isSet(length)))
        problem = QStringLiteral("--family takes its lengths from --lengths");
    if (problem.isEmpty() && !request.family && (parser.isSet(lengths) || parser.isSet(dpi)))
        problem = QStringLiteral("--lengths and --dpi go with --family");
    if (problem.isEmpty() && request.family && parser.isSet(measuredBore))
        problem = QStringLiteral("--measured goes with --length or --all, not --family");
    if (problem.isEmpty() && request.family) {
        const QStringList items =
            parser.isSet(lengths) ? parser.value(lengths).split(QLatin1Char(',')) : QStringList();
        for (const QString& item : items) {
            bool ok = false;
            const int sun = item.trimmed().toInt(&ok);
            if (!ok || sun < frame::kMinSun || sun > frame::kMaxSun || request.suns.contains(sun)) {
                problem = QStringLiteral("--lengths must list different whole numbers from 10 to "
                                         "27, not \"%1\"")
                              .arg(Shown(parser.value(lengths)));
                break;
            }
            request.suns << sun;
        }
        if (!parser.isSet(lengths))
            request.suns = AllLengths();
        if (const auto value = IntegerOption(parser, QStringLiteral("dpi"), 30, 600, problem))
            request.dpi = *value;
    } else if (problem.isEmpty()) {
        if (parser.isSet(all)) {
            request.suns = AllLengths();
        } else if (const auto sun = IntegerOption(parser, QStringLiteral("length"), frame::kMinSun,
                                                  frame::kMaxSun, problem)) {
            request.suns << *sun;
        }
    }
    if (problem.isEmpty()) {
        if (const auto value =
                IntegerOption(parser, QStringLiteral("coefficient"), frame::kMinCoefficient,
                              frame::kMaxCoefficient, problem))
            request.coefficient = *value;
    }
    request.format = parser.value(format).toLatin1();
    if (request.family) {
        if (!parser.isSet(format))
            request.format = "svg";
        if (problem.isEmpty() && request.format != "svg" && request.format != "pdf" &&
            request.format != "png")
            problem = QStringLiteral("--format of a family chart must be svg, pdf or png, not "
                                     "\"%1\"")
                          .arg(Shown(parser.value(format)));
    } else if (problem.isEmpty() && request.format != "bmp" && request.format != "png") {
        problem = QStringLiteral("--format must be bmp or png, not \"%1\"")
                      .arg(Shown(parser.value(format)));
    }
    if (!problem.isEmpty()) {
        err << "tolvane-chart: " << problem << "\n\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(profile))
        request.profilePath = Bytes(parser.value(profile));
    request.programFolder = programFolder;
    request.outputFolder = Bytes(parser.value(output));
    request.table = parser.isSet(table);
    if (parser.isSet(measuredBore))
        request.measuredPath = Bytes(parser.value(measuredBore));

    try {
        out << RunChartRequest(request);
    } catch (const std::exception& error) {
        err << "tolvane-chart: " << QString::fromStdString(ShownMessage(error.what())) << '\n';
        return 1;
    }
    return 0;
}

} // namespace tolvane
