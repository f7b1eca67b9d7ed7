#include "cli/ChartCommand.h"

#include "base/AppError.h"
#include "base/Descriptor.h"
#include "base/ProgramPath.h"
#include "export/PdfDate.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QTextStream>

#include <unistd.h>

namespace {

// Qt warns once per run when XDG_RUNTIME_DIR is unset (cron, sudo, containers) and then uses a
// folder of its own; the warning says nothing about the charts, so standard error keeps only
// the program's own messages. Every other message goes on as before.
QtMessageHandler qtHandler = nullptr;
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(FilterMessages);
    tolvane::UseUtcForSourceDate();
    // Draws into images only: no window, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt lays out a PDF's fonts in the order of a hash: a fixed seed gives the same inputs the same
    // bytes, run after run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);

    // The arguments and the program's folder as the bytes the system gave, never decoded.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const std::string programFolder = tolvane::FolderOf(tolvane::ProgramFilePath(argv[0]));

    // Collected first and written with every result checked, so that output lost on a full
    // disk or a closed pipe is an error, not a silent success.
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    int status = tolvane::RunChartCommand(arguments, programFolder, out, err);
    out.flush();
    err.flush();
    if (!tolvane::WriteAll(STDOUT_FILENO, outText.toUtf8().toStdString())) {
        // The batch is on the disk by now: only what was to be said about it is lost.
        const bool written = status == 0 && tolvane::ParseChartRequest(arguments).action ==
                                                tolvane::ParsedCommand::Action::Run;
        const tolvane::LanguageScope language(tolvane::LanguageOf(arguments));
        const tolvane::Text lost =
            written ? tolvane::Text("every file was written, but the report could not be "
                                    "written to standard output: %1",
                                    tolvane::WriteErrorText())
                    : tolvane::Text("standard output could not be written: %1",
                                    tolvane::WriteErrorText());
        errText +=
            QStringLiteral("tolvane-chart: ") +
            QString::fromStdString(tolvane::ShownMessage(tolvane::Said(lost).toStdString())) +
            QLatin1Char('\n');
        status = 1;
    }
    if (!tolvane::WriteAll(STDERR_FILENO, errText.toUtf8().toStdString()))
        status = 1;
    return status;
}
