#include "cli/ChartCommand.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/HeldSignals.h"
#include "base/ParallelFor.h"
#include "chart/BenchSheetPlot.h"
#include "chart/BoreChart.h"
#include "chart/ChartFonts.h"
#include "chart/FamilyPlot.h"
#include "chart/TemplatePlot.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/Workbench.h"
#include "export/ChartExport.h"
#include "export/ChartTables.h"
#include "export/PageExport.h"
#include "export/SavedFiles.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"

#include <QTextStream>

#include <optional>

namespace tolvane {
namespace {

// The length in mm of the flute of `sun` sun: the measured one given, or the nominal one.
double LengthMmOf(const ChartRequest& request, int sun) {
    return request.lengthMm.value_or(NominalLengthMm(sun));
}

// The profile of the request, read (or, the default one, made when missing). Its errors name it.
Bore LoadProfile(const ChartRequest& request, std::string& profilePath) {
    const bool named = !request.profilePath.empty();
    profilePath =
        named ? request.profilePath : ProfilePath(request.programFolder, kProfileFileName);
    return AboutFile(profilePath,
                     [&] { return named ? ReadBoreData(profilePath) : LoadBoreData(profilePath); });
}

// The profile's file name, as a header or caption shows it.
QString ProfileName(const std::string& profilePath) {
    return QString::fromStdString(DisplayPath(profilePath.substr(profilePath.rfind('/') + 1)));
}

// The gauge file of the request, read and checked against every length it is compared with.
std::optional<MeasuredBore> ReadMeasured(const ChartRequest& request, const std::string& path) {
    if (path.empty())
        return std::nullopt;
    MeasuredBore measured = ReadMeasuredBore(path);
    AboutFile(path, [&] {
        for (const int sun : request.suns)
            RequireWithinBore(measured, sun, LengthMmOf(request, sun));
    });
    return measured;
}

// What the gauge file of the request shows that a maker should look at again, per length.
QStringList MeasuredWarningsOf(const ChartRequest& request, const Bore& bore,
                               const MeasuredBore& measured) {
    QStringList warnings;
    const QString file = QString::fromStdString(DisplayPath(request.measuredPath)) + ": ";
    for (const int sun : request.suns) {
        const Bore diameters = ScaleBore(bore, GetDiameterRatio(request.coefficient, sun), sun);
        const QString prefix =
            request.suns.size() > 1 ? file + QStringLiteral("%1 sun: ").arg(sun) : file;
        for (const std::string& warning :
             MeasuredWarnings(measured, diameters, sun, LengthMmOf(request, sun)))
            warnings << prefix + QString::fromStdString(warning);
    }
    return warnings;
}

// A reference profile made from the gauge file of a good flute, written as 18sun.txt.
ChartReport MakeProfile(const ChartRequest& request) {
    const int sun = request.suns.front();
    const double lengthMm = LengthMmOf(request, sun);
    const MeasuredBore measured = *ReadMeasured(request, request.makeProfilePath);
    const MadeProfile made = AboutFile(request.makeProfilePath, [&] {
        return ProfileFromMeasured(measured, sun, request.coefficient, lengthMm);
    });
    StopIfRequested();
    const std::string path = PathIn(request.outputFolder, kProfileFileName);
    FilesSavedTogether saved(request.outputFolder, {kProfileFileName});
    // A reference profile is the maker's own work: it is replaced only on request.
    const bool replaced = saved.Holds(0);
    if (replaced && !request.replaceProfile)
        throw AppError("a reference profile is already there; give --replace to replace it", path);
    if (!request.replaceProfile)
        saved.KeepExisting();
    saved.Add(0, QByteArray::fromStdString(FormatProfile(made.values)));
    saved.Commit();
    return {QStringLiteral("%1 sun (%2 mm), coefficient %3: %4 %5; narrowest station %6, "
                           "%7 mm\n")
                .arg(sun)
                .arg(lengthMm, 0, 'f', 2)
                .arg(request.coefficient)
                .arg(QString::fromStdString(DisplayPath(path)),
                     replaced ? QStringLiteral("replaced") : QStringLiteral("written"))
                .arg(made.narrowestStation)
                .arg(made.narrowest, 0, 'f', 2),
            {}};
}

// The files of one length, in their order in the batch.
struct LengthFiles {
    std::size_t chart = 0;
    std::optional<std::size_t> table, sheetTable, sheet, fullSizeTemplate;
};

} // namespace

ChartReport RunChartRequest(const ChartRequest& request) {
    if (!request.makeProfilePath.empty())
        return MakeProfile(request);
    // Before anything is written: without the font the labels would be empty boxes.
    RequireChartFont();
    std::string profilePath;
    const Bore bore = LoadProfile(request, profilePath);
    // Every input is read before the output folder is made: a bad one leaves nothing behind.
    const std::optional<MeasuredBore> measured = ReadMeasured(request, request.measuredPath);
    ChartReport report;
    if (measured)
        report.warnings = MeasuredWarningsOf(request, bore, *measured);
    if (request.family) {
        const FamilyChart chart{bore, request.suns, request.coefficient, ProfileName(profilePath)};
        const PageDocument page{FamilyPageLayout(), QSizeF(kFamilyPageWidth, kFamilyPageHeight),
                                QStringLiteral("Tolvane family chart")};
        std::vector<FileToSave> files{
            {"family." + request.format.toStdString(),
             EncodePages(page, request.format, request.dpi, FamilyPainter{chart})}};
        if (request.table)
            files.push_back({"family.csv", FamilyTable(bore, request.suns, request.coefficient)});
        StopIfRequested();
        SaveFilesTogether(request.outputFolder, files);
        return report;
    }
    // Every length is drawn, encoded, tabled and written on all cores, each file as soon as it
    // is made, so the disk works while the next charts are drawn. The files get their names
    // only once all of them are durable: a length whose numbers cannot be written leaves no
    // file at all.
    std::vector<std::string> names;
    std::vector<LengthFiles> lengthFiles;
    const auto add = [&](int sun, const QString& kind, const QByteArray& suffix) {
        names.push_back(ChartFileName(sun, QString::fromLatin1(suffix), kind).toStdString());
        return names.size() - 1;
    };
    for (const int sun : request.suns) {
        LengthFiles files;
        files.chart = add(sun, {}, request.format);
        if (request.table)
            files.table = add(sun, {}, "csv");
        if (request.sheet) {
            files.sheetTable = add(sun, QStringLiteral("sheet"), "csv");
            files.sheet = add(sun, QStringLiteral("sheet"), "pdf");
        }
        if (request.fullSizeTemplate)
            files.fullSizeTemplate = add(sun, QStringLiteral("template"), "pdf");
        lengthFiles.push_back(files);
    }
    const MeasuredBore* overlay = measured ? &*measured : nullptr;
    const QString profileName = ProfileName(profilePath);
    FilesSavedTogether saved(request.outputFolder, names);
    std::vector<QString> summaries(std::size_t(request.suns.size()));
    // One chart and one buffer per thread, drawn and encoded over and over.
    struct Workspace {
        BoreChart chart;
        QByteArray encoded;
    };
    ParallelForWith<Workspace>(summaries.size(), [&](Workspace& workspace, std::size_t i) {
        // Ctrl-C stops the batch between two lengths, and nothing of it stays.
        StopIfRequested();
        const int sun = request.suns[qsizetype(i)];
        const double ratio = GetDiameterRatio(request.coefficient, sun);
        const double lengthMm = LengthMmOf(request, sun);
        const LengthFiles& files = lengthFiles[i];
        if (files.table)
            saved.Add(*files.table, ChartTable(bore, ratio, sun, lengthMm, overlay));
        const std::vector<BorePoint> target = files.sheet || files.fullSizeTemplate
                                                  ? TargetInMillimetres(bore, ratio, sun, lengthMm)
                                                  : std::vector<BorePoint>();
        if (files.sheet) {
            const std::vector<SheetRow> rows =
                SheetRows(bore, ratio, sun, lengthMm, request.stepMm, overlay);
            saved.Add(*files.sheetTable, SheetTable(rows));
            BenchSheet sheet{sun,
                             request.coefficient,
                             profileName,
                             lengthMm,
                             !request.lengthMm,
                             rows,
                             target,
                             overlay ? MeasuredInMillimetres(*overlay, sun, lengthMm)
                                     : std::vector<BorePoint>()};
            const PageDocument document{
                SheetPageLayout(), QSizeF(sheet::kPageWidth, sheet::kPageHeight),
                QStringLiteral("Tolvane bench sheet"), SheetPages(sheet), kPointsPerInch};
            saved.Add(*files.sheet,
                      EncodePages(document, "pdf", 0, BenchSheetPainter{std::move(sheet)}));
        }
        if (files.fullSizeTemplate) {
            const BoreTemplate bore1to1{sun,         request.coefficient,
                                        profileName, !request.lengthMm,
                                        target,      TemplateTiles::For(request.paper, lengthMm)};
            const PageDocument document{
                TemplatePageLayout(request.paper), TemplatePageSize(request.paper),
                QStringLiteral("Tolvane template"), bore1to1.tiles.pages, kPointsPerInch};
            saved.Add(*files.fullSizeTemplate,
                      EncodePages(document, "pdf", 0, BoreTemplatePainter{bore1to1}));
        }
        DrawChart(workspace.chart, bore, sun, request.coefficient);
        if (measured) {
            summaries[i] = MeasuredSummary(bore, ratio, sun, lengthMm, *measured);
            workspace.chart.DrawMeasured(*measured, lengthMm);
        }
        EncodeImage(workspace.chart.image(), request.format, workspace.encoded);
        saved.Add(files.chart, workspace.encoded);
    });
    StopIfRequested();
    saved.Commit();
    if (measured)
        for (const QString& lines : summaries)
            report.summary += lines + QLatin1Char('\n');
    return report;
}

int RunChartCommand(const QByteArrayList& arguments, const std::string& programFolder,
                    QTextStream& out, QTextStream& err) {
    const ParsedCommand parsed = ParseChartRequest(arguments);
    switch (parsed.action) {
    case ParsedCommand::Action::Help:
        out << ChartUsage();
        return 0;
    case ParsedCommand::Action::Version:
        out << "tolvane-chart " << TOLVANE_VERSION << '\n';
        return 0;
    case ParsedCommand::Action::Usage:
        err << "tolvane-chart: " << parsed.problem << "\n"
            << "Try 'tolvane-chart --help' for the options.\n";
        return 2;
    case ParsedCommand::Action::Run:
        break;
    }
    ChartRequest request = parsed.request;
    request.programFolder = programFolder;
    // A signal that arrives now stops the batch cleanly, and ends the process once this scope
    // ends: the output folder is then as it was, or, when it came while the files were named,
    // holds the whole new batch.
    const HeldSignals held;
    try {
        const ChartReport report = RunChartRequest(request);
        for (const QString& warning : report.warnings)
            err << "tolvane-chart: warning: " << warning << '\n';
        out << report.summary;
    } catch (const Stopped&) {
        return 1;
    } catch (const AppError& error) {
        err << "tolvane-chart: ";
        if (!error.path().empty())
            err << QString::fromStdString(DisplayPath(error.path())) << ": ";
        err << QString::fromStdString(ShownMessage(error.what())) << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << "tolvane-chart: " << QString::fromStdString(ShownMessage(error.what())) << '\n';
        return 1;
    }
    return 0;
}

} // namespace tolvane
