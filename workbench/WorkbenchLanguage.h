#pragma once

class QLocale;
class QTranslator;

namespace tolvane {

// Loads into `translator` the workbench's texts for `locale`: Japanese where the locale is
// Japanese, English (the texts as written) otherwise. False when none is loaded.
bool LoadWorkbenchLanguage(QTranslator& translator, const QLocale& locale);

} // namespace tolvane
