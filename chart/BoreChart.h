#pragma once

#include "chart/ChartCanvas.h"
#include "profile/ProfileFormat.h"

#include <QImage>

#include <cstdint>
#include <functional>

namespace tolvane {

// The chart: the image, and the one curve on it with the length and ratio it was drawn with.
// The window, the command-line renderer, the benchmarks and the tests all draw through it.
class BoreChart {
public:
    BoreChart();
    BoreChart(const BoreChart&) = delete;
    BoreChart& operator=(const BoreChart&) = delete;

    const QImage& image() const { return image_; }
    const ChartCanvas& canvas() const { return canvas_; }
    bool HasCurve() const { return hasCurve_; }
    int Sun() const { return sun_; }
    double Ratio() const { return ratio_; }

    // A first drawing on the white image: background, the curve of `sun` sun drawn with `ratio`
    // and its labels, the title line.
    void Start(const Bore& bore, int sun, double ratio);
    // Replaces the curve on the chart by the one of `sun` drawn with `ratio`, then writes the
    // title line again. Does nothing before Start.
    void Replace(int sun, double ratio);

    // Back to the white image with no curve, ready for a new Start; drawing many charts, one
    // after the other, on the same chart spares a new image and new texts for each.
    void Clear();

    // Called after every change of the image, so that a view can repaint.
    void SetOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

private:
    QImage image_;
    ChartCanvas canvas_;
    Bore bore_{};
    bool hasCurve_ = false;
    int sun_ = 0;
    double ratio_ = 0;
    std::function<void()> onChanged_;
};

// Draws on the cleared `chart` exactly what the window shows after start-up, the coefficient
// set, and then the length chosen: what the window's save button writes after those choices.
void DrawWindowChart(BoreChart& chart, const Bore& bore, int sun, std::int32_t coefficient);
// The same on a chart of its own.
QImage WindowChart(const Bore& bore, int sun, std::int32_t coefficient);

} // namespace tolvane
