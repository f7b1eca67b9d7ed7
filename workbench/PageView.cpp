#include "workbench/PageView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolvane {

PageView::PageView(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
    setMouseTracking(true);
}

void PageView::SetPreview(PagePreview preview) {
    std::vector<QPicture> pictures(std::size_t(std::max(0, preview.pages)));
    for (std::size_t page = 0; page < pictures.size(); ++page) {
        QPainter painter(&pictures[page]);
        preview.paint(painter, int(page));
    }
    pictures_ = std::move(pictures);
    preview_ = std::move(preview);
    reason_.clear();
    page_ = std::clamp(page_, 0, std::max(0, preview_.pages - 1));
    update();
}

void PageView::SetEmpty(const QString& reason) {
    pictures_.clear();
    preview_ = {};
    reason_ = reason;
    update();
}

void PageView::TurnTo(int page) {
    page = std::clamp(page, 0, std::max(0, preview_.pages - 1));
    if (page != page_) {
        page_ = page;
        offset_.setY(0); // a new page from its top
        update();
    }
}

namespace {

constexpr double kMargin = 8;
constexpr double kZoomStep = 1.25;
constexpr double kLeastOfFit = 0.25;
constexpr double kMostOfPrinted = 4;

} // namespace

double PageView::FitScale(Fit fit) const {
    const double across = (width() - 2 * kMargin) / preview_.size.width();
    return fit == Fit::Width ? across
                             : std::min(across, (height() - 2 * kMargin) / preview_.size.height());
}

double PageView::PrintedScale() const {
    return logicalDpiX() / 72.0;
}

double PageView::Scale() const {
    if (preview_.size.isEmpty())
        return 0;
    return fit_ == Fit::None ? scale_ : FitScale(fit_);
}

QPointF PageView::Corner() const {
    const QSizeF shown = preview_.size * Scale();
    // A page narrower (or lower) than the view stands in its middle; a larger one from its
    // margin, moved by the pan.
    const auto along = [&](double view, double page, double offset) {
        if (page + 2 * kMargin <= view)
            return (view - page) / 2;
        return std::clamp(kMargin + offset, view - page - kMargin, kMargin);
    };
    return {along(width(), shown.width(), offset_.x()),
            along(height(), shown.height(), offset_.y())};
}

void PageView::ZoomTo(double scale, QPointF anchor) {
    if (preview_.size.isEmpty())
        return;
    const double old = Scale();
    const QPointF onPage = (anchor - Corner()) / old;
    fit_ = Fit::None;
    scale_ = std::clamp(scale, kLeastOfFit * FitScale(Fit::Page), kMostOfPrinted * PrintedScale());
    // The point under the anchor stays there, as far as the page can lie so.
    offset_ = anchor - onPage * scale_ - QPointF(kMargin, kMargin);
    Pan({});
}

void PageView::FitTo(Fit fit) {
    fit_ = fit;
    offset_ = QPointF();
    update();
}

void PageView::Pan(QPointF by) {
    offset_ += by;
    // No farther than the page lies beyond the view, so that a drag back moves it at once.
    const QPointF corner = Corner();
    const QSizeF shown = preview_.size * Scale();
    offset_ = {shown.width() + 2 * kMargin > width() ? corner.x() - kMargin : 0,
               shown.height() + 2 * kMargin > height() ? corner.y() - kMargin : 0};
    update();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (pictures_.empty() || preview_.size.isEmpty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         reason_);
        return;
    }
    const double scale = Scale();
    if (scale <= 0)
        return;
    const QPointF corner = Corner();
    painter.fillRect(QRectF(corner, preview_.size * scale), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(corner);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(), preview_.size));
    painter.drawPicture(0, 0, pictures_[std::size_t(page_)]);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_PageDown:
        TurnTo(page_ + 1);
        break;
    case Qt::Key_PageUp:
        TurnTo(page_ - 1);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomTo(Scale() * kZoomStep, middle);
        break;
    case Qt::Key_Minus:
        ZoomTo(Scale() / kZoomStep, middle);
        break;
    case Qt::Key_1:
        ZoomTo(PrintedScale(), middle);
        break;
    case Qt::Key_W:
        FitTo(Fit::Width);
        break;
    case Qt::Key_0:
        FitTo(Fit::Page);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragFrom_ = event->position();
    QWidget::mousePressEvent(event);
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    dragFrom_.reset();
    QWidget::mouseReleaseEvent(event);
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        Pan(event->position() - *dragFrom_);
        dragFrom_ = event->position();
        return;
    }
    if (!preview_.hint || preview_.pages == 0 || Scale() <= 0)
        return;
    const QString hint = preview_.hint(page_, (event->position() - Corner()) / Scale());
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), hint, this);
}

void PageView::wheelEvent(QWheelEvent* event) {
    // Only a turn up or down; a sideways one is not for this view. A touchpad sends many small
    // turns: they add up to a notch (120 eighths of a degree) before the page turns or zooms.
    const int turned = event->angleDelta().y();
    if (turned == 0) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        ZoomTo(Scale() * std::pow(kZoomStep, turned / 120.0), event->position());
        event->accept();
        return;
    }
    // A page taller than the view moves first; at its end the next page comes.
    const QPointF before = Corner();
    Pan(QPointF(0, turned / 120.0 * height() / 8));
    if (Corner() != before) {
        wheel_ = 0;
        event->accept();
        return;
    }
    wheel_ -= turned;
    while (std::abs(wheel_) >= 120) {
        const int step = wheel_ > 0 ? 1 : -1;
        TurnTo(page_ + step);
        wheel_ -= step * 120;
    }
    event->accept();
}

} // namespace tolvane
