#include "cli/ChartTable.h"

#include "base/AppError.h"
#include "curve/CurveGeometry.h"

#include <QString>

#include <cmath>

namespace tolvane {
namespace {

// Below this a double still holds every hundredth exactly enough for two decimals to mean
// something; beyond it the cell would be noise, or hundreds of digits long.
constexpr double kLargestDiameter = 1e13;

AppError Unwritable(int sun, int station, const char* what) {
    return AppError(QStringLiteral("length %1, station %2: %3")
                        .arg(sun)
                        .arg(station)
                        .arg(QLatin1String(what))
                        .toStdString());
}

} // namespace

QByteArray ChartTable(const Bore& bore, double ratio, int sun) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    for (int i = 0; i < kStationCount; ++i)
        if (!(std::abs(diameters[i]) < kLargestDiameter))
            throw Unwritable(sun, i, "the scaled diameter is not a number of mm with two decimals");
    const Curve curve = ComputeCurve(bore, ratio, sun);
    if (!curve.points)
        throw Unwritable(sun, curve.unfitStation,
                         "the chart point lies beyond the chart's pixel coordinates");

    QString table = QStringLiteral("station,position_units,diameter_mm,x_px,y_px\n");
    for (int i = 0; i < kStationCount; ++i) {
        const ChartPoint point = (*curve.points)[i];
        // QString::number never follows the locale.
        table += QString::number(i) + QLatin1Char(',') +
                 QString::number(double(point.x) / frame::kPixelsPerStation, 'f', 3) +
                 QLatin1Char(',') + QString::number(diameters[i], 'f', 2) + QLatin1Char(',') +
                 QString::number(point.x) + QLatin1Char(',') + QString::number(point.y) +
                 QLatin1Char('\n');
    }
    return table.toUtf8();
}

} // namespace tolvane
