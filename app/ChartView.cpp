#include "app/ChartView.h"

#include <QPaintEvent>
#include <QPainter>

namespace tolvane {

ChartView::ChartView(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(chart_.image().size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    chart_.SetOnChanged([this] {
        drawnForScreen_ = QImage();
        update();
    });
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal scale = devicePixelRatioF();
    if (scale == 1) {
        painter.drawImage(event->rect(), chart_.image(), event->rect());
        return;
    }
    if (drawnForScreen_.isNull() || drawnForScreen_.devicePixelRatio() != scale) {
        drawnForScreen_ = chart_.Drawn(scale);
        drawnForScreen_.setDevicePixelRatio(scale);
    }
    painter.drawImage(QPointF(0, 0), drawnForScreen_);
}

} // namespace tolvane
