/*
 * Turns the outcome of a tool run into text for the writer and into a record of the run.
 * errorMessage asks stderrHasOnlyWarnings whether standard error explains the failure, and if not
 * draws on standard output.
 */
#include "app/model/compile/tools/ToolResult.h"

#include "app/model/compile/tools/PandocInput.h"

#include <QCoreApplication>

namespace velto {

// Blank lines are ignored, so empty error output also counts as "only warnings". A single other
// line, even the continuation of a warning, makes the answer false.
bool ToolResult::stderrHasOnlyWarnings() const
{
    const QStringList lines = standardError.split(u'\n');
    for (const QString &line : lines) {
        const QString trimmed = PandocService::trimmedHorizontal(line);
        if (trimmed.isEmpty())
            continue;
        if (!trimmed.startsWith(QLatin1String("[WARNING]")))
            return false;
    }
    return true;
}

QString ToolResult::errorMessage(const QString &tool) const
{
    QString message = standardError;
    if (stderrHasOnlyWarnings()) {
        if (const auto output = PandocService::strictUtf8(standardOutput)) {
            QStringList lines = output->split(u'\n');
            // Keeps the end of the output, where a failing tool usually states its error: of 100
            // lines, the last 30 remain.
            if (lines.size() > 30)
                lines = lines.mid(lines.size() - 30);
            const QString cleaned = PandocService::cleanToolMessages(lines.join(u'\n'));
            if (!cleaned.isEmpty()) {
                // The error goes first and the warnings follow after a blank line. If the output
                // gives nothing, the warnings alone stay as the message.
                message = cleaned;
                if (!standardError.isEmpty())
                    message += QStringLiteral("\n\n") + standardError;
            }
        }
    }
    message = message.trimmed();
    if (!message.isEmpty())
        return message;
    return QCoreApplication::translate("ToolResult", "%1 exited with status %2").arg(tool, QString::number(exitCode));
}

QString ToolOutcome::failureText() const
{
    switch (status) {
    case Status::finished:
        return QString();
    case Status::failed:
        return error.message;
    case Status::cancelled:
        return QCoreApplication::translate("ToolOutcome", "The run was cancelled.");
    }
    return QString();
}

namespace PandocService {

RunRecord makeRunRecord(const QString &tool, const QString &executable, const QString &args, qint32 exitCode,
                        const QString &standardError, const std::optional<QString> &inputPath)
{
    // The values are matched to the record's fields by position, so their order must follow its
    // declaration. Each record gets a fresh random id and the current time in UTC.
    return {QUuid::createUuid(), QDateTime::currentDateTimeUtc(), tool, executable, args, exitCode, standardError,
            inputPath};
}

} // namespace PandocService

} // namespace velto
