#pragma once

#include "profile/ToneHoles.h"

#include <QByteArray>
#include <QTableWidget>

#include <vector>

namespace tolvane {

// The flute's holes as a table a maker edits: each hole's place from the top end and from the
// bottom end (an edit of either moves it), its diameter, its chimney, and a lock that keeps it
// as it is in a design (the one list of the locks: a lock goes with its hole). An edit is told as
// the holes file it makes, which the window saves as the flute's; the table then shows the holes
// as the flute has them.
class HoleTable : public QTableWidget {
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
    enum Column { Number, FromTop, FromBottomEnd, Diameter, Chimney, Lock, Columns };
    void TakeEdit(int row, int column);

    std::vector<ToneHole> holes_;
    std::vector<int> locked_;
    double lengthMm_ = 0;
    double givenMm_ = 0;
    bool showing_ = false; // while the table is filled, its changes are not the maker's
};

} // namespace tolvane
