#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace tolvane {

// One piece of work off the window's thread, which the user can cancel. The work runs on its
// own thread and returns what to do with its result, which is then done on the window's
// thread; a failure comes back as its message. Work that is cancelled, replaced by a newer job
// or outlived by the window reports nothing. Errors never cross the event loop: the work's own
// are caught on its thread.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<std::function<void()>()>;

    explicit BackgroundJob(QObject* parent = nullptr);
    ~BackgroundJob() override; // cancels the work and waits for it

    // Starts `work`, cancelling any work still running.
    void Start(Work work);
    // Cancels the running work: it stops at its next step and reports nothing.
    void Cancel();
    // Waits until the work's thread has ended, cancelled or not: for a caller that must know
    // nothing of it still runs (and for the tests, which never wait by the clock).
    void Wait();
    bool Running() const { return running_; }

signals:
    // The work was cancelled: it will not report.
    void Cancelled();
    // The work failed with `message`.
    void Failed(const QString& message);

private:
    void Join();

    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    int started_ = 0;
    bool running_ = false;
};

// Asks `question` on the thread of `owner` (the window's) and waits for the answer, from the
// work's own thread; a cancel of the work, or a held signal, ends the wait with Stopped.
bool AnswerOnThreadOf(QObject* owner, std::function<bool()> question);

} // namespace tolvane
