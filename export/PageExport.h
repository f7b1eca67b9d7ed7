#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace tolvane {

inline constexpr double kPointsPerInch = 72;

// A document of pages that a painter draws, each in page units (y downwards) on a page of
// `units`: a PDF's pages take the size and orientation of `layout`, without margins. With
// `unitsPerInch` (72 for points) a page unit is exactly that long on a PDF's page, for prints at
// actual size; without, the units are stretched to fill the page.
struct PageDocument {
    QPageLayout layout;
    QSizeF units;
    QString title;
    int pages = 1;
    double unitsPerInch = 0;
};

// The document as a file: "pdf" (vector, every page), "svg" (vector, one page only) or "png"
// (antialiased, one page only, at `dpi`). `paint` draws page number `page` (from 0). Throws
// AppError when it cannot be made, and what `paint` throws.
QByteArray EncodePages(const PageDocument& document, const QByteArray& format, int dpi,
                       const std::function<void(QPainter& painter, int page)>& paint);

} // namespace tolvane
