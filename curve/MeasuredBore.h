#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A bore as measured with gauges: the inner diameter in mm at positions along the bore, in the
// units of the chart's distance numbers (station units).
struct MeasuredPoint {
    double position = 0;
    double diameter = 0;
};
using MeasuredBore = std::vector<MeasuredPoint>;

// Rows of two numbers, position and diameter, separated by spaces, tabs, a comma or a semicolon,
// with "." as the decimal point; blank lines and lines starting with "#" are skipped, and one
// header row of words may come before the numbers. At least two rows, in any order, no position
// twice. Returns the rows in position order. Throws AppError naming `shownName` and the line.
MeasuredBore ParseMeasuredBore(std::string_view text, const std::string& shownName);

// Reads and parses the file at `path` (at most 1 MiB of a regular file).
MeasuredBore ReadMeasuredBore(const std::string& path);

// The diameter at `position`, linear between the two nearest rows; empty outside the rows.
std::optional<double> MeasuredAt(const MeasuredBore& bore, double position);

} // namespace tolvane
