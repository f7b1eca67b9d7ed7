// What the window's views show of the flute: each tab drawn from the one state when it comes
// into view, or, while a problem blocks the flute, the problem.

#include "workbench/WorkbenchWindow.h"

#include "acoustics/NoteTargets.h"
#include "chart/BenchSheetPlot.h"
#include "chart/PageCaptions.h"
#include "chart/SensitivityPlot.h"
#include "chart/TemplatePlot.h"
#include "chart/TuningPlot.h"
#include "chart/TwoDecimals.h"
#include "curve/BoreScale.h"
#include "curve/SheetPages.h"
#include "curve/SheetRows.h"
#include "export/Language.h"
#include "export/LengthPages.h"
#include "workbench/BorePlotView.h"
#include "workbench/HoleTable.h"
#include "workbench/ListenTab.h"
#include "workbench/PageView.h"
#include "workbench/TuningTable.h"

#include <QStatusBar>
#include <QTabWidget>

#include <cmath>

namespace tolvane {
namespace {

QString Mm(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

void WorkbenchWindow::UpdateView(int tab) {
    if (tab < 0 || tab >= TabCount || drawn_[std::size_t(tab)])
        return;
    drawn_[std::size_t(tab)] = true;
    if (tab == DesignTab || tab == ReamTab)
        return; // they follow the flute themselves
    if (tab == HolesTab) {
        if (state_->Blocked())
            return holes_->SetNone();
        try {
            const LengthSource& source = *state_->source;
            holes_->SetHoles(source.PlayedFlute().holes, source.lengthMm, source.givenLengthMm);
        } catch (const AppError&) {
            holes_->SetNone(); // the problem is listed with the other views'
        }
        return;
    }
    if (tab == ListeningTab) {
        listen_->SetTuning(state_->Blocked() ? std::vector<TuningRow>() : state_->source->Tuning());
        return;
    }
    if (state_->Blocked()) {
        const QString reason =
            tr("Nothing to show until this is mended:\n%1").arg(state_->Reason());
        bore_->SetEmpty(reason);
        for (PageView* view : {tuning_, sensitivity_, sheet_, template_})
            view->SetEmpty(reason);
        tuningTable_->setRowCount(0);
        return;
    }
    const LengthSource& source = *state_->source;
    const ChartRequest& request = state_->request;
    try {
        switch (tab) {
        case BoreTab:
            bore_->SetSheet(SheetOf(source, request.stepMm));
            break;
        case TuningTab: {
            auto page = std::make_shared<const TuningPage>(TuningPageOf(source));
            tuning_->SetPreview(
                {QSizeF(sheet::kPageWidth, sheet::kPageHeight), TuningPages(*page),
                 [page](QPainter& painter, int index) { PaintTuningPage(painter, *page, index); },
                 [this, page](int index, QPointF point) {
                     const auto row = TuningRowAt(*page, index, point);
                     return row ? TuningHint(page->rows[*row]) : QString();
                 }});
            tuningTable_->SetRows(page->rows, state_->inputs->measured.has_value());
            break;
        }
        case SensitivityTab:
            sensitivity_->SetPreview({QSizeF(sheet::kPageHeight, sheet::kPageWidth), 1,
                                      SensitivityPainter{SensitivityPageOf(source)}});
            break;
        case SheetTab: {
            BenchSheet sheet = SheetOf(source, request.stepMm);
            const int pages = SheetPages(sheet);
            sheet_->SetPreview({QSizeF(sheet::kPageWidth, sheet::kPageHeight), pages,
                                BenchSheetPainter{std::move(sheet)}});
            break;
        }
        case TemplateTab: {
            BoreTemplate fullSize = TemplateOf(source, request.paper);
            const int pages = fullSize.tiles.pages;
            template_->SetPreview(
                {TemplatePageSize(request.paper), pages, BoreTemplatePainter{std::move(fullSize)}});
            break;
        }
        }
    } catch (const AppError& error) {
        // A fault of the drawing is the flute's problem too: listed, and no view shows it.
        state_->problems.push_back({error.AfterPath(), error.path(), {}, true});
        state_->source.reset();
        Refresh();
    }
}

QString WorkbenchWindow::TuningHint(const TuningRow& row) const {
    const auto played = [](std::optional<double> hz, std::optional<double> cents) {
        return hz ? tr("%1 Hz, %2 c").arg(*hz, 0, 'f', 2).arg(Rounded(*cents, 1)) : tr("none");
    };
    QString hint = tr("%1, %2: %3 (target %4, %5 Hz)")
                       .arg(FingeringLabel(row.fingering->name), RegisterName(row.registerNumber),
                            played(row.hz, row.Cents()), NoteText(row.note))
                       .arg(row.targetHz, 0, 'f', 2);
    if (state_->inputs && state_->inputs->measured)
        hint += tr("; measured %1").arg(played(row.measuredHz, row.MeasuredCents()));
    return hint;
}

void WorkbenchWindow::ShowHover(double positionMm) {
    if (std::isnan(positionMm) || state_->Blocked()) {
        statusBar()->clearMessage();
        return;
    }
    const LengthSource& source = *state_->source;
    const BenchSheet sheet = SheetOf(source, state_->request.stepMm);
    const double target = TargetDiameterAt(sheet.target, positionMm);
    // The place in the units of the chart's distance numbers too, as its table gives it.
    const double units = UnitsFromMillimetres(positionMm, sheet.sun, sheet.lengthMm);
    QString text =
        tr("%1 mm from the top end, %2 mm from the bottom end (%3 on the bore chart's scale): "
           "target %4 mm")
            .arg(Mm(positionMm), Mm(sheet.lengthMm - positionMm), QString::number(units, 'f', 3),
                 Mm(target));
    if (!sheet.measured.empty()) {
        const double measured = TargetDiameterAt(sheet.measured, positionMm);
        text += tr(", measured %1 mm, difference %2 mm").arg(Mm(measured), Mm(measured - target));
    }
    statusBar()->showMessage(text);
}

} // namespace tolvane
