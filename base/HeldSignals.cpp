#include "base/HeldSignals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace tolvane {
namespace {

constexpr std::array kHeld{SIGINT, SIGTERM, SIGHUP};

std::mutex holdersMutex;
int holders = 0;
std::array<struct sigaction, kHeld.size()> previous{};
std::array<bool, kHeld.size()> replaced{};
volatile std::sig_atomic_t arrived = 0;

std::function<void(std::size_t)> stopPointObserver;
std::atomic<std::size_t> stopPoints{0};
thread_local const std::atomic<bool>* cancelledHere = nullptr;

extern "C" void KeepSignal(int signal) {
    if (arrived == 0)
        arrived = signal;
}

bool IsIgnored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

} // namespace

HeldSignals::HeldSignals() {
    const std::lock_guard lock(holdersMutex);
    if (holders++ > 0)
        return;
    arrived = 0;
    struct sigaction keep {};
    keep.sa_handler = KeepSignal;
    sigemptyset(&keep.sa_mask);
    keep.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kHeld.size(); ++i) {
        replaced[i] = ::sigaction(kHeld[i], nullptr, &previous[i]) == 0 && !IsIgnored(previous[i]);
        if (replaced[i])
            ::sigaction(kHeld[i], &keep, nullptr);
    }
}

HeldSignals::~HeldSignals() {
    const std::lock_guard lock(holdersMutex);
    if (--holders > 0)
        return;
    for (std::size_t i = 0; i < kHeld.size(); ++i)
        if (replaced[i])
            ::sigaction(kHeld[i], &previous[i], nullptr);
    if (const int signal = arrived) {
        arrived = 0;
        std::raise(signal);
    }
}

bool StopRequested() {
    return arrived != 0;
}

void StopIfRequested() {
    if (stopPointObserver)
        stopPointObserver(++stopPoints);
    if (StopRequested() || (cancelledHere && cancelledHere->load()))
        throw Stopped();
}

CancelledBy::CancelledBy(const std::atomic<bool>& cancelled)
    : outer_(cancelledHere) {
    cancelledHere = &cancelled;
}

CancelledBy::~CancelledBy() {
    cancelledHere = outer_;
}

void SetStopPointObserver(std::function<void(std::size_t)> observer) {
    stopPointObserver = std::move(observer);
    stopPoints = 0;
}

} // namespace tolvane
