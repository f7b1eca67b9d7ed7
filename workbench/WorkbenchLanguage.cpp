#include "workbench/WorkbenchLanguage.h"

#include <QLocale>
#include <QTranslator>

namespace tolvane {

bool LoadWorkbenchLanguage(QTranslator& translator, const QLocale& locale) {
    const QString language =
        locale.language() == QLocale::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
    return translator.load(QStringLiteral(":/i18n/tolvane-workbench_%1.qm").arg(language));
}

} // namespace tolvane
