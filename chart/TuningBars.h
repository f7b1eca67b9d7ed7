#pragma once

#include "acoustics/FluteTuning.h"

#include <QString>

#include <span>

class QPainter;

// A flute's notes as bars of cents off their targets on one scale from −100 to +100 cents, a
// fingering's otsu and kan above its octave balance: the tuning page's, and the before and after
// of a hole design or a ream plan.
namespace tolvane {

// What the two bars of a row stand for: the filled one (a row's hz), the open one (its
// measuredHz), and how the octave balance of the open one is added ("、measured %1").
struct BarNames {
    QString filled;
    QString open;
    QString openBalance;
};

struct TuningBars {
    double top = 0;        // points: the first row's top; the scale's numbers stand above it
    bool withOpen = false; // a second, open bar per row
    BarNames names;
    // The cents are off the notes a decision aimed at (what the target bore plays, say), not
    // off the equal-tempered scale.
    bool offGoals = false;
};

// The points a register's row and a fingering's rows take down the page.
inline constexpr double kTuningRowHeight = 28;
inline constexpr double kTuningFingeringHeight = 70;

// Paints the rows (otsu and kan of each fingering, in that order), the scale behind them and
// the legend under them; returns the legend's bottom.
double PaintTuningBars(QPainter& painter, const TuningBars& bars, std::span<const TuningRow> rows);

} // namespace tolvane
