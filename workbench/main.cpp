#include "base/ProgramPath.h"
#include "export/PdfDate.h"
#include "workbench/RememberedSettings.h"
#include "workbench/WorkbenchLanguage.h"
#include "workbench/WorkbenchWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QHashFunctions>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <variant>

namespace {

// What the workbench says of its command line, in the language in use.
class Usage {
    Q_DECLARE_TR_FUNCTIONS(Usage)
};

// The language --language asks for (ja or en), or else the locale's; none when the value is
// neither.
std::optional<tolvane::Language> AskedLanguage(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        QString value;
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size())
            value = arguments[i + 1];
        else if (arguments[i].startsWith(QLatin1String("--language=")))
            value = arguments[i].mid(11);
        else
            continue;
        return tolvane::LanguageNamed(value);
    }
    return tolvane::LocaleLanguage();
}

// Reads the command line with no display: help, the version and a mistake are answered on the
// terminal and end the program (their exit status is returned); otherwise the language to
// speak.
std::variant<int, tolvane::Language> ReadCommandLine(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const std::optional<tolvane::Language> asked = AskedLanguage(arguments);
    const tolvane::WorkbenchLanguage language(asked.value_or(tolvane::LocaleLanguage()));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Usage::tr("The Tolvane workbench: a shakuhachi's bore, tuning, where to ream, bench sheet "
                  "and template, from its flute file or the files named."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Usage::tr("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), Usage::tr("Show the version."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        Usage::tr("The language of the window, its pages and messages, ja or en (default: the "
                  "locale's)."),
        QStringLiteral("LANG"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(languageOption);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        Usage::tr("A flute file (*.tolvane), or gauge, profile, holes, fingerings or marks files."),
        QStringLiteral("[FILE…]"));
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "tolvane-workbench: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!asked) {
        std::fprintf(stderr, "tolvane-workbench: %s\n",
                     qPrintable(Usage::tr("--language must be ja or en, not \"%1\"")
                                    .arg(parser.value(languageOption))));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tolvane-workbench %s\n", TOLVANE_VERSION);
        return 0;
    }
    return *asked;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt lays out a PDF's fonts in the order of a hash: a fixed seed gives the same inputs the same
    // bytes, run after run.
    QHashSeed::setDeterministicGlobalSeed();
    tolvane::UseUtcForSourceDate();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-workbench"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    const std::variant<int, tolvane::Language> read = ReadCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    QApplication app(argc, argv);
    const tolvane::WorkbenchLanguage language(std::get<tolvane::Language>(read));

    tolvane::RememberedSettings settings(
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/Tolvane/tolvane-workbench.conf"))
            .toStdString());
    tolvane::WorkbenchWindow window(tolvane::FolderOf(tolvane::ProgramFilePath(argv[0])), settings);
    window.show();
    // Files named on the command line, as the bytes the system gave, options aside.
    std::vector<std::string> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options && argument == "--")
            options = false;
        else if (options && argument == "--language")
            ++i; // its value
        else if (!options || argument.empty() || argument.front() != '-')
            files.push_back(argument);
    }
    if (!files.empty())
        window.OpenFiles(files);
    return QApplication::exec();
}
