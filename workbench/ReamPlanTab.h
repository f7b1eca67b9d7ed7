#pragma once

#include "workbench/DecisionTab.h"

#include <QByteArray>

#include <map>
#include <string>

class QCheckBox;
class QDoubleSpinBox;

namespace tolvane {

// The Ream plan tab: how much to change the measured bore, and where, as its inputs ask (the
// bands' width, the most of a pass, the kan's weight, ji paste), its page and line; the plan can
// be saved as a ream plan file.
class ReamPlanTab : public DecisionTab {
    Q_OBJECT
public:
    explicit ReamPlanTab(std::string programFolder, QWidget* parent = nullptr);

    // The inputs, as they are remembered between runs: "band", "most", "kan", "fill".
    std::map<std::string, double> Inputs() const;
    void SetInputs(const std::map<std::string, double>& inputs);

signals:
    void SavePlan(const QByteArray& csv, int sun);

protected:
    Work MakeWork() const override;
    QString CannotDecide(const FluteState& flute) const override;
    QString Explanation() const override;

private:
    QDoubleSpinBox* band_ = nullptr;
    QDoubleSpinBox* most_ = nullptr;
    QDoubleSpinBox* kan_ = nullptr;
    QCheckBox* fill_ = nullptr;
};

} // namespace tolvane
