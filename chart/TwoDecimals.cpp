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

} // namespace tolvane
