#pragma once

#include <QPicture>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tolvane {

// Pages as they will print, drawn by the layers that make the files: their size in points,
// how many, and the painter of each.
struct PagePreview {
    QSizeF size;
    int pages = 0;
    std::function<void(QPainter& painter, int page)> paint;
    // What to tell of the place `point` (in points) of page `page` when the mouse rests there;
    // empty for nothing.
    std::function<QString(int page, QPointF point)> hint = {};
};

// Shows one page of a preview at a time, white on the window's background, first scaled to fit;
// Page Up and Page Down (or the wheel, a notch or a touchpad's swipe of the same length a page)
// turn the pages. Ctrl+wheel (about the mouse), + and − zoom from a quarter of the fitted size to
// four times the page's printed size, 1 shows it at its printed size, W fits its width and 0
// the whole page; a page larger than the view is panned by dragging it or by the wheel, which
// turns the page at its end. Without a preview it says why there is none. The pages are drawn
// once, when the preview is set (so that what goes wrong in drawing them is told there), and
// replayed on screen at its own resolution.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Throws what drawing the pages throws; the view is then as it was.
    void SetPreview(PagePreview preview);
    // No pages: `reason` says why.
    void SetEmpty(const QString& reason);
    int Page() const { return page_; }
    int Pages() const { return int(pictures_.size()); }
    // The pages shown, as they print.
    const PagePreview& Preview() const { return preview_; }
    // Pixels a point of the page takes on screen now, and at the page's printed size.
    double Scale() const;
    double PrintedScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Fit { Page, Width, None };
    // Where the page lies in the view.
    QPointF Corner() const;
    double FitScale(Fit fit) const;
    // Zooms to `scale` (within its bounds), keeping the page's point under `anchor` there.
    void ZoomTo(double scale, QPointF anchor);
    void FitTo(Fit fit);
    // Moves the page by `by` pixels, as far as it lies beyond the view.
    void Pan(QPointF by);
    void TurnTo(int page);

    PagePreview preview_;
    std::vector<QPicture> pictures_;
    QString reason_;
    int page_ = 0;
    int wheel_ = 0; // eighths of a degree turned towards the next page and not yet acted on
    Fit fit_ = Fit::Page;
    double scale_ = 1; // when fit_ is None
    QPointF offset_;   // the page's corner from where a page that fits would lie, in pixels
    std::optional<QPointF> dragFrom_;
};

} // namespace tolvane
