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

inline tolvane::Bore DefaultBore() {
    return tolvane::BoreFromProfile(tolvane::DefaultProfile());
}

// The image with `boxes` blanked: after a sequence of changes a label box may be wider than in a
// fresh drawing, covering what the wider label before it covered.
inline QImage OutsideBoxes(QImage image, const QList<QRect>& boxes) {
    for (const QRect& box : boxes)
        for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y)
            for (int x = std::max(box.left(), 0); x <= std::min(box.right(), image.width() - 1);
                 ++x)
                image.setPixel(x, y, 0);
    return image;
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
