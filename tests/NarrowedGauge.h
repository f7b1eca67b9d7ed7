#pragma once

#include "tests/CommandRun.h"
#include "tests/TempFolder.h"

// The target bore of the 18-sun flute as a gauge file read every 1 mm, narrowed by `narrowMm`
// over 250–290 mm.
inline QByteArray NarrowedGauge(const TempFolder& folder, double narrowMm) {
    Run({"--length", "18", "--table", "--output", folder.folder() + "table"}, folder.folder());
    QList<QPair<double, double>> stations;
    for (const QByteArrayList& row : ParseCsv(folder.read("table/18.csv")).mid(1))
        if (!row[5].isEmpty())
            stations << qMakePair(row[5].toDouble(), row[2].toDouble());
    QByteArray gauge = "position_mm,diameter_mm\n";
    qsizetype next = 1;
    for (double mm = 0; mm <= stations.back().first; mm += 1) {
        while (next + 1 < stations.size() && stations[next].first < mm)
            ++next;
        const auto [x0, d0] = stations[next - 1];
        const auto [x1, d1] = stations[next];
        const double narrowed = mm >= 250 && mm <= 290 ? narrowMm : 0;
        gauge += QByteArray::number(mm, 'f', 2) + ',' +
                 QByteArray::number(d0 + (d1 - d0) * (mm - x0) / (x1 - x0) - narrowed, 'f', 3) +
                 '\n';
    }
    return gauge;
}
