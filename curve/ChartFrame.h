#pragma once

#include <cstdint>

// The chart's frame: its size, its scales and where every fixed layer stands. Every layer takes
// these numbers from here; what the user may choose is in ChartChoices.h.
namespace tolvane::frame {

// The chart image, white before the first drawing.
inline constexpr int kWidth = 1010;
inline constexpr int kHeight = 541;
// The row of the base level, the bottom row of the image.
inline constexpr int kBottomRow = 540;

// Scales: 60 pixels per millimetre of diameter upwards, 12 pixels per station unit along the
// bore (a station unit is also the unit of the distance numbers).
inline constexpr int kPixelsPerMillimetre = 60;
inline constexpr int kPixelsPerStation = 12;
// The last station sits at 58.7 station units, not at 59: the bottom end of the pipe.
inline constexpr long double kLastStationPixels = 704.4L;

// The background: grid lines every millimetre across and every 10 station units down, each
// drawn towards a far end beyond the image so that it crosses the image whole.
inline constexpr int kRowStep = kPixelsPerMillimetre;
inline constexpr int kColumnStep = 10 * kPixelsPerStation;
inline constexpr int kColumnLines = 9; // x = 0 to 960
inline constexpr int kRowLines = 10;   // y = 0 to 540
inline constexpr int kGridLineEnd = 1016;
// Dotted mid-lines: one pixel in three, half a step from the grid lines.
inline constexpr int kMidLineDotStep = 3;
inline constexpr int kMidRows = 9;         // y = 30 to 510
inline constexpr int kMidRowDots = 341;    // x = 0 to 1020
inline constexpr int kMidColumns = 8;      // x = 60 to 900
inline constexpr int kMidColumnDots = 181; // y = 0 to 540
// The dot field: a dot every station unit across and every tenth of a millimetre down.
inline constexpr int kFieldStepX = kPixelsPerStation;
inline constexpr int kFieldStepY = 6;
inline constexpr int kFieldColumns = 85; // x = 0 to 1008
inline constexpr int kFieldRows = 91;    // y = 0 to 540
// The distance numbers 10 to 80 above each column line, at the top and the bottom edge.
inline constexpr int kDistanceNumbers = 8;
inline constexpr int kDistanceNumberShift = 5; // left of the line
inline constexpr int kDistanceNumbersTop = 0;
inline constexpr int kDistanceNumbersBottom = 530;

// The title line near the bottom left.
inline constexpr int kTitleX = 130;
inline constexpr int kLengthTextX = 270;
inline constexpr int kTitleY = 504;

// The legend of a measured bore drawn over the chart, in the title line's free space: a short
// sample of its line, then its text.
inline constexpr int kLegendX = 470;
inline constexpr int kLegendSampleLength = 16;
inline constexpr int kLegendSampleRaise = 6; // the sample's row below the title's top
inline constexpr int kLegendTextGap = 4;

// The level labels base + 1 to base + 8 at both edges, each 5 pixels above its grid line.
inline constexpr int kLevelLabels = 8;
inline constexpr int kLevelLabelRaise = 5;
inline constexpr int kRightLabelInset = 12; // from the image's right edge

} // namespace tolvane::frame
