#include "workbench/NeedleView.h"

#include <QPainter>

namespace tolvane {

NeedleView::NeedleView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("needle"));
    setMinimumHeight(150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void NeedleView::SetReading(const NeedleReading& reading) {
    reading_ = reading;
    update();
}

void NeedleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintNeedle(painter, QRectF(rect()), reading_);
}

} // namespace tolvane
