#pragma once

#include <QImage>

namespace tolvane {

// The opaque image in the fewest bits per pixel that hold every one of its colours exactly: one
// bit for two colours, eight for up to 256, each with a colour table of exactly the colours
// drawn, in the order of their values; more colours, or an image with transparency, stay as they
// are. The bitmap chart is black and white only, so its file is 1/24 of the 24-bit one, and the
// disk writes, syncs and later frees 1.2 MB for all 18 lengths instead of 29 MB.
QImage InFewestBits(const QImage& image);

} // namespace tolvane
