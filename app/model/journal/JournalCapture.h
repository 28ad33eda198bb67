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

// {{date}} as an abbreviated date, {{time}} as a short time (writer's
// locale) and {{text}} as the captured text.
QString formatEntry(const QString &captured, const QString &entryTemplate, const QDateTime &date);

// The text with the entry after it: one line break when the entry and the
// text's last line are list items (or that line is indented), else a blank
// line between them.
QString appendEntry(const QString &entry, const QString &text);

} // namespace JournalCapture
} // namespace velto
