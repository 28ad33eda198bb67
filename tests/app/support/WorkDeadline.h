#pragma once

// A time limit for a test's wait that counts only the time the work could
// run. On a machine with more to run than it has processors, a thread that
// is ready waits its turn, and the kernel counts that time as the thread's
// run delay; on one short of memory, a thread waits on the disk for the
// pages of its own program, asleep in the disk's wait. What a test waits
// for is brought about by its own threads and by the programs it started (a
// server, the program under test, an X server): a limit on the wall clock
// alone is used up by their waiting, and a wait that holds on a quiet
// machine fails on a starved one (a program starting under a sanitizer was
// seen to spend a minute of its first 72 s waiting on the disk, and 2 s
// running). This limit leaves out the time that any one of those threads
// was held back either way, so it is the same limit on a quiet machine, and
// longer on a starved one by as much as the work was held back. A
// condition that never comes still fails: once the limit is spent, or at
// the latest after ten times the limit on the wall clock.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace velto::testing {

class WorkDeadline {
public:
    explicit WorkDeadline(qint64 limitMs) : m_limitMs(std::max<qint64>(0, limitMs))
    {
        waits().append(this);
        restart();
    }
    ~WorkDeadline() { waits().removeOne(this); }
    WorkDeadline(const WorkDeadline &) = delete;
    WorkDeadline &operator=(const WorkDeadline &) = delete;

    bool hasExpired()
    {
        const qint64 wall = m_clock.elapsed();
        if (wall - m_sampledAt >= sampleEveryMs)
            sample();
        if (wall < m_limitMs)
            return false;
        if (wall >= m_limitMs * 10)
            return true;
        return wall - m_heldMs >= m_limitMs;
    }

    // The whole limit again, from now.
    void restart()
    {
        m_clock.start();
        m_sampledAt = 0;
        m_heldMs = 0;
        m_held.clear();
        sample();
    }

    // How long the most held-back thread waited for a processor or the disk
    // since the deadline was set.
    qint64 heldMs() const { return m_heldMs; }

    // Looks at the threads again (hasExpired does, every tenth of a second).
    // What one wait sees counts for every other wait of this thread too: a
    // tool run to its end inside a wait's condition is gone by the time the
    // outer wait looks again.
    void sample()
    {
        QList<Thread> threads;
        walk(::getpid(), 0, threads);
        for (WorkDeadline *deadline : waits())
            deadline->observe(threads);
    }

private:
    static constexpr qint64 sampleEveryMs = 100;

    // The waits of this thread.
    static QList<WorkDeadline *> &waits()
    {
        thread_local QList<WorkDeadline *> deadlines;
        return deadlines;
    }

    // One look at a thread: its run delay (ns) and whether it is asleep
    // in a wait for the disk.
    struct Thread {
        qint64 id = 0;
        qint64 runDelay = 0;
        bool onDisk = false;
    };

    // Held back: a thread's run delay since it was first seen, and the time
    // between two looks that found it waiting on the disk (counted from the
    // look before).
    struct Held {
        qint64 firstRunDelay = 0;
        qint64 onDiskMs = 0;
    };

    void observe(const QList<Thread> &threads)
    {
        const qint64 now = m_clock.elapsed();
        const qint64 sinceLast = now - m_sampledAt;
        m_sampledAt = now;
        for (const Thread &thread : threads) {
            auto held = m_held.find(thread.id);
            if (held == m_held.end() || thread.runDelay < held->firstRunDelay)
                held = m_held.insert(thread.id, Held{thread.runDelay, 0});
            else if (thread.onDisk)
                held->onDiskMs += sinceLast;
            m_heldMs = std::max(m_heldMs, (thread.runDelay - held->firstRunDelay) / 1000000 + held->onDiskMs);
        }
    }

    // Every thread of the process, and of the processes started by any of
    // them, to a small depth (a program's helpers).
    static void walk(pid_t pid, int depth, QList<Thread> &threads)
    {
        const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
        DIR *folder = ::opendir(tasks.c_str());
        if (!folder)
            return;
        while (const dirent *entry = ::readdir(folder)) {
            if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
                continue;
            const std::string task = tasks + '/' + entry->d_name;
            const qint64 tid = std::atoll(entry->d_name);
            if (const qint64 delay = readNumber(task + "/schedstat", 1); delay >= 0)
                threads.append({tid, delay, state(task + "/stat") == 'D'});
            if (depth < 3) {
                for (const pid_t child : children(task + "/children"))
                    walk(child, depth + 1, threads);
            }
        }
        ::closedir(folder);
    }

    static QList<pid_t> children(const std::string &path)
    {
        QList<pid_t> found;
        const std::string text = readText(path);
        pid_t number = 0;
        bool inNumber = false;
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                number = number * 10 + (c - '0');
                inNumber = true;
            } else if (inNumber) {
                found.append(number);
                number = 0;
                inNumber = false;
            }
        }
        if (inNumber)
            found.append(number);
        return found;
    }

    // A thread's state letter (R running or ready, S asleep, D asleep in a
    // wait for the disk), or 0. It follows the command name, which may hold
    // spaces and parentheses.
    static char state(const std::string &path)
    {
        const std::string text = readText(path);
        const size_t end = text.rfind(')');
        return end != std::string::npos && end + 2 < text.size() ? text[end + 2] : 0;
    }

    // The `index`th number of a file of numbers split by spaces, or -1.
    static qint64 readNumber(const std::string &path, int index)
    {
        const std::string text = readText(path);
        size_t at = 0;
        for (int i = 0; i < index; ++i) {
            at = text.find(' ', at);
            if (at == std::string::npos)
                return -1;
            ++at;
        }
        if (at >= text.size() || text[at] < '0' || text[at] > '9')
            return -1;
        return std::atoll(text.c_str() + at);
    }

    static std::string readText(const std::string &path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return {};
        char buffer[512];
        const ssize_t size = ::read(fd, buffer, sizeof buffer - 1);
        ::close(fd);
        return size > 0 ? std::string(buffer, size_t(size)) : std::string();
    }

    qint64 m_limitMs;
    QElapsedTimer m_clock;
    qint64 m_sampledAt = 0;
    qint64 m_heldMs = 0;
    QHash<qint64, Held> m_held; // by thread id
};

} // namespace velto::testing
