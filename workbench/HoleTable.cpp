#include "workbench/HoleTable.h"

#include "chart/TwoDecimals.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kLeastHoleMm = 1;
constexpr double kMostHoleMm = 40;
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

HoleTable::HoleTable(QWidget* parent)
    : QTableWidget(0, Columns, parent) {
    setHorizontalHeaderLabels({tr("Hole"), tr("From the top, mm"), tr("From the bottom, mm"),
                               tr("⌀, mm"), tr("Chimney, mm"), tr("Kept in a design")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    setAccessibleName(tr("Holes"));
    setObjectName(QStringLiteral("holes"));
    connect(this, &QTableWidget::cellChanged, this, &HoleTable::TakeEdit);
}

void HoleTable::SetHoles(const std::vector<ToneHole>& holes, double lengthMm, double givenMm) {
    showing_ = true;
    holes_ = holes;
    lengthMm_ = lengthMm;
    givenMm_ = givenMm > 0 ? givenMm : lengthMm;
    std::erase_if(locked_, [&](int number) {
        return std::none_of(holes.begin(), holes.end(),
                            [&](const ToneHole& hole) { return hole.number == number; });
    });
    setRowCount(int(holes.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const ToneHole& hole = holes[std::size_t(row)];
        const auto cell = [&](Column column, const QString& text, bool editable) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(row, column, item);
        };
        cell(Number,
             hole.IsBackHole() ? tr("%1 (back)").arg(hole.number) : QString::number(hole.number),
             false);
        cell(FromTop, TwoDecimals(hole.positionMm), true);
        cell(FromBottomEnd, tolvane::FromBottom(lengthMm, hole.positionMm), true);
        cell(Diameter, TwoDecimals(hole.diameterMm), true);
        cell(Chimney, TwoDecimals(hole.chimneyMm), true);
        auto* lock = new QTableWidgetItem;
        lock->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        lock->setCheckState(std::find(locked_.begin(), locked_.end(), hole.number) != locked_.end()
                                ? Qt::Checked
                                : Qt::Unchecked);
        setItem(row, Lock, lock);
    }
    setEnabled(true);
    showing_ = false;
}

void HoleTable::SetNone() {
    showing_ = true;
    holes_.clear();
    setRowCount(0);
    setEnabled(false);
    showing_ = false;
}

std::vector<int> HoleTable::Locked() const {
    return locked_;
}

void HoleTable::TakeEdit(int row, int column) {
    if (showing_ || row < 0 || std::size_t(row) >= holes_.size())
        return;
    ToneHole& hole = holes_[std::size_t(row)];
    if (column == Lock) {
        std::erase(locked_, hole.number);
        if (item(row, column)->checkState() == Qt::Checked)
            locked_.push_back(hole.number);
        std::sort(locked_.begin(), locked_.end());
        return;
    }
    const std::optional<double> mm = MmOf(item(row, column)->text());
    if (!mm) {
        emit Refused(tr("%1 is no number of mm: write it with \".\" as the decimal point.")
                         .arg(item(row, column)->text()));
        SetHoles(std::vector<ToneHole>(holes_), lengthMm_, givenMm_);
        return;
    }
    // What a hole can be: on the bore, as wide as a drill makes, through a wall.
    const auto within = [&](double low, double high) {
        if (*mm >= low && *mm <= high)
            return true;
        emit Refused(tr("%1 mm: it must lie from %2 to %3 mm.")
                         .arg(item(row, column)->text(), TwoDecimals(low), TwoDecimals(high)));
        SetHoles(std::vector<ToneHole>(holes_), lengthMm_, givenMm_);
        return false;
    };
    if (!within(column == Diameter ? kLeastHoleMm : 0, column == Diameter  ? kMostHoleMm
                                                       : column == Chimney ? kMostChimneyMm
                                                                           : lengthMm_))
        return;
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
        return;
    }
    // The holes file places the holes for the flute it was given for.
    std::vector<ToneHole> file = holes_;
    for (ToneHole& each : file)
        each.positionMm *= givenMm_ / lengthMm_;
    emit Edited(QByteArray::fromStdString(HolesFileText(file)));
}

} // namespace tolvane
