#include "workbench/TuningTable.h"

#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"
#include "profile/Fingerings.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <set>

namespace tolvane {
namespace {

QString Figure(std::optional<double> value, int decimals) {
    return value ? Rounded(*value, decimals) : QString();
}

} // namespace

TuningTable::TuningTable(QWidget* parent)
    : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(false);
    setAccessibleName(tr("Tuning table"));
}

void TuningTable::SetRows(const std::vector<TuningRow>& rows, bool measured) {
    QStringList headers{tr("Fingering"), tr("Register"), tr("Target"),
                        tr("Target Hz"), tr("Plays Hz"), tr("Cents")};
    if (measured)
        headers << tr("Measured Hz") << tr("Measured cents");
    // The notes the flute played, and how well the others predict each (its held-out error).
    const bool played = std::any_of(rows.begin(), rows.end(),
                                    [](const TuningRow& row) { return row.playedHz.has_value(); });
    if (played)
        headers << tr("Played Hz") << tr("Played cents") << tr("Held out, c");
    clear();
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const TuningRow& row = rows[std::size_t(i)];
        QStringList cells{FingeringLabel(row.fingering->name),
                          RegisterName(row.registerNumber),
                          NoteText(row.note),
                          QString::number(row.targetHz, 'f', 2),
                          Figure(row.hz, 2),
                          Figure(row.Cents(), 1)};
        if (measured)
            cells << Figure(row.measuredHz, 2) << Figure(row.MeasuredCents(), 1);
        if (played)
            cells << Figure(row.playedHz, 2) << Figure(row.PlayedCents(), 1)
                  << Figure(row.leaveOneOutCents, 1);
        for (int column = 0; column < int(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(i, column, item);
        }
    }
    resizeColumnsToContents();
}

QString TuningTable::ChosenText() const {
    std::set<int> rows, columns;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty())
        return {};
    QStringList lines;
    QStringList header;
    for (const int column : columns)
        header << horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (const int row : rows) {
        QStringList cells;
        for (const int column : columns)
            cells << (item(row, column) && item(row, column)->isSelected()
                          ? item(row, column)->text()
                          : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TuningTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(ChosenText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace tolvane
