#include "chart/ChartDrawing.h"

#include "chart/SunItems.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

QString LengthText(const QString& itemText) {
    return QLatin1Char(' ') + itemText + QStringLiteral("寸 ");
}

// The length text box is as wide as the widest length text, so a short length text never
// leaves part of a longer one beside it.
int LengthTextBoxWidth(const ChartCanvas& canvas) {
    int widest = 0;
    for (const QString& item : SunItemTexts())
        widest = std::max(widest, canvas.TextWidth(LengthText(item)));
    return widest;
}

} // namespace

void DrawGrid(ChartCanvas& canvas) {
    using namespace frame;
    canvas.SetPen(kBlack, ChartCanvas::PenMode::Copy);
    for (int i = 0; i < kColumnLines; ++i) {
        canvas.MoveTo(kColumnStep * i, 0);
        canvas.LineTo(kColumnStep * i, kGridLineEnd);
    }
    for (int j = 0; j < kRowLines; ++j) {
        canvas.MoveTo(0, kRowStep * j);
        canvas.LineTo(kGridLineEnd, kRowStep * j);
    }
    for (int j = 0; j < kMidRows; ++j)
        for (int k = 0; k < kMidRowDots; ++k)
            canvas.SetPixel(kMidLineDotStep * k, kRowStep * j + kRowStep / 2, kBlack);
    for (int j = 0; j < kMidColumns; ++j)
        for (int k = 0; k < kMidColumnDots; ++k)
            canvas.SetPixel(kColumnStep * j + kColumnStep / 2, kMidLineDotStep * k, kBlack);
    for (int j = 0; j < kFieldRows; ++j)
        for (int k = 0; k < kFieldColumns; ++k)
            canvas.SetPixel(kFieldStepX * k, kFieldStepY * j, kBlack);
    for (int j = 1; j <= kDistanceNumbers; ++j) {
        // The distance in station units at the column line.
        const QString distance = QString::number(kColumnStep / kPixelsPerStation * j);
        const int x = kColumnStep * j - kDistanceNumberShift;
        canvas.TextOut(x, kDistanceNumbersTop, distance);
        canvas.TextOut(x, kDistanceNumbersBottom, distance);
    }
}

void DrawTitle(ChartCanvas& canvas, const QString& itemText) {
    canvas.TextOut(frame::kTitleX, frame::kTitleY, QStringLiteral(" Tolvane "));
    canvas.TextOut(frame::kLengthTextX, frame::kTitleY, LengthText(itemText),
                   LengthTextBoxWidth(canvas));
}

void DrawCurve(ChartCanvas& canvas, const Bore& bore, double ratio, int sun) {
    const Curve curve = ComputeCurve(bore, ratio, sun);
    PlotCurve(canvas, curve);
    if (curve.base)
        DrawLevelLabels(canvas, *curve.base);
}

void PlotCurve(ChartCanvas& canvas, const Curve& curve) {
    canvas.SetPen(kWhite, ChartCanvas::PenMode::Xor);
    if (!curve.points)
        return;
    const ChartPoints& points = *curve.points;
    canvas.MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < kStationCount; ++i)
        canvas.LineTo(points[i].x, points[i].y);
}

void DrawLevelLabels(ChartCanvas& canvas, std::int32_t base) {
    using namespace frame;
    for (int i = 1; i <= kLevelLabels; ++i) {
        // In 64 bits: a base near the 32-bit limit still labels correctly.
        const QString label = QString::number(std::int64_t{base} + i);
        const int y = kBottomRow - kRowStep * i - kLevelLabelRaise;
        canvas.TextOut(0, y, label);
        canvas.TextOut(kWidth - kRightLabelInset, y, label);
    }
}

} // namespace tolvane
