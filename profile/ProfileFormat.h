#pragma once

#include "base/AppError.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

inline constexpr int kProfileValueCount = 55;
inline constexpr int kStationCount = 60;
// The file fills stations 5 to 59; stations 0 to 4 repeat station 5.
inline constexpr int kFirstFileStation = kStationCount - kProfileValueCount;

using ProfileValues = std::array<double, kProfileValueCount>;
// Inner diameters in millimetres at stations 0 (top) to 59, one station unit apart.
using Bore = std::array<double, kStationCount>;

const ProfileValues& DefaultProfile();

// The file text: one value per line, "%5.2f" with "." as the point, CR LF after each line.
std::string FormatProfile(const ProfileValues& values);

// A profile whose 55 values do not all lie in the part of the file that is read.
class ProfileTooLongError : public AppError {
public:
    // `readBytes`: how much of the file is read.
    explicit ProfileTooLongError(std::size_t readBytes);
};

// Reads the first word of each of the next 55 non-blank lines as a decimal number.
// Throws InOutError (106 for a word that is not a number, 100 when the text ends before the
// 55th value) or FloatOverflowError. A text that is only the start of a longer file
// (`complete` false) may not be read to its end: a value that could continue beyond it, or one
// still missing there, throws ProfileTooLongError.
ProfileValues ParseProfile(std::string_view text, bool complete = true);

Bore BoreFromProfile(const ProfileValues& values);
// The bore of the built-in profile.
Bore DefaultBore();

} // namespace tolvane
