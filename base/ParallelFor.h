#pragma once

#include "base/HelperGate.h"
#include "base/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <type_traits>
#include <vector>

namespace tolvane {

// Runs body(workspace, 0) … body(workspace, count - 1) on the process's worker pool and waits
// for them. Each thread taking part makes one Workspace of its own and hands it to every task it
// runs, so what one task leaves there (an image, a buffer) the next task on that thread reuses.
// Helpers with a workspace to make join as HelperGate decides, so that a short batch is not
// slowed by threads that cost more to start than they take off it. Called from within such a task
// it runs on that thread alone. The first exception, by index, is thrown again here once every task
// has ended.
template <typename Workspace, typename Body>
void ParallelForWith(std::size_t count, const Body& body) {
    if (count == 0)
        return;
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    // A thread with no workspace starts for nothing: its helpers join at once.
    constexpr bool gated = !std::is_empty_v<Workspace>;
    HelperGate gate(count, WorkerPool::Shared().Size() - 1);
    const std::thread::id caller = std::this_thread::get_id();
    WorkerPool::Shared().Run(count - 1, [&] {
        const bool helper = std::this_thread::get_id() != caller;
        if (gated && helper && !gate.HelperJoins())
            return;
        try {
            // The caller's first task is timed with its workspace: a thread's start.
            auto start = HelperGate::Clock::now();
            Workspace workspace;
            for (std::size_t i; (i = next++) < count;) {
                try {
                    body(workspace, i);
                } catch (...) {
                    errors[i] = std::current_exception();
                }
                const auto end = HelperGate::Clock::now();
                if (!helper)
                    gate.CallerRan(start, end, count - std::min(count, next.load()));
                start = end;
            }
        } catch (...) {
            // No workspace: the task this thread would have taken next fails with the reason.
            if (const std::size_t i = next++; i < count)
                errors[i] = std::current_exception();
        }
        if (!helper)
            gate.CallerDone();
    });
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

// Runs body(0) … body(count - 1) on the worker pool, as ParallelForWith without a workspace.
template <typename Body> void ParallelFor(std::size_t count, const Body& body) {
    struct None {};
    ParallelForWith<None>(count, [&](None&, std::size_t i) { body(i); });
}

} // namespace tolvane
