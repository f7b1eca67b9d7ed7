#include "curve/SheetRows.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/TableNumbers.h"
#include "profile/TextFile.h"

#include <algorithm>

namespace tolvane {
namespace {

// The measured diameter `mm` from the top end, in the bore's own unit.
std::optional<double> MeasuredAtMillimetres(const MeasuredBore& bore, double mm, int sun,
                                            double lengthMm) {
    return MeasuredAt(
        bore, bore.unit == PositionUnit::Millimetre ? mm : UnitsFromMillimetres(mm, sun, lengthMm));
}

} // namespace

std::string SheetRow::MarkLabels() const {
    std::string labels;
    for (const BoreMark& mark : marks)
        labels += (labels.empty() ? "" : ", ") + mark.label;
    return labels;
}

std::vector<SheetRow> SheetRows(const Bore& bore, double ratio, int sun, double lengthMm,
                                double stepMm, const MeasuredBore* measured,
                                const std::vector<BoreMark>* marks) {
    const Bore diameters = TableDiameters(bore, ratio, sun);
    // The rows as the sheet prints them, to the hundredth: a step that lands on the bottom end
    // within half a hundredth (170 × 4.1 at 697 mm, in binary just over it) is the bottom end's
    // own row, never a second one.
    std::vector<std::pair<double, std::vector<BoreMark>>> places;
    for (long k = 0; Hundredths(k * stepMm) < Hundredths(lengthMm); ++k)
        places.push_back({k * stepMm, {}});
    places.push_back({lengthMm, {}});
    for (const BoreMark& mark : marks ? *marks : std::vector<BoreMark>()) {
        const auto same = std::find_if(places.begin(), places.end(), [&](const auto& place) {
            return Hundredths(place.first) == Hundredths(mark.positionMm);
        });
        if (same == places.end())
            places.push_back({mark.positionMm, {mark}});
        else
            same->second.push_back(mark);
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SheetRow> rows;
    for (const auto& [mm, atPlace] : places) {
        SheetRow row{
            mm, lengthMm - mm, *DiameterAtMillimetres(diameters, mm, lengthMm), {}, {}, atPlace,
            {}};
        if (measured)
            row.measured = MeasuredAtMillimetres(*measured, mm, sun, lengthMm);
        if (row.measured)
            row.difference = *row.measured - row.target;
        rows.push_back(row);
    }
    return rows;
}

void RequireMarksOnBore(const std::vector<BoreMark>& marks, double lengthMm) {
    for (const BoreMark& mark : marks) {
        const double at = Hundredths(mark.positionMm);
        if (at >= 0 && at <= Hundredths(lengthMm))
            continue;
        const std::string where = ShownValue(TwoDecimalsText(mark.positionMm), 20);
        throw BadLine(mark.line, at < 0 ? Text("%1 mm lies before the top end (0.00 mm)", where)
                                        : Text("%1 mm lies past the bottom end (%2 mm)", where,
                                               TwoDecimalsText(lengthMm)));
    }
}

std::vector<BorePoint> TargetInMillimetres(const Bore& bore, double ratio, int sun,
                                           double lengthMm) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    std::vector<BorePoint> points;
    for (int station = kTopEndStation; station <= kBottomEndStation; ++station)
        points.push_back({*StationMillimetres(station, lengthMm), diameters[station]});
    return points;
}

double TargetDiameterAt(const std::vector<BorePoint>& target, double mm) {
    const auto after =
        std::lower_bound(target.begin(), target.end(), mm,
                         [](const BorePoint& point, double at) { return point.position < at; });
    if (after == target.begin())
        return target.front().diameter;
    if (after == target.end())
        return target.back().diameter;
    const BorePoint& before = *(after - 1);
    const double share = (mm - before.position) / (after->position - before.position);
    return before.diameter + share * (after->diameter - before.diameter);
}

std::vector<BorePoint> MeasuredInMillimetres(const MeasuredBore& measured, int sun,
                                             double lengthMm) {
    std::vector<BorePoint> points;
    for (const MeasuredPoint& row : measured.rows)
        points.push_back({measured.unit == PositionUnit::Millimetre
                              ? row.position
                              : MillimetresFromUnits(row.position, sun, lengthMm),
                          row.diameter});
    return points;
}

} // namespace tolvane
