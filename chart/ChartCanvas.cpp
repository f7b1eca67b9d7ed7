#include "chart/ChartCanvas.h"

#include "curve/ChartFrame.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tolvane {
namespace {

__extension__ using Int128 = __int128;

constexpr QRgb kColorBits = 0x00ffffff;

} // namespace

QImage NewChartImage() {
    QImage image(frame::kWidth, frame::kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

ChartCanvas::ChartCanvas(QImage& image, const QFont& font, double scale)
    : image_(image)
    , font_(font)
    , scale_(scale) {}

std::int64_t ChartCanvas::Device(int coordinate) const {
    if (scale_ == 1)
        return coordinate;
    return std::llround(coordinate * scale_);
}

void ChartCanvas::SetPen(QRgb color, PenMode mode) {
    penColor_ = color;
    penMode_ = mode;
}

void ChartCanvas::MoveTo(int x, int y) {
    penX_ = Device(x);
    penY_ = Device(y);
}

void ChartCanvas::SetPixel(int x, int y, QRgb color) {
    const std::int64_t deviceX = Device(x);
    const std::int64_t deviceY = Device(y);
    if (deviceX < 0 || deviceY < 0 || deviceX >= image_.width() || deviceY >= image_.height())
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(int(deviceY)))[deviceX] = color | ~kColorBits;
}

// Step t = 0 … n-1 paints the major coordinate m0 + t and the minor coordinate
// c0 + floor((2·t·|dc| + n) / 2n), the nearest pixel to the ideal line (halves rounded away
// from the start). Written in closed form so that only the steps inside the image are walked:
// coordinates may lie billions of pixels outside, and a clipped line paints exactly the pixels
// the whole line would paint inside the image.
void ChartCanvas::LineTo(int x, int y) {
    const std::int64_t x0 = penX_;
    const std::int64_t y0 = penY_;
    penX_ = Device(x);
    penY_ = Device(y);
    const std::int64_t dx = penX_ - x0;
    const std::int64_t dy = penY_ - y0;

    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0)
        return;
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int minorStep = minorDelta >= 0 ? 1 : -1;
    const std::int64_t minorRun = std::abs(minorDelta);
    const std::int64_t majorExtent = xMajor ? image_.width() : image_.height();
    const std::int64_t minorExtent = xMajor ? image_.height() : image_.width();

    // Steps whose major coordinate lies inside the image.
    std::int64_t first = majorStep > 0 ? -majorStart : majorStart - (majorExtent - 1);
    std::int64_t last = majorStep > 0 ? majorExtent - 1 - majorStart : majorStart;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n - 1);
    if (first > last)
        return;

    std::int64_t minor = minorStart;
    std::int64_t error = n;
    if (first > 0) {
        const Int128 numerator = Int128{2} * first * minorRun + n;
        minor += minorStep * static_cast<std::int64_t>(numerator / (2 * n));
        error = static_cast<std::int64_t>(numerator % (2 * n));
    }
    std::int64_t major = majorStart + majorStep * first;

    // Straight on the pixel memory: one detach check per line, none per pixel.
    QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());
    const std::int64_t stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const std::int64_t majorOffset = xMajor ? 1 : stride;
    const std::int64_t minorOffset = xMajor ? stride : 1;
    // XOR with the pen colour works on the colour bits; white swaps black and white.
    const QRgb xorBits = penColor_ & kColorBits;
    const bool xorMode = penMode_ == PenMode::Xor;
    for (std::int64_t t = first; t <= last; ++t) {
        if (minor >= 0 && minor < minorExtent) {
            QRgb& pixel = pixels[major * majorOffset + minor * minorOffset];
            pixel = xorMode ? pixel ^ xorBits : penColor_;
        }
        major += majorStep;
        error += 2 * minorRun;
        if (error >= 2 * n) {
            error -= 2 * n;
            minor += minorStep;
        }
    }
}

int ChartCanvas::TextWidth(const QString& text) const {
    auto cached = widthCache_.constFind(text);
    if (cached != widthCache_.constEnd())
        return *cached;
    if (widthCache_.size() >= kMaxCachedTexts)
        widthCache_.clear();
    return *widthCache_.insert(text, QFontMetrics(font_).horizontalAdvance(text));
}

const QImage& ChartCanvas::RenderedText(const QString& text, int minBoxWidth) {
    const TextKey key{minBoxWidth, text};
    auto cached = textCache_.constFind(key);
    if (cached != textCache_.constEnd())
        return *cached;
    const QFontMetrics metrics(font_);
    const int boxWidth = std::max({TextWidth(text), minBoxWidth, 1});
    QImage box(boxWidth, metrics.height(), QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter painter(&box);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    if (textCache_.size() >= kMaxCachedTexts)
        textCache_.clear();
    return *textCache_.insert(key, box);
}

void ChartCanvas::TextOut(int x, int y, const QString& text, int minBoxWidth) {
    const QImage& box = RenderedText(text, minBoxWidth);
    if (const QRect written = CopyRect(box, 0, 0, box.width(), box.height(), Device(x), Device(y));
        !written.isEmpty())
        writtenBoxes_ << written;
}

void ChartCanvas::CopyFrom(const QImage& source, const QRect& rect) {
    CopyRect(source, rect.x(), rect.y(), rect.width(), rect.height(), rect.x(), rect.y());
}

// Copies the `width` × `height` block at (sourceX, sourceY) of `source` to (x, y) on the image,
// row by row, clipped to both images; (x, y) may lie anywhere in the 32-bit range. Returns the
// part of the image it wrote.
QRect ChartCanvas::CopyRect(const QImage& source, int sourceX, int sourceY, int width, int height,
                            std::int64_t x, std::int64_t y) {
    const std::int64_t shiftX = x - sourceX;
    const std::int64_t shiftY = y - sourceY;
    const std::int64_t left = std::max<std::int64_t>({sourceX, 0, -shiftX});
    const std::int64_t right = std::min<std::int64_t>(
        {std::int64_t{sourceX} + width, source.width(), image_.width() - shiftX});
    const std::int64_t top = std::max<std::int64_t>({sourceY, 0, -shiftY});
    const std::int64_t bottom = std::min<std::int64_t>(
        {std::int64_t{sourceY} + height, source.height(), image_.height() - shiftY});
    if (left >= right || top >= bottom)
        return {};
    const auto count = static_cast<std::size_t>(right - left) * sizeof(QRgb);
    for (std::int64_t row = top; row < bottom; ++row)
        std::memcpy(image_.scanLine(int(row + shiftY)) + (left + shiftX) * 4,
                    source.constScanLine(int(row)) + left * 4, count);
    return QRect(int(left + shiftX), int(top + shiftY), int(right - left), int(bottom - top));
}

} // namespace tolvane
