#include "app/ChartView.h"

#include "chart/ChartFonts.h"

#include <QPaintEvent>
#include <QPainter>

namespace tolvane {

ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
    , image_(NewChartImage())
    , canvas_(image_, ProportionalJapaneseFont()) {
    setFixedSize(image_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace tolvane
