#pragma once

#include <QWidget>

#include <cstdint>

class QInputMethodEvent;
class QLineEdit;
class QToolButton;

namespace tolvane {

// An integer edit box with up and down arrows. Unlike QSpinBox it lets the user type any number
// (out-of-range values count as typed until the box loses the focus), reads hexadecimal, and
// reports every change of its value's text. On losing the focus a number out of range becomes
// the nearer bound, and a text that is not a number the minimum it counts as.
class CoefficientSpinEdit : public QWidget {
    Q_OBJECT

public:
    CoefficientSpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

    // The number in the box; the minimum when the text is not a number.
    std::int32_t Value() const;
    void SetValue(std::int64_t value);
    QString text() const;

    QLineEdit* editor() const { return editor_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int delta);
    void ClampToRange();
    static bool IsAcceptedKeyText(const QString& text);
    bool FilterInputMethod(QInputMethodEvent* event);

    int minimum_;
    int maximum_;
    QLineEdit* editor_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace tolvane
