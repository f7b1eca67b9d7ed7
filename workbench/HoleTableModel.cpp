#include "workbench/HoleTableModel.h"

#include "acoustics/DecisionDefaults.h"
#include "chart/TwoDecimals.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tolvane {
namespace {

// A chimney no wall of bamboo is thicker than.
constexpr double kMostChimneyMm = 50;

// A number of mm as the maker types it: "." as the decimal point whatever the locale.
std::optional<double> MmOf(const QString& text) {
    bool number = false;
    const double mm = text.trimmed().toDouble(&number);
    if (!number || !std::isfinite(mm))
        return std::nullopt;
    return mm;
}

} // namespace

void HoleTableModel::SetHoles(const std::vector<ToneHole>& holes, double lengthMm, double givenMm) {
    beginResetModel();
    holes_ = holes;
    lengthMm_ = lengthMm;
    givenMm_ = givenMm > 0 ? givenMm : lengthMm;
    std::erase_if(locked_, [&](int number) {
        return std::none_of(holes.begin(), holes.end(),
                            [&](const ToneHole& hole) { return hole.number == number; });
    });
    endResetModel();
}

void HoleTableModel::SetNone() {
    beginResetModel();
    holes_.clear();
    endResetModel();
}

std::vector<int> HoleTableModel::Locked() const {
    return locked_;
}

int HoleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(holes_.size());
}

int HoleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant HoleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ToneHole& hole = holes_[std::size_t(index.row())];
    if (index.column() == Lock)
        return role == Qt::CheckStateRole
                   ? QVariant(IsLocked(hole.number) ? Qt::Checked : Qt::Unchecked)
                   : QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Number:
        return hole.IsBackHole() ? tr("%1 (back)").arg(hole.number) : QString::number(hole.number);
    case FromTop:
        return TwoDecimals(hole.positionMm);
    case FromBottomEnd:
        return FromBottom(lengthMm_, hole.positionMm);
    case Diameter:
        return TwoDecimals(hole.diameterMm);
    case Chimney:
        return TwoDecimals(hole.chimneyMm);
    default:
        return {};
    }
}

QVariant HoleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number:
        return tr("Hole");
    case FromTop:
        return tr("From the top, mm");
    case FromBottomEnd:
        return tr("From the bottom, mm");
    case Diameter:
        return tr("⌀, mm");
    case Chimney:
        return tr("Chimney, mm");
    case Lock:
        return tr("Kept in a design");
    default:
        return {};
    }
}

Qt::ItemFlags HoleTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (index.column()) {
    case Number:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    case Lock:
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    default:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
}

bool HoleTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (index.column() == Lock)
        return role == Qt::CheckStateRole && TakeLock(index.row(), value);
    return role == Qt::EditRole && index.column() != Number &&
           TakeMm(index.row(), index.column(), value.toString());
}

bool HoleTableModel::IsLocked(int number) const {
    return std::find(locked_.begin(), locked_.end(), number) != locked_.end();
}

bool HoleTableModel::TakeLock(int row, const QVariant& state) {
    const int number = holes_[std::size_t(row)].number;
    std::erase(locked_, number);
    if (state.toInt() == Qt::Checked) {
        locked_.push_back(number);
        std::sort(locked_.begin(), locked_.end());
    }
    const QModelIndex lock = index(row, Lock);
    emit dataChanged(lock, lock, {Qt::CheckStateRole});
    return true;
}

bool HoleTableModel::TakeMm(int row, int column, const QString& text) {
    const std::optional<double> mm = MmOf(text);
    if (!mm) {
        emit Refused(
            tr("%1 is no number of mm: write it with \".\" as the decimal point.").arg(text));
        return false;
    }
    // What a hole can be: on the bore, as wide as a drill makes, through a wall.
    const double low = column == Diameter ? kHoleRangeMm.low : 0;
    const double high = column == Diameter  ? kHoleRangeMm.high
                        : column == Chimney ? kMostChimneyMm
                                            : lengthMm_;
    if (*mm < low || *mm > high) {
        emit Refused(tr("%1 mm: it must lie from %2 to %3 mm.")
                         .arg(text, TwoDecimals(low), TwoDecimals(high)));
        return false;
    }
    // The edit is the flute's only once the window has saved it: the holes come back then.
    std::vector<ToneHole> file = holes_;
    ToneHole& hole = file[std::size_t(row)];
    switch (column) {
    case FromTop:
        hole.positionMm = *mm;
        break;
    case FromBottomEnd:
        hole.positionMm = lengthMm_ - *mm;
        break;
    case Diameter:
        hole.diameterMm = *mm;
        break;
    case Chimney:
        hole.chimneyMm = *mm;
        break;
    default:
        return false;
    }
    // The holes file places the holes for the flute it was given for.
    for (ToneHole& each : file)
        each.positionMm *= givenMm_ / lengthMm_;
    emit Edited(QByteArray::fromStdString(HolesFileText(file)));
    return true;
}

} // namespace tolvane
