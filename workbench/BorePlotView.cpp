#include "workbench/BorePlotView.h"

#include "chart/DifferenceStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

// The difference strip under the plot's legend, in points.
constexpr double kStripGap = 14;
constexpr double kStripHeight = 60;

} // namespace

BorePlotView::BorePlotView(QWidget* parent)
    : QWidget(parent)
    , band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(300, 200);
}

void BorePlotView::SetSheet(std::optional<BenchSheet> sheet) {
    if (!sheet) {
        sheet_.reset();
        axes_.reset();
        update();
        return;
    }
    const PlotAxes axes = SheetPlotAxes(*sheet);
    QPicture picture;
    {
        QPainter painter(&picture);
        PaintSheetPlot(painter, *sheet);
        if (!sheet->measured.empty())
            PaintDifferenceStrip(painter, *sheet, axes,
                                 axes.plotTop + axes.plotHeight + 46 + kStripGap, kStripHeight);
    }
    const bool first = !sheet_;
    sheet_ = std::move(sheet);
    axes_ = axes;
    picture_ = std::move(picture);
    // Room for the numbers beside and under the plot, the legend line and the strip.
    whole_ =
        QRectF(axes.plotLeft - 40, axes.plotTop - 14, axes.plotWidth + 56,
               axes.plotHeight + 46 + (sheet_->measured.empty() ? 0 : kStripGap + kStripHeight));
    if (first || !whole_.contains(area_))
        ShowArea(whole_);
    update();
}

void BorePlotView::ShowArea(QRectF area) {
    area_ = area.intersected(whole_);
    update();
}

double BorePlotView::Scale() const {
    return std::min(width() / area_.width(), height() / area_.height());
}

QPointF BorePlotView::Corner() const {
    const double scale = Scale();
    return {(width() - area_.width() * scale) / 2, (height() - area_.height() * scale) / 2};
}

QPointF BorePlotView::PageAt(QPointF point) const {
    return area_.topLeft() + (point - Corner()) / Scale();
}

void BorePlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!sheet_ || area_.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One scale both ways, so that the numbers keep their shape.
    painter.translate(Corner());
    painter.scale(Scale(), Scale());
    painter.translate(-area_.topLeft());
    painter.drawPicture(0, 0, picture_);
}

void BorePlotView::wheelEvent(QWheelEvent* event) {
    if (!sheet_)
        return;
    const double factor = event->angleDelta().y() > 0 ? 1 / 1.25 : 1.25;
    const QPointF about = PageAt(event->position());
    QRectF area(about + (area_.topLeft() - about) * factor,
                about + (area_.bottomRight() - about) * factor);
    if (area.width() > whole_.width())
        area = whole_;
    ShowArea(area.translated(
        std::max(0.0, whole_.left() - area.left()) - std::max(0.0, area.right() - whole_.right()),
        std::max(0.0, whole_.top() - area.top()) - std::max(0.0, area.bottom() - whole_.bottom())));
}

void BorePlotView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    bandStart_ = event->position().toPoint();
    band_->setGeometry(QRect(bandStart_, QSize()));
    band_->show();
}

void BorePlotView::mouseMoveEvent(QMouseEvent* event) {
    if (band_->isVisible())
        band_->setGeometry(QRect(bandStart_, event->position().toPoint()).normalized());
    if (!sheet_)
        return;
    const QPointF page = PageAt(event->position());
    const PlotAxes& axes = *axes_;
    const bool inside = page.x() >= axes.plotLeft && page.x() <= axes.plotLeft + axes.plotWidth &&
                        page.y() >= axes.plotTop && page.y() <= axes.plotTop + axes.plotHeight;
    emit Hovered(inside ? axes.FromPage({page.x(), page.y()}).position
                        : std::numeric_limits<double>::quiet_NaN());
}

void BorePlotView::mouseReleaseEvent(QMouseEvent* event) {
    if (!band_->isVisible())
        return;
    band_->hide();
    const QRect drawn = QRect(bandStart_, event->position().toPoint()).normalized();
    if (drawn.width() > 8 && drawn.height() > 8)
        ShowArea(QRectF(PageAt(drawn.topLeft()), PageAt(drawn.bottomRight())));
}

void BorePlotView::mouseDoubleClickEvent(QMouseEvent*) {
    ShowArea(whole_);
}

void BorePlotView::leaveEvent(QEvent*) {
    emit Hovered(std::numeric_limits<double>::quiet_NaN());
}

} // namespace tolvane
