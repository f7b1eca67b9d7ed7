#pragma once

#include <atomic>
#include <cmath>
#include <limits>

namespace tolvane {

// How far long work has come, for whoever shows it (a terminal's line, a window's bar): the
// lengths done of those asked for, the evaluations of the model a minimiser made, and the least
// rms cents a hole design has found so far. The work counts into it from any thread.
struct RunProgress {
    int lengths = 0;
    std::atomic<int> lengthsDone{0};
    std::atomic<long> evaluations{0};
    std::atomic<double> bestCents{std::numeric_limits<double>::quiet_NaN()};
    // Whether the work waits for another writer into its folder to end.
    std::atomic<bool> waitingForLock{false};
};

// While one lives, the work on its thread counts into `progress`; made with `everywhere`, the
// work on every thread without one of its own does (a command that runs its lengths on all
// cores). They may nest on a thread; the innermost counts.
class CountedIn {
public:
    explicit CountedIn(RunProgress& progress, bool everywhere = false);
    ~CountedIn();
    CountedIn(const CountedIn&) = delete;
    CountedIn& operator=(const CountedIn&) = delete;

private:
    RunProgress* outer_;
    bool everywhere_;
};

// Count into the progress in force (none: nothing is counted): a length done, an evaluation of
// the model (a whole tuning), and the rms cents of a design that keeps its rules, the least of
// which is kept.
void CountLengthDone();
void NoteWaitingForLock(bool waiting);
void CountEvaluation();
void OfferBestCents(double rmsCents);

} // namespace tolvane
