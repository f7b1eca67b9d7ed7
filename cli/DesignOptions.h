#pragma once

#include "cli/ChartOptionSet.h"
#include "export/ChartRequest.h"

#include <QString>

namespace tolvane {

// The problem with the options of a hole design and a ream plan, or an empty text; fills the
// request.
QString ReadDesign(const Options& o, ChartRequest& request);

} // namespace tolvane
