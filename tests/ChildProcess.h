#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a forked child process, for what must not touch the test process itself
// (limits, another user, a private mount), and returns the text it returned; "killed by signal
// N" when the child died of a signal instead.
inline QString InChildProcess(const std::function<QString()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const QByteArray result = body().toUtf8();
        [[maybe_unused]] const auto written = write(pipeEnds[1], result.data(), result.size());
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
    if (WIFSIGNALED(status))
        return QStringLiteral("killed by signal %1").arg(WTERMSIG(status));
    return QString::fromUtf8(result);
}
