#include "export/TuningCsv.h"

#include "acoustics/NoteTargets.h"
#include "export/CsvText.h"

namespace tolvane {
namespace {

QByteArray Fixed(std::optional<double> value, int decimals) {
    return value ? QByteArray::number(*value, 'f', decimals) : QByteArray();
}

QByteArray HoleList(const std::vector<int>& holes) {
    QByteArray list;
    for (const int hole : holes)
        list += (list.isEmpty() ? "" : " ") + QByteArray::number(hole);
    return list;
}

} // namespace

QByteArray TuningCsv(const std::vector<TuningRow>& rows, bool measured) {
    QByteArray table = "fingering,register,open_holes,frequency_hz,target_note,target_hz,cents";
    table += measured ? ",measured_hz,measured_cents\n" : "\n";
    for (const TuningRow& row : rows) {
        table += CsvText(QString::fromStdString(row.fingering->name)).toUtf8() + ',' +
                 QByteArray::number(row.registerNumber) + ',' + HoleList(row.fingering->openHoles) +
                 ',' + Fixed(row.hz, 2) + ',' + QByteArray::fromStdString(NoteName(row.note)) +
                 ',' + QByteArray::number(row.targetHz, 'f', 2) + ',' + Fixed(row.Cents(), 1);
        if (measured)
            table += ',' + Fixed(row.measuredHz, 2) + ',' + Fixed(row.MeasuredCents(), 1);
        table += '\n';
    }
    return table;
}

} // namespace tolvane
