#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>

namespace tolvane {

// While one lives, Ctrl-C (SIGINT), SIGTERM and SIGHUP do not end the process at once: the first
// of them to arrive is kept, and acts as soon as the last HeldSignals ends, so that the process
// ends by it as it would have, only later. Work that can stop cleanly asks StopRequested()
// between its steps. A signal the process ignores stays ignored. They may nest, on any thread.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
};

// Whether a held signal has arrived.
bool StopRequested();

// Thrown by work that stopped because a held signal arrived. It carries no message for the user:
// the signal itself ends the process once it is no longer held.
class Stopped : public std::exception {
public:
    const char* what() const noexcept override { return "stopped by a signal"; }
};

// Throws Stopped when a held signal has arrived, or when the work on this thread was cancelled.
void StopIfRequested();

// While one lives on a thread, StopIfRequested on that thread throws Stopped once `cancelled`
// is set: work that the user may cancel, such as a window's job off its thread. They may nest;
// the innermost counts.
class CancelledBy {
public:
    explicit CancelledBy(const std::atomic<bool>& cancelled);
    ~CancelledBy();
    CancelledBy(const CancelledBy&) = delete;
    CancelledBy& operator=(const CancelledBy&) = delete;

private:
    const std::atomic<bool>* outer_;
};

// For the tests: called at every StopIfRequested, on the thread that asks, with how many asks
// there were since it was set (1 for the first), before the ask looks for a signal: a test that
// raises one there finds every point where the work can stop. Empty for none.
void SetStopPointObserver(std::function<void(std::size_t)> observer);

} // namespace tolvane
