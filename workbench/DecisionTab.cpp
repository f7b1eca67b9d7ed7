#include "workbench/DecisionTab.h"

#include "workbench/BackgroundJob.h"
#include "workbench/DecisionView.h"
#include "workbench/FluteState.h"
#include "workbench/PageView.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

DecisionTab::DecisionTab(const QString& runText, std::string programFolder, QWidget* parent)
    : QWidget(parent)
    , programFolder_(std::move(programFolder))
    , view_(new DecisionView(runText, this))
    , job_(new BackgroundJob(this))
    , progressTimer_(new QTimer(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(view_);
    connect(view_, &DecisionView::Run, this, &DecisionTab::Start);
    connect(view_, &DecisionView::Cancel, job_, &BackgroundJob::Cancel);
    connect(job_, &BackgroundJob::Failed, this,
            [this](const QString& message) { view_->SetNone(message, true); });
    // A newer run cancelled: the last answer stands again, or the tab says what it can do.
    connect(job_, &BackgroundJob::Cancelled, this, [this] {
        progressTimer_->stop();
        answer_ ? ShowAnswer() : ShowNone();
    });
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (progress_)
            view_->SetProgress(ProgressText(*progress_));
    });
}

DecisionTab::~DecisionTab() = default;

void DecisionTab::SetFlute(std::shared_ptr<const FluteState> flute, bool keepAnswer) {
    flute_ = std::move(flute);
    if (keepAnswer && answer_)
        return;
    answer_.reset();
    job_->Cancel();
    progressTimer_->stop();
    ShowNone();
}

void DecisionTab::ShowNone() {
    if (!flute_)
        return view_->SetNone({}, false);
    if (flute_->Blocked())
        return view_->SetNone(tr("Nothing to show until this is mended:\n%1").arg(flute_->Reason()),
                              false);
    if (const QString why = CannotDecide(*flute_); !why.isEmpty())
        return view_->SetNone(why, false);
    view_->SetNone(Explanation(), true);
}

void DecisionTab::ShowAnswer() {
    const LengthSource& source = *answer_->source;
    view_->Page()->SetPreview(answered_.pages(source));
    view_->SetAnswer(answered_.line(source));
}

void DecisionTab::Redraw() {
    if (answer_ && !job_->Running())
        ShowAnswer();
}

bool DecisionTab::Working() const {
    return job_->Running();
}

void DecisionTab::WaitForWork() {
    job_->Wait();
    // What the finished work posted to the window's thread is shown now.
    QCoreApplication::sendPostedEvents(job_);
}

QString DecisionTab::ProgressText(const RunProgress& progress) const {
    const double best = progress.bestCents.load();
    return std::isnan(best) ? tr("Working it out… %n evaluations of the model", nullptr,
                                 int(progress.evaluations.load()))
                            : tr("Working it out… %n evaluations of the model, the best so far "
                                 "within %1 c (rms)",
                                 nullptr, int(progress.evaluations.load()))
                                  .arg(best, 0, 'f', 1);
}

void DecisionTab::Start() {
    if (!flute_ || flute_->Blocked() || !CannotDecide(*flute_).isEmpty())
        return;
    view_->SetRunning();
    progress_ = std::make_shared<RunProgress>();
    progressTimer_->start(200);
    job_->Start([this, work = MakeWork(), settings = flute_->settings, folder = programFolder_,
                 progress = progress_] {
        const CountedIn counted(*progress);
        std::shared_ptr<const FluteState> state = FluteStateOf(settings, folder, work.ask);
        if (state->Blocked())
            return std::function<void()>([this, reason = state->Reason()] {
                progressTimer_->stop();
                view_->SetNone(reason, true);
            });
        // The pages and the line are made here, off the window's thread, as the answer is.
        PagePreview page = work.pages(*state->source);
        QString line = work.line(*state->source);
        return std::function<void()>(
            [this, work, state, page = std::move(page), line = std::move(line)]() mutable {
                progressTimer_->stop();
                answer_ = state;
                answered_ = work;
                view_->Page()->SetPreview(std::move(page));
                view_->SetAnswer(line);
            });
    });
}

} // namespace tolvane
