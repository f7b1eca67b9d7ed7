#include "workbench/WorkbenchLanguage.h"

#include <QCoreApplication>

namespace tolvane {

WorkbenchLanguage::WorkbenchLanguage(Language language)
    : shared_(language) {
    const QString code =
        language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
    if (window_.load(QStringLiteral(":/i18n/tolvane-workbench_%1.qm").arg(code)))
        windowInstalled_ = QCoreApplication::installTranslator(&window_);
}

WorkbenchLanguage::~WorkbenchLanguage() {
    if (windowInstalled_)
        QCoreApplication::removeTranslator(&window_);
}

} // namespace tolvane
