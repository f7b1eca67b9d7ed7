// Timings of the workbench window: one change (the length changed and the tab on view drawn
// again, for each tab), the Design tab's answer in each mode, and the window's first paint.

#include "profile/ProfileFile.h"
#include "workbench/WorkbenchWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

// A workbench window of its own folder, settings and profile, at 1280 × 800, shown.
struct BenchWindow {
    QTemporaryDir folder;
    Bore profile{ReadOrCreateProfile(folder.filePath("18sun.txt").toStdString())};
    RememberedSettings settings{folder.filePath("settings.conf").toStdString()};
    WorkbenchDialogs none = WorkbenchDialogs::None();
    WorkbenchWindow window{folder.path().toStdString() + '/', settings, none};

    BenchWindow() {
        window.resize(1280, 800);
        window.show();
    }
};

void BM_WorkbenchChange(benchmark::State& state) {
    BenchWindow bench;
    WorkbenchWindow& window = bench.window;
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
// Tabs: bore, tuning, what reaming moves, sheet, template.
BENCHMARK(BM_WorkbenchChange)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Design tab of the 18-sun flute: Design holes pressed, until its answer is drawn; in the
// mode of the argument (0 diameters, 1 places, 2 both).
void BM_DesignTab(benchmark::State& state) {
    BenchWindow bench;
    WorkbenchWindow& window = bench.window;
    auto* tabs = window.findChild<QTabWidget*>();
    tabs->setCurrentIndex(WorkbenchWindow::DesignTab);
    window.findChild<QComboBox*>("designMode")->setCurrentIndex(int(state.range(0)));
    for (auto _ : state) {
        window.DesignHoles();
        while (window.Working())
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        benchmark::DoNotOptimize(tabs->currentWidget()->grab());
    }
}
BENCHMARK(BM_DesignTab)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A window made, shown and drawn for the first time, as at start-up (the program's start and
// its libraries' loading not counted; its folder and profile made too, a few files).
void BM_FirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        BenchWindow bench;
        benchmark::DoNotOptimize(bench.window.grab());
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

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
