#pragma once

#include "export/ChartRun.h"
#include "export/FluteRequest.h"
#include "export/RunProblems.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// The one description of the flute the workbench shows: its settings, the request they make,
// every problem with them, and, when none blocks them, what was read, from which every view,
// print and save is made.
struct FluteState {
    FluteSettings settings;
    ChartRequest request;
    std::vector<RunProblem> problems;
    std::optional<RunInputs> inputs;    // none while a problem blocks the flute
    std::optional<LengthSource> source; // points into `inputs`

    FluteState() = default;
    FluteState(const FluteState&) = delete;
    FluteState& operator=(const FluteState&) = delete;

    bool Blocked() const { return !source; }
    // Why nothing can be shown: the first problem that blocks the flute, in full.
    QString Reason() const;
};

// Reads everything `settings` name, with the program's own profile in `programFolder`; `ask`
// adds to the request what else is asked of the flute (a hole design, a ream plan).
std::unique_ptr<FluteState> FluteStateOf(const FluteSettings& settings,
                                         const std::string& programFolder,
                                         const std::function<void(AcousticRequest&)>& ask = {});

// A problem as the list shows it, with the way to mend it on a line of its own where there is
// one.
QString ProblemText(const RunProblem& problem);

} // namespace tolvane
