#include "cli/ChartCommand.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/HeldSignals.h"
#include "base/ParallelFor.h"
#include "chart/ChartFonts.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/MadeProfile.h"
#include "curve/SheetRows.h"
#include "export/FamilyOutput.h"
#include "export/LengthOutputs.h"
#include "export/MeasuredSummary.h"
#include "export/SavedFiles.h"
#include "profile/BoreMarks.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"

#include <QTextStream>

#include <optional>

namespace tolvane {
namespace {

// The length in mm of the flute of `sun` sun: the measured one given, or its pitch length.
double LengthMmOf(const ChartRequest& request, int sun) {
    return request.lengthMm.value_or(PitchLengthMm(sun));
}

// The profile of the request, read (or, the default one, made when missing). Its errors name it.
Bore LoadProfile(const ChartRequest& request, std::string& profilePath) {
    const bool named = !request.profilePath.empty();
    profilePath =
        named ? request.profilePath : ProfilePath(request.programFolder, kProfileFileName);
    return AboutFile(profilePath, [&] {
        return named ? ReadProfile(profilePath) : ReadOrCreateProfile(profilePath);
    });
}

// A file's name without its folder, as a header or caption shows it.
QString FileName(const std::string& path) {
    return QString::fromStdString(DisplayPath(path.substr(path.rfind('/') + 1)));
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

// The pieces that make the files of each length, in their order in the batch.
LengthOutputs OutputsOf(const ChartRequest& request) {
    LengthOutputs outputs;
    outputs.push_back(ChartOutput(request.format));
    if (request.table)
        outputs.push_back(TableOutput());
    if (request.sheet)
        for (auto& output : SheetOutputs(request.stepMm))
            outputs.push_back(std::move(output));
    if (request.fullSizeTemplate)
        outputs.push_back(TemplateOutput(request.paper));
    return outputs;
}

// Everything a run reads before it writes: a bad input leaves nothing behind.
struct RunInputs {
    Bore bore{};
    QString profileName;
    std::optional<MeasuredBore> measured;
    QString measuredName; // as the sheet names it
    std::optional<std::vector<BoreMark>> marks;
};

// The marks file of the request, read and checked against every length's bore.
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

// What the files of the length `sun` are made from.
LengthSource SourceOf(const ChartRequest& request, const RunInputs& inputs, int sun) {
    return {&inputs.bore,
            sun,
            request.coefficient,
            LengthMmOf(request, sun),
            !request.lengthMm,
            inputs.measured ? &*inputs.measured : nullptr,
            inputs.marks ? &*inputs.marks : nullptr,
            inputs.profileName,
            inputs.measuredName};
}

// Writes every file of every length, and returns the measured bore's summary lines. Every length
// is made on all cores, each file written as soon as it is made, so the disk works while the
// next charts are drawn. The files get their names only once all of them are durable: a length
// whose numbers cannot be written leaves no file at all.
QString WriteLengths(const ChartRequest& request, const RunInputs& inputs) {
    const LengthOutputs outputs = OutputsOf(request);
    std::vector<std::string> names;
    for (const int sun : request.suns)
        for (const auto& output : outputs)
            names.push_back(output->Name(sun));
    FilesSavedTogether saved(request.outputFolder, names);
    std::vector<QString> summaries(std::size_t(request.suns.size()));
    ParallelForWith<OutputWorkspace>(
        summaries.size(), [&](OutputWorkspace& workspace, std::size_t i) {
            // Ctrl-C stops the batch between two lengths, and nothing of it stays.
            StopIfRequested();
            const LengthSource source = SourceOf(request, inputs, request.suns[qsizetype(i)]);
            for (std::size_t k = 0; k < outputs.size(); ++k)
                saved.Add(i * outputs.size() + k, outputs[k]->Content(source, workspace));
            if (source.measured)
                summaries[i] = MeasuredSummary(inputs.bore, source.Ratio(), source.sun,
                                               source.lengthMm, *source.measured) +
                               QLatin1Char('\n');
        });
    StopIfRequested();
    saved.Commit();
    QString summary;
    for (const QString& lines : summaries)
        summary += lines;
    return summary;
}

} // namespace

ChartReport RunChartRequest(const ChartRequest& request) {
    if (!request.makeProfilePath.empty())
        return MakeProfile(request);
    // Before anything is written: without the font the labels would be empty boxes.
    RequireChartFont();
    std::string profilePath;
    RunInputs inputs;
    inputs.bore = LoadProfile(request, profilePath);
    inputs.profileName = FileName(profilePath);
    inputs.measured = ReadMeasured(request, request.measuredPath);
    if (inputs.measured)
        inputs.measuredName = FileName(request.measuredPath);
    inputs.marks = ReadMarks(request);
    ChartReport report;
    if (inputs.measured)
        report.warnings = MeasuredWarningsOf(request, inputs.bore, *inputs.measured);
    if (request.family) {
        const FamilyChart chart{inputs.bore, request.suns, request.coefficient, inputs.profileName};
        const std::vector<FileToSave> files =
            FamilyFiles(chart, request.format, request.dpi, request.table);
        StopIfRequested();
        SaveFilesTogether(request.outputFolder, files);
        return report;
    }
    report.summary = WriteLengths(request, inputs);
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
