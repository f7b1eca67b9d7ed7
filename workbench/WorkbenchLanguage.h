#pragma once

#include "export/Language.h"

#include <QTranslator>

namespace tolvane {

// While it lives, the workbench speaks `language` everywhere: its window (the workbench's own
// translations), Qt's dialogs and buttons (Qt's translations from the system, where installed)
// and the pages and messages it shares with tolvane-chart.
class WorkbenchLanguage {
public:
    explicit WorkbenchLanguage(Language language);
    ~WorkbenchLanguage();
    WorkbenchLanguage(const WorkbenchLanguage&) = delete;
    WorkbenchLanguage& operator=(const WorkbenchLanguage&) = delete;

    // Whether Qt's own translations were found (they come in a package of their own).
    bool QtTranslated() const { return shared_.QtTranslated(); }

private:
    LanguageScope shared_;
    QTranslator window_;
    bool windowInstalled_ = false;
};

} // namespace tolvane
