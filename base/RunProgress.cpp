#include "base/RunProgress.h"

namespace tolvane {
namespace {

thread_local RunProgress* here = nullptr;
std::atomic<RunProgress*> everywhereProgress{nullptr};

RunProgress* InForce() {
    return here ? here : everywhereProgress.load();
}

} // namespace

CountedIn::CountedIn(RunProgress& progress, bool everywhere)
    : outer_(everywhere ? everywhereProgress.load() : here)
    , everywhere_(everywhere) {
    if (everywhere)
        everywhereProgress = &progress;
    else
        here = &progress;
}

CountedIn::~CountedIn() {
    if (everywhere_)
        everywhereProgress = outer_;
    else
        here = outer_;
}

void CountLengthDone() {
    if (RunProgress* progress = InForce())
        ++progress->lengthsDone;
}

void NoteWaitingForLock(bool waiting) {
    if (RunProgress* progress = InForce())
        progress->waitingForLock = waiting;
}

void CountEvaluation() {
    if (RunProgress* progress = InForce())
        ++progress->evaluations;
}

void OfferBestCents(double rmsCents) {
    RunProgress* progress = InForce();
    if (!progress)
        return;
    double best = progress->bestCents.load();
    while ((std::isnan(best) || rmsCents < best) &&
           !progress->bestCents.compare_exchange_weak(best, rmsCents)) {
    }
}

} // namespace tolvane
