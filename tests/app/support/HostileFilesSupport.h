#pragma once

// Files a project someone sent may hold in a document's or side file's place,
// made by the tests in their temporary folders: links that lead out, FIFOs,
// folders, and files this process may not read even when it runs as root.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace velto::testing {

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// While one lives, this thread reads files as an ordinary user would: a root
// test process loses its right to read any file (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH leave its effective set, and come back at the end), so
// a file of mode 000 is unreadable to it too. Nothing changes for a process
// that never had those rights.
class WithoutReadOverride {
public:
    WithoutReadOverride()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        lowered[0].effective &= ~mask;
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutReadOverride()
    {
        if (m_lowered)
            (void)::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutReadOverride(const WithoutReadOverride &) = delete;
    WithoutReadOverride &operator=(const WithoutReadOverride &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// True when this thread cannot read the file right now.
inline bool isUnreadableHere(const QString &path)
{
    QFile file(path);
    return !file.open(QIODevice::ReadOnly);
}

} // namespace velto::testing
