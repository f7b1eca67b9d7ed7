#include "export/ChartRun.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/HeldSignals.h"
#include "base/ParallelFor.h"
#include "base/RunProgress.h"
#include "chart/ChartFonts.h"
#include "curve/MadeProfile.h"
#include "export/FamilyOutput.h"
#include "export/Language.h"
#include "export/LengthOutputs.h"
#include "export/MeasuredSummary.h"
#include "export/RunCalibration.h"
#include "export/RunPlaying.h"
#include "export/SavedFiles.h"
#include "export/TuningSummary.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"

namespace tolvane {
namespace {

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
        throw AppError(Text("a reference profile is already there; give --replace to replace it"),
                       path);
    if (!request.replaceProfile)
        saved.KeepExisting();
    saved.Add(0, QByteArray::fromStdString(FormatProfile(made.values)));
    saved.Commit();
    const QString line = replaced ? Lines::tr("%1 sun (%2 mm), coefficient %3: %4 replaced; "
                                              "narrowest station %5, %6 mm")
                                  : Lines::tr("%1 sun (%2 mm), coefficient %3: %4 written; "
                                              "narrowest station %5, %6 mm");
    return {line.arg(sun)
                    .arg(lengthMm, 0, 'f', 2)
                    .arg(request.coefficient)
                    .arg(QString::fromStdString(DisplayPath(path)))
                    .arg(made.narrowestStation)
                    .arg(made.narrowest, 0, 'f', 2) +
                QLatin1Char('\n'),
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
    const auto append = [&](LengthOutputs more) {
        for (auto& output : more)
            outputs.push_back(std::move(output));
    };
    if (request.acoustics.tuning)
        append(TuningOutputs());
    if (request.acoustics.sensitivity)
        append(SensitivityOutputs());
    if (request.acoustics.impedance)
        outputs.push_back(ImpedanceOutput());
    if (request.acoustics.designHoles)
        append(DesignOutputs());
    if (request.acoustics.reamPlan)
        append(ReamOutputs());
    if (!request.acoustics.playedPath.empty())
        outputs.push_back(CalibrationOutput());
    return outputs;
}

// Writes every file of every length and the extras' files, and returns the measured bore's
// summary lines; none, with nothing written, where the extras' question is answered no. Every
// length is made on all cores, each file written as soon as it is made, so the disk works while
// the next charts are drawn. The files get their names only once all of them are durable: a
// length whose numbers cannot be written leaves no file at all.
std::optional<QString> WriteLengths(const ChartRequest& request, const RunInputs& inputs,
                                    const BatchExtras& extras) {
    const LengthOutputs outputs = OutputsOf(request);
    std::vector<std::string> names = OutputNames(request);
    const std::size_t first = names.size(); // the extras' first slot
    for (const FileToSave& file : extras.files)
        names.push_back(file.name);
    FilesSavedTogether saved(request.outputFolder, names);
    if (extras.replace) {
        std::vector<std::string> present;
        for (std::size_t slot = 0; slot < names.size(); ++slot)
            if (saved.Holds(slot))
                present.push_back(names[slot]);
        if (!present.empty() && !extras.replace(present))
            return std::nullopt;
    }
    ParallelFor(extras.files.size(),
                [&](std::size_t i) { saved.Add(first + i, extras.files[i].bytes); });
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
            if (request.acoustics.tuning)
                summaries[i] += TuningLine(source) + QLatin1Char('\n');
            if (request.acoustics.designHoles)
                summaries[i] += DesignLine(source) + QLatin1Char('\n');
            if (request.acoustics.reamPlan)
                summaries[i] += ReamLine(source) + QLatin1Char('\n');
            CountLengthDone();
        });
    StopIfRequested();
    saved.Commit();
    QString summary;
    for (const QString& lines : summaries)
        summary += lines;
    return summary;
}

} // namespace

std::vector<std::string> OutputNames(const ChartRequest& request) {
    const LengthOutputs outputs = OutputsOf(request);
    std::vector<std::string> names;
    for (const int sun : request.suns)
        for (const auto& output : outputs)
            names.push_back(output->Name(sun));
    return names;
}

RunInputs ReadRunInputs(ChartRequest& request) {
    // Before anything is written: without the font the labels would be empty boxes.
    RequireChartFont();
    std::string profilePath;
    RunInputs inputs;
    inputs.bore = LoadProfile(request, profilePath);
    inputs.profileName = FileName(profilePath);
    inputs.profilePath = profilePath;
    inputs.acoustics = AcousticsOf(request);
    if (inputs.acoustics)
        RequirePlayable(request, inputs);
    inputs.measured = ReadMeasured(request, request.measuredPath);
    if (inputs.measured)
        inputs.measuredName = FileName(request.measuredPath);
    if (inputs.measured && inputs.acoustics)
        RequireMeasuredPlayable(request, inputs);
    if (inputs.acoustics && !request.acoustics.playedPath.empty())
        inputs.calibrated = CalibrateOnPlayed(request, inputs);
    // A measured bamboo is only told where to cut; the lengths of a target change.
    if (inputs.acoustics && request.acoustics.tuneLength) {
        inputs.tunedLengths = TuneLengths(request, inputs);
        // Again at the tuned lengths: the holes move with the length, their openings do not.
        RequirePlayable(request, inputs);
    }
    inputs.marks = ReadMarks(request);
    if (inputs.measured)
        inputs.warnings = MeasuredWarningsOf(request, inputs.bore, *inputs.measured);
    return inputs;
}

// What the files of the length `sun` are made from.
LengthSource SourceOf(const ChartRequest& request, const RunInputs& inputs, int sun) {
    return {&inputs.bore,
            sun,
            request.coefficient,
            LengthMmOf(request, sun),
            !request.lengthMm && request.tunedLengthsMm.empty(),
            inputs.measured ? &*inputs.measured : nullptr,
            inputs.marks ? &*inputs.marks : nullptr,
            inputs.profileName,
            inputs.measuredName,
            inputs.acoustics ? &*inputs.acoustics : nullptr,
            GivenLengthMm(request, sun),
            request.acoustics.holesPath.empty() ? inputs.profilePath : request.acoustics.holesPath,
            request.measuredPath};
}

ChartReport RunChartRequest(const ChartRequest& asked, const BatchExtras& extras) {
    if (!asked.makeProfilePath.empty())
        return MakeProfile(asked);
    ChartRequest request = asked;
    const RunInputs inputs = ReadRunInputs(request);
    ChartReport report{{}, inputs.warnings};
    if (request.family) {
        const FamilyChart chart{inputs.bore, request.suns, request.coefficient, inputs.profileName};
        const std::vector<FileToSave> files =
            FamilyFiles(chart, request.format, request.dpi, request.table);
        StopIfRequested();
        SaveFilesTogether(request.outputFolder, files);
        return report;
    }
    const std::optional<QString> written = WriteLengths(request, inputs, extras);
    report.written = written.has_value();
    report.summary = inputs.calibrated + inputs.tunedLengths + written.value_or(QString());
    return report;
}

} // namespace tolvane
