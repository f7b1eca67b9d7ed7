#pragma once

#include "export/ChartRequest.h"

#include <QString>

#include <optional>

class QSettings;

namespace tolvane {

// What the side panel holds: the flute and the files it is read from, and the air it is played
// in. Paths are as the user chose them; an empty one is the default (or none).
struct WorkbenchInputs {
    int sun = 18;
    int coefficient = choices::kStartCoefficient;
    QString profilePath;
    std::optional<double> lengthMm; // none: the pitch length
    QString measuredPath;
    QString holesPath;
    QString fingeringsPath;
    QString marksPath;
    double celsius = kDefaultCelsius;
    double a4 = kDefaultA4;
};

// The request that writes what the window shows for these inputs, into `outputFolder`: the
// chart and its table, the bench sheet, the template, the tuning and where to ream; the same
// request tolvane-chart makes of the same options.
ChartRequest RequestOf(const WorkbenchInputs& inputs, const std::string& programFolder,
                       const std::string& outputFolder = {});

// The inputs remembered in `settings`, and remembering them.
WorkbenchInputs RememberedInputs(const QSettings& settings);
void Remember(const WorkbenchInputs& inputs, QSettings& settings);

} // namespace tolvane
