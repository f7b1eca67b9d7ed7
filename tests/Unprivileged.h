#pragma once

#include <QString>

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `check` where permission bits apply: in place for an ordinary user, and as the user
// "nobody" in a child process when the tests run as root (as CI does). Returns what `check`
// returned, or "SKIP: " and the reason where no unprivileged user can be had.
inline QString WithoutPrivileges(const std::function<QString()>& check) {
    if (geteuid() != 0)
        return check();
    constexpr uid_t kNobody = 65534;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return QStringLiteral("SKIP: no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        QString result;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            result = QStringLiteral("SKIP: cannot become nobody");
        else
            result = check();
        const QByteArray bytes = result.toUtf8();
        [[maybe_unused]] const auto written = write(pipeEnds[1], bytes.data(), bytes.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray result;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? QString::fromUtf8(result) : QStringLiteral("child died");
}
