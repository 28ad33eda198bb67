#pragma once

#include <QLoggingCategory>
#include <QString>

// The shell's log category, and how it writes paths and links into a log.
namespace velto::shelllog {

const QLoggingCategory &shell();

// Keeps the terminal quiet: the program's own categories report warnings
// only, unless QT_LOGGING_RULES switches more on (for example
// "app.velto.writer.store.debug=true" to see every autosave).
void quietByDefault();

// A path or link as it may appear in a log: a link loses its query and
// fragment (share links carry their key there) and any user name or
// password; a local path stays as it is.
QString redacted(const QString &pathOrLink);

} // namespace velto::shelllog
