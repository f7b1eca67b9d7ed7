#include "workbench/FluteState.h"

#include "base/DisplayPath.h"
#include "export/Language.h"

namespace tolvane {

QString ProblemText(const RunProblem& problem) {
    QString text = Said(problem.message);
    if (!problem.path.empty())
        text = QString::fromStdString(DisplayPath(problem.path)) + QStringLiteral(": ") + text;
    if (!problem.fix.Empty())
        text += QStringLiteral("\n→ ") + Said(problem.fix);
    return text;
}

QString FluteState::Reason() const {
    for (const RunProblem& problem : problems)
        if (problem.blocking)
            return ProblemText(problem);
    return {};
}

std::unique_ptr<FluteState> FluteStateOf(const FluteSettings& settings,
                                         const std::string& programFolder,
                                         const std::function<void(AcousticRequest&)>& ask) {
    auto state = std::make_unique<FluteState>();
    state->settings = settings;
    state->request = RequestOf(settings, programFolder);
    if (ask)
        ask(state->request.acoustics);
    state->problems = ProblemsOf(state->request, &state->inputs);
    if (state->inputs) {
        // What in the gauge file looks wrong goes with the problems, blocking nothing.
        for (const QString& warning : state->inputs->warnings)
            state->problems.push_back({Text("%1", warning.toStdString()), {}, {}, false});
        state->source.emplace(SourceOf(state->request, *state->inputs, settings.sun));
    }
    return state;
}

} // namespace tolvane
