#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// The last command line and input sent to each tool, kept for a support
// request while the writer has "logToolInputs" on: "latest-<tool>.cmd.txt"
// (the tool name, then one argument per line) and "latest-<tool>.stdin.md"
// in the folder "ToolDebug" of the application's data folder (or
// `folder`). The folder is private (0700), the files 0600, each replaced
// atomically; values of key, token, secret and password options and
// text that looks like an access key are written as "<redacted>". Every
// failure is ignored: logging never affects a run.
void writeToolDebugLog(const QString &tool, const QStringList &arguments, const std::optional<QString> &input,
                       const QString &folder = QString());

// The default folder of the debug log.
QString toolDebugLogFolder();

// Arguments and text with secrets replaced by "<redacted>".
QStringList redactedArguments(const QStringList &arguments);
QString redactedText(const QString &text);

// A dotted version as integers: empty parts dropped, a part that is not a
// decimal integer (with an optional sign) counts as 0.
QList<qint64> versionComponents(const QString &version);
// True when version `a` is older than `b`, position by position, a missing
// position counting as 0 ("1.6" equals "1.6.0"; "1.10" is newer than "1.9").
bool isVersionOlder(const QString &a, const QString &b);

} // namespace velto
