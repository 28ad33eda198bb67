/*
 * Builds the ordered list of folders in which outside tools are looked for. The folders of the
 * user's login shell come first, then the process's own PATH, then per-user and fixed places;
 * unsuitable entries and repeats are dropped, so an earlier source decides the order. The shell's
 * folders come from running it once with a command that prints its PATH between two markers, and
 * the answer is kept for the life of the process.
 */
#include "app/model/compile/tools/ToolSearchPaths.h"

#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/ProcessGroup.h"
#include "app/model/compile/tools/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

#include <sys/stat.h>

namespace velto::VeltoToolSearchPaths {

namespace {

// These are the names TeX Live gives its binary folders. A processor other than the two tested
// gets the x86_64 name.
QString linuxArchitecture()
{
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == u"arm64")
        return QStringLiteral("aarch64-linux");
    if (cpu == u"i386")
        return QStringLiteral("i386-linux");
    return QStringLiteral("x86_64-linux");
}

QString passwordDatabaseShell()
{
    const struct passwd *entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_shell)
        return QString();
    // getpwuid() points into storage that a later call may overwrite, so the text is copied out at
    // once.
    return QFile::decodeName(entry->pw_shell);
}

} // namespace

QStringList userToolDirectories(const QString &home)
{
    return {home + QStringLiteral("/.local/share/mise/shims"), home + QStringLiteral("/.pixi/bin"),
            home + QStringLiteral("/.local/bin")};
}

QStringList texLiveDirectories(const QString &home, const QString &root)
{
    QStringList folders;
    // A root that does not exist lists nothing, which leaves only the TinyTeX folder.
    QStringList years = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    years.erase(std::remove_if(years.begin(), years.end(),
                               [](const QString &name) {
                                   bool ok = false;
                                   name.toInt(&ok);
                                   return !ok || name.size() != 4;
                               }),
                years.end());
    // Newest first, so its tools are found before older ones: 2022, texmf-local and 2024 become
    // 2024, 2022. Comparing as text is enough because the names have equal length.
    std::sort(years.begin(), years.end(), std::greater<QString>());
    const QString architecture = linuxArchitecture();
    for (const QString &year : years)
        folders.append(root + u'/' + year + QStringLiteral("/bin/") + architecture);
    folders.append(home + QStringLiteral("/.TinyTeX/bin/") + architecture);
    return folders;
}

QStringList fixedDirectories(const QString &home)
{
    QStringList folders = {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"),
                           QStringLiteral("/opt/quarto/bin")};
    folders += texLiveDirectories(home);
    folders += {home + QStringLiteral("/.cargo/bin"),     home + QStringLiteral("/.npm-global/bin"),
                home + QStringLiteral("/.volta/bin"),     home + QStringLiteral("/.bun/bin"),
                home + QStringLiteral("/.claude/local"),  QStringLiteral("/home/linuxbrew/.linuxbrew/bin"),
                QStringLiteral("/snap/bin")};
    return folders;
}

namespace {

bool isWorldWritableFolder(const QString &folder)
{
    struct stat info {};
    // stat() follows symbolic links, so the folder a link leads to is judged. A folder that does
    // not exist gives false and stays in the list.
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && (info.st_mode & S_IWOTH) != 0;
}

} // namespace

QStringList candidateDirectories(const QStringList &loginShellFolders, const std::optional<QString> &processPath,
                                 const QString &home)
{
    QStringList all = loginShellFolders;
    if (processPath)
        all += processPath->split(u':', Qt::SkipEmptyParts);
    all += userToolDirectories(home);
    all += fixedDirectories(home);
    QStringList result;
    QSet<QString> seen;
    for (const QString &entry : std::as_const(all)) {
        // A relative entry names a different folder wherever the program
        // happens to run, and anyone may plant a "pandoc" in a folder
        // everyone can write to (/tmp and the like): neither is searched.
        if (!entry.startsWith(u'/') || isWorldWritableFolder(entry))
            continue;
        // Only the comparison uses the cleaned path: of "/usr/bin/" and "/usr/bin" the first is
        // kept as it was written. Links are not resolved, so two names for one folder both stay.
        const QString key = QDir::cleanPath(entry);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result.append(entry);
    }
    return result;
}

QStringList candidateDirectories()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inside the sandbox no shell is started; the other sources still count.
    const QStringList shell = PandocService::isSandboxed(environment) ? QStringList() : loginShellPaths();
    std::optional<QString> path;
    if (environment.contains(QStringLiteral("PATH")))
        path = environment.value(QStringLiteral("PATH"));
    return candidateDirectories(shell, path, QDir::homePath());
}

QStringList loginShellPaths()
{
    static QMutex lock;
    static std::optional<QStringList> cache;
    // Held during the probe too, so threads that ask at the same time wait for one shell instead
    // of starting several.
    QMutexLocker locker(&lock);
    if (!cache) {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString shell = chooseShell(environment.value(QStringLiteral("SHELL")), passwordDatabaseShell());
        // An empty list is kept as well: a probe that failed is not tried again before the next
        // launch.
        cache = probeLoginShellPath(shell, environment);
    }
    return *cache;
}

QString chooseShell(const QString &environmentShell, const QString &passwordShell)
{
    QString shell = !environmentShell.isEmpty() ? environmentShell
                    : !passwordShell.isEmpty()  ? passwordShell
                                                : QStringLiteral("/bin/bash");
    const QFileInfo info(shell);
    const QString name = info.fileName();
    // The probe's command is written for these three. A SHELL of /bin/dash gives /bin/bash,
    // without a look at the password entry, which counts only when SHELL is empty.
    const bool known = name == u"zsh" || name == u"bash" || name == u"fish";
    if (!known || !info.isFile() || !info.isExecutable())
        return QStringLiteral("/bin/bash");
    return shell;
}

QStringList foldersBetweenMarkers(const QByteArray &output, const QString &begin, const QString &end)
{
    const std::optional<QString> decoded = PandocService::strictUtf8(output);
    if (!decoded)
        return {};
    const QString &text = *decoded;
    // Start-up files may print text of their own, so only what stands between the markers is read;
    // if either is missing the result is empty.
    const qsizetype start = text.indexOf(begin);
    if (start < 0)
        return {};
    const qsizetype from = start + begin.size();
    const qsizetype stop = text.indexOf(end, from);
    if (stop < 0)
        return {};
    QStringList folders;
    for (const QString &piece : text.mid(from, stop - from).trimmed().split(u':', Qt::SkipEmptyParts)) {
        // From "/usr/bin:bin:/opt/x" the relative "bin" is dropped and two folders remain.
        if (piece.startsWith(u'/'))
            folders.append(piece);
    }
    return folders;
}

QStringList probeLoginShellPath(const QString &shell, const QProcessEnvironment &environment,
                                int timeoutMilliseconds)
{
    // A new identifier for each probe keeps text printed by start-up files from being taken for a
    // marker.
    const QString begin = QStringLiteral("__VELTO_PATH_") + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + QStringLiteral("_BEGIN__");
    const QString end = QStringLiteral("__VELTO_PATH_") + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + QStringLiteral("_END__");
    QStringList arguments;
    if (QFileInfo(shell).fileName() == u"fish") {
        // PATH is a list in fish, so it is joined with colons to match what the other shells
        // print. The options ask for a login and interactive shell, so the start-up files of both
        // kinds are read.
        arguments = {QStringLiteral("-lic"), QStringLiteral("printf '\\n%s\\n' '") + begin
                                                 + QStringLiteral("'; string join : $PATH; printf '%s\\n' '")
                                                 + end + u'\''};
    } else {
        arguments = {QStringLiteral("-ilc"), QStringLiteral("printf '\\n%s\\n%s\\n%s\\n' '") + begin
                                                 + QStringLiteral("' \"$PATH\" '") + end + u'\''};
    }
    QProcess process;
    process.setProgram(shell);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    // A start-up file that asks a question meets end of input instead of waiting for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // A group of its own lets the signals below reach whatever the shell has started, without
    // touching this program.
    ProcessGroup::startInOwnGroup(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return {};
    const qint64 pid = process.processId();
    // waitForFinished() also returns false for a process that has already ended, so the state is
    // checked before anything is stopped.
    if (!process.waitForFinished(timeoutMilliseconds) && process.state() != QProcess::NotRunning) {
        ProcessGroup::signalGroup(pid, SIGTERM);
        // One second to end after SIGTERM, then SIGKILL.
        if (!process.waitForFinished(1000)) {
            ProcessGroup::signalGroup(pid, SIGKILL);
            process.waitForFinished(-1);
        }
    }
    // Whatever the shell's start-up files left running goes with it.
    ProcessGroup::signalGroup(pid, SIGKILL);
    // Read after a time-out too: a shell that printed both markers and then hung still gives its
    // folders.
    return foldersBetweenMarkers(process.readAllStandardOutput(), begin, end);
}

} // namespace velto::VeltoToolSearchPaths
