#include "app/CoefficientSpinEdit.h"

#include "app/CoefficientText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace tolvane {
namespace {

constexpr int kArrowWidth = 16;

QToolButton* NewArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // A click steps once when released over the arrow; held down, it steps again after the
    // delay and then at every interval.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(CoefficientSpinEdit::kRepeatDelayMs);
    button->setAutoRepeatInterval(CoefficientSpinEdit::kRepeatIntervalMs);
    return button;
}

} // namespace

CoefficientSpinEdit::CoefficientSpinEdit(int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , editor_(new QLineEdit(QString::number(value), this))
    , up_(NewArrowButton(Qt::UpArrow, this))
    , down_(NewArrowButton(Qt::DownArrow, this)) {
    setFocusProxy(editor_);
    // Keys arrive as keys, filtered below; text an input method commits anyway is filtered too.
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textChanged, this, &CoefficientSpinEdit::Changed);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

std::int32_t CoefficientSpinEdit::Value() const {
    return ParseCoefficientText(editor_->text()).value_or(minimum_);
}

void CoefficientSpinEdit::SetValue(std::int64_t value) {
    const QString text = QString::number(std::clamp<std::int64_t>(value, minimum_, maximum_));
    if (text != editor_->text())
        editor_->setText(text);
}

QString CoefficientSpinEdit::text() const {
    return editor_->text();
}

void CoefficientSpinEdit::Step(int delta) {
    SetValue(std::int64_t{Value()} + delta);
}

void CoefficientSpinEdit::ClampToRange() {
    const auto value = ParseCoefficientText(editor_->text());
    if (!value) {
        // A text that is not a number already counts as the minimum; now it shows it too. The
        // value stays the same, so no change is reported.
        const QSignalBlocker quiet(editor_);
        editor_->setText(QString::number(minimum_));
        return;
    }
    if (*value < minimum_ || *value > maximum_)
        SetValue(*value);
}

// Digits, signs, the locale's decimal separator and control characters other than Return.
bool CoefficientSpinEdit::IsAcceptedKeyText(const QString& text) {
    const QString decimalPoint = QLocale().decimalPoint();
    return std::all_of(text.begin(), text.end(), [&](QChar c) {
        if (c == u'\r')
            return false;
        return c.unicode() < 0x20 || c.unicode() == 0x7f || (c >= u'0' && c <= u'9') || c == u'+' ||
               c == u'-' || decimalPoint == QString(c);
    });
}

// Committed text goes through the same filter as typed keys, character by character.
bool CoefficientSpinEdit::FilterInputMethod(QInputMethodEvent* event) {
    QString accepted;
    for (QChar c : event->commitString()) {
        if (IsAcceptedKeyText(QString(c)))
            accepted += c;
        else
            QApplication::beep();
    }
    if (accepted == event->commitString())
        return false;
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(editor_, &filtered);
    return true;
}

bool CoefficientSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                Step(key->key() == Qt::Key_Up ? +1 : -1);
                return true;
            }
            if (!IsAcceptedKeyText(key->text())) {
                QApplication::beep();
                return true;
            }
        } else if (event->type() == QEvent::InputMethod) {
            return FilterInputMethod(static_cast<QInputMethodEvent*>(event));
        } else if (event->type() == QEvent::FocusOut) {
            // Only when the focus moves to another control: not for the box's own context
            // menu, nor when the user switches to another application and back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                ClampToRange();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CoefficientSpinEdit::resizeEvent(QResizeEvent*) {
    const int editWidth = width() - kArrowWidth;
    const int upHeight = height() / 2;
    editor_->setGeometry(0, 0, editWidth, height());
    up_->setGeometry(editWidth, 0, kArrowWidth, upHeight);
    down_->setGeometry(editWidth, upHeight, kArrowWidth, height() - upHeight);
}

} // namespace tolvane
