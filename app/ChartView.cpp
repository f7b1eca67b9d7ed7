#include "app/ChartView.h"

#include <QPaintEvent>
#include <QPainter>

namespace tolvane {

ChartView::ChartView(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(chart_.image().size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    chart_.SetOnChanged([this] { update(); });
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), chart_.image(), event->rect());
}

} // namespace tolvane
