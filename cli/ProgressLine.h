#pragma once

#include "base/RunProgress.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tolvane {

// How far a long run has come, on one line of a terminal that it rewrites: from half a second
// into the run, five times a second, the lengths done, the model's evaluations and, for one
// length, the best design so far; wiped when the run ends, so that only the run's own lines stay.
// Nothing when the run is over before.
class ProgressLine {
public:
    ProgressLine(const RunProgress& progress, int terminal);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

private:
    void Show() const;

    const RunProgress& progress_;
    int terminal_;
    bool shown_ = false;
    bool ended_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
};

} // namespace tolvane
