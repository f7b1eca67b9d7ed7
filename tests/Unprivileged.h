#pragma once

#include "tests/ChildProcess.h"

#include <QString>

#include <functional>

#include <grp.h>
#include <unistd.h>

// Runs `check` where permission bits apply: in place for an ordinary user, and as the user
// "nobody" in a child process when the tests run as root (as CI does). Returns what `check`
// returned, or "SKIP: " and the reason where no unprivileged user can be had.
inline QString WithoutPrivileges(const std::function<QString()>& check) {
    if (geteuid() != 0)
        return check();
    constexpr uid_t kNobody = 65534;
    return InChildProcess([&] {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            return QStringLiteral("SKIP: cannot become nobody");
        return check();
    });
}
