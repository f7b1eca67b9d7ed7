#pragma once

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tolvane {

class PageView;

// A tab where the workbench works out a decision for the maker (the holes to drill, the bands
// to ream): its options and the button that starts the work, a busy bar and Cancel while it
// runs, then the one-line answer, its page, and what can be done with it.
class DecisionView : public QWidget {
    Q_OBJECT
public:
    DecisionView(const QString& runText, QWidget* parent = nullptr);

    // Adds an option above the button that starts the work, after a label of `label` that
    // names it (and whose mnemonic reaches it), two to a row so that the tab fits a narrow
    // screen; or alone, on a row of its own.
    void AddOption(const QString& label, QWidget* input);
    void AddOption(QWidget* input);
    // Adds a button that acts on the answer, enabled only while there is one.
    QPushButton* AddAction(const QString& text);
    PageView* Page() const { return page_; }

    // The work has started: the options and actions wait, Cancel is offered.
    void SetRunning();
    // How far the work has come, said while it runs.
    void SetProgress(const QString& text);
    // An answer: `line` says it, the page shows it, the actions act on it.
    void SetAnswer(const QString& line);
    // No answer: `reason` says why (or what to do to get one); the work can be started when
    // `canRun`.
    void SetNone(const QString& reason, bool canRun);
    // Whether it shows work under way.
    bool Running() const { return running_; }

signals:
    void Run();
    void Cancel();

private:
    void SetActions(bool enabled);

    QGridLayout* options_ = nullptr;
    int optionCount_ = 0;
    QHBoxLayout* actions_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QLabel* line_ = nullptr;
    PageView* page_ = nullptr;
    std::vector<QPushButton*> actionButtons_;
    bool running_ = false;
};

} // namespace tolvane
