// Timings of one change in the workbench window: the length changed and the tab on view drawn
// again, for each tab.

#include "profile/ProfileFile.h"
#include "workbench/WorkbenchWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

void BM_WorkbenchChange(benchmark::State& state) {
    QTemporaryDir folder;
    ReadOrCreateProfile(folder.filePath("18sun.txt").toStdString());
    RememberedSettings settings(folder.filePath("settings.conf").toStdString());
    const WorkbenchDialogs none = WorkbenchDialogs::None();
    WorkbenchWindow window(folder.path().toStdString() + '/', settings, none);
    window.resize(1280, 800);
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    tabs->setCurrentIndex(int(state.range(0)));
    FluteSettings flute = window.Settings();
    for (auto _ : state) {
        flute.sun = flute.sun == 22 ? 23 : 22;
        window.SetSettings(flute);
        // Drawn as the screen would draw it.
        benchmark::DoNotOptimize(tabs->currentWidget()->grab());
    }
}
// Tabs: bore, tuning, where to ream, sheet, template.
BENCHMARK(BM_WorkbenchChange)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
