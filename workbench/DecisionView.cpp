#include "workbench/DecisionView.h"

#include "workbench/PageView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane {

DecisionView::DecisionView(const QString& runText, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    options_ = new QGridLayout;
    options_->setColumnStretch(4, 1);
    run_ = new QPushButton(runText, this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    busy_ = new QProgressBar(this);
    busy_->setRange(0, 0); // the optimiser cannot say how far it has come: busy, not a share
    busy_->setTextVisible(false);
    busy_->setMaximumWidth(160);
    column->addLayout(options_);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(run_);
    runRow->addWidget(busy_);
    runRow->addWidget(cancel_);
    runRow->addStretch();
    column->addLayout(runRow);
    line_ = new QLabel(this);
    line_->setWordWrap(true);
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(line_);
    page_ = new PageView(this);
    column->addWidget(page_, 1);
    actions_ = new QHBoxLayout;
    actions_->addStretch();
    column->addLayout(actions_);
    connect(run_, &QPushButton::clicked, this, &DecisionView::Run);
    connect(cancel_, &QPushButton::clicked, this, &DecisionView::Cancel);
    SetNone({}, false);
}

void DecisionView::AddOption(const QString& label, QWidget* input) {
    auto* name = new QLabel(label, this);
    name->setBuddy(input);
    options_->addWidget(name, optionCount_ / 2, 2 * (optionCount_ % 2));
    options_->addWidget(input, optionCount_ / 2, 2 * (optionCount_ % 2) + 1);
    ++optionCount_;
}

void DecisionView::AddOption(QWidget* input) {
    optionCount_ += optionCount_ % 2;
    options_->addWidget(input, optionCount_ / 2, 0, 1, 4);
    optionCount_ += 2;
}

QPushButton* DecisionView::AddAction(const QString& text) {
    auto* button = new QPushButton(text, this);
    actions_->addWidget(button);
    actionButtons_.push_back(button);
    button->setEnabled(false);
    return button;
}

void DecisionView::SetActions(bool enabled) {
    for (QPushButton* button : actionButtons_)
        button->setEnabled(enabled);
}

void DecisionView::SetRunning() {
    running_ = true;
    run_->setEnabled(false);
    busy_->show();
    cancel_->show();
    cancel_->setEnabled(true);
    SetActions(false);
    line_->setText(tr("Working it out…"));
    page_->SetEmpty({}); // the line says it
}

void DecisionView::SetProgress(const QString& text) {
    if (running_)
        line_->setText(text);
}

void DecisionView::SetAnswer(const QString& line) {
    running_ = false;
    run_->setEnabled(true);
    busy_->hide();
    cancel_->hide();
    SetActions(true);
    line_->setText(line);
}

void DecisionView::SetNone(const QString& reason, bool canRun) {
    running_ = false;
    run_->setEnabled(canRun);
    busy_->hide();
    cancel_->hide();
    SetActions(false);
    line_->setText(reason);
    page_->SetEmpty({}); // the line says it
}

} // namespace tolvane
