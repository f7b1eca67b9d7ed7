#include "export/CsvText.h"

#include "chart/TwoDecimals.h"

#include <QRegularExpression>

namespace tolvane {

QString CsvText(const QString& text) {
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    QString cell = text;
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()) &&
        !plainNumber.match(cell).hasMatch())
        cell.prepend(QLatin1Char('\''));
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    return QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QByteArray CsvFigure(std::optional<double> value, int decimals) {
    return value ? Rounded(*value, decimals).toLatin1() : QByteArray();
}

} // namespace tolvane
