#pragma once

#include "chart/BoreChart.h"
#include "chart/ChartCanvas.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartFonts.h"
#include "chart/SunItems.h"
#include "curve/CurveGeometry.h"

#include <QImage>
#include <QRect>

#include <algorithm>

// Charts drawn from scratch, to compare with what a sequence of changes left behind.
inline QImage FreshChart(const tolvane::Bore& bore, int sun, int coefficient) {
    tolvane::BoreChart chart;
    chart.Start(bore, sun, tolvane::GetDiameterRatio(coefficient, sun));
    return chart.image();
}

// The first pixel where two images differ, for a readable failure message.
inline QString FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 vs %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

#define COMPARE_IMAGES(actual, expected) QCOMPARE(FirstDifference(actual, expected), QString())
