#pragma once

#include <stdexcept>

// Stops the test when a fixture cannot be set up. Qt Test reports the exception as a failure of
// the running test; QVERIFY would only return from the fixture's constructor and let the test go
// on with a broken fixture.
inline void Require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(what);
}
