/*
 * Shows a run's progress from a thread of its own, which starts in the constructor and is stopped
 * and joined in the destructor. The RunProgress is held by reference and must outlive the object.
 * The mutex guards ended_, and the condition variable cuts a wait short once that is set.
 */
#include "cli/ProgressLine.h"

#include "base/Descriptor.h"
#include "export/Language.h"

#include <chrono>
#include <cmath>

namespace tolvane {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstAfter = 500ms;
constexpr auto kEvery = 200ms;
// Back to the line's start, and the rest of the line cleared.
constexpr char kWipe[] = "\r\x1b[K";

} // namespace

ProgressLine::ProgressLine(const RunProgress& progress, int terminal)
    : progress_(progress)
    , terminal_(terminal) {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        // True means the run ended within the first wait: nothing is written, and shown_ stays
        // false.
        if (changed_.wait_for(lock, kFirstAfter, [this] { return ended_; }))
            return;
        do {
            Show();
            shown_ = true;
        } while (!changed_.wait_for(lock, kEvery, [this] { return ended_; }));
    });
}

ProgressLine::~ProgressLine() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
    thread_.join();
    // Read only after the join, so the thread can no longer change shown_ or write a line after
    // the wipe.
    if (shown_)
        WriteAll(terminal_, kWipe);
}

void ProgressLine::Show() const {
    QString line = Lines::tr("tolvane-chart: %1 of %2 lengths done, %3 evaluations of the model")
                       .arg(progress_.lengthsDone.load())
                       .arg(progress_.lengths)
                       .arg(progress_.evaluations.load());
    // The best design of one length; of several it would mix them.
    if (const double best = progress_.bestCents.load(); progress_.lengths == 1 && !std::isnan(best))
        line += ClauseBreak() +
                Lines::tr("the best design so far within %1 c (rms)").arg(best, 0, 'f', 1);
    // The wipe goes out ahead of the text, so a shorter line leaves no tail of a longer one.
    WriteAll(terminal_, kWipe + line.toUtf8().toStdString());
}

} // namespace tolvane
