#include "curve/MeasuredBore.h"

#include <algorithm>

namespace tolvane {

std::optional<double> MeasuredAt(const MeasuredBore& bore, double position) {
    if (bore.empty() || position < bore.front().position || position > bore.back().position)
        return std::nullopt;
    const auto after =
        std::lower_bound(bore.begin(), bore.end(), position,
                         [](const MeasuredPoint& point, double at) { return point.position < at; });
    if (after->position == position)
        return after->diameter;
    const MeasuredPoint& before = *(after - 1);
    const double share = (position - before.position) / (after->position - before.position);
    return before.diameter + share * (after->diameter - before.diameter);
}

} // namespace tolvane
