#include "export/Language.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tolvane {
namespace {

constexpr char kMessages[] = "Messages";

QString Catalogue(Language language) {
    return language == Language::Japanese ? QStringLiteral(":/i18n/tolvane_ja.qm") : QString();
}

// The Japanese translations, loaded once, for what is said in Japanese whatever is in use.
const QTranslator& Japanese() {
    static const QTranslator* japanese = [] {
        auto* translator = new QTranslator;
        if (!translator->load(Catalogue(Language::Japanese)))
            qWarning("no Japanese translations");
        return translator;
    }();
    return *japanese;
}

// `source` with %1 to %9 put in from `parts`, once: a part that holds "%2" stays as it is.
QString Filled(const QString& source, const QStringList& parts) {
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const int index = i + 1 < source.size() ? source[i + 1].digitValue() - 1 : -1;
        if (source[i] == QLatin1Char('%') && index >= 0 && index < parts.size()) {
            out += parts[index];
            ++i;
        } else {
            out += source[i];
        }
    }
    return out;
}

QString SaidWith(const Text& text, const std::function<QString(const char*)>& translate) {
    QStringList parts;
    for (std::size_t i = 0; i < text.PartCount(); ++i)
        parts << (text.Nested(i) ? SaidWith(*text.Nested(i), translate)
                                 : QString::fromStdString(text.Verbatim(i)));
    return Filled(translate(text.Source()), parts);
}

bool HoldsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) ||
               (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
    });
}

QString WithStop(QString message) {
    return QString::fromStdString(ShownMessage(message.toStdString()));
}

// The message with its stop as a sentence of its language ends: a Japanese one with "。" (not the
// Latin "." after a Japanese character, nor a second stop after "。"), any other as WithStop.
QString WithSentenceStop(QString message) {
    if (!HoldsJapanese(message))
        return WithStop(message);
    if (!message.endsWith(QStringLiteral("。")) && !message.endsWith(QStringLiteral("？")) &&
        !message.endsWith(QLatin1Char('?')))
        message += QStringLiteral("。");
    return message;
}

} // namespace

QString ClauseBreak() {
    return Lines::tr("; ", "between the clauses of a line");
}

QString ListBreak() {
    return Lines::tr(", ", "between the items of a list");
}

QString Aside(const QString& text) {
    return Lines::tr(" (%1)", "an aside after a part of a line").arg(text);
}

Language LocaleLanguage() {
    QByteArray locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    // gettext reads LANGUAGE only where the locale is not the C locale, whose messages are the
    // program's own.
    if (const char* list = std::getenv("LANGUAGE");
        list && *list && !locale.isEmpty() && locale != "C" && locale != "POSIX")
        for (const QByteArray& language : QByteArray(list).split(':')) {
            if (language.startsWith("ja"))
                return Language::Japanese;
            if (language.startsWith("en"))
                return Language::English;
        }
    return locale.startsWith("ja") ? Language::Japanese : Language::English;
}

std::optional<Language> LanguageNamed(const QString& name) {
    if (name == QLatin1String("ja"))
        return Language::Japanese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

LanguageScope::LanguageScope(Language language) {
    if (language == Language::English)
        return;
    if (translator_.load(Catalogue(language)))
        installed_ = QCoreApplication::installTranslator(&translator_);
    if (qt_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

LanguageScope::~LanguageScope() {
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

QString Said(const Text& text) {
    return SaidWith(
        text, [](const char* source) { return QCoreApplication::translate(kMessages, source); });
}

QString SaidIn(const Text& text, Language language) {
    if (language == Language::English)
        return QString::fromStdString(text.English());
    return SaidWith(text, [](const char* source) {
        const QString translated = Japanese().translate(kMessages, source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    });
}

QString Shown(const std::string& path) {
    return QString::fromStdString(DisplayPath(path));
}

QString ErrorText(const AppError& error) {
    return error.path().empty()
               ? Said(error.text())
               : Shown(error.path()) + QStringLiteral(": ") + Said(error.AfterPath());
}

QString ShownAfterPath(const AppError& error) {
    return WithSentenceStop(Said(error.path().empty() ? error.text() : error.AfterPath()));
}

QString Shown(const std::exception& error) {
    const auto* said = dynamic_cast<const AppError*>(&error);
    return WithSentenceStop(said ? Said(said->text()) : QString::fromUtf8(error.what()));
}

QString ShownIn(const std::exception& error, Language language) {
    const auto* said = dynamic_cast<const AppError*>(&error);
    return WithStop(said ? SaidIn(said->text(), language) : QString::fromUtf8(error.what()));
}

} // namespace tolvane
