#pragma once

#include "chart/BenchSheetPlot.h"
#include "chart/DesignPlot.h"
#include "chart/SensitivityPlot.h"
#include "chart/TemplatePlot.h"
#include "chart/TuningPlot.h"
#include "export/LengthOutputs.h"

#include <vector>

// The printed pages of one length, as the files hold them and the workbench window shows them.
namespace tolvane {

// The bench sheet's rows every `stepMm`, with the marks and holes, and the sheet they fill.
std::vector<SheetRow> SheetRowsOf(const LengthSource& source, double stepMm);
BenchSheet SheetOf(const LengthSource& source, double stepMm);
// The full-size template on `paper`.
BoreTemplate TemplateOf(const LengthSource& source, const Paper& paper);
// The tuning's pages and the page of where to ream; the source must have its acoustics.
TuningPage TuningPageOf(const LengthSource& source);
SensitivityPage SensitivityPageOf(const LengthSource& source);
// The page of the hole design and of the ream plan, when asked for.
DesignPage DesignPageOf(const LengthSource& source);
ReamPage ReamPageOf(const LengthSource& source);

} // namespace tolvane
