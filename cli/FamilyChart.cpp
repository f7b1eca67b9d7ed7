#include "cli/FamilyChart.h"

#include "base/AppError.h"
#include "chart/ChartFonts.h"
#include "chart/SunItems.h"
#include "cli/ChartTable.h"
#include "curve/ChartFrame.h"
#include "curve/CurveGeometry.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Okabe and Ito's palette, readable with every common colour-vision deficiency; past eight
// lengths the colours come round again with dashes, then dots.
const QList<QColor>& Palette() {
    static const QList<QColor> colors{QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00),
                                      QColor(0x00, 0x9e, 0x73), QColor(0xcc, 0x79, 0xa7),
                                      QColor(0x56, 0xb4, 0xe9), QColor(0xd5, 0x5e, 0x00),
                                      QColor(0x00, 0x00, 0x00), QColor(0xf0, 0xe4, 0x42)};
    return colors;
}

QPen CurvePen(int index) {
    QPen pen(Palette()[index % Palette().size()], 1.6);
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    pen.setStyle(styles[(index / Palette().size()) % 3]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The scaled bore of one length: per station its position in distance units, as the chart
// places it (unrounded), and its diameter in mm.
QList<QPointF> SeriesOf(const FamilyChart& chart, int sun) {
    const Bore diameters = ScaleBore(chart.bore, GetDiameterRatio(chart.coefficient, sun), sun);
    const auto along = StationPixels(sun);
    QList<QPointF> series;
    for (int i = 0; i < kStationCount; ++i) {
        if (!std::isfinite(diameters[i]))
            throw AppError(QStringLiteral("length %1, station %2: the scaled diameter is not a "
                                          "finite number")
                               .arg(sun)
                               .arg(i)
                               .toStdString());
        series << QPointF(double(along[i] / frame::kPixelsPerStation), diameters[i]);
    }
    return series;
}

// The window's font family, antialiased, `size` page units (points) high whatever the device.
QFont ChartFont(int size) {
    QFont font = ProportionalJapaneseFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(size);
    return font;
}

QString ItemText(int sun) {
    return SunItemText(sun).trimmed().remove(QChar(0x3000));
}

} // namespace

void PaintFamilyChart(QPainter& painter, const FamilyChart& chart) {
    QList<QList<QPointF>> series;
    double left = 0, right = 0, bottom = 1e300, top = -1e300;
    for (int sun : chart.suns) {
        series << SeriesOf(chart, sun);
        for (const QPointF& point : series.last()) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            bottom = std::min(bottom, point.y());
            top = std::max(top, point.y());
        }
    }
    // Whole ticks around the data: every 10 units along, every millimetre up.
    left = std::floor(left / 10) * 10;
    right = std::ceil(right / 10) * 10;
    bottom = std::floor(bottom);
    top = std::ceil(top);
    if (top - bottom > 200 || right - left > 1000)
        throw AppError("the family chart's diameters or positions are too far apart to draw");
    if (top == bottom)
        top = bottom + 1;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kFamilyPageWidth, kFamilyPageHeight), Qt::white);
    const QRectF plot(64, 52, 600, 470);
    const auto at = [&](QPointF point) {
        return QPointF(plot.left() + (point.x() - left) / (right - left) * plot.width(),
                       plot.bottom() - (point.y() - bottom) / (top - bottom) * plot.height());
    };

    painter.setFont(ChartFont(10));
    const QFontMetricsF metrics(painter.font());
    for (double x = left; x <= right + 1e-9; x += 10) {
        const QPointF foot = at({x, bottom});
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 0.6));
        painter.drawLine(foot, at({x, top}));
        painter.setPen(QPen(Qt::black, 0.8));
        painter.drawLine(foot, foot + QPointF(0, 4));
        const QString text = QString::number(x, 'f', 0);
        painter.drawText(QPointF(foot.x() - metrics.horizontalAdvance(text) / 2,
                                 foot.y() + 6 + metrics.ascent()),
                         text);
    }
    for (double y = bottom; y <= top + 1e-9; y += 1) {
        const QPointF start = at({left, y});
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 0.6));
        painter.drawLine(start, at({right, y}));
        painter.setPen(QPen(Qt::black, 0.8));
        painter.drawLine(start, start - QPointF(4, 0));
        const QString text = QString::number(y, 'f', 0);
        painter.drawText(QPointF(start.x() - 7 - metrics.horizontalAdvance(text),
                                 start.y() + metrics.ascent() / 2 - 1),
                         text);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QPointF(plot.center().x() - 80, plot.bottom() + 34),
                     QStringLiteral("位置 position (station units)"));
    painter.save();
    painter.translate(plot.left() - 40, plot.center().y() + 70);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), QStringLiteral("内径 inner diameter (mm)"));
    painter.restore();

    // The curves, clipped to the plot; each one path.
    painter.save();
    painter.setClipRect(plot);
    for (int i = 0; i < series.size(); ++i) {
        QPainterPath path(at(series[i].first()));
        for (const QPointF& point : series[i].mid(1))
            path.lineTo(at(point));
        painter.setPen(CurvePen(i));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();

    // The legend, beside the plot.
    const double legendX = plot.right() + 24;
    double legendY = plot.top();
    for (int i = 0; i < chart.suns.size(); ++i) {
        painter.setPen(CurvePen(i));
        painter.drawLine(QPointF(legendX, legendY), QPointF(legendX + 28, legendY));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(legendX + 34, legendY + metrics.ascent() / 2 - 1),
                         ItemText(chart.suns[i]));
        legendY += 24;
    }

    painter.setFont(ChartFont(15));
    painter.drawText(QPointF(plot.left(), 30),
                     QStringLiteral("Tolvane  尺八の内径 shakuhachi bores"));
    painter.setFont(ChartFont(10));
    painter.drawText(QPointF(plot.left(), kFamilyPageHeight - 18),
                     QStringLiteral("係数 coefficient %1   ·   profile %2")
                         .arg(chart.coefficient)
                         .arg(chart.profileName));
}

QByteArray FamilyChartFile(const FamilyChart& chart, const QByteArray& format, int dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(int(kFamilyPageWidth), int(kFamilyPageHeight)));
        svg.setViewBox(QRectF(0, 0, kFamilyPageWidth, kFamilyPageHeight));
        svg.setTitle(QStringLiteral("Tolvane family chart"));
        QPainter painter(&svg);
        PaintFamilyChart(painter, chart);
    } else if (format == "pdf") {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        pdf.setTitle(QStringLiteral("Tolvane family chart"));
        pdf.setCreator(QStringLiteral("tolvane-chart"));
        QPainter painter(&pdf);
        const QRect page = painter.viewport();
        painter.scale(page.width() / kFamilyPageWidth, page.height() / kFamilyPageHeight);
        PaintFamilyChart(painter, chart);
    } else {
        const double scale = dpi / 72.0;
        QImage image(int(std::lround(kFamilyPageWidth * scale)),
                     int(std::lround(kFamilyPageHeight * scale)), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.scale(scale, scale);
        PaintFamilyChart(painter, chart);
        painter.end();
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        if (!image.save(&buffer, "png"))
            throw AppError(kWriteErrorMessage);
    }
    return bytes;
}

QByteArray FamilyTable(const FamilyChart& chart) {
    QString table = QStringLiteral("station");
    QList<Bore> diameters;
    for (int sun : chart.suns) {
        table += QStringLiteral(",%1_sun_mm").arg(sun);
        diameters << ScaleBore(chart.bore, GetDiameterRatio(chart.coefficient, sun), sun);
    }
    table += QLatin1Char('\n');
    for (int i = 0; i < kStationCount; ++i) {
        table += QString::number(i);
        for (int k = 0; k < diameters.size(); ++k) {
            RequireTableDiameter(diameters[k][i], chart.suns[k], i,
                                 "the scaled diameter is not a number of mm with two decimals");
            table += QLatin1Char(',') + QString::number(diameters[k][i], 'f', 2);
        }
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

} // namespace tolvane
