#include "chart/TunerNeedle.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// The dial's share of the area across and its side margins, and its rows from the top: the
// scale's numbers, the dial, the note read.
constexpr double kSide = 0.05;

QRectF DialOf(const QRectF& area) {
    const double margin = kSide * area.width();
    const double numbers = area.height() * 0.22;
    const double note = area.height() * 0.28;
    return QRectF(area.left() + margin, area.top() + numbers, area.width() - 2 * margin,
                  area.height() - numbers - note);
}

} // namespace

double NeedleX(const QRectF& area, double cents) {
    const QRectF dial = DialOf(area);
    const double clipped = std::clamp(cents, -kNeedleRangeCents, kNeedleRangeCents);
    return dial.center().x() + clipped / kNeedleRangeCents * dial.width() / 2;
}

double CentsAtNeedleX(const QRectF& area, double x) {
    const QRectF dial = DialOf(area);
    return (x - dial.center().x()) / (dial.width() / 2) * kNeedleRangeCents;
}

void PaintNeedle(QPainter& painter, const QRectF& area, const NeedleReading& reading) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QRectF dial = DialOf(area);
    // Texts at a fifth of the dial's height, and never below 9 points' worth of pixels.
    QFont font = PageFont(std::max(9, int(std::lround(area.height() * 0.13))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    // The last second's range, behind everything.
    if (reading.steady) {
        const double low = NeedleX(area, reading.steady->first);
        const double high = NeedleX(area, reading.steady->second);
        painter.fillRect(QRectF(low, dial.top(), std::max(high - low, 2.0), dial.height()),
                         QColor(0xd8, 0xe8, 0xf8));
    }
    // The scale: a tick every 5 cents, longer every 25, numbered at −50, −25, 0, +25 and +50.
    for (int cents = -50; cents <= 50; cents += 5) {
        const double x = NeedleX(area, cents);
        const bool major = cents % 25 == 0;
        painter.setPen(QPen(cents == 0 ? Qt::black : Qt::darkGray, cents == 0 ? 2 : 1));
        const double length = major ? dial.height() * 0.45 : dial.height() * 0.2;
        painter.drawLine(QPointF(x, dial.bottom() - length), QPointF(x, dial.bottom() - 1));
        if (major) {
            const QString number = cents > 0 ? QStringLiteral("+%1").arg(cents)
                                             : QString::number(cents).replace('-', QChar(0x2212));
            painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2,
                                     dial.top() - metrics.descent() - 2),
                             number);
        }
    }
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawLine(QPointF(dial.left(), dial.bottom()), QPointF(dial.right(), dial.bottom()));
    // Where the flute as it is should play: a triangle on the scale's line.
    if (reading.predictionCents) {
        const double x = NeedleX(area, *reading.predictionCents);
        const double size = dial.height() * 0.18;
        QPainterPath mark;
        mark.moveTo(x, dial.bottom() - size);
        mark.lineTo(x - size / 2, dial.bottom());
        mark.lineTo(x + size / 2, dial.bottom());
        mark.closeSubpath();
        painter.fillPath(mark, QColor(0x20, 0x70, 0xc0));
    }
    // The needle at the reading kept within the dial, reaching past the dial at both ends.
    if (reading.cents) {
        painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), std::max(3.0, area.width() / 250),
                            Qt::SolidLine, Qt::FlatCap));
        const double x = NeedleX(area, *reading.cents);
        const double beyond = dial.height() * 0.08;
        painter.drawLine(QPointF(x, dial.top() - beyond), QPointF(x, dial.bottom() + beyond));
    }
    // The note read, and the prediction's mark in its colour, under the dial.
    const QString note = reading.note.isEmpty() ? QStringLiteral("–") : reading.note;
    const QString legend = reading.predictionCents
                               ? QStringLiteral("    ") + Pages::tr("▲ the flute as it is")
                               : QString();
    const double width = metrics.horizontalAdvance(note) + metrics.horizontalAdvance(legend);
    const double baseline =
        (dial.bottom() + area.bottom()) / 2 + metrics.ascent() / 2 - metrics.descent() / 2;
    double x = area.center().x() - width / 2;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, baseline), note);
    x += metrics.horizontalAdvance(note);
    painter.setPen(QColor(0x20, 0x70, 0xc0));
    painter.drawText(QPointF(x, baseline), legend);
    painter.restore();
}

} // namespace tolvane
