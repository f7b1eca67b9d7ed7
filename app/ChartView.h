#pragma once

#include "chart/ChartCanvas.h"

#include <QWidget>

namespace tolvane {

// The image control: owns the chart image and shows it; all drawing goes through canvas().
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);

    ChartCanvas& canvas() { return canvas_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    ChartCanvas canvas_;
};

} // namespace tolvane
