#pragma once

#include "workbench/HoleTableModel.h"

#include <QTableView>

namespace tolvane {

// The flute's holes as a table a maker edits, shown from the hole table's model.
class HoleTable : public QTableView {
    Q_OBJECT
public:
    explicit HoleTable(QWidget* parent = nullptr);

    // Shows the holes of a flute `lengthMm` long whose holes file places them for one `givenMm`
    // long; the locks of holes still there stay.
    void SetHoles(const std::vector<ToneHole>& holes, double lengthMm, double givenMm);
    // No holes to edit: the flute is blocked.
    void SetNone();
    // The numbers of the holes locked.
    std::vector<int> Locked() const;

signals:
    // The holes as edited, as a holes file.
    void Edited(const QByteArray& holesCsv);
    // An edit that is no number of mm: why it was not taken.
    void Refused(const QString& why);

private:
    HoleTableModel* model_;
};

} // namespace tolvane
