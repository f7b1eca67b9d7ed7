#pragma once

#include "profile/ProfileFormat.h"

#include <QList>
#include <QPageLayout>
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
QPageLayout FamilyPageLayout();

// Paints the chart on a page of kFamilyPageWidth × kFamilyPageHeight units. Each length is one
// path; nothing else is drawn as a path. Throws AppError when the bores cannot be drawn.
void PaintFamilyChart(QPainter& painter, const FamilyChart& chart);

// The chart as the painter of a one-page document.
struct FamilyPainter {
    FamilyChart chart;
    void operator()(QPainter& painter, int) const { PaintFamilyChart(painter, chart); }
};

} // namespace tolvane
