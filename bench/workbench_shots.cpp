// The manual's and the front page's pictures of the workbench: every tab of a 23-sun flute with a
// measured bore, holes and marks, in English and Japanese, as the window draws them on this screen
// (run with QT_SCALE_FACTOR=1.5 for a scaled one). Usage: tolvane_workbench_shots FOLDER SUFFIX

#include "curve/BoreScale.h"
#include "curve/SheetRows.h"
#include "export/LengthPages.h"
#include "profile/ProfileFile.h"
#include "workbench/WorkbenchLanguage.h"
#include "workbench/WorkbenchWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <QTemporaryDir>
#include <iterator>

#include <cmath>
#include <cstdio>

using namespace tolvane;

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A measured bore of the flute `window` shows: its target, narrower in the middle and a
// little wider near the bottom end.
QByteArray GaugeOf(const WorkbenchWindow& window) {
    const BenchSheet sheet = SheetOf(*window.State().source, 10);
    QByteArray gauge = "position_mm,diameter_mm\n";
    for (const BorePoint& point : sheet.target) {
        const double along = point.position / sheet.lengthMm;
        const double change = -0.25 * std::exp(-std::pow((along - 0.45) / 0.08, 2)) +
                              0.15 * std::exp(-std::pow((along - 0.9) / 0.05, 2));
        gauge += QByteArray::number(point.position, 'f', 2) + ',' +
                 QByteArray::number(point.diameter + change, 'f', 2) + '\n';
    }
    return gauge;
}

void Shoot(const QString& folder, const QString& suffix, Language language) {
    const WorkbenchLanguage scope(language);
    QTemporaryDir work;
    ReadOrCreateProfile(QFile::encodeName(work.filePath("18sun.txt")).toStdString());
    RememberedSettings settings(QFile::encodeName(work.filePath("settings.conf")).toStdString());
    const WorkbenchDialogs none = WorkbenchDialogs::None();
    WorkbenchWindow window(QFile::encodeName(work.path()).toStdString() + '/', settings, none);
    FluteSettings flute;
    flute.sun = 23;
    window.SetSettings(flute);
    Write(work.filePath("gauge23.csv"), GaugeOf(window));
    const double length = PitchLengthMm(23);
    Write(work.filePath("marks23.csv"),
          "position_mm,label\n" + QByteArray::number(length * 0.18, 'f', 1) + ",node 1\n" +
              QByteArray::number(length * 0.37, 'f', 1) + ",node 2\n" +
              QByteArray::number(length * 0.5, 'f', 1) + ",joint\n");
    window.OpenFiles({QFile::encodeName(work.filePath("gauge23.csv")).toStdString(),
                      QFile::encodeName(work.filePath("marks23.csv")).toStdString()});
    window.resize(1280, 800);
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    const char* names[] = {"bore",  "tuning", "ream",      "sheet", "template",
                           "holes", "design", "ream-plan", "listen"};
    static_assert(std::size(names) == WorkbenchWindow::TabCount);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        if (tab == WorkbenchWindow::DesignTab)
            window.DesignHoles();
        else if (tab == WorkbenchWindow::ReamTab)
            window.PlanReaming();
        while (window.Working())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
        const QString path =
            QDir(folder).filePath(QStringLiteral("workbench-%1%2.png").arg(names[tab], suffix));
        if (!window.grab().save(path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tolvane_workbench_shots FOLDER [SUFFIX]\n");
        return 2;
    }
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    Shoot(QString::fromLocal8Bit(argv[1]), suffix, Language::English);
    Shoot(QString::fromLocal8Bit(argv[1]), QStringLiteral("-ja") + suffix, Language::Japanese);
    return 0;
}
