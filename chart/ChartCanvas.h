#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tolvane {

QImage NewChartImage();

// Raster drawing on the chart image with a pen (colour, copy or XOR mode, current position).
// Whatever falls outside the image is clipped. Works on the image's scan lines directly; a
// line never paints its end point, so a polyline paints every joint exactly once.
//
// Through a scale, the same drawing makes the chart for a screen of that many device pixels per
// pixel: every point given is a point of the 1010 × 541 chart, and lands on the nearest device
// pixel; lines and dots stay one device pixel wide, and texts are written in the font given,
// which the caller sizes for the scale. At scale 1 nothing is rounded.
class ChartCanvas {
public:
    enum class PenMode { Copy, Xor };

    ChartCanvas(QImage& image, const QFont& font, double scale = 1);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    const QFont& font() const { return font_; }

    void SetPen(QRgb color, PenMode mode);
    void MoveTo(int x, int y);
    // Paints from the pen position up to, not including, (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    void SetPixel(int x, int y, QRgb color);
    // Black text on an opaque white box whose top-left corner is (x, y). The box is at least
    // `minBoxWidth` device pixels wide, so a shorter text can cover a longer one written there
    // before.
    void TextOut(int x, int y, const QString& text, int minBoxWidth = 0);
    int TextWidth(const QString& text) const; // in device pixels
    // The boxes of the texts written since the canvas was made or last forgot them, as far as
    // they lie on the image.
    const QList<QRect>& WrittenBoxes() const { return writtenBoxes_; }
    void ForgetWrittenBoxes() { writtenBoxes_.clear(); }

    // Copies `rect` (device pixels) of `source`, an image of the same size, onto the image.
    void CopyFrom(const QImage& source, const QRect& rect);

    // Rendered texts are kept for reuse, but never more than this many of each kind: the labels
    // of every chart a user can keep in the box need fewer, and a user typing ever new coefficients
    // must not make the program grow.
    static constexpr qsizetype kMaxCachedTexts = 128;
    qsizetype CachedTextCount() const { return std::max(textCache_.size(), widthCache_.size()); }

private:
    const QImage& RenderedText(const QString& text, int minBoxWidth);
    QRect CopyRect(const QImage& source, int sourceX, int sourceY, int width, int height,
                   std::int64_t x, std::int64_t y);

    QImage& image_;
    QFont font_;
    QRgb penColor_ = 0xff000000;
    PenMode penMode_ = PenMode::Copy;
    std::int64_t Device(int coordinate) const;

    double scale_;
    std::int64_t penX_ = 0; // device pixels
    std::int64_t penY_ = 0;
    using TextKey = std::pair<int, QString>; // minimum box width, text
    QHash<TextKey, QImage> textCache_;
    mutable QHash<QString, int> widthCache_;
    QList<QRect> writtenBoxes_;
};

} // namespace tolvane
