// What the window writes and prints of the flute: all its files, its pages through the print
// dialog, a reference profile, and the length that plays ro in tune.

#include "workbench/WorkbenchWindow.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/HeldSignals.h"
#include "base/ProgramPath.h"
#include "base/RunProgress.h"
#include "chart/BenchSheetPlot.h"
#include "chart/TemplatePlot.h"
#include "curve/SheetPages.h"
#include "export/ChartExport.h"
#include "export/Language.h"
#include "export/LengthOutputs.h"
#include "export/LengthPages.h"
#include "export/SavedFiles.h"
#include "profile/ProfileFile.h"
#include "workbench/BackgroundJob.h"
#include "workbench/DecisionView.h"
#include "workbench/HoleDesignTab.h"
#include "workbench/PagePrinting.h"
#include "workbench/PageView.h"
#include "workbench/ReamPlanTab.h"

#include <QEventLoop>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <sys/stat.h>

namespace tolvane {
namespace {

bool Taken(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0;
}

// The paper the printer is set to, as the template is tiled on it: its whole width and height in
// its orientation.
Paper PaperOf(const QPrinter& printer) {
    const QRectF whole = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    return {whole.width(), whole.height()};
}

} // namespace

std::vector<std::string> WorkbenchWindow::SavedNames() const {
    return OutputNames(state_->request);
}

// A Save all under way: what its worker and the window share, kept alive by both.
struct SaveRun {
    RunProgress progress;
    std::atomic<bool> written{false};
    QStringList replaced;
};

BatchExtras WorkbenchWindow::SavedExtras(const std::string& folder) const {
    BatchExtras extras;
    const FluteSettings settings = Settings();
    const std::string name =
        flutePath_.empty()
            ? ChartFileName(settings.sun, QStringLiteral("tolvane"), QStringLiteral("flute"))
                  .toStdString()
            : flutePath_.substr(flutePath_.rfind('/') + 1);
    const std::string text = FluteFileText(settings, AbsolutePath(folder));
    extras.files.push_back({name, QByteArray::fromStdString(text)});
    // The decisions worked out for this flute, as they were shown.
    OutputWorkspace workspace;
    for (const auto& [answer, outputs] :
         {std::pair{design_->Answer(), DesignOutputs()}, std::pair{ream_->Answer(), ReamOutputs()}})
        if (answer)
            for (const auto& output : outputs)
                extras.files.push_back({output->Name(answer->settings.sun),
                                        output->Content(*answer->source, workspace)});
    return extras;
}

bool WorkbenchWindow::SaveInto(const std::string& folder) {
    if (state_->Blocked()) {
        dialogs_.tell(this, tr("Nothing is saved until this is mended:\n%1").arg(state_->Reason()));
        return false;
    }
    ChartRequest request = state_->request;
    request.outputFolder = folder;
    BatchExtras extras;
    try {
        extras = SavedExtras(folder);
    } catch (const AppError& error) {
        dialogs_.tell(this, ErrorText(error));
        return false;
    }
    std::vector<std::string> names = SavedNames();
    for (const FileToSave& file : extras.files)
        names.push_back(file.name);
    const auto run = std::make_shared<SaveRun>();
    QProgressDialog progress(tr("Saving into %1…").arg(Shown(folder)), tr("Cancel"), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Shown once a save takes longer than a glance (most take a fraction of a second), and never
    // over the question: a window-modal dialog on top of it would take its answers.
    progress.hide();
    bool asking = false;
    QTimer::singleShot(300, &progress, [&progress, &asking] {
        if (!asking)
            progress.show();
    });
    // Asked on the window's thread once the worker holds the folder, of the files there then;
    // the worker waits for the answer, or for Cancel. The dialog and the flag outlive the
    // question: this call waits for the worker before it returns.
    extras.replace = [this, run, folder, &progress,
                      &asking](const std::vector<std::string>& present) {
        QStringList shown;
        for (const std::string& name : present)
            shown << Shown(name);
        const bool replace = AnswerOnThreadOf(this, [this, shown, folder, &progress, &asking] {
            asking = true;
            const bool wasShown = progress.isVisible();
            progress.hide();
            const bool yes =
                dialogs_.ask(this, tr("%1 holds %2 of these files already:\n\n%3\n\nReplace "
                                      "them? (Choose No to save into another folder.)")
                                       .arg(Shown(folder))
                                       .arg(shown.size())
                                       .arg(shown.join(QStringLiteral(", "))));
            asking = false;
            if (wasShown)
                progress.show();
            return yes;
        });
        if (replace)
            run->replaced = shown;
        return replace;
    };
    QTimer poll;
    connect(&poll, &QTimer::timeout, &progress, [&progress, run, folder] {
        progress.setLabelText(
            run->progress.waitingForLock
                ? tr("Waiting for another run that writes into %1 to end…").arg(Shown(folder))
                : tr("Saving into %1…").arg(Shown(folder)));
    });
    poll.start(100);
    enum class Outcome { Running, Done, Failed, Cancelled } outcome = Outcome::Running;
    QString failure;
    QEventLoop loop;
    const QMetaObject::Connection cancel =
        connect(&progress, &QProgressDialog::canceled, saveJob_, &BackgroundJob::Cancel);
    const QMetaObject::Connection cancelled =
        connect(saveJob_, &BackgroundJob::Cancelled, &loop, [&] {
            outcome = Outcome::Cancelled;
            loop.quit();
        });
    const QMetaObject::Connection failed =
        connect(saveJob_, &BackgroundJob::Failed, &loop, [&](const QString& message) {
            outcome = Outcome::Failed;
            failure = message;
            loop.quit();
        });
    saveJob_->Start([run, request, extras, &loop, &outcome] {
        const CountedIn counted(run->progress);
        run->written = RunChartRequest(request, extras).written;
        return std::function<void()>([&loop, &outcome] {
            outcome = Outcome::Done;
            loop.quit();
        });
    });
    if (outcome == Outcome::Running)
        loop.exec();
    // Nothing of the worker outlives this call: a cancelled one ends at its next step.
    saveJob_->Wait();
    disconnect(cancel);
    disconnect(cancelled);
    disconnect(failed);
    progress.close();
    if (outcome == Outcome::Failed) {
        dialogs_.tell(this, failure);
        return false;
    }
    // A Cancel that came as the files were named leaves them written: said as it is.
    if (!run->written) {
        Tell(tr("Nothing was saved."));
        lastSaveDeclined_ = outcome == Outcome::Done;
        return false;
    }
    lastSaveDeclined_ = false;
    flutePath_ = PathIn(AbsolutePath(folder), extras.files.front().name); // the flute file
    MarkSaved();
    UpdateTitle();
    AddRecent(flutePath_);
    QStringList written;
    for (const std::string& name : names)
        written << Shown(name);
    Tell(run->replaced.isEmpty() ? tr("Wrote %1 files in %2: %3")
                                       .arg(names.size())
                                       .arg(Shown(folder), written.join(", "))
                                 : tr("Wrote %1 files in %2, %3 of them replaced: %4")
                                       .arg(names.size())
                                       .arg(Shown(folder))
                                       .arg(run->replaced.size())
                                       .arg(written.join(", ")));
    return true;
}

void WorkbenchWindow::SaveAll() {
    // No to the Replace question chooses another folder, until one is saved into or none is
    // chosen.
    for (;;) {
        const QString folder = dialogs_.chooseFolder(this, tr("Save into the folder"));
        if (folder.isEmpty() || SaveInto(QFile::encodeName(folder).toStdString()) ||
            !lastSaveDeclined_)
            return;
    }
}

const PageView* WorkbenchWindow::ShownPages() const {
    switch (tabs_->currentIndex()) {
    case TuningTab:
        return tuning_;
    case SensitivityTab:
        return sensitivity_;
    case SheetTab:
        return sheet_;
    case TemplateTab:
        return template_;
    case DesignTab:
        return design_->View()->Page();
    case ReamTab:
        return ream_->View()->Page();
    default:
        return nullptr;
    }
}

bool WorkbenchWindow::Print(Printed what, QPrinter& printer) {
    if (state_->Blocked())
        return false;
    if (what == Printed::Shown) {
        const PageView* shown = ShownPages();
        return shown && shown->Pages() > 0 && PrintPages(printer, shown->Preview());
    }
    const LengthSource& source = *state_->source;
    if (what == Printed::Sheet) {
        const BenchSheet sheet = SheetOf(source, state_->request.stepMm);
        return PrintPages(printer, {QSizeF(sheet::kPageWidth, sheet::kPageHeight),
                                    SheetPages(sheet), BenchSheetPainter{sheet}});
    }
    // Tiled again for the paper chosen, still at actual size.
    const Paper paper = PaperOf(printer);
    const BoreTemplate fullSize = TemplateOf(source, paper);
    return PrintPages(
        printer, {TemplatePageSize(paper), fullSize.tiles.pages, BoreTemplatePainter{fullSize}});
}

void WorkbenchWindow::PrintWithDialog(Printed what) {
    if (state_->Blocked())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The dialog offers the pages' own paper and orientation first: the template landscape.
    const Paper& paper = state_->request.paper;
    int pages = 0;
    if (what == Printed::Shown) {
        const PageView* shown = ShownPages();
        if (!shown || shown->Pages() == 0) {
            Tell(tr("This tab shows no pages to print."));
            return;
        }
        const QSizeF size = shown->Preview().size;
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          size.width() > size.height() ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait,
                                          QMarginsF()));
        pages = shown->Pages();
    } else if (what == Printed::Sheet) {
        printer.setPageLayout(SheetPageLayout());
        pages = SheetPages(SheetOf(*state_->source, state_->request.stepMm));
    } else {
        printer.setPageLayout(TemplatePageLayout(paper));
        pages = TemplateTiles::For(paper, state_->source->lengthMm).pages;
    }
    printer.setFromTo(1, pages);
    if (!dialogs_.print(this, printer, pages))
        return;
    if (!Print(what, printer))
        dialogs_.tell(this, tr("The printer could not be started."));
}

void WorkbenchWindow::MakeProfile() {
    const FluteSettings settings = Settings();
    if (settings.measuredPath.empty()) {
        dialogs_.tell(this, tr("Open the gauge file of a good flute first."));
        return;
    }
    const QString chosen = dialogs_.chooseFolder(this, tr("Make the reference profile in"));
    if (chosen.isEmpty())
        return;
    const std::string folder = QFile::encodeName(chosen).toStdString();
    const std::string path = PathIn(folder, kProfileFileName);
    const bool replace = Taken(path);
    if (replace && !dialogs_.ask(this, tr("%1 is already there. Replace it?").arg(Shown(path))))
        return;
    ChartRequest request = RequestOf(settings, programFolder_, folder);
    request.makeProfilePath = settings.measuredPath;
    request.replaceProfile = replace;
    try {
        const ChartReport report = RunChartRequest(request);
        Tell(report.summary.trimmed());
    } catch (const AppError& error) {
        dialogs_.tell(this, ErrorText(error));
    }
}

void WorkbenchWindow::CutToPitch() {
    if (state_->Blocked()) {
        Tell(state_->Reason());
        return;
    }
    FluteSettings settings = Settings();
    ChartRequest request = state_->request;
    // A measured bamboo is cut from its own length (the Flute length when one is given); any
    // other flute's length is what is found.
    if (request.measuredPath.empty())
        request.lengthMm.reset();
    request.acoustics.tuneLength = true;
    RunInputs inputs;
    try {
        inputs = ReadRunInputs(request);
    } catch (const AppError& error) {
        Tell(ErrorText(error));
        return;
    }
    // A measured bamboo keeps its length: the line says where to saw it, or that it is short.
    if (!request.tunedLengthsMm.contains(settings.sun)) {
        Tell(inputs.tunedLengths.trimmed());
        return;
    }
    settings.lengthMm = std::round(request.tunedLengthsMm.at(settings.sun) * 100) / 100;
    SetSettings(settings);
    Tell(tr("Ro plays its note at %1 mm: the flute length is set to it (Edit ▸ Undo takes it "
            "back).")
             .arg(*settings.lengthMm, 0, 'f', 2));
}

} // namespace tolvane
