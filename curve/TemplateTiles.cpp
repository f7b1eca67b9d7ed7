#include "curve/TemplateTiles.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

std::optional<Paper> PaperNamed(const std::string& name) {
    if (name == "a4")
        return Paper{297, 210};
    if (name == "a3")
        return Paper{420, 297};
    if (name == "letter")
        return Paper{279.4, 215.9};
    return std::nullopt;
}

PagePoint TemplatePageMap::ToPage(double mm, double acrossMm) const {
    return {marginPt + (mm - startMm) * kPointsPerMm, centrePt - acrossMm * kPointsPerMm};
}

std::pair<double, double> TemplatePageMap::FromPage(PagePoint point) const {
    return {startMm + (point.x - marginPt) / kPointsPerMm, (centrePt - point.y) / kPointsPerMm};
}

TemplateTiles TemplateTiles::For(const Paper& paper, double lengthMm) {
    TemplateTiles tiles{paper, lengthMm, 1};
    const double drawn = lengthMm + 2 * kBeyondEndsMm;
    const double advance = tiles.StripWidthMm() - kOverlapMm;
    tiles.pages = std::max(1, int(std::ceil((drawn - kOverlapMm) / advance - 1e-9)));
    return tiles;
}

double TemplateTiles::StripStartMm(int page) const {
    return -kBeyondEndsMm + page * (StripWidthMm() - kOverlapMm);
}

std::vector<double> TemplateTiles::MarksMm(int page) const {
    std::vector<double> marks;
    if (page > 0)
        marks.push_back(StripStartMm(page) + kOverlapMm / 2);
    if (page + 1 < pages)
        marks.push_back(StripStartMm(page + 1) + kOverlapMm / 2);
    return marks;
}

TemplatePageMap TemplateTiles::PageMap(int page) const {
    return {StripStartMm(page), kMarginMm * kPointsPerMm, paper.heightMm * kPointsPerMm / 2};
}

} // namespace tolvane
