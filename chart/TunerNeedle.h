#pragma once

#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

class QPainter;

// The tuner's needle: a dial of cents from −50 to +50 around the chosen note's target, the needle
// at the live reading, a mark at 0 and one where the flute as it is should play, the range of
// the last second as a band behind the needle, and the note read under it.
namespace tolvane {

inline constexpr double kNeedleRangeCents = 50;

struct NeedleReading {
    std::optional<double> cents;           // the reading from the target; none: no note heard
    std::optional<double> predictionCents; // where the flute as it is should play
    std::optional<std::pair<double, double>> steady; // the last second's lowest and highest
    QString note;                                    // the note read: "F4 −12.0 c"
};

// Where `cents` stands across the dial in `area`, kept within its ends.
double NeedleX(const QRectF& area, double cents);
// The cents at `x` across the dial in `area`: NeedleX's inverse.
double CentsAtNeedleX(const QRectF& area, double x);

// Paints the dial into `area`, its texts in a size that follows the area's height: the needle
// the one line that reaches past the dial at its top and its bottom.
void PaintNeedle(QPainter& painter, const QRectF& area, const NeedleReading& reading);

} // namespace tolvane
