#pragma once

#include "chart/TuningPlot.h"

#include <QRectF>

class QPainter;

// The calibration as a picture, on pages of the tuning's own: for each note the flute played, a
// bar of its residual (played − calibrated model) and, under it, an open bar of its held-out
// error (played − predicted from all the other notes), each with a whisker of its standard
// uncertainty, on one scale from −30 to +30 cents, with the 10 c lines past which a note is
// suspect and each note's fingering and register named; then, apart, a hatched bar for each note
// played to check the calibration and not given to it (played − calibrated model).
namespace tolvane {

inline constexpr double kCalibrationScaleCents = 30;
inline constexpr double kSuspectLineCents = 10;

// How many pages the played notes take; 0 for a flute no played note calibrated.
int CalibrationPages(const TuningPage& page);
// Page `index` of them, `pageText` ("3/3") on the right of its header.
void PaintCalibrationPage(QPainter& painter, const TuningPage& page, int index,
                          const QString& pageText);
// Where `cents` stands across a calibration page, in points, kept within the scale.
double CalibrationX(double cents);

} // namespace tolvane
