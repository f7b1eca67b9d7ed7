/*
 * Turns computed figures into text with a fixed number of decimals, the signed form built on the
 * unsigned one.
 */
#include "chart/TwoDecimals.h"

#include "curve/TableNumbers.h"

namespace tolvane {

QString TwoDecimals(double mm) {
    // QString::number never follows the locale.
    return QString::number(Hundredths(mm), 'f', 2);
}

QString FromBottom(double lengthMm, double mm) {
    return TwoDecimals(Hundredths(lengthMm) - Hundredths(mm));
}

QString Rounded(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // True when all the digits are zeros: "-0.00" has 3, its 5 characters less the sign and the
    // point.
    if (text.startsWith(QLatin1Char('-')) &&
        text.count(QLatin1Char('0')) == text.size() - 1 - (decimals > 0))
        text.remove(0, 1);
    return text;
}

QString SignedRounded(double value, int decimals) {
    const QString text = Rounded(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

} // namespace tolvane
