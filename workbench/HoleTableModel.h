#pragma once

#include "profile/ToneHoles.h"

#include <QAbstractTableModel>
#include <QByteArray>

#include <vector>

namespace tolvane {

// The flute's holes as the hole table shows them: each hole's place from the top end and from
// the bottom end (an edit of either moves it), its diameter, its chimney, and a lock that keeps
// it as it is in a design. It holds the one list of the locks: a lock goes with its hole. An edit
// is told as the holes file it makes, which the window saves as the flute's; the holes then come
// back as the flute has them.
class HoleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, FromTop, FromBottomEnd, Diameter, Chimney, Lock, Columns };

    using QAbstractTableModel::QAbstractTableModel;

    // The holes of a flute `lengthMm` long whose holes file places them for one `givenMm` long;
    // the locks of holes still there stay.
    void SetHoles(const std::vector<ToneHole>& holes, double lengthMm, double givenMm);
    // No holes to edit.
    void SetNone();
    // The numbers of the holes locked.
    std::vector<int> Locked() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The holes as edited, as a holes file.
    void Edited(const QByteArray& holesCsv);
    // An edit that is no number of mm, or none a hole can have: why it was not taken.
    void Refused(const QString& why);

private:
    bool IsLocked(int number) const;
    bool TakeLock(int row, const QVariant& state);
    bool TakeMm(int row, int column, const QString& text);

    std::vector<ToneHole> holes_;
    std::vector<int> locked_;
    double lengthMm_ = 0;
    double givenMm_ = 0;
};

} // namespace tolvane
