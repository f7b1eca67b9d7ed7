#pragma once

#include "chart/BenchSheetPlot.h"
#include "curve/TemplateTiles.h"
#include "profile/BoreMarks.h"

#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace tolvane {

// The bore at full size, to lay against the bamboo: its longitudinal section (both walls at half
// the diameter either side of a centre line, from the top end to the bottom end) with a
// millimetre ruler along the centre line, cut into landscape pages that overlap (TemplateTiles).
// Every page bears its number, the alignment marks of its overlaps and a solid calibration bar of
// exactly 100 × 5 mm, to check that it was printed at actual size. Vector throughout.
struct BoreTemplate {
    int sun = 0;
    std::int32_t coefficient = 0;
    QString profileName;
    bool pitchLength = true;
    std::vector<BorePoint> target; // mm from the top end, diameter
    TemplateTiles tiles;
    std::vector<BoreMark> marks; // a line across the bore each; a joint's is a cut line
};

// The paper, landscape, without margins; the painter draws in points on a page of
// TemplatePageSize.
// The lines and texts of a template's page that must never run into each other: the marks'
// lines across the bore and their labels (in rows above the upper wall, with leaders), the target
// diameters and the ends' names under the lower wall and the ruler's numbers under the centre
// line (each moved aside from the lines), and the trim line, which gives way to them.
struct TemplateLine {
    QLineF line;
    bool joint = false;
};
struct TemplateDrawing {
    std::vector<TemplateLine> lines;
    std::vector<QRectF> drills; // each hole's circle at actual size, on the centre line
    std::vector<QLineF> trim;
    std::vector<PlacedText> texts;
};
TemplateDrawing TemplateDrawingOf(const BoreTemplate& bore, int page);

QPageLayout TemplatePageLayout(const Paper& paper);
QSizeF TemplatePageSize(const Paper& paper);
void PaintTemplatePage(QPainter& painter, const BoreTemplate& bore, int page);

struct BoreTemplatePainter {
    BoreTemplate bore;
    void operator()(QPainter& painter, int page) const { PaintTemplatePage(painter, bore, page); }
};

} // namespace tolvane
