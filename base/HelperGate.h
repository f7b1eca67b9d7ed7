#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tolvane {

// Decides how many helper threads join a run of tasks, from what the caller's first tasks cost.
// A helper's start is not free: its workspace's first image and buffers are fresh memory, paid
// for in page faults, which on a batch of short tasks costs more than the tasks it would take.
// So the caller runs its first two tasks alone; the first costs a thread's start and a task, the
// second a task. A helper joins while the work left gives every thread at least a start's worth
// of it: with W the work left and S a start (twice the one the caller paid: helpers starting
// together contend for memory), floor(W / S) - 1 helpers. Tasks that take long (the caller's
// still running after kLongRun) have every helper join at once.
class HelperGate {
public:
    static constexpr auto kLongRun = std::chrono::milliseconds(40);
    using Clock = std::chrono::steady_clock;

    // A run of `count` tasks that up to `helpers` threads may help with.
    HelperGate(std::size_t count, std::size_t helpers);

    // The caller ran a task from `start` to `end`; `left` tasks are still to be taken.
    void CallerRan(Clock::time_point start, Clock::time_point end, std::size_t left);
    // The caller has no task left to take: helpers still waiting need not join.
    void CallerDone();
    // Whether a helper arriving now takes part; waits until that is decided, at most until the
    // run has lasted kLongRun.
    bool HelperJoins();

    // The helpers allowed, once decided: for the tests.
    std::size_t Allowed() const;

private:
    void Decide(std::size_t allowed);

    const Clock::time_point begun_ = Clock::now();
    const std::size_t helpers_;
    mutable std::mutex mutex_;
    std::condition_variable decided_;
    bool known_ = false;
    std::size_t allowed_ = 0;
    std::size_t seated_ = 0;
    int ran_ = 0;
    Clock::duration first_{};
};

} // namespace tolvane
