#include "profile/DecimalNumber.h"

#include "base/AppError.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace tolvane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool IsDecimalNumber(std::string_view word) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < word.size() && IsDigit(word[i]))
            ++i;
        return i - start;
    };
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digits();
    if (i < word.size() && word[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == word.size();
}

// strtod in the "C" locale: correctly rounded, subnormal results kept, independent of the locale
// the window toolkit installs.
double ConvertDecimal(const std::string& word) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    const double value = strtod_l(word.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        throw FloatOverflowError();
    return value;
}

} // namespace tolvane
