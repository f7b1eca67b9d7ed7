#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

// How many pages a PDF holds: its page objects.
inline int PdfPages(const QByteArray& pdf) {
    return int(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// What a PDF tool prints (standard output, then standard error when it fails), run to its end;
// empty when the tool is not installed.
struct ToolRun {
    bool found = false;
    bool succeeded = false;
    QByteArray output;
};
inline ToolRun RunTool(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    const bool succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {true, succeeded,
            process.readAllStandardOutput() +
                (succeeded ? QByteArray() : process.readAllStandardError())};
}

// What `qpdf --show-object=2` says of the PDF's catalog (object 2, as Qt numbers it) after
// `qpdf --check` has found the file sound; "(qpdf missing)" without qpdf, or the check's output
// when it fails.
inline QString CheckedCatalog(const QString& pdf) {
    const ToolRun check = RunTool("qpdf", {"--check", pdf});
    if (!check.found)
        return QStringLiteral("(qpdf missing)");
    if (!check.succeeded)
        return QString::fromUtf8(check.output);
    return QString::fromUtf8(RunTool("qpdf", {"--show-object=2", pdf}).output).trimmed();
}

// The text of a PDF as pdftotext reads it; empty without pdftotext.
inline QString PdfText(const QString& pdf) {
    return QString::fromUtf8(RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"}).output);
}

// Page `page` of a PDF rendered in grey at 254 dpi, ten pixels to the millimetre; null without
// pdftoppm.
inline QImage RenderedPage(const QString& pdf, int page) {
    if (!RunTool("pdftoppm", {"-r", "254", "-gray", "-f", QString::number(page), "-l",
                              QString::number(page), "-singlefile", pdf, pdf + "-page"})
             .found)
        return {};
    return QImage(pdf + "-page.pgm");
}

// The longest run of black pixels in a row of the page's bottom fifth, below the bore, and how
// many rows hold a run that long.
inline std::pair<int, int> LongestBlackBar(const QImage& image) {
    int longest = 0;
    QList<int> runs(image.height());
    for (int y = image.height() * 4 / 5; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            runs[y] = std::max(runs[y], run);
        }
        longest = std::max(longest, runs[y]);
    }
    return {longest, int(std::count(runs.begin(), runs.end(), longest))};
}
