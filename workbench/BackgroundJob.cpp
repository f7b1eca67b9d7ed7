#include "workbench/BackgroundJob.h"

#include "base/AppError.h"
#include "base/HeldSignals.h"
#include "export/Language.h"

#include <QMetaObject>

#include <chrono>
#include <future>

namespace tolvane {

BackgroundJob::BackgroundJob(QObject* parent)
    : QObject(parent) {}

BackgroundJob::~BackgroundJob() {
    Join();
}

void BackgroundJob::Join() {
    if (cancelled_)
        cancelled_->store(true);
    if (thread_.joinable())
        thread_.join();
}

void BackgroundJob::Start(Work work) {
    Join();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    const int job = ++started_;
    running_ = true;
    // Back on the window's thread: only the newest job, not cancelled, reports.
    const auto report = [this, job, cancelled = cancelled_](std::function<void()> then) {
        QMetaObject::invokeMethod(
            this,
            [this, job, cancelled, then = std::move(then)] {
                if (job != started_ || cancelled->load())
                    return;
                running_ = false;
                then();
            },
            Qt::QueuedConnection);
    };
    thread_ = std::thread([this, work = std::move(work), report, cancelled = cancelled_] {
        const CancelledBy cancelledBy(*cancelled);
        try {
            report(work());
        } catch (const Stopped&) {
        } catch (const AppError& error) {
            report([this, message = ErrorText(error)] { emit Failed(message); });
        } catch (const std::exception& error) {
            report([this, message = Shown(error)] { emit Failed(message); });
        }
    });
}

void BackgroundJob::Wait() {
    if (thread_.joinable())
        thread_.join();
}

void BackgroundJob::Cancel() {
    if (!running_)
        return;
    cancelled_->store(true);
    running_ = false;
    emit Cancelled();
}

bool AnswerOnThreadOf(QObject* owner, std::function<bool()> question) {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    QMetaObject::invokeMethod(
        owner, [answer, question = std::move(question)] { answer->set_value(question()); },
        Qt::QueuedConnection);
    while (answered.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        StopIfRequested();
    return answered.get();
}

} // namespace tolvane
