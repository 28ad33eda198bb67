#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

namespace velto::bench {

// A temporary folder for a benchmark's large inputs, under a folder named
// after this process ("<name>-<pid>-XXXXXX" in the temporary folder). It goes
// away with the object; a run that was killed before its end cannot remove
// its own, so the first folder made by a later run removes every one whose
// process is gone.
class BenchScratch {
public:
    explicit BenchScratch(const QString &name)
        : m_dir(QDir::tempPath() + u'/' + name + u'-' + QString::number(::getpid()) + QStringLiteral("-XXXXXX"))
    {
        removeLeftovers(name);
        if (!m_dir.isValid())
            std::abort();
    }

    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

private:
    static void removeLeftovers(const QString &name)
    {
        static bool swept = false;
        if (swept)
            return;
        swept = true;
        const QString prefix = name + u'-';
        QDir temp(QDir::tempPath());
        for (const QString &entry : temp.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            const QString rest = entry.mid(prefix.size());
            bool isNumber = false;
            const qint64 pid = rest.section(u'-', 0, 0).toLongLong(&isNumber);
            if (!isNumber || pid <= 0 || pid == ::getpid())
                continue;
            if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
                continue;
            QDir(temp.filePath(entry)).removeRecursively();
        }
    }

    QTemporaryDir m_dir;
};

} // namespace velto::bench
