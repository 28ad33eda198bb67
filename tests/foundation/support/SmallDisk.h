#pragma once

// Small file systems a test controls: a tmpfs of a few kilobytes mounted in
// a private folder (it fills up for real), and rules for the program's file
// layer that answer as the kernel does on a full, read-only or stalled disk.
// Mounting needs the right to mount (root on most CI machines, not in every
// container): a test that needs a real disk asks mounted() and skips with
// a sentence when it is false; the fault rules work everywhere.

#include "VeltoCore/foundation/FileFaults.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include <sys/mount.h>
#include <unistd.h>

namespace velto::testing {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 256)
    {
        if (!m_dir.isValid())
            return;
        m_path = m_dir.path() + QStringLiteral("/disk");
        QDir().mkpath(m_path);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + u'/' + name; }

    // Takes every free byte with a filler file (what a `dd` until the disk
    // is full leaves); free() gives the room back.
    void fill()
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        // The last few bytes of a page.
        while (filler.write("f", 1) == 1) {
        }
    }
    void free() { QFile::remove(filePath(QStringLiteral(".filler"))); }

    // Remounts it read-only (what a file system turns after an error), or
    // writable again.
    bool setReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", flags, nullptr) == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};

// The kernel's answers for paths below a folder: every write there fails
// with `error` at `step` while active; the other steps and other paths go
// ahead. A stall holds the steps instead until released.
class DiskFaults {
public:
    explicit DiskFaults(QString below = {})
        : m_below(std::move(below)),
          m_scope([this](FileFaults::Step step, const QString &path) { return answer(step, path); })
    {
    }
    ~DiskFaults() { release(); }

    void fail(FileFaults::Step step, int error)
    {
        m_step.store(int(step));
        m_error.store(error);
    }
    // Every step of every write below the folder fails (nothing writable).
    void failEverything(int error)
    {
        m_step.store(-1);
        m_error.store(error);
    }
    void heal() { m_error.store(0); }
    // Paths below `prefix` are spared (a file system in memory that still
    // takes files). Before the rule meets any write.
    void spare(const QString &prefix) { m_spared << prefix; }
    // Writes below the folder wait at `step` until release().
    void stall(FileFaults::Step step = FileFaults::Step::write)
    {
        m_stallStep.store(int(step));
        m_stalled.store(true);
    }
    void release() { m_stalled.store(false); }
    // How many writes are held by the stall now.
    int held() const { return m_held.load(); }
    int failures() const { return m_failures.load(); }

private:
    int answer(FileFaults::Step step, const QString &path)
    {
        if (!m_below.isEmpty() && !path.startsWith(m_below))
            return 0;
        for (const QString &spared : m_spared)
            if (path.startsWith(spared))
                return 0;
        if (m_stalled.load() && int(step) == m_stallStep.load()) {
            ++m_held;
            while (m_stalled.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --m_held;
        }
        const int error = m_error.load();
        if (error && (m_step.load() < 0 || m_step.load() == int(step))) {
            ++m_failures;
            return error;
        }
        return 0;
    }

    QString m_below;
    QStringList m_spared;
    std::atomic_int m_step{0};
    std::atomic_int m_error{0};
    std::atomic_int m_stallStep{0};
    std::atomic_bool m_stalled{false};
    std::atomic_int m_held{0};
    std::atomic_int m_failures{0};
    FileFaults::Scope m_scope;
};

} // namespace velto::testing
