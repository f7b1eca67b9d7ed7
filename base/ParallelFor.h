#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace tolvane {

// Runs body(workspace, 0) … body(workspace, count - 1) on all cores and waits for them. Each
// thread makes one Workspace of its own and hands it to every task it runs, so what one task
// leaves there (an image, a buffer) the next task on that thread reuses. The first exception,
// by index, is thrown again here once every task has ended.
template <typename Workspace, typename Body>
void ParallelForWith(std::size_t count, const Body& body) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        try {
            Workspace workspace;
            for (std::size_t i; (i = next++) < count;) {
                try {
                    body(workspace, i);
                } catch (...) {
                    errors[i] = std::current_exception();
                }
            }
        } catch (...) {
            // No workspace: the task this thread would have taken next fails with the reason.
            if (const std::size_t i = next++; i < count)
                errors[i] = std::current_exception();
        }
    };
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

// Runs body(0) … body(count - 1) on all cores, as ParallelForWith without a workspace.
template <typename Body> void ParallelFor(std::size_t count, const Body& body) {
    struct None {};
    ParallelForWith<None>(count, [&](None&, std::size_t i) { body(i); });
}

} // namespace tolvane
