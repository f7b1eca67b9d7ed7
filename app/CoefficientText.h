#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tolvane {

// The integer in the coefficient box: leading spaces, then an optional sign and decimal digits,
// or, without a sign, a hexadecimal number after "$", "x", "X", "0x" or "0X". Anything else,
// or a number that does not fit 32 bits, is not a number.
std::optional<std::int32_t> ParseCoefficientText(const QString& text);

} // namespace tolvane
