#include "workbench/PitchTraceWidget.h"

#include <QPainter>

namespace tolvane {

PitchTraceWidget::PitchTraceWidget(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("pitchTrace"));
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void PitchTraceWidget::SetView(PitchTraceView view) {
    view_ = std::move(view);
    update();
}

void PitchTraceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPitchTrace(painter, QRectF(rect()), view_);
}

} // namespace tolvane
