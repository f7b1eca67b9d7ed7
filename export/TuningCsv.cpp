#include "export/TuningCsv.h"

#include "acoustics/NoteTargets.h"
#include "export/CsvText.h"

#include <algorithm>

namespace tolvane {
namespace {

QByteArray HoleList(const std::vector<int>& holes) {
    QByteArray list;
    for (const int hole : holes)
        list += (list.isEmpty() ? "" : " ") + QByteArray::number(hole);
    return list;
}

} // namespace

QByteArray TuningCsv(const std::vector<TuningRow>& rows, bool measured) {
    const bool played = std::any_of(rows.begin(), rows.end(),
                                    [](const TuningRow& row) { return row.playedHz.has_value(); });
    QByteArray table = "fingering,register,open_holes,frequency_hz,target_note,target_hz,cents";
    if (measured)
        table += ",measured_hz,measured_cents";
    if (played)
        table += ",played_hz,played_cents,leave_one_out_cents";
    const bool rivals = std::any_of(rows.begin(), rows.end(),
                                    [](const TuningRow& row) { return row.rivalHz.has_value(); });
    table += rivals ? ",kan_other_hz\n" : "\n";
    for (const TuningRow& row : rows) {
        table += CsvText(QString::fromStdString(row.fingering->name)).toUtf8() + ',' +
                 QByteArray::number(row.registerNumber) + ',' + HoleList(row.fingering->openHoles) +
                 ',' + CsvFigure(row.hz, 2) + ',' + QByteArray::fromStdString(NoteName(row.note)) +
                 ',' + QByteArray::number(row.targetHz, 'f', 2) + ',' + CsvFigure(row.Cents(), 1);
        if (measured)
            table += ',' + CsvFigure(row.measuredHz, 2) + ',' + CsvFigure(row.MeasuredCents(), 1);
        if (played)
            table += ',' + CsvFigure(row.playedHz, 2) + ',' + CsvFigure(row.PlayedCents(), 1) +
                     ',' + CsvFigure(row.leaveOneOutCents, 1);
        if (rivals)
            table += ',' + CsvFigure(row.rivalHz, 2);
        table += '\n';
    }
    return table;
}

} // namespace tolvane
