#pragma once

#include "chart/BoreChart.h"

#include <QWidget>

namespace tolvane {

// The image control: shows the chart and repaints whenever the chart changes.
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
};

} // namespace tolvane
