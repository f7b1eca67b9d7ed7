#pragma once

#include <cstdint>

// What the user may choose: the lengths and the ratio coefficient, and where the program starts.
namespace tolvane::choices {

// Lengths in sun, and the reference length of the profile.
inline constexpr int kMinSun = 10;
inline constexpr int kMaxSun = 27;
inline constexpr int kReferenceSun = 18;

// The ratio coefficient the user sets, and the diameter ratio the program starts with
// (coefficient 25 at 18 sun).
inline constexpr std::int32_t kMinCoefficient = 10;
inline constexpr std::int32_t kMaxCoefficient = 40;
inline constexpr std::int32_t kStartCoefficient = 25;
inline constexpr double kStartRatio = 1.025;

} // namespace tolvane::choices
