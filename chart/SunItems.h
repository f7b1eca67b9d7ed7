#pragma once

#include <QString>
#include <QStringList>

namespace tolvane {

// The texts offered for the lengths 10 to 27 sun: the length and the German note name of its
// pipe, padded with an ideographic space and a space so that the names line up.
const QStringList& SunItemTexts();
QString SunItemText(int sun);
// The item text without its padding: "23(A)".
QString PlainSunItemText(int sun);

} // namespace tolvane
