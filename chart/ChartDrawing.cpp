#include "chart/ChartDrawing.h"

#include "chart/SunItems.h"
#include "curve/CurveGeometry.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr int kGridStep = 60;
constexpr int kColumnStep = 120;
constexpr int kLineEnd = 1016; // beyond the image: every grid line crosses it whole
constexpr int kTitleY = 504;

// The length text box is as wide as the widest length text, for the same reason.
int LengthTextBoxWidth(const ChartCanvas& canvas) {
    int widest = 0;
    for (const QString& item : SunItemTexts())
        widest = std::max(widest, canvas.TextWidth(LengthText(item)));
    return widest;
}

} // namespace

QString LengthText(const QString& itemText) {
    return QLatin1Char(' ') + itemText + QStringLiteral("寸 ");
}

void DrawGrid(ChartCanvas& canvas) {
    canvas.SetPen(kBlack, ChartCanvas::PenMode::Copy);
    for (int i = 0; i <= 8; ++i) {
        canvas.MoveTo(kColumnStep * i, 0);
        canvas.LineTo(kColumnStep * i, kLineEnd);
    }
    for (int j = 0; j <= 9; ++j) {
        canvas.MoveTo(0, kGridStep * j);
        canvas.LineTo(kLineEnd, kGridStep * j);
    }
    for (int j = 0; j <= 8; ++j)
        for (int k = 0; k <= 340; ++k)
            canvas.SetPixel(3 * k, kGridStep * j + 30, kBlack);
    for (int j = 0; j <= 7; ++j)
        for (int k = 0; k <= 180; ++k)
            canvas.SetPixel(kColumnStep * j + 60, 3 * k, kBlack);
    for (int j = 0; j <= 90; ++j)
        for (int k = 0; k <= 84; ++k)
            canvas.SetPixel(12 * k, 6 * j, kBlack);
    for (int j = 1; j <= 8; ++j) {
        const QString distance = QString::number(10 * j);
        canvas.TextOut(kColumnStep * j - 5, 0, distance);
        canvas.TextOut(kColumnStep * j - 5, 530, distance);
    }
}

void DrawTitle(ChartCanvas& canvas, const QString& itemText) {
    canvas.TextOut(130, kTitleY, QStringLiteral(" Tolvane "));
    canvas.TextOut(270, kTitleY, LengthText(itemText), LengthTextBoxWidth(canvas));
}

void DrawCurve(ChartCanvas& canvas, const Bore& bore, double ratio, int sun) {
    const Curve curve = ComputeCurve(bore, ratio, sun);
    canvas.SetPen(kWhite, ChartCanvas::PenMode::Xor);
    if (curve.points) {
        const ChartPoints& points = *curve.points;
        canvas.MoveTo(points[0].x, points[0].y);
        for (int i = 1; i < kStationCount; ++i)
            canvas.LineTo(points[i].x, points[i].y);
    }
    if (curve.base)
        DrawLevelLabels(canvas, *curve.base);
}

void DrawLevelLabels(ChartCanvas& canvas, std::int32_t base) {
    for (int i = 1; i <= 8; ++i) {
        // In 64 bits: a base near the 32-bit limit still labels correctly.
        const QString label = QString::number(std::int64_t{base} + i);
        const int y = 540 - kGridStep * i - 5;
        canvas.LabelOut(0, y, label);
        canvas.LabelOut(canvas.width() - 12, y, label);
    }
}

} // namespace tolvane
