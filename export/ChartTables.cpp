#include "export/ChartTables.h"

#include "curve/BoreScale.h"
#include "curve/ChartStations.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr double kCloseEnough = 0.05; // mm, either way

QString Millimetres(double value) {
    // QString::number never follows the locale.
    return QString::number(Hundredths(value), 'f', 2);
}

} // namespace

QByteArray ChartTable(const Bore& bore, double ratio, int sun, double lengthMm,
                      const MeasuredBore* measured) {
    QString table = QStringLiteral("station,position_units,diameter_mm,x_px,y_px");
    if (measured)
        table += QStringLiteral(",measured_mm,difference_mm");
    table += QStringLiteral(",position_mm\n");
    const ChartStations stations = StationsOf(bore, ratio, sun, lengthMm, measured);
    for (int i = 0; i < kStationCount; ++i) {
        const ChartStation& station = stations[i];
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
        table += QLatin1Char(',');
        if (station.millimetres)
            table += Millimetres(*station.millimetres);
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

QString MeasuredSummary(const Bore& bore, double ratio, int sun, double lengthMm,
                        const MeasuredBore& measured) {
    const ChartStations stations = StationsOf(bore, ratio, sun, lengthMm, &measured);
    const ChartStation* widest = nullptr;
    const ChartStation* narrowest = nullptr;
    int compared = 0;
    int close = 0;
    for (const ChartStation& station : stations) {
        if (!station.difference)
            continue;
        ++compared;
        // As the table shows it: a difference that rounds to 0.00 is none.
        const double shown = Hundredths(*station.difference);
        close += std::abs(shown) <= kCloseEnough;
        if (shown > 0 && (!widest || *station.difference > *widest->difference))
            widest = &station;
        if (shown < 0 && (!narrowest || *station.difference < *narrowest->difference))
            narrowest = &station;
    }
    const auto where = [&](const ChartStation* station, const char* sign) {
        if (!station)
            return QStringLiteral("none");
        const QString mm =
            station->millimetres
                ? QStringLiteral(", %1 mm from the top").arg(Millimetres(*station->millimetres))
                : QString();
        return QStringLiteral("%1%2 mm at station %3 (position %4%5)")
            .arg(QLatin1String(sign), Millimetres(std::abs(*station->difference)))
            .arg(station - stations.data())
            .arg(station->position, 0, 'f', 3)
            .arg(mm);
    };
    return QStringLiteral("%1 sun: largest positive difference %2, largest negative %3, %4 of %5 "
                          "measured stations within ±0.05 mm")
        .arg(sun)
        .arg(where(widest, "+"), where(narrowest, "-"))
        .arg(close)
        .arg(compared);
}

QByteArray SheetTable(const std::vector<SheetRow>& rows) {
    QString table = QStringLiteral("position_mm,target_mm,measured_mm,difference_mm\n");
    for (const SheetRow& row : rows) {
        table +=
            Millimetres(row.mm) + QLatin1Char(',') + Millimetres(row.target) + QLatin1Char(',');
        if (row.measured)
            table += Millimetres(*row.measured) + QLatin1Char(',') + Millimetres(*row.difference);
        else
            table += QLatin1Char(',');
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

QByteArray FamilyTable(const Bore& bore, const QList<int>& suns, std::int32_t coefficient) {
    QString table = QStringLiteral("station");
    QList<Bore> diameters;
    for (int sun : suns) {
        table += QStringLiteral(",%1_sun_mm").arg(sun);
        diameters << ScaleBore(bore, GetDiameterRatio(coefficient, sun), sun);
    }
    for (int sun : suns)
        table += QStringLiteral(",%1_sun_position_mm").arg(sun);
    table += QLatin1Char('\n');
    for (int i = 0; i < kStationCount; ++i) {
        table += QString::number(i);
        for (int k = 0; k < diameters.size(); ++k) {
            RequireTableDiameter(diameters[k][i], suns[k], i,
                                 "the scaled diameter is not a number of mm with two decimals");
            table += QLatin1Char(',') + QString::number(diameters[k][i], 'f', 2);
        }
        // Where the station lies in each flute of nominal length; stations 0 to 4 lie nowhere.
        for (int sun : suns) {
            table += QLatin1Char(',');
            if (const auto mm = StationMillimetres(i, NominalLengthMm(sun)))
                table += Millimetres(*mm);
        }
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

} // namespace tolvane
