#pragma once

#include "tests/Require.h"

#include <clocale>
#include <cstring>
#include <string>

// The C library's locale set to de_DE.UTF-8, which writes 700,5 for 700.5, for the fixture's
// life. The build makes this locale and the tests that use it run with LOCPATH pointing at it.
class DecimalCommaLocale {
public:
    DecimalCommaLocale()
        : before_(std::setlocale(LC_ALL, nullptr)) {
        Require(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr,
                "no de_DE.UTF-8 locale in LOCPATH");
        Require(std::strcmp(std::localeconv()->decimal_point, ",") == 0,
                "de_DE.UTF-8 has no decimal comma");
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    std::string before_;
};
