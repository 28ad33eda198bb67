/*
 * Puts a finished output at its destination, runs the shell command that follows it and keeps the
 * last export folder. Placing tries a plain rename first and falls back to a hidden copy beside
 * the destination only when the two paths lie on different file systems, so the final name is
 * swapped over whole in both cases. The post-process functions rewrite the command text, hand the
 * output's path over in an environment variable and word the failures. Nothing is kept between
 * calls here; the export folder lives in the preferences.
 */
#include "app/model/compile/run/OutputPlacement.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/compile/run/CompileRequest.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace velto::OutputPlacement {

namespace {

// Promises that the old file is untouched, so it fits only failures that come before a rename has
// succeeded. Both values go through one arg call, which leaves a "%2" inside a path as it is.
QString placementError(const QString &destination, const QString &reason)
{
    return QCoreApplication::translate("OutputPlacement", "The new file could not be put at “%1” (%2). The previous file there is unchanged.").arg(destination, reason);
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

Status moveIntoPlace(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isFile())
        return Failure{placementError(destination, QCoreApplication::translate("OutputPlacement", "the finished file is missing"))};
    const QFileInfo target(destination);
    // isDir() follows links, so a link to a folder is let through explicitly: the rename replaces
    // the link itself, not the folder behind it.
    if (target.isDir() && !target.isSymLink())
        return Failure{placementError(destination, QCoreApplication::translate("OutputPlacement", "a folder of that name is there"))};
    // Read before the rename, after which the old mode is gone. The mask below drops the file type
    // bits: 0100640 & 07777 gives 0640.
    struct stat previous {};
    const bool replacing = ::stat(QFile::encodeName(destination).constData(), &previous) == 0;
    const auto keepMode = [&](const QString &path) {
        if (replacing)
            ::chmod(QFile::encodeName(path).constData(), previous.st_mode & 07777);
    };
    keepMode(source);
    if (renameOver(source, destination))
        return Status::success();
    // Only a rename across file systems (EXDEV) leads to a copy; a denied permission, for example,
    // ends here with the system's reason.
    if (errno != EXDEV)
        return Failure{placementError(destination, QString::fromLocal8Bit(std::strerror(errno)))};
    // Another file system: a complete copy beside the destination first.
    const QString staging = target.absolutePath() + QStringLiteral("/.velto-placing-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.' + target.suffix();
    if (!AtomicFile::copyNew(source, staging) || QFileInfo(staging).size() != QFileInfo(source).size()) {
        QFile::remove(staging);
        return Failure{placementError(destination, QCoreApplication::translate("OutputPlacement", "the copy could not be written"))};
    }
    keepMode(staging);
    if (!renameOver(staging, destination)) {
        // Taken before the removal, which may overwrite errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(staging);
        return Failure{placementError(destination, reason)};
    }
    // The source goes last, so a complete new file exists at every step before this.
    QFile::remove(source);
    return Status::success();
}

QString postProcessCommandText(const QString &command)
{
    QString text = command;
    text.replace(QStringLiteral("${file}"), QStringLiteral("$FILE"));
    text.replace(QStringLiteral("$file"), QStringLiteral("$FILE"));
    return text;
}

ToolOutcome runPostProcessCommand(const QString &command, const QString &file, const QString &workingFolder,
                                  const ToolContext &context, PandocService::LocalToolRun &run)
{
    const QString path = context.environment.value(QStringLiteral("PATH"));
    ToolRequest request;
    request.toolPath = QStringLiteral("/bin/sh");
    request.arguments = {QStringLiteral("-c"), postProcessCommandText(command)};
    request.workingDirectory = workingFolder;
    request.environment.insert(QStringLiteral("FILE"), file);
    // An empty PATH gets no trailing colon, because the shell reads an empty element as the
    // current folder.
    request.environment.insert(QStringLiteral("PATH"), path.isEmpty() ? QStringLiteral("/usr/local/bin")
                                                                      : QStringLiteral("/usr/local/bin:") + path);
    ToolOutcome outcome = PandocService::runTool(request, context, run);
    // A time-out keeps the runner's own message, since the command did start.
    if (outcome.status == ToolOutcome::Status::failed && !outcome.timedOut)
        outcome.error.message = QCoreApplication::translate("OutputPlacement", "Post-process command couldn't start: %1").arg(outcome.error.message);
    return outcome;
}

// The error output is filled in last, so a "%1" inside it stays as printed.
QString postProcessFailure(const ToolResult &result)
{
    return QCoreApplication::translate("OutputPlacement", "Post-process command failed (exit %1): %2").arg(result.exitCode).arg(result.standardError);
}

std::optional<QString> lastExportFolder(const Preferences &preferences)
{
    const QString folder = preferences.stringValue(QLatin1String(CompileSettingKeys::lastExportFolder));
    // A missing folder is passed over but stays in the preferences, so it counts again once it is
    // back.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

void rememberExportFolder(Preferences &preferences, const QString &folder)
{
    // An empty folder leaves the remembered one alone; "/a/b/../c/" is stored as "/a/c".
    if (!folder.isEmpty())
        preferences.setString(QLatin1String(CompileSettingKeys::lastExportFolder), QDir::cleanPath(folder));
}

} // namespace velto::OutputPlacement
