#include "chart/SunItems.h"

#include "curve/ChartChoices.h"
#include "curve/ChartFrame.h"

namespace tolvane {

const QStringList& SunItemTexts() {
    static const QStringList texts{
        QStringLiteral("10(B)　 "), QStringLiteral("11(A)　 "), QStringLiteral("12(As)　"),
        QStringLiteral("13(G)　 "), QStringLiteral("14(Ges)"),  QStringLiteral("15(F)　 "),
        QStringLiteral("16(E)　 "), QStringLiteral("17(Es)　"), QStringLiteral("18(D)　 "),
        QStringLiteral("19(Des)"),  QStringLiteral("20(C)　 "), QStringLiteral("21(H)　 "),
        QStringLiteral("22(B)　 "), QStringLiteral("23(A)　 "), QStringLiteral("24(As)　"),
        QStringLiteral("25(G)　 "), QStringLiteral("26(Ges)"),  QStringLiteral("27(F)　 "),
    };
    return texts;
}

QString SunItemText(int sun) {
    return SunItemTexts().at(sun - choices::kMinSun);
}

QString PlainSunItemText(int sun) {
    return SunItemText(sun).trimmed().remove(QChar(0x3000));
}

} // namespace tolvane
