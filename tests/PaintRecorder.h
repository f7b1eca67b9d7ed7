#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <cmath>
#include <vector>

// What a painter drew on a page, as the page's own points: each text's box (from its font's
// ascent to its descent, as wide as the text) with its font's size, and each line drawn, the
// edges of rectangles, paths and ellipses among them. For checking that no text is cut, runs
// into another or is crossed by a line, and that its size can be read.
struct RecordedText {
    QString text;
    QRectF box;
    double size = 0; // the font's size in the page's points
};

class PaintRecorder : public QPaintDevice {
public:
    explicit PaintRecorder(QSizeF size)
        : size_(size)
        , engine_(this) {}

    std::vector<RecordedText> texts;
    std::vector<QLineF> lines;

    // The texts as a reader sees them: the pieces a line was drawn in (one a script or a font)
    // joined where one ends as the next begins on the same line.
    std::vector<RecordedText> JoinedTexts() const {
        std::vector<RecordedText> joined;
        for (const RecordedText& text : texts)
            if (!joined.empty() && std::abs(joined.back().box.top() - text.box.top()) < 0.5 &&
                std::abs(joined.back().box.right() - text.box.left()) < 0.5) {
                joined.back().text += text.text;
                joined.back().box |= text.box;
            } else {
                joined.push_back(text);
            }
        return joined;
    }

    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return int(size_.width());
        case PdmHeight:
            return int(size_.height());
        case PdmWidthMM:
            return int(size_.width() * 25.4 / 72);
        case PdmHeightMM:
            return int(size_.height() * 25.4 / 72);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72; // a point a unit, as the pages are drawn
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PaintRecorder* recorder)
            : QPaintEngine(AllFeatures)
            , recorder_(recorder) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
            recorder_->texts.push_back(
                {item.text(), transform_.mapRect(box), item.font().pixelSize() * transform_.m22()});
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i)
                recorder_->lines.push_back(transform_.map(lines[i]));
        }
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i) {
                const QRectF& r = rects[i];
                for (const QLineF& edge :
                     {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                      QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())})
                    recorder_->lines.push_back(transform_.map(edge));
            }
        }
        void drawPath(const QPainterPath& path) override {
            for (const QPolygonF& polygon : path.toSubpathPolygons())
                drawPolygon(polygon.constData(), int(polygon.size()), PolylineMode);
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            for (int i = 1; i < count; ++i)
                recorder_->lines.push_back(transform_.map(QLineF(points[i - 1], points[i])));
            if (mode != PolylineMode && count > 2)
                recorder_->lines.push_back(transform_.map(QLineF(points[count - 1], points[0])));
        }

    private:
        PaintRecorder* recorder_;
        QTransform transform_;
    };

    QSizeF size_;
    Engine engine_;
};
