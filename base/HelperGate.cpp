#include "base/HelperGate.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr double kStartsTogether = 2;

} // namespace

HelperGate::HelperGate(std::size_t count, std::size_t helpers)
    : helpers_(std::min(helpers, count > 0 ? count - 1 : 0)) {}

void HelperGate::CallerRan(Clock::time_point start, Clock::time_point end, std::size_t left) {
    const std::lock_guard lock(mutex_);
    if (known_)
        return;
    if (++ran_ == 1) {
        first_ = end - start;
        return;
    }
    const double task = std::chrono::duration<double>(end - start).count();
    // A start measured on the caller alone is the cheaper one: helpers starting together fault
    // their pages in together, contending for the process's memory map, and pay about twice.
    const double threadStart =
        kStartsTogether * (std::chrono::duration<double>(first_).count() - task);
    // A start that costs nothing beside a task: every helper pays its way.
    if (threadStart <= 0 || task * double(left) >= double(helpers_ + 1) * threadStart) {
        Decide(helpers_);
        return;
    }
    const auto worth = std::size_t(task * double(left) / threadStart);
    Decide(worth > 0 ? std::min(helpers_, worth - 1) : 0);
}

void HelperGate::CallerDone() {
    const std::lock_guard lock(mutex_);
    if (!known_)
        Decide(0);
}

bool HelperGate::HelperJoins() {
    std::unique_lock lock(mutex_);
    if (!decided_.wait_until(lock, begun_ + kLongRun, [this] { return known_; }))
        Decide(helpers_);
    return seated_++ < allowed_;
}

std::size_t HelperGate::Allowed() const {
    const std::lock_guard lock(mutex_);
    return allowed_;
}

void HelperGate::Decide(std::size_t allowed) {
    known_ = true;
    allowed_ = allowed;
    decided_.notify_all();
}

} // namespace tolvane
