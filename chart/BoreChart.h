#pragma once

#include "chart/ChartCanvas.h"
#include "profile/MeasuredBore.h"
#include "profile/ProfileFormat.h"

#include <QImage>

#include <cstdint>
#include <functional>

namespace tolvane {

// The chart: the image and its state, the one curve on it with the bore, length and ratio it was
// drawn with. The window, the command-line renderer, the benchmarks and the tests all draw
// through it. After every change the image is exactly the chart a fresh Start of the same state
// draws: the background (grid, dots, distance numbers) is kept as an image of its own, and
// whatever the texts of an earlier state covered is given back from it.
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

    // A first drawing, or a new one over whatever the chart held: the background, the curve of
    // `sun` sun drawn with `ratio` and its labels, the title line. Drawing many charts, one after
    // the other, on the same chart spares a new image and new texts for each.
    void Start(const Bore& bore, int sun, double ratio);
    // Replaces the curve on the chart by the one of `sun` drawn with `ratio`, with its labels and
    // the title line. Does nothing before Start.
    void Replace(int sun, double ratio);

    // Draws a measured bore in red over the chart, on the base level of the curve on it, with
    // its legend in the title line; readings in mm are placed on a flute `lengthMm` long. The
    // last layer of a chart made for saving: a later Replace does not remove it, a Start does.
    void DrawMeasured(const MeasuredBore& measured, double lengthMm);

    // The chart as it stands, drawn for a screen of `scale` device pixels per pixel: the same
    // layers from the same state and geometry, every point on the nearest device pixel, lines
    // and dots one device pixel wide, texts in the chart font at the scaled size. At scale 1, the
    // image itself.
    QImage Drawn(double scale) const;

    // Called after every change of the image, so that a view can repaint.
    void SetOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

private:
    // The layers above the background, from the chart's state.
    void DrawState(ChartCanvas& canvas) const;
    void Changed();

    QImage image_;
    QImage background_;
    ChartCanvas canvas_;
    Bore bore_{};
    bool hasCurve_ = false;
    int sun_ = 0;
    double ratio_ = 0;
    std::function<void()> onChanged_;
};

// Draws on `chart` the chart of `sun` sun at `coefficient`, over whatever it held: what the
// window shows, and saves, once those are chosen.
void DrawChart(BoreChart& chart, const Bore& bore, int sun, std::int32_t coefficient);
// The same on a chart of its own.
QImage ChartImage(const Bore& bore, int sun, std::int32_t coefficient);

} // namespace tolvane
