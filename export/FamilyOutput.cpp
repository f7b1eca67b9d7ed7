#include "export/FamilyOutput.h"

#include "export/ChartTables.h"
#include "export/PageExport.h"

namespace tolvane {

std::vector<FileToSave> FamilyFiles(const FamilyChart& chart, const QByteArray& format, int dpi,
                                    bool table) {
    const PageDocument page{FamilyPageLayout(), QSizeF(kFamilyPageWidth, kFamilyPageHeight),
                            QStringLiteral("Tolvane family chart")};
    std::vector<FileToSave> files{
        {"family." + format.toStdString(), EncodePages(page, format, dpi, FamilyPainter{chart})}};
    if (table)
        files.push_back({"family.csv", FamilyTable(chart.bore, chart.suns, chart.coefficient)});
    return files;
}

} // namespace tolvane
