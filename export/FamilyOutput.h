#pragma once

#include "chart/FamilyPlot.h"
#include "export/SavedFiles.h"

#include <QByteArray>

#include <vector>

namespace tolvane {

// The files of a family chart: family.svg, .pdf or .png (`format`, a PNG at `dpi`), and with
// `table` family.csv.
std::vector<FileToSave> FamilyFiles(const FamilyChart& chart, const QByteArray& format, int dpi,
                                    bool table);

} // namespace tolvane
