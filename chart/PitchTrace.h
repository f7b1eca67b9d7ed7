#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

// The pitch as it moves: the last seconds of a note's frames against time, in cents from the
// chosen note's target, so that the attack, the vibrato and each note kept can be seen.
namespace tolvane {

inline constexpr double kTraceSeconds = 8;
inline constexpr double kTraceRangeCents = 50;

struct PitchTraceView {
    std::vector<QPointF> points; // x seconds, y cents; a gap where y is not finite
    double nowS = 0;             // the right edge: the last frame's time
    std::optional<std::pair<double, double>> keptS; // the span of the last note kept
};

// Where a time and a cents value stand in `area`: the last kTraceSeconds across, ±50 c up.
QPointF TracePoint(const QRectF& area, double nowS, double seconds, double cents);
// The cents at the height `y` in `area`: TracePoint's inverse.
double CentsAtTraceY(const QRectF& area, double y);

// Paints the trace into `area`: the kept span shaded, a line at 0 c and every 10 c, a mark each
// second, and the frames joined where they follow each other. Texts follow the area's height.
void PaintPitchTrace(QPainter& painter, const QRectF& area, const PitchTraceView& view);

} // namespace tolvane
