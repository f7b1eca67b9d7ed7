// What the window writes and prints of the flute: all its files, its pages through the print
// dialog, a reference profile, and the length that plays ro in tune.

#include "workbench/WorkbenchWindow.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "chart/BenchSheetPlot.h"
#include "chart/TemplatePlot.h"
#include "curve/SheetPages.h"
#include "export/Language.h"
#include "export/LengthPages.h"
#include "profile/ProfileFile.h"
#include "workbench/PagePrinting.h"

#include <QFile>
#include <QPrinter>

#include <cmath>
#include <sys/stat.h>

namespace tolvane {
namespace {

std::string PathIn(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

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

bool WorkbenchWindow::SaveInto(const std::string& folder) {
    if (state_->Blocked()) {
        dialogs_.tell(this, tr("Nothing is saved until this is mended:\n%1").arg(state_->Reason()));
        return false;
    }
    const std::vector<std::string> names = SavedNames();
    QStringList replaced;
    for (const std::string& name : names)
        if (Taken(PathIn(folder, name)))
            replaced << Shown(name);
    if (!replaced.isEmpty() &&
        !dialogs_.ask(this, tr("%1 holds %2 of these files already:\n\n%3\n\nReplace them? "
                               "(Choose No to save into another folder.)")
                                .arg(Shown(folder))
                                .arg(replaced.size())
                                .arg(replaced.join(QStringLiteral(", "))))) {
        Tell(tr("Nothing was saved."));
        return false;
    }
    ChartRequest request = state_->request;
    request.outputFolder = folder;
    try {
        RunChartRequest(request);
    } catch (const AppError& error) {
        dialogs_.tell(this, ErrorText(error));
        return false;
    }
    QStringList written;
    for (const std::string& name : names)
        written << Shown(name);
    Tell(replaced.isEmpty() ? tr("Wrote %1 files in %2: %3")
                                  .arg(names.size())
                                  .arg(Shown(folder), written.join(", "))
                            : tr("Wrote %1 files in %2, %3 of them replaced: %4")
                                  .arg(names.size())
                                  .arg(Shown(folder))
                                  .arg(replaced.size())
                                  .arg(written.join(", ")));
    return true;
}

void WorkbenchWindow::SaveAll() {
    if (const QString folder = dialogs_.chooseFolder(this, tr("Save into the folder"));
        !folder.isEmpty())
        SaveInto(QFile::encodeName(folder).toStdString());
}

bool WorkbenchWindow::Print(Printed what, QPrinter& printer) {
    if (state_->Blocked())
        return false;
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
    if (what == Printed::Sheet) {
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
