#pragma once

#include "tests/CommandRun.h"
#include "tests/TempFolder.h"

// The target bore of the `sun`-sun flute as a gauge file read every 1 mm, narrowed by `narrowMm`
// from `fromMm` to `toMm`.
inline QByteArray NarrowedGauge(const TempFolder& folder, double narrowMm, double fromMm = 250,
                                double toMm = 290, const QString& sun = "18") {
    Run({"--length", sun, "--table", "--output", folder.folder() + "table"}, folder.folder());
    QList<QPair<double, double>> stations;
    for (const QByteArrayList& row : ParseCsv(folder.read("table/" + sun + ".csv")).mid(1))
        if (!row[5].isEmpty())
            stations << qMakePair(row[5].toDouble(), row[2].toDouble());
    QByteArray gauge = "position_mm,diameter_mm\n";
    qsizetype next = 1;
    for (double mm = 0; mm <= stations.back().first; mm += 1) {
        while (next + 1 < stations.size() && stations[next].first < mm)
            ++next;
        const auto [x0, d0] = stations[next - 1];
        const auto [x1, d1] = stations[next];
        const double narrowed = mm >= fromMm && mm <= toMm ? narrowMm : 0;
        gauge += QByteArray::number(mm, 'f', 2) + ',' +
                 QByteArray::number(d0 + (d1 - d0) * (mm - x0) / (x1 - x0) - narrowed, 'f', 3) +
                 '\n';
    }
    return gauge;
}
