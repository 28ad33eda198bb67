#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// The one error of outside-tool work: a sentence shown to the writer as it
// stands.
struct PandocError {
    QString message;
    friend bool operator==(const PandocError &, const PandocError &) = default;
};

// What one finished tool run left: its standard output bytes, its standard
// error as text and its exit status. A non-zero status is a result, not an
// error; callers word it with errorMessage().
struct ToolResult {
    QByteArray standardOutput;
    QString standardError;
    qint32 exitCode = 0;

    // True when every non-blank line of the error text begins with
    // "[WARNING]" (also when there is no error text).
    bool stderrHasOnlyWarnings() const;
    // The failure text of the run: the error text, or, when that holds only
    // warnings, the last 30 lines of the output (a TeX log ends there)
    // followed by the warnings; "<tool> exited with status <n>" when both
    // are empty.
    QString errorMessage(const QString &tool) const;

    friend bool operator==(const ToolResult &, const ToolResult &) = default;
};

// How a run ended: with a result, with an error, or cancelled by its caller.
struct ToolOutcome {
    enum class Status { finished, failed, cancelled };
    Status status = Status::finished;
    ToolResult result;
    PandocError error;
    // What an operation made of a finished run, where it makes something:
    // the converted text, or the path of the file it produced.
    QString value;
    // A failure because the run went past its time limit and was stopped
    // (told by this, not by the sentence, which is in the writer's language).
    bool timedOut = false;

    static ToolOutcome finished(ToolResult result) { return {Status::finished, std::move(result), {}, {}}; }
    static ToolOutcome failed(QString message) { return {Status::failed, {}, {std::move(message)}, {}}; }
    static ToolOutcome cancelled() { return {Status::cancelled, {}, {}, {}}; }

    bool isFinished() const { return status == Status::finished; }
    bool isCancelled() const { return status == Status::cancelled; }
    // The error's sentence, or the cancellation's.
    QString failureText() const;
};

namespace PandocService {

using Result = ToolResult;

// One logged tool run, for the compile log.
struct RunRecord {
    QUuid id;
    QDateTime date;
    QString tool;
    QString executable;  // as passed in; "(not found)" when none was found
    QString args;        // joined by single spaces, unquoted
    qint32 exitCode = -1;
    QString standardError;
    std::optional<QString> inputPath;

    friend bool operator==(const RunRecord &, const RunRecord &) = default;
};

// A record made now with a new identifier.
RunRecord makeRunRecord(const QString &tool, const QString &executable, const QString &args, qint32 exitCode,
                        const QString &standardError, const std::optional<QString> &inputPath = std::nullopt);

} // namespace PandocService

} // namespace velto
