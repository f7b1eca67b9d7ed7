#pragma once

#include "base/RunProgress.h"
#include "export/ChartRequest.h"
#include "workbench/PageView.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace tolvane {

class BackgroundJob;
class DecisionView;
struct FluteState;
struct LengthSource;

// A tab where the workbench works out a decision for the flute shown (the holes to drill, the
// bands to ream): it owns its inputs, its job off the window's thread with its progress and
// Cancel, and its answer, which stays until the flute changes. What is done with the answer
// (saved, applied to the flute) it asks of the window through its subclass's signals.
class DecisionTab : public QWidget {
    Q_OBJECT
public:
    DecisionTab(const QString& runText, std::string programFolder, QWidget* parent = nullptr);
    ~DecisionTab() override;

    // The flute the tab decides for: a new one forgets the answer and cancels the work, unless
    // `keepAnswer` (the flute is the answer's own, as after its holes were applied).
    void SetFlute(std::shared_ptr<const FluteState> flute, bool keepAnswer = false);
    // Starts the work for the flute shown, cancelling any still running.
    void Start();
    bool Working() const;
    // Waits until the work's thread has ended (for the tests, and a window that closes).
    void WaitForWork();
    // Draws the answer's pages again (the notes named otherwise).
    void Redraw();
    // The flute worked out, with what it found; none until one was asked for and found.
    const std::shared_ptr<const FluteState>& Answer() const { return answer_; }
    DecisionView* View() const { return view_; }

signals:
    void Told(const QString& message);

protected:
    // The work of a decision, made on the window's thread from the tab's inputs when it starts,
    // and run off it: nothing in it may read a widget.
    struct Work {
        // What the decision adds to the flute's request.
        std::function<void(AcousticRequest&)> ask;
        // Its pages and its line, of the flute worked out.
        std::function<PagePreview(const LengthSource&)> pages;
        std::function<QString(const LengthSource&)> line;
    };
    virtual Work MakeWork() const = 0;
    // Why the flute cannot be decided for; empty when it can.
    virtual QString CannotDecide(const FluteState& flute) const = 0;
    // What the tab says while the flute could be decided for and no answer was asked for.
    virtual QString Explanation() const = 0;

    void ShowNone();

private:
    void ShowAnswer();
    QString ProgressText(const RunProgress& progress) const;

    std::string programFolder_;
    DecisionView* view_ = nullptr;
    BackgroundJob* job_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    std::shared_ptr<RunProgress> progress_;
    std::shared_ptr<const FluteState> flute_;
    std::shared_ptr<const FluteState> answer_;
    Work answered_; // how the answer was made, to show it again
};

} // namespace tolvane
