#pragma once

#include "acoustics/HoleDesign.h"
#include "acoustics/ReamPlan.h"
#include "chart/TuningPlot.h"
#include "curve/PlotAxes.h"

#include <vector>

class QPainter;

namespace tolvane {

// A hole design on one A4 page: the bore drawn at one scale along and across with the holes
// as given (dashed) and as designed (solid, their numbers and diameters over them), what was
// designed within which limits and where a limit was reached, and the tuning before and after on
// the tuning page's scale (tuning.rows: hz as designed, measuredHz as given).
struct DesignPage {
    TuningPage tuning;
    std::vector<BorePoint> bore; // mm from the top end, diameter
    std::vector<ToneHole> given;
    // The holes as designed, which it found, kept and locked, the limits it reached and what it
    // aimed at.
    HoleDesign design;
    HoleDesignGoal goal;
    bool onMeasured = false; // designed on the measured bore, not the target
};

// A ream plan on one A4 page: the measured bore on mm axes with each band to ream shaded and its
// change written over it, how the plan was found, and the measured bore's tuning before and
// after (tuning.rows: hz as reamed, measuredHz as measured).
struct ReamPage {
    TuningPage tuning;
    std::vector<BorePoint> measured;
    std::vector<ReamBand> bands;
    ReamGoal goal;
    NoteGoals::Basis basis = NoteGoals::Basis::Scale;
    int rounds = 0;
    double disagreement = 0;
};

// Page `index` of a hole design: the bore with its holes over a ruler, the holes' table (their
// places from both ends, their diameters found and to drill, their chimneys), the cents each
// fingering plays, and what was designed; then the tuning before and after as bars.
void PaintDesignPage(QPainter& painter, const DesignPage& page, int index);
// Page `index` of a ream plan: the bore as measured and as reamed on one plot, each band shaded,
// how the plan was found and the table of its bands (from and to, from both ends; the change;
// ream or fill), continued on pages of its own where it is long; then the tuning before and
// after as bars.
void PaintReamPage(QPainter& painter, const ReamPage& page, int index);
// How many pages each takes.
int DesignPages(const DesignPage& page);
int ReamPages(const ReamPage& page);

// What a decision aimed at, in a sentence for its page.
QString GoalsBasisLine(NoteGoals::Basis basis);

// A limit as the pages and lines name it: "hole 1 at its largest, ⌀13.00 mm".
QString LimitText(const LimitReached& limit);

struct DesignPainter {
    DesignPage page;
    void operator()(QPainter& painter, int index) const { PaintDesignPage(painter, page, index); }
};
struct ReamPainter {
    ReamPage page;
    void operator()(QPainter& painter, int index) const { PaintReamPage(painter, page, index); }
};

} // namespace tolvane
