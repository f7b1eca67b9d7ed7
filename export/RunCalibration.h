#pragma once

#include "export/ChartRequest.h"
#include "export/LengthOutputs.h"
#include "export/RunReading.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// A run calibrated on the notes its flute played.
namespace tolvane {

// Reads the played-notes file of `request` (one length), checks each note against its
// fingering's resonances, and calibrates the model on them (and checks it on the notes of the
// request's check file, which it is not given): the measured flute where a gauge
// file is given, else the target flute, both at the length given. The calibration goes into the
// run's acoustics, for every output; returns the lines that tell it. Throws AppError naming the
// file and line at fault.
QString CalibrateOnPlayed(const ChartRequest& request, RunInputs& inputs);

// The recordings the played-notes file at `playedPath` names, as paths; none when it cannot be
// read.
std::vector<std::string> PlayedRecordings(const std::string& playedPath);

// The line that tells a calibration of the `sun`-sun flute: the fit's rms and the leave-one-out
// rms, each guess found with its uncertainty, and each held with the reason.
QString CalibrationLine(int sun, const Calibration& calibration, bool anyKan);

// The line that tells how the calibrated `sun`-sun flute plays notes it was not given: their
// rms, the worst, and any it does not play.
QString CheckLine(int sun, const CheckedNotes& checked, const std::vector<Fingering>& fingerings);

// NN-calibration.csv: each unknown with its uncertainty, each played note with the calibrated
// model's, its residual and its leave-one-out error; each note of the check file with the
// calibrated model's and what it misses it by.
std::unique_ptr<const LengthOutput> CalibrationOutput();

} // namespace tolvane
