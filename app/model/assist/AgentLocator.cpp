/*
 * Finds the executable of a command-line agent and prepares the environment and folder it runs in.
 * locate does the search and stops at the first hit, going from the cheap file checks to the slow
 * question to the login shell. cachedLocate puts a process-wide table in front of it, guarded by
 * one mutex that is held during the search. locateInBackground runs that on a worker and posts the
 * answer to the main thread, so the interface never waits for a shell.
 */
#include "app/model/assist/AgentLocator.h"

#include "app/model/compile/tools/ProcessGroup.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace velto::AgentLocator {

namespace {

constexpr qint64 lookupLifetimeMs = 15000;

// Relative paths are refused because their meaning would change with the current folder, and
// folders because they carry the execute bit too. An empty path fails the first test.
bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

QString passwordEntryShell()
{
    // getpwuid returns a pointer to storage that a later call may overwrite, so the field is
    // copied into a QString at once. A user without an entry gives an empty string.
    const struct passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_shell ? QFile::decodeName(entry->pw_shell) : QString();
}

QString passwordEntryHome()
{
    const struct passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

// Asks the login shell where the command is. The command text is fixed:
// only one of the two known names goes into it.
std::optional<QString> askLoginShell(const QString &name, const Environment &environment)
{
    if (!isExecutableFile(environment.loginShell))
        return std::nullopt;
    QProcess shell;
    shell.setProgram(environment.loginShell);
    // -l makes the shell read its login profile, where install folders are often added to PATH.
    // Standard input is the null device, so a profile that asks a question gets end of file
    // instead of waiting.
    shell.setArguments({QStringLiteral("-lc"), QStringLiteral("command -v ") + name});
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    // The profile scripts may start programs of their own: they all stop with it.
    ProcessGroup::startInOwnGroup(shell);
    shell.start(QIODevice::ReadOnly);
    if (!shell.waitForStarted(environment.shellTimeoutMs))
        return std::nullopt;
    // Kept now because QProcess reports 0 once the shell has ended, and the group is still
    // signalled after that.
    const qint64 pid = shell.processId();
    QDeadlineTimer deadline(environment.shellTimeoutMs);
    QByteArray output;
    while (shell.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // At least 1 ms, since a negative time would mean waiting without limit.
        shell.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())));
        output += shell.readAllStandardOutput();
    }
    const bool timedOut = shell.state() != QProcess::NotRunning;
    // With the default limits the shell gets 5000 ms to answer and 1000 ms after SIGTERM. SIGKILL
    // can't be caught, so the last wait needs no limit.
    if (timedOut) {
        ProcessGroup::signalGroup(pid, SIGTERM);
        if (!shell.waitForFinished(environment.shellGraceMs)) {
            ProcessGroup::signalGroup(pid, SIGKILL);
            shell.waitForFinished(-1);
        }
    }
    // Sent even after a normal end: programs the profile left in the background belong to the same
    // group.
    ProcessGroup::signalGroup(pid, SIGKILL);
    if (timedOut)
        return std::nullopt;
    output += shell.readAllStandardOutput();
    // A chatty profile may print before the answer: the last line is it.
    const QStringList lines = QString::fromLocal8Bit(output).split(u'\n', Qt::SkipEmptyParts);
    // "Welcome" followed by "/opt/bin/claude" gives the path. The answer is still checked, because
    // command -v prints an alias definition or a bare name for aliases and functions.
    const QString answer = lines.isEmpty() ? QString() : lines.last().trimmed();
    if (isExecutableFile(answer))
        return answer;
    return std::nullopt;
}

// An empty path is a remembered failure, so a hit is told by the entry being in the table, not by
// its path.
struct CachedLookup {
    std::optional<QString> path;
    QDeadlineTimer expiry;
};

QMutex &cacheLock()
{
    static QMutex lock;
    return lock;
}

// Touch the table only while holding cacheLock; lookups run on worker threads.
QHash<QString, CachedLookup> &cache()
{
    static QHash<QString, CachedLookup> lookups;
    return lookups;
}

} // namespace

Environment Environment::system()
{
    Environment environment;
    const QString home = QDir::homePath();
    environment.home = home.isEmpty() ? passwordEntryHome() : home;
    const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    // The shell in the password entry comes first, then SHELL, then /bin/sh, each only if the one
    // before isn't an executable file.
    QString shell = passwordEntryShell();
    if (!isExecutableFile(shell))
        shell = process.value(QStringLiteral("SHELL"));
    if (!isExecutableFile(shell))
        shell = QStringLiteral("/bin/sh");
    environment.loginShell = shell;
    if (process.contains(QStringLiteral("PATH")))
        environment.path = process.value(QStringLiteral("PATH"));
    environment.sandboxed = PandocService::isSandboxed(process);
    return environment;
}

// The order matters: locate returns the first executable, so an earlier folder wins when the
// command is installed twice.
QStringList homeCandidates(AgentCommands::Agent agent)
{
    if (agent == AgentCommands::Agent::claude)
        return {QStringLiteral(".local/bin/claude"), QStringLiteral(".claude/local/claude"),
                QStringLiteral(".npm-global/bin/claude"), QStringLiteral(".bun/bin/claude"),
                QStringLiteral(".volta/bin/claude")};
    return {QStringLiteral(".npm-global/bin/codex"), QStringLiteral(".volta/bin/codex"),
            QStringLiteral(".bun/bin/codex"), QStringLiteral(".local/bin/codex")};
}

// The trailing slashes are needed, as locate appends the command's name directly.
QStringList systemFolders() { return {QStringLiteral("/usr/local/bin/"), QStringLiteral("/usr/bin/")}; }

std::optional<QString> locate(AgentCommands::Agent agent, const QString &configuredPath, const Environment &environment)
{
    if (environment.sandboxed)
        return std::nullopt;
    // Spaces and tabs around a typed path are dropped; line breaks are not.
    QString configured = configuredPath;
    while (!configured.isEmpty() && (configured.front() == u' ' || configured.front() == u'\t'))
        configured.remove(0, 1);
    while (!configured.isEmpty() && (configured.back() == u' ' || configured.back() == u'\t'))
        configured.chop(1);
    // A configured path that can't be run ends the lookup with nothing; no other installation is
    // used in its place.
    if (!configured.isEmpty())
        return isExecutableFile(configured) ? std::optional<QString>(configured) : std::nullopt;
    const QString name = AgentCommands::commandName(agent);
    for (const QString &candidate : homeCandidates(agent)) {
        const QString path = environment.home + u'/' + candidate;
        if (isExecutableFile(path))
            return path;
    }
    for (const QString &folder : systemFolders()) {
        if (isExecutableFile(folder + name))
            return folder + name;
    }
    return askLoginShell(name, environment);
}

std::optional<QString> cachedLocate(AgentCommands::Agent agent, const QString &configuredPath,
                                    const Environment &environment)
{
    // Held for the whole lookup: a second caller waits for the first
    // instead of starting the login shell again.
    QMutexLocker locker(&cacheLock());
    // A path typed in the settings is looked at at once, not after the
    // last lookup of another path expired.
    const QString key = AgentCommands::commandName(agent) + QChar(0) + configuredPath;
    const auto found = cache().constFind(key);
    if (found != cache().constEnd() && !found->expiry.hasExpired())
        return found->path;
    const std::optional<QString> path = locate(agent, configuredPath, environment);
    // The 15 s start after the search, so a slow shell doesn't use them up. The insert replaces an
    // expired entry.
    cache().insert(key, CachedLookup{path, QDeadlineTimer(lookupLifetimeMs)});
    return path;
}

void forgetLookups()
{
    // Waits for a lookup under way, then removes its result as well.
    QMutexLocker locker(&cacheLock());
    cache().clear();
}

void locateInBackground(AgentCommands::Agent agent, const QString &configuredPath, const Environment &environment,
                        QObject *context, std::function<void(std::optional<QString>)> done)
{
    // Everything the worker needs is captured by value, as the caller's references may be gone
    // when it runs. The pointer turns null when the context is deleted, and done is then skipped.
    QPointer<QObject> receiver(context);
    BackgroundWork::startWaiting([agent, configuredPath, environment, receiver, done] {
        const std::optional<QString> path = cachedLocate(agent, configuredPath, environment);
        // The receiver is only asked on the main thread: it may go away there while this runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, done, path] {
                if (receiver)
                    done(path);
            },
            Qt::QueuedConnection);
    });
}

QProcessEnvironment childEnvironment(const QProcessEnvironment &base, const QString &home)
{
    QProcessEnvironment environment = base;
    environment.insert(QStringLiteral("HOME"), home);
    // Added at the end, so the folders already in PATH win. For the home folder /home/u,
    // "/opt/bin" becomes "/opt/bin:/home/u/.local/bin:/usr/local/bin:/usr/bin:/bin".
    const QString added = home + QStringLiteral("/.local/bin:/usr/local/bin:/usr/bin:/bin");
    environment.insert(QStringLiteral("PATH"),
                       base.contains(QStringLiteral("PATH")) ? base.value(QStringLiteral("PATH")) + u':' + added : added);
    return environment;
}

QString workspaceFolder()
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                               .filePath(QStringLiteral("Velto/AI Workspace"));
    // Permissions are set only on creation; a folder that already exists keeps the ones it has.
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder;
}

} // namespace velto::AgentLocator
