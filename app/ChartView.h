#pragma once

#include "chart/BoreChart.h"

#include <QImage>
#include <QWidget>

namespace tolvane {

// The image control: shows the chart and repaints whenever the chart changes. On a screen of one
// device pixel per pixel it shows the chart image as it is; on a scaled screen, the same chart
// drawn at the screen's own resolution (BoreChart::Drawn), never the image enlarged.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);

    BoreChart& chart() { return chart_; }
    const QImage& image() const { return chart_.image(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoreChart chart_;
    QImage drawnForScreen_; // the chart at the screen's scale, until the chart or scale changes
};

} // namespace tolvane
