#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// Decimal only: an optional sign, digits with an optional point and fraction (at least one digit
// in all), an optional exponent ("e" or "E", an optional sign, digits). No "inf", "nan",
// hexadecimal, doubled signs or locale-dependent forms.
bool IsDecimalNumber(std::string_view word);

// The value of a word IsDecimalNumber accepts, correctly rounded whatever the locale; a value
// too small for a double becomes the nearest subnormal number or 0. Throws FloatOverflowError
// for a value too large for a double.
double ConvertDecimal(const std::string& word);

} // namespace tolvane
