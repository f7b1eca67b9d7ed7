#include "cli/ChartCommand.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "base/HeldSignals.h"
#include "cli/ChartHelp.h"
#include "cli/ChartOptionSet.h"
#include "cli/ProgressLine.h"
#include "export/FluteChecks.h"
#include "export/FluteRequest.h"
#include "export/HeardRecordings.h"
#include "export/Language.h"
#include "export/RunProblems.h"

#include <QTextStream>

#include <optional>

#include <unistd.h>

namespace tolvane {

int RunChartCommand(const QByteArrayList& arguments, const std::string& programFolder,
                    QTextStream& out, QTextStream& err) {
    // Everything it says and draws, in the language asked for or the locale's.
    const LanguageScope language(LanguageOf(arguments));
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
            << Lines::tr("Try 'tolvane-chart --help' for the options.") << '\n';
        return 2;
    case ParsedCommand::Action::Run:
        break;
    }
    UseNoteNaming(parsed.noteNaming);
    ChartRequest request = parsed.request;
    request.programFolder = programFolder;
    // A signal that arrives now stops the batch cleanly, and ends the process once this scope
    // ends: the output folder is then as it was, or, when it came while the files were named,
    // holds the whole new batch.
    const HeldSignals held;
    try {
        if (!parsed.hearPaths.empty()) {
            const HeardRecordings heard = HearRecordings(parsed.hearPaths, request.acoustics.a4);
            out << heard.lines;
            for (const QString& refusal : heard.refusals)
                err << "tolvane-chart: " << refusal << '\n';
            return heard.refusals.isEmpty() ? 0 : 1;
        }
        if (!parsed.flutePath.empty()) {
            const FluteFile flute = ReadFluteFile(parsed.flutePath);
            AboutFile(parsed.flutePath, [&] { RequireFluteSettings(flute); });
            ApplyFluteSettings(flute.settings, parsed.given, request);
            if (request.acoustics.reamPlan && request.measuredPath.empty())
                throw AppError(Text("the flute file names no gauge file, and --ream-plan needs "
                                    "the measured bore to plan for (--measured)"),
                               parsed.flutePath);
            if (!request.acoustics.checkPath.empty() && request.acoustics.playedPath.empty())
                throw AppError(Text("the flute file names no played notes, and --check needs "
                                    "the calibration they make (--played)"),
                               parsed.flutePath);
        }
        RunProgress progress;
        progress.lengths = int(request.suns.size());
        const CountedIn counted(progress, true);
        // Shown only to a person at a terminal; a pipe or a file gets the run's lines alone.
        std::optional<ProgressLine> line;
        if (::isatty(STDERR_FILENO))
            line.emplace(progress, STDERR_FILENO);
        const ChartReport report = RunChartRequest(request);
        line.reset();
        for (const QString& warning : report.warnings)
            err << "tolvane-chart: " << Said(Text("warning: %1", warning.toStdString())) << '\n';
        out << report.summary;
    } catch (const Stopped&) {
        return 1;
    } catch (const AppError& error) {
        err << "tolvane-chart: ";
        if (!error.path().empty())
            err << QString::fromStdString(DisplayPath(error.path())) << ": ";
        err << ShownAfterPath(error) << '\n';
        // A gauge file of another length: the length it fits.
        if (!error.path().empty() && error.path() == request.measuredPath)
            if (const std::optional<GaugeLength> fits = LengthTheGaugeFits(request);
                fits && fits->sun != request.suns.front())
                err << "tolvane-chart: "
                    << Command::tr("the gauge file ends at %1 mm: a %2-sun flute? Give --length "
                                   "%2.")
                           .arg(QString::fromStdString(FigureText(fits->endMm, 2)))
                           .arg(fits->sun)
                    << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << "tolvane-chart: " << Shown(error) << '\n';
        return 1;
    }
    return 0;
}

} // namespace tolvane
