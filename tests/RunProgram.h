#pragma once

#include "tests/TempFolder.h"

#include <QByteArrayList>
#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

struct CommandResult {
    int status = -1;
    QString out;
    QString err;
};

// How long a program run by RunProgram may take before SIGALRM ends it (status -1): a hang fails
// the test instead of stalling the suite.
constexpr unsigned kRunLimitSeconds = 60;

// The real program, started with arguments as raw bytes (QProcess would send them as UTF-8) in
// `folder`, with the `environment` changes ("NAME=value" sets, a bare "NAME" unsets); standard
// output goes to `stdoutPath` when given; the program sees itself named `argv0` when given.
inline CommandResult RunProgram(const std::string& program,
                                const std::vector<std::string>& arguments, const TempFolder& folder,
                                const QByteArrayList& environment = {},
                                const char* stdoutPath = nullptr, const char* argv0 = nullptr) {
    TempFolder capture;
    const std::string out = stdoutPath ? stdoutPath : capture.stdPath("out");
    const std::string err = capture.stdPath("err");
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(argv0 ? argv0 : program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const QByteArray& variable : environment) {
            if (variable.contains('='))
                putenv(strdup(variable.constData()));
            else
                unsetenv(variable.constData());
        }
        if (chdir(folder.stdFolder().c_str()) != 0)
            _exit(126);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu() >= 0 ? sched_getcpu() : 0, &one);
        sched_setaffinity(0, sizeof one, &one);
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(outFd, 1);
        dup2(errFd, 2);
        alarm(kRunLimitSeconds);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    CommandResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = QString::fromUtf8(capture.read("out"));
    result.err = QString::fromUtf8(capture.read("err"));
    return result;
}

// The program run in `folder` with its standard output a file and its standard error a terminal
// (a pseudo-terminal of the test's), on one core, so that a run of several seconds of work takes
// them on any machine: what reached each, and how it ended.
inline CommandResult RunOnTerminal(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const TempFolder& folder) {
    TempFolder capture;
    const std::string out = capture.stdPath("out");
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu() >= 0 ? sched_getcpu() : 0, &one);
        sched_setaffinity(0, sizeof one, &one);
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (chdir(folder.stdFolder().c_str()) != 0 || outFd < 0)
            _exit(126);
        dup2(outFd, 1);
        alarm(kRunLimitSeconds);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    CommandResult result;
    if (child < 0)
        return result;
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = QString::fromUtf8(capture.read("out"));
    result.err = QString::fromUtf8(said);
    return result;
}

// The program started in the background in `folder`, its output thrown away: its process id.
inline pid_t StartProgram(const std::string& program, const QStringList& arguments,
                          const QString& folder) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<QByteArray> bytes{QByteArray::fromStdString(program)};
        for (const QString& argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int null = open("/dev/null", O_WRONLY);
        if (chdir(QFile::encodeName(folder).constData()) != 0 || null < 0)
            _exit(126);
        dup2(null, 1);
        dup2(null, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

// How a started program ended: "exit N" or "signal N".
inline QString WaitForProgram(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return QStringLiteral("lost");
    return WIFSIGNALED(status) ? QStringLiteral("signal %1").arg(WTERMSIG(status))
                               : QStringLiteral("exit %1").arg(WEXITSTATUS(status));
}
