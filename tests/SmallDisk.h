#pragma once

#include "tests/ChildProcess.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// Runs `check` in a child process that sees a small, fresh tmpfs mounted at `folder` in a mount
// namespace of its own, so a nearly full disk is real and nothing outside the child notices.
// Returns what `check` returned, or "SKIP: " and the reason where mounting is impossible (not
// root, no namespaces).
inline QString OnSmallDisk(const QByteArray& folder, qint64 sizeBytes,
                           const std::function<QString()>& check) {
    return InChildProcess([&] {
        const QByteArray options = "size=" + QByteArray::number(sizeBytes);
        if (unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("SKIP: no mount namespace (%1)").arg(strerror(errno));
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) != 0)
            return QStringLiteral("SKIP: cannot mount a tmpfs (%1)").arg(strerror(errno));
        return check();
    });
}

// Fills the disk holding `path` with a file of that name until only `free` bytes are left.
inline bool FillDiskLeaving(const QByteArray& path, qint64 free) {
    FILE* file = fopen(path.constData(), "wb");
    if (!file)
        return false;
    const QByteArray block(4096, 'f');
    qint64 written = 0;
    while (fwrite(block.constData(), 1, block.size(), file) == size_t(block.size()) &&
           fflush(file) == 0)
        written += block.size();
    fclose(file);
    // Give back what should stay free.
    return truncate(path.constData(), std::max<qint64>(0, written - free)) == 0;
}
