#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// Quick captures filed into a project's Inbox document, and the captures
// made while no project was open, which wait in a file of their own until
// the next project opens.
namespace InboxCapture {

// Adds the text to the project's Inbox (the first document titled "Inbox"
// outside the Trash; created in the draft folder with "# Inbox" when there
// is none): formatted with the Inbox template, or, `raw`, as it is plus a
// line break. Shows "Captured to Inbox". Nothing without a project folder.
void captureToInbox(ProjectModel &model, const QString &captured, bool raw);

// "<data>/Velto/PendingCaptures.md".
QString pendingCapturesPath();

// Appends one formatted capture to the pending-captures file (created
// 0600, its folder 0700). False when it could not be written.
bool addPendingCapture(const QString &entry, const QString &path = pendingCapturesPath());

// Moves the waiting captures into the project's Inbox. The file is renamed
// first and read under its new name, so a capture written meanwhile starts
// a new file and is never deleted unread; a file of only blanks stays. True
// when something was filed.
bool importPendingCaptures(ProjectModel &model, const QString &path = pendingCapturesPath());

} // namespace InboxCapture
} // namespace velto
