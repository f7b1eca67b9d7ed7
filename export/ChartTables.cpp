#include "export/ChartTables.h"

#include "chart/TwoDecimals.h"
#include "curve/BoreScale.h"
#include "curve/ChartStations.h"
#include "curve/TableNumbers.h"
#include "export/CsvText.h"

namespace tolvane {
QByteArray ChartTable(const Bore& bore, double ratio, int sun, double lengthMm,
                      const MeasuredBore* measured) {
    QString table = QStringLiteral("station,position_units,diameter_mm,x_px,y_px");
    if (measured)
        table += QStringLiteral(",measured_mm,difference_mm");
    table += QStringLiteral(",position_mm,from_bottom_mm\n");
    const ChartStations stations = StationsOf(bore, ratio, sun, lengthMm, measured);
    for (int i = 0; i < kStationCount; ++i) {
        const ChartStation& station = stations[i];
        table += QString::number(i) + QLatin1Char(',') + QString::number(station.position, 'f', 3) +
                 QLatin1Char(',') + TwoDecimals(station.diameter) + QLatin1Char(',') +
                 QString::number(station.pixel.x) + QLatin1Char(',') +
                 QString::number(station.pixel.y);
        if (measured) {
            table += QLatin1Char(',');
            if (station.measured)
                table += TwoDecimals(*station.measured) + QLatin1Char(',') +
                         TwoDecimals(*station.difference);
            else
                table += QLatin1Char(',');
        }
        table += QLatin1Char(',');
        if (station.millimetres)
            table += TwoDecimals(*station.millimetres) + QLatin1Char(',') +
                     TwoDecimals(lengthMm - *station.millimetres);
        else
            table += QLatin1Char(',');
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

QByteArray SheetTable(const std::vector<SheetRow>& rows, bool marks, bool ream) {
    QString table =
        QStringLiteral("position_mm,from_bottom_mm,target_mm,measured_mm,difference_mm");
    table += marks ? QStringLiteral(",mark") : QString();
    table += ream ? QStringLiteral(",ream_mm\n") : QStringLiteral("\n");
    for (const SheetRow& row : rows) {
        table += TwoDecimals(row.mm) + QLatin1Char(',') + TwoDecimals(row.fromBottom) +
                 QLatin1Char(',') + TwoDecimals(row.target) + QLatin1Char(',');
        if (row.measured)
            table += TwoDecimals(*row.measured) + QLatin1Char(',') + TwoDecimals(*row.difference);
        else
            table += QLatin1Char(',');
        if (marks)
            table += QLatin1Char(',') + CsvText(QString::fromStdString(row.MarkLabels()));
        if (ream)
            table += QLatin1Char(',') + TwoDecimals(row.reamMm.value_or(0));
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

QByteArray FamilyTable(const Bore& bore, const QList<int>& suns, std::int32_t coefficient) {
    QString table = QStringLiteral("station");
    QList<Bore> diameters;
    for (int sun : suns) {
        table += QStringLiteral(",%1_sun_mm").arg(sun);
        diameters << TableDiameters(bore, GetDiameterRatio(coefficient, sun), sun);
    }
    for (int sun : suns)
        table += QStringLiteral(",%1_sun_position_mm").arg(sun);
    table += QLatin1Char('\n');
    for (int i = 0; i < kStationCount; ++i) {
        table += QString::number(i);
        for (const Bore& diameters : diameters)
            table += QLatin1Char(',') + TwoDecimals(diameters[i]);
        // Where the station lies in each flute of its pitch length; stations 0 to 4 lie nowhere.
        for (int sun : suns) {
            table += QLatin1Char(',');
            if (const auto mm = StationMillimetres(i, PitchLengthMm(sun)))
                table += TwoDecimals(*mm);
        }
        table += QLatin1Char('\n');
    }
    return table.toUtf8();
}

} // namespace tolvane
