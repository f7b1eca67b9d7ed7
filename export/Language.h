#pragma once

#include "base/Text.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <exception>
#include <optional>
#include <string>

// The language a program speaks to people in: its pages, messages and lines. Data files keep
// their column names, words and numbers in every language.
namespace tolvane {

class AppError;

enum class Language { English, Japanese };

// The words of the lines a run reports, in the language in use.
class Lines {
    Q_DECLARE_TR_FUNCTIONS(Lines)
};

// The marks that join the parts of a line, in the language in use: "; " between its clauses
// and ", " in a list ("。" and "、" in Japanese); Aside puts " (text)" after a part ("（text）").
QString ClauseBreak();
QString ListBreak();
QString Aside(const QString& text);

// The locale's language for messages, as gettext chooses it: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty names the locale; unless that is C or POSIX, the first
// language of LANGUAGE (a list such as "ja:en") that is ja or en comes first. Japanese where
// the choice names ja, English otherwise.
Language LocaleLanguage();
// "ja" or "en"; none for anything else.
std::optional<Language> LanguageNamed(const QString& name);

// While it lives, what the program draws and says is in `language`: its translations and Qt's
// own (the command line's errors, the dialogs' buttons; from the system, where installed) are
// installed, and taken away again at its end.
class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // Whether Qt's own translations were found (they come in a package of their own).
    bool QtTranslated() const { return qtInstalled_; }

private:
    QTranslator translator_;
    QTranslator qt_;
    bool installed_ = false;
    bool qtInstalled_ = false;
};

// `text` in the language in use; in `language`, whatever is in use (the chart window says its
// errors in Japanese always).
QString Said(const Text& text);
QString SaidIn(const Text& text, Language language);

// The message of `error` as the user is shown it: said in the language in use, with its stop,
// "。" after a Japanese message and else "." as ShownMessage adds it. ShownIn says it in
// `language` with ShownMessage's "." in either, as the chart window's error box has it.
QString Shown(const std::exception& error);
// A path (bytes) as the user is shown it, its bytes that are not UTF-8 escaped.
QString Shown(const std::string& path);
// The message of `error` as the workbench tells it: its file's path, then what it says after
// it (AppError::AfterPath).
QString ErrorText(const AppError& error);
// What `error` says after its path, which is shown before it, as Shown says it.
QString ShownAfterPath(const AppError& error);
QString ShownIn(const std::exception& error, Language language);

} // namespace tolvane
