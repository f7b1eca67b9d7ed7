#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// The radii in mm of the drill marks on a template page rendered by RenderedPage (10 pixels a
// mm), from left to right. A drill mark is a circle on the centre line, crossed by an arm along
// the line and a hole's long vertical line: found where a vertical run of dark pixels is at least
// 20 mm long, its centre where the arm crosses it (a run along the row of 6 to 40 mm, which the
// walls' and the ruler's lines are not), its radius the median of where rays from there at 30°
// to 75° off the line first meet a dark pixel (a ruler's tick beside the circle stops a few).
inline std::vector<double> DrillRadiiMm(const QImage& page) {
    constexpr int kPerMm = 10;
    const auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < page.width() && y < page.height() &&
               qGray(page.pixel(x, y)) < 128;
    };
    std::vector<double> radii;
    int lastLine = -100;
    for (int x = 0; x < page.width(); ++x) {
        int run = 0, top = 0, longest = 0, longestTop = 0;
        for (int y = 0; y < page.height(); ++y) {
            run = dark(x, y) ? run + 1 : 0;
            if (run == 1)
                top = y;
            if (run > longest) {
                longest = run;
                longestTop = top;
            }
        }
        if (longest < 20 * kPerMm || x - lastLine < 5)
            continue;
        lastLine = x;
        // The line is a pixel or two wide: take the middle of its columns.
        const int line = dark(x + 1, longestTop + longest / 2) ? x + 1 : x;
        std::vector<int> armRows;
        for (int y = longestTop; y < longestTop + longest; ++y) {
            int left = line, right = line;
            while (dark(left - 1, y))
                --left;
            while (dark(right + 1, y))
                ++right;
            if (right - left >= 6 * kPerMm && right - left <= 40 * kPerMm)
                armRows.push_back(y);
        }
        if (armRows.empty())
            continue;
        const int centreY = (armRows.front() + armRows.back()) / 2;
        std::vector<double> reached;
        for (const double degrees : {30.0, 45.0, 60.0, 75.0})
            for (const int sx : {1, -1})
                for (const int sy : {1, -1}) {
                    const double dx = sx * std::cos(degrees * M_PI / 180);
                    const double dy = sy * std::sin(degrees * M_PI / 180);
                    for (double k = 3; k < 20 * kPerMm; k += 0.25)
                        if (dark(line + int(std::lround(dx * k)),
                                 centreY + int(std::lround(dy * k)))) {
                            reached.push_back(k / kPerMm);
                            break;
                        }
                }
        if (reached.size() < 12)
            continue;
        std::sort(reached.begin(), reached.end());
        radii.push_back((reached[reached.size() / 2 - 1] + reached[reached.size() / 2]) / 2);
    }
    return radii;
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
