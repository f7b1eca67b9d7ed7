/*
 * Turns a maker's text into a set of drills, lists which of them fit between two diameters, and
 * names the set for display. An empty `sizesMm` is what marks a set as a step, and both methods
 * branch on it. Reading refuses the whole text at its first bad word, so a set it returns is
 * complete and in order.
 */
#include "acoustics/DrillSizes.h"

#include "base/AppError.h"
#include "base/FigureText.h"
#include "profile/DecimalNumber.h"

#include <cmath>

namespace tolvane {
namespace {

// The number a word of digits holds; none for any other word or one too large for a double.
std::optional<double> NumberOf(std::string word) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Blanks are stripped at both ends, so "8, 8.5" reads the same as "8,8.5".
    while (!word.empty() && blank(word.back()))
        word.pop_back();
    while (!word.empty() && blank(word.front()))
        word.erase(word.begin());
    if (!IsDecimalNumber(word))
        return std::nullopt;
    try {
        return ConvertDecimal(word);
    } catch (const FloatOverflowError&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<double> DrillSizes::Within(double lowestMm, double highestMm) const {
    std::vector<double> sizes;
    if (sizesMm.empty()) {
        // Counts in multiples of the step: from 6.2 mm with a step of 0.5, 12.4 rounds up to 13
        // and the first size is 6.5. Multiplying each time keeps rounding from piling up, and the
        // 1e-9 keeps a size that lies exactly on a limit.
        for (double n = std::ceil(lowestMm / stepMm - 1e-9); n * stepMm <= highestMm + 1e-9; ++n)
            sizes.push_back(n * stepMm);
        return sizes;
    }
    for (const double size : sizesMm)
        if (size >= lowestMm - 1e-9 && size <= highestMm + 1e-9)
            sizes.push_back(size);
    return sizes;
}

Text DrillSizes::Named() const {
    if (sizesMm.empty())
        return Text("every %1 mm", FigureText(stepMm, 2));
    std::string list;
    for (std::size_t i = 0; i < sizesMm.size(); ++i)
        list += (i == 0 ? "" : ", ") + FigureText(sizesMm[i], 2);
    return Text("%1 mm", list);
}

std::optional<DrillSizes> ReadDrillSizes(const std::string& text) {
    DrillSizes drills;
    if (text.find(',') == std::string::npos) {
        const std::optional<double> mm = NumberOf(text);
        // Steps and hole sizes overlap from 1 to 5 mm, and a lone number there is taken as a step:
        // "3" means every 3 mm, "6" a single drill.
        if (mm && *mm >= kDrillStepRangeMm.low && *mm <= kDrillStepRangeMm.high) {
            drills.stepMm = *mm;
            return drills;
        }
        if (mm && *mm > kDrillStepRangeMm.high && *mm <= kHoleRangeMm.high) {
            drills.sizesMm = {*mm};
            return drills;
        }
        return std::nullopt;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // After the last comma `comma` is npos, and the count is then still large enough for
        // substr to run to the end of the text.
        const std::optional<double> mm = NumberOf(text.substr(from, comma - from));
        // Each size must exceed the one before, so "8,8" and "9,8" are refused; Within relies on
        // this order to give the smallest first.
        if (!mm || *mm < kHoleRangeMm.low || *mm > kHoleRangeMm.high ||
            (!drills.sizesMm.empty() && *mm <= drills.sizesMm.back()))
            return std::nullopt;
        drills.sizesMm.push_back(*mm);
        if (comma == std::string::npos)
            return drills;
        from = comma + 1;
    }
}

} // namespace tolvane
