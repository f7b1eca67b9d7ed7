#include "ChartTable.h"

#include "CurveGeometry.h"

#include <QString>

namespace tolvane {
namespace {

constexpr int kPixelsPerDistanceUnit = 12;

} // namespace

QByteArray ChartTable(const Bore& bore, double ratio, int sun) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    const Curve curve = ComputeCurve(bore, ratio, sun);
    QString table = QStringLiteral("station,position_units,diameter_mm,x_px,y_px\n");
    for (int i = 0; i < kStationCount; ++i) {
        // QString::number never follows the locale.
        table += QString::number(i) + QLatin1Char(',');
        if (curve.points) {
            const ChartPoint point = (*curve.points)[i];
            table += QString::number(double(point.x) / kPixelsPerDistanceUnit, 'f', 3);
        }
        table += QLatin1Char(',') + QString::number(diameters[i], 'f', 2) + QLatin1Char(',');
        if (curve.points) {
            const ChartPoint point = (*curve.points)[i];
            table += QString::number(point.x) + QLatin1Char(',') + QString::number(point.y);
        } else {
            table += QLatin1Char(',');
        }
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

} // namespace tolvane
