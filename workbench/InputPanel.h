#pragma once

#include "workbench/WorkbenchInputs.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QFormLayout;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace tolvane {

// The side panel: every input of the flute, each change told at once.
class InputPanel : public QWidget {
    Q_OBJECT
public:
    // `choose` asks for a file of the kind its title names; empty when none was chosen.
    explicit InputPanel(std::function<QString(const QString& title)> choose,
                        QWidget* parent = nullptr);

    WorkbenchInputs Inputs() const;
    // Shows `inputs` without telling of a change.
    void SetInputs(const WorkbenchInputs& inputs);

signals:
    void Changed();

private:
    QLineEdit* FileRow(const QString& label, const QString& title);

    std::function<QString(const QString& title)> choose_;
    QFormLayout* form_ = nullptr;
    QComboBox* sun_ = nullptr;
    QSpinBox* coefficient_ = nullptr;
    QLineEdit* profile_ = nullptr;
    QDoubleSpinBox* lengthMm_ = nullptr;
    QLineEdit* measured_ = nullptr;
    QLineEdit* holes_ = nullptr;
    QLineEdit* fingerings_ = nullptr;
    QLineEdit* marks_ = nullptr;
    QDoubleSpinBox* celsius_ = nullptr;
    QDoubleSpinBox* a4_ = nullptr;
    bool quiet_ = false;
};

} // namespace tolvane
