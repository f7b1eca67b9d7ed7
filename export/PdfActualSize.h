#pragma once

#include <QByteArray>

namespace tolvane {

// The PDF `pdf`, as Qt writes it, with the catalog asking viewers to print it at actual size
// (/ViewerPreferences << /PrintScaling /None >>), so that a print dialog does not offer "fit to
// page" first. Added as an incremental update: the file as written stays byte for byte, and a new
// catalog, cross-reference section and trailer follow it. Throws AppError when the file is not
// laid out as Qt lays it out.
QByteArray AtActualSize(const QByteArray& pdf);

} // namespace tolvane
