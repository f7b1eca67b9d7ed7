#pragma once

#include "profile/ProfileFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class QPainter;

namespace tolvane {

// A family chart: the scaled bores of several lengths on one page, on true axes (inner
// diameter in mm upwards, position in the chart's distance units along), one colour per length
// from a colour-blind-safe palette, a legend of the item texts and a caption with the
// coefficient and the profile's file name.
struct FamilyChart {
    Bore bore{};
    QList<int> suns;
    std::int32_t coefficient = 0;
    QString profileName;
};

// The page: A4 landscape, in points.
inline constexpr double kFamilyPageWidth = 842;
inline constexpr double kFamilyPageHeight = 595;

// Paints the chart on a page of kFamilyPageWidth × kFamilyPageHeight units. Each length is one
// path; nothing else is drawn as a path.
void PaintFamilyChart(QPainter& painter, const FamilyChart& chart);

// The chart as a file: "svg" (QSvgGenerator), "pdf" (one A4 landscape page, vector) or "png"
// (antialiased, at `dpi`). Throws AppError when it cannot be made.
QByteArray FamilyChartFile(const FamilyChart& chart, const QByteArray& format, int dpi);

// One row per station: the station, then the scaled diameter of each length in mm.
QByteArray FamilyTable(const FamilyChart& chart);

} // namespace tolvane
