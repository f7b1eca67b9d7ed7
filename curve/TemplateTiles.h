#pragma once

#include "curve/PlotAxes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// How the full-size template of a bore is laid out on paper, in mm of the bore and in points of
// the page.
namespace tolvane {

inline constexpr double kPointsPerMm = 72 / 25.4;

// A paper, landscape, in mm.
struct Paper {
    double widthMm = 0;
    double heightMm = 0;
};
// "a4", "a3" or "letter" (the command line reads them in any case); empty for any other name.
std::optional<Paper> PaperNamed(const std::string& name);

// Where the bore's mm fall on one page of a template: `startMm` at the strip's left edge, which
// lies `marginPt` from the page's left edge, and the centre line `centrePt` from its top; 72 / 25.4
// points to the mm, so that the print is at full size.
struct TemplatePageMap {
    double startMm = 0;
    double marginPt = 0;
    double centrePt = 0;

    // The page point of the place `mm` along the bore and `acrossMm` above its centre line.
    PagePoint ToPage(double mm, double acrossMm) const;
    // The place along and across the bore, in mm, of a page point.
    std::pair<double, double> FromPage(PagePoint point) const;
};

// How the bore of a flute `lengthMm` long is cut into landscape pages at full size: each page
// shows a strip of the bore as wide as the paper less its margins, and each strip overlaps the
// one before by kOverlapMm, so that the pages can be laid over each other at their alignment
// marks, which stand at the middle of each overlap.
struct TemplateTiles {
    static constexpr double kMarginMm = 10;
    static constexpr double kOverlapMm = 10;
    // The drawing reaches a little beyond both ends, for the ruler's first and last numbers.
    static constexpr double kBeyondEndsMm = 10;

    Paper paper;
    double lengthMm = 0;
    int pages = 0;

    static TemplateTiles For(const Paper& paper, double lengthMm);
    double StripWidthMm() const { return paper.widthMm - 2 * kMarginMm; }
    // The bore's mm at the strip's left edge on page `page` (from 0).
    double StripStartMm(int page) const;
    // The bore's mm of the alignment marks on page `page`: the middles of its overlaps.
    std::vector<double> MarksMm(int page) const;
    // Where the bore lies on page `page`.
    TemplatePageMap PageMap(int page) const;
};

} // namespace tolvane
