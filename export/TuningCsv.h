#pragma once

#include "acoustics/FluteTuning.h"

#include <QByteArray>

#include <vector>

namespace tolvane {

// A tuning as its CSV table: fingering,register,open_holes,frequency_hz,target_note,target_hz,
// cents, with `measured` also measured_hz,measured_cents, and where any row has a played note
// also played_hz,played_cents,leave_one_out_cents, and where any kan has a rival as strong
// kan_other_hz.
QByteArray TuningCsv(const std::vector<TuningRow>& rows, bool measured);

} // namespace tolvane
