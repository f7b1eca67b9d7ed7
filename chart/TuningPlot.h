#pragma once

#include "acoustics/CheckedNotes.h"
#include "acoustics/FluteTuning.h"

#include <QPageLayout>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace tolvane {

// A flute's tuning on A4 pages, eight fingerings a page: per fingering and register a bar of cents
// off the target on one scale from −100 to +100 cents (a longer bar stops at the scale's end with
// an arrow and its value), the measured bore's bar under the target's, and each fingering's octave
// balance. Black on white.
struct TuningPage {
    int sun = 0;
    std::int32_t coefficient = 0;
    QString profileName;
    QString measuredName; // the gauge file's name, or empty
    double lengthMm = 0;
    bool pitchLength = true;
    Playing playing;
    std::vector<TuningRow> rows; // otsu and kan of each fingering, in that order
    // Notes played to check the calibration, not given to it.
    std::optional<CheckedNotes> checked;
};

// A4 portrait without margins, drawn in points.
QPageLayout TuningPageLayout();
int TuningPages(const TuningPage& page);
void PaintTuningPage(QPainter& painter, const TuningPage& page, int index);

// The row of page.rows drawn at `point` (in points) on page `index`, or none.
std::optional<std::size_t> TuningRowAt(const TuningPage& page, int index, QPointF point);

struct TuningPainter {
    TuningPage page;
    void operator()(QPainter& painter, int index) const { PaintTuningPage(painter, page, index); }
};

// "25 °C · 60 % · A4 440 Hz · utaguchi k 2.776": how the flute is played, for page headers.
QString PlayingCaption(const Playing& playing, bool withCalibration = true);
// "calibrated from 8 notes, rms 2.1 c": what stands behind a calibrated model.
QString CalibrationCaption(const Playing& playing);

// The margin of the tuning's pages and of those made from them, whose head PaintTuningHeader
// draws within it, and where their rows begin under that head, in points.
inline constexpr double kTuningPageMargin = 50;
inline constexpr double kTuningRowsTop = 175;

// A page's head as the tuning's pages and those made from them have it: the title with `what`,
// the inputs and how the flute is played, `pageText` (such as "1/2") on the right when given,
// and a rule under them.
void PaintTuningHeader(QPainter& painter, const TuningPage& page, const QString& what,
                       const QString& pageText);

} // namespace tolvane
