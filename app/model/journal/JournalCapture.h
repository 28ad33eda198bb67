#pragma once

#include <QDateTime>
#include <QString>

namespace velto {

class Preferences;

// Quick captures appended to a journal entry as one line each.
namespace JournalCapture {

// The preference "captureJournalTemplate" when it holds more than white
// space, else "- **{{time}}** {{text}}".
QString captureTemplate(const Preferences &preferences);

// The preference "captureInboxTemplate" when it holds more than white
// space, else "- **{{date}}, {{time}}** {{text}}".
QString inboxTemplate(const Preferences &preferences);

// One Markdown entry of a captured text: {{date}} as an abbreviated date,
// {{time}} as a short time (writer's locale) and {{text}} as the text (or
// after a space when the template names no {{text}}). Lines after the
// first are indented to sit under a list item's text ("- ", "* ", "+ ":
// two spaces; "12. ": four), blank ones left empty; "\n" written in the
// template breaks the line. An empty template is the Inbox's. Ends with a
// line break.
QString formatEntry(const QString &captured, const QString &entryTemplate, const QDateTime &date);

// The text with the entry after it: one line break when the entry and the
// text's last line are list items (or that line is indented), else a blank
// line between them.
QString appendEntry(const QString &entry, const QString &text);

} // namespace JournalCapture
} // namespace velto
