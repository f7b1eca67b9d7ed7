#pragma once

#include "workbench/DecisionTab.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace tolvane {

// The Design tab: the holes that make the flute shown play its scale, found as its inputs ask
// (diameters, places or both; the kan's weight; the holes' own smallest and largest sizes and
// the drills the maker has),
// their page and line; the holes can be saved as a holes file or applied to the flute.
class HoleDesignTab : public DecisionTab {
    Q_OBJECT
public:
    explicit HoleDesignTab(std::string programFolder, QWidget* parent = nullptr);

    // The holes found, as a holes file; empty without an answer.
    QByteArray HolesCsv() const;
    // The inputs, as they are remembered between runs: "mode", "kan", "own", "smallest",
    // "largest".
    std::map<std::string, double> Inputs() const;
    void SetInputs(const std::map<std::string, double>& inputs);

    // Where the holes the design keeps as they are (by number) are held: the hole table's locks,
    // read each time a design starts.
    void SetLocks(std::function<std::vector<int>()> locks) { locks_ = std::move(locks); }

signals:
    // The holes found are to be saved as a holes file (`apply`: and played by the flute).
    void SaveHoles(const QByteArray& csv, int sun, bool apply);

protected:
    Work MakeWork() const override;
    QString CannotDecide(const FluteState& flute) const override;
    QString Explanation() const override;

private:
    QComboBox* mode_ = nullptr;
    QDoubleSpinBox* kan_ = nullptr;
    QCheckBox* ownSizes_ = nullptr;
    QDoubleSpinBox* smallest_ = nullptr;
    QDoubleSpinBox* largest_ = nullptr;
    QLineEdit* drills_ = nullptr;
    std::function<std::vector<int>()> locks_;
};

} // namespace tolvane
