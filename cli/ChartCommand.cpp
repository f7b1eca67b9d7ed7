#include "cli/ChartCommand.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/HeldSignals.h"
#include "base/ParallelFor.h"
#include "chart/BoreChart.h"
#include "chart/ChartFonts.h"
#include "chart/FamilyPlot.h"
#include "curve/CurveGeometry.h"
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

// The profile of the request, read (or, the default one, made when missing). Its errors name it.
Bore LoadProfile(const ChartRequest& request, std::string& profilePath) {
    const bool named = !request.profilePath.empty();
    profilePath =
        named ? request.profilePath : ProfilePath(request.programFolder, kProfileFileName);
    try {
        return named ? ReadBoreData(profilePath) : LoadBoreData(profilePath);
    } catch (AppError& error) {
        error.SetPath(profilePath);
        throw;
    }
}

std::string FileName(int sun, const QByteArray& suffix) {
    return ChartFileName(sun, QString::fromLatin1(suffix)).toStdString();
}

} // namespace

QString RunChartRequest(const ChartRequest& request) {
    // Before anything is written: without the font the labels would be empty boxes.
    RequireChartFont();
    std::string profilePath;
    const Bore bore = LoadProfile(request, profilePath);
    // Every input is read before the output folder is made: a bad one leaves nothing behind.
    const std::optional<MeasuredBore> measured =
        request.measuredPath.empty() ? std::nullopt
                                     : std::optional(ReadMeasuredBore(request.measuredPath));
    if (request.family) {
        const FamilyChart chart{
            bore, request.suns, request.coefficient,
            QString::fromStdString(DisplayPath(profilePath.substr(profilePath.rfind('/') + 1)))};
        const PageDocument page{FamilyPageLayout(), QSizeF(kFamilyPageWidth, kFamilyPageHeight),
                                QStringLiteral("Tolvane family chart")};
        std::vector<FileToSave> files{
            {"family." + request.format.toStdString(),
             EncodePages(page, request.format, request.dpi, FamilyPainter{chart})}};
        if (request.table)
            files.push_back({"family.csv", FamilyTable(bore, request.suns, request.coefficient)});
        StopIfRequested();
        SaveFilesTogether(request.outputFolder, files);
        return {};
    }
    // Every length is drawn, encoded, tabled and written on all cores, each file as soon as it
    // is made, so the disk works while the next charts are drawn. The files get their names
    // only once all of them are durable: a length whose numbers cannot be written leaves no
    // file at all.
    const std::size_t filesPerLength = request.table ? 2 : 1;
    std::vector<std::string> names;
    for (const int sun : request.suns) {
        names.push_back(FileName(sun, request.format));
        if (request.table)
            names.push_back(FileName(sun, "csv"));
    }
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
        const std::size_t slot = i * filesPerLength;
        if (request.table) {
            const MeasuredBore* overlay = measured ? &*measured : nullptr;
            saved.Add(slot + 1, ChartTable(bore, ratio, sun, overlay));
        }
        DrawWindowChart(workspace.chart, bore, sun, request.coefficient);
        if (measured) {
            summaries[i] = MeasuredSummary(bore, ratio, sun, *measured);
            workspace.chart.DrawMeasured(*measured);
        }
        EncodeImage(workspace.chart.image(), request.format, workspace.encoded);
        saved.Add(slot, workspace.encoded);
    });
    StopIfRequested();
    saved.Commit();
    QString summary;
    if (measured)
        for (const QString& lines : summaries)
            summary += lines + QLatin1Char('\n');
    return summary;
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
        err << "tolvane-chart: " << parsed.problem << "\n\n" << ChartUsage();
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
        out << RunChartRequest(request);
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
