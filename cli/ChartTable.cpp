#include "cli/ChartTable.h"

#include "base/AppError.h"
#include "curve/CurveGeometry.h"

#include <array>
#include <cmath>
#include <optional>

namespace tolvane {
namespace {

// Below this a double still holds every hundredth exactly enough for two decimals to mean
// something; beyond it the cell would be noise, or hundreds of digits long.
constexpr double kLargestDiameter = 1e13;
constexpr double kCloseEnough = 0.05; // mm, either way

AppError Unwritable(int sun, int station, const char* what) {
    return AppError(QStringLiteral("length %1, station %2: %3")
                        .arg(sun)
                        .arg(station)
                        .arg(QLatin1String(what))
                        .toStdString());
}

// Hundredths of a millimetre, as the table writes them ("-0.00" never appears).
double Hundredths(double value) {
    return std::round(value * 100) / 100 + 0.0;
}

QString Millimetres(double value) {
    // QString::number never follows the locale.
    return QString::number(Hundredths(value), 'f', 2);
}

struct Station {
    ChartPoint pixel;
    double position = 0; // station units
    double diameter = 0;
    std::optional<double> measured;
    std::optional<double> difference;
};

std::array<Station, kStationCount> Stations(const Bore& bore, double ratio, int sun,
                                            const MeasuredBore* measured) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    for (int i = 0; i < kStationCount; ++i)
        RequireTableDiameter(diameters[i], sun, i,
                             "the scaled diameter is not a number of mm with two decimals");
    const Curve curve = ComputeCurve(bore, ratio, sun);
    if (!curve.points)
        throw Unwritable(sun, curve.unfitStation,
                         "the chart point lies beyond the chart's pixel coordinates");
    std::array<Station, kStationCount> stations;
    for (int i = 0; i < kStationCount; ++i) {
        Station& station = stations[i];
        station.pixel = (*curve.points)[i];
        station.position = double(station.pixel.x) / frame::kPixelsPerStation;
        station.diameter = diameters[i];
        if (measured)
            station.measured = MeasuredAt(*measured, station.position);
        if (station.measured) {
            station.difference = *station.measured - station.diameter;
            for (double value : {*station.measured, *station.difference})
                RequireTableDiameter(
                    value, sun, i, "the measured diameter is not a number of mm with two decimals");
        }
    }
    return stations;
}

} // namespace

void RequireTableDiameter(double diameter, int sun, int station, const char* what) {
    if (!(std::abs(diameter) < kLargestDiameter))
        throw Unwritable(sun, station, what);
}

QByteArray ChartTable(const Bore& bore, double ratio, int sun, const MeasuredBore* measured) {
    QString table = QStringLiteral("station,position_units,diameter_mm,x_px,y_px");
    if (measured)
        table += QStringLiteral(",measured_mm,difference_mm");
    table += QLatin1Char('\n');
    const auto stations = Stations(bore, ratio, sun, measured);
    for (int i = 0; i < kStationCount; ++i) {
        const Station& station = stations[i];
        table += QString::number(i) + QLatin1Char(',') + QString::number(station.position, 'f', 3) +
                 QLatin1Char(',') + QString::number(station.diameter, 'f', 2) + QLatin1Char(',') +
                 QString::number(station.pixel.x) + QLatin1Char(',') +
                 QString::number(station.pixel.y);
        if (measured) {
            table += QLatin1Char(',');
            if (station.measured)
                table += Millimetres(*station.measured) + QLatin1Char(',') +
                         Millimetres(*station.difference);
            else
                table += QLatin1Char(',');
        }
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

QString MeasuredSummary(const Bore& bore, double ratio, int sun, const MeasuredBore& measured) {
    const auto stations = Stations(bore, ratio, sun, &measured);
    const Station* widest = nullptr;
    const Station* narrowest = nullptr;
    int compared = 0;
    int close = 0;
    for (const Station& station : stations) {
        if (!station.difference)
            continue;
        ++compared;
        close += std::abs(Hundredths(*station.difference)) <= kCloseEnough;
        if (*station.difference > 0 && (!widest || *station.difference > *widest->difference))
            widest = &station;
        if (*station.difference < 0 && (!narrowest || *station.difference < *narrowest->difference))
            narrowest = &station;
    }
    const auto where = [&](const Station* station, const char* sign) {
        if (!station)
            return QStringLiteral("none");
        return QStringLiteral("%1%2 mm at station %3 (position %4)")
            .arg(QLatin1String(sign), Millimetres(std::abs(*station->difference)))
            .arg(station - stations.data())
            .arg(station->position, 0, 'f', 3);
    };
    return QStringLiteral("%1 sun: largest positive difference %2, largest negative %3, %4 of %5 "
                          "measured stations within ±0.05 mm")
        .arg(sun)
        .arg(where(widest, "+"), where(narrowest, "-"))
        .arg(close)
        .arg(compared);
}

} // namespace tolvane
