#include "export/FewestBits.h"

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

constexpr std::size_t kMostIndexed = 256;

// The image's colours in the order of their values; empty when there are more than 256.
std::vector<QRgb> ColoursOf(const QImage& image) {
    std::vector<QRgb> colours;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Runs of one colour are the rule in a chart: one comparison each.
            if (x > 0 && line[x] == line[x - 1])
                continue;
            if (std::find(colours.begin(), colours.end(), line[x]) != colours.end())
                continue;
            if (colours.size() == kMostIndexed)
                return {};
            colours.push_back(line[x]);
        }
    }
    std::sort(colours.begin(), colours.end());
    return colours;
}

// The first colour of the image other than its first pixel's; that pixel's own when there is none.
QRgb SecondColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (line[x] != first)
                return line[x];
    }
    return first;
}

// Fills the one-bit image `out` with a set bit where the image has not `low`, and zeros past the
// last pixel of each row, which the file holds too; false, with `out` left unfinished, when the
// image has a colour that is neither `low` nor `high`.
bool PackedInOneBit(const QImage& image, QRgb low, QRgb high, QImage& out) {
    const int width = image.width();
    const int whole = width / 8;
    const qsizetype bytesPerLine = out.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* bits = out.scanLine(y);
        std::fill(bits + whole, bits + bytesPerLine, uchar(0));
        // Branch-free, eight pixels a byte, most significant bit first.
        unsigned stray = 0;
        for (int byte = 0; byte < whole; ++byte) {
            unsigned packed = 0;
            for (int k = 0; k < 8; ++k) {
                const QRgb pixel = line[8 * byte + k];
                packed = packed << 1 | unsigned(pixel != low);
                stray |= unsigned(pixel != low && pixel != high);
            }
            bits[byte] = uchar(packed);
        }
        if (whole * 8 < width) {
            unsigned packed = 0;
            for (int x = whole * 8; x < whole * 8 + 8; ++x) {
                const QRgb pixel = x < width ? line[x] : low;
                packed = packed << 1 | unsigned(pixel != low);
                stray |= unsigned(pixel != low && pixel != high);
            }
            bits[whole] = uchar(packed);
        }
        if (stray)
            return false;
    }
    return true;
}

QImage Indexed(const QImage& image, QImage::Format format, const QList<QRgb>& colours) {
    QImage indexed(image.size(), format);
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    indexed.setColorTable(colours);
    return indexed;
}

} // namespace

QImage InFewestBits(const QImage& image) {
    if (image.format() != QImage::Format_RGB32 || image.isNull())
        return image;
    // Two colours at most, the chart's case, in one pass.
    const QRgb first = image.pixel(0, 0);
    const QRgb second = SecondColour(image);
    const QRgb low = std::min(first, second);
    const QRgb high = std::max(first, second);
    // A one-colour image still gets the two entries a one-bit table has.
    const QRgb other = low == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    QImage oneBit = Indexed(image, QImage::Format_Mono, {low, low == high ? other : high});
    if (PackedInOneBit(image, low, high, oneBit))
        return oneBit;

    const std::vector<QRgb> colours = ColoursOf(image);
    if (colours.empty())
        return image;
    QImage indexed = Indexed(image, QImage::Format_Indexed8, {colours.begin(), colours.end()});
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        std::fill(out + width, out + indexed.bytesPerLine(), uchar(0));
        for (int x = 0; x < width; ++x)
            out[x] =
                uchar(std::lower_bound(colours.begin(), colours.end(), line[x]) - colours.begin());
    }
    return indexed;
}

} // namespace tolvane
