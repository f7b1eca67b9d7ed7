#pragma once

#include "chart/BoreChart.h"
#include "curve/MeasuredPlaces.h"
#include "curve/TemplateTiles.h"
#include "export/AcousticFlute.h"
#include "profile/BoreMarks.h"
#include "profile/ProfileFormat.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The files a run writes for each length, one kind a piece: the chart, its table, the bench
// sheet's table and page, the full-size template. A run chooses its pieces, asks each for its
// file's name per length, and then, on any thread, for its content.
namespace tolvane {

// What every file of one length is made from.
struct LengthSource {
    const Bore* bore = nullptr;
    int sun = 0;
    std::int32_t coefficient = 0;
    double lengthMm = 0;
    bool pitchLength = true;                      // the pitch length, not a measured one
    const MeasuredBore* measured = nullptr;       // a measured bore to draw and compare, or none
    const std::vector<BoreMark>* marks = nullptr; // the marks file's marks, or none
    QString profileName;                          // the profile's file name, for captions
    QString measuredName;                         // the gauge file's name, or empty
    const AcousticSetup* acoustics = nullptr;     // how the flute is played, or none
    double givenLengthMm = 0; // the length the holes file is for (before --tune-length)

    double Ratio() const;
    // The marks of the sheet and template: the marks file's and, when the flute is played,
    // its holes (centre, number and diameter, the back hole named); none without either.
    std::optional<std::vector<BoreMark>> PageMarks() const;

    // The files the played flute and the measured one are made from, which a fault of the
    // model's is told about (bytes, as named).
    std::string flutePath;
    std::string measuredPath;

    // The flute the tuning plays, at the length of every output, and the measured bore as it
    // was measured, at the length given, with the holes of the flute of that length; what they
    // play and how widening the bore moves the flute's notes. Each is worked out once, when
    // first asked for, for every output of the length: a source belongs to the one thread that
    // makes its files.
    const Flute& PlayedFlute() const;
    const std::optional<Flute>& MeasuredFlute() const;
    // The target flute at the length the measured bore was given for (the bore a measured one is
    // compared with, and what it plays), and the notes a decision aims at: the scale where a
    // calibration stands behind the model or no bore is measured, else what the target plays.
    const Flute& GivenTarget() const;
    const NoteGoals& Goals() const;
    const FluteNotes& Notes() const;
    const std::optional<FluteNotes>& MeasuredNotes() const;
    const std::vector<TuningRow>& Tuning() const;
    const SensitivityTable& Sensitivity() const;
    // The holes designed for the measured flute where one is given, else for the played one,
    // when a design is asked for; the ream plan of the measured flute, when one is asked for
    // (and a measured bore given). Both aim at Goals().
    const HoleDesign& Design() const;
    // The design's goal for this length: the drill's limits scaled like the bore unless given.
    HoleDesignGoal DesignGoal() const;
    const ReamPlan& Ream() const;

    // What those above have worked out so far.
    struct Worked {
        std::optional<Flute> flute;
        std::optional<std::optional<Flute>> measured;
        std::optional<Flute> givenTarget;
        std::optional<NoteGoals> goals;
        std::optional<FluteNotes> notes;
        std::optional<std::optional<FluteNotes>> measuredNotes;
        std::optional<std::vector<TuningRow>> tuning;
        std::optional<SensitivityTable> sensitivity;
        std::optional<HoleDesign> design;
        std::optional<ReamPlan> ream;
    };
    mutable Worked worked = {};
};

// What a thread keeps from one length to the next: one chart drawn over and over, one buffer.
struct OutputWorkspace {
    BoreChart chart;
    QByteArray encoded;
};

class LengthOutput {
public:
    virtual ~LengthOutput() = default;
    // The file's name for the length `sun`, without a folder.
    virtual std::string Name(int sun) const = 0;
    // The file's content. Throws AppError when it cannot be made.
    virtual QByteArray Content(const LengthSource& source, OutputWorkspace& workspace) const = 0;
};

using LengthOutputs = std::vector<std::unique_ptr<const LengthOutput>>;

// NN.bmp or NN.png: the chart as the window draws it, with a measured bore over it.
std::unique_ptr<const LengthOutput> ChartOutput(const QByteArray& format);
// NN.csv: the numbers behind the chart.
std::unique_ptr<const LengthOutput> TableOutput();
// NN-sheet.csv and NN-sheet.pdf: the bench sheet's rows every `stepMm`, and its pages.
LengthOutputs SheetOutputs(double stepMm);
// NN-template.pdf: the bore at full size on `paper`.
std::unique_ptr<const LengthOutput> TemplateOutput(const Paper& paper);
// NN-tuning.csv and NN-tuning.pdf: the notes each fingering plays, against their targets.
LengthOutputs TuningOutputs();
// NN-sensitivity.csv and NN-sensitivity.pdf: how widening the bore moves each note.
LengthOutputs SensitivityOutputs();
// NN-impedance.csv: the input impedance at the top end per fingering.
std::unique_ptr<const LengthOutput> ImpedanceOutput();
// NN-holes.csv and NN-design.pdf: the designed holes, and their tuning before and after.
LengthOutputs DesignOutputs();
// The designed holes as a holes file, which reads back with --holes for a flute of this length.
QByteArray DesignedHolesCsv(const LengthSource& source);
// NN-ream.csv, NN-ream-tuning.csv and NN-ream.pdf: the ream plan of the measured bore, the notes
// of the bore so reamed, and both on a page.
LengthOutputs ReamOutputs();
// The plan's bands: the bore's diameter between from_mm and to_mm plus change_mm.
QByteArray ReamPlanCsv(const LengthSource& source);

} // namespace tolvane
