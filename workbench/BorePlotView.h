#pragma once

#include "chart/BenchSheetPlot.h"

#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

class QRubberBand;

namespace tolvane {

// The bench sheet's plot of the bore, target and measured on true mm axes, with the difference
// under it coloured fill and ream, filling the view:
// the wheel zooms about the mouse, a rubber band drawn with the left button zooms to it, a
// double click shows the whole plot again. The place under the mouse is told as a position in
// mm from the top end.
class BorePlotView : public QWidget {
    Q_OBJECT
public:
    explicit BorePlotView(QWidget* parent = nullptr);

    // Draws the sheet's plot once (what goes wrong is thrown here, the view then as it was); the
    // screen replays it at its own resolution.
    void SetSheet(std::optional<BenchSheet> sheet);

signals:
    void Hovered(double positionMm); // NaN when the mouse leaves the plot

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Points of the page per pixel, and where the shown area's corner lies in the view.
    double Scale() const;
    QPointF Corner() const;
    QPointF PageAt(QPointF widgetPoint) const;
    void ShowArea(QRectF area);

    std::optional<BenchSheet> sheet_;
    std::optional<PlotAxes> axes_;
    QPicture picture_;
    QRectF whole_; // the plot with its numbers, in points
    QRectF area_;  // what is shown of it now
    QRubberBand* band_ = nullptr;
    QPoint bandStart_;
};

} // namespace tolvane
