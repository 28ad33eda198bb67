/*
 * Formats a captured text with a template and joins the result to a document's text. formatEntry
 * indents the text's further lines to suit a list template, and appendEntry recognises such
 * indented lines as part of a list, so successive captures form one tight list. The functions only
 * return strings; storing them is left to the caller.
 */
#include "app/model/journal/JournalCapture.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/core/Preferences.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace velto::JournalCapture {

namespace {

// Accepts indented markers such as "  12) x" but needs white space after the marker, so "-x" or
// "**bold**" is no list item.
bool isListItem(const QString &line)
{
    static const QRegularExpression marker(QStringLiteral("^[ \\t]*([-*+]|[0-9]+[.)])[ \\t]"));
    return marker.match(line).hasMatch();
}

} // namespace

QString captureTemplate(const Preferences &preferences)
{
    const QString stored = preferences.stringValue(QStringLiteral("captureJournalTemplate"));
    // Trimming only serves the test; a stored template is returned with its own white space.
    return stored.trimmed().isEmpty() ? QStringLiteral("- **{{time}}** {{text}}") : stored;
}

QString inboxTemplate(const Preferences &preferences)
{
    const QString stored = preferences.stringValue(QStringLiteral("captureInboxTemplate"));
    return stored.trimmed().isEmpty() ? QStringLiteral("- **{{date}}, {{time}}** {{text}}") : stored;
}

QString formatEntry(const QString &captured, const QString &entryTemplate, const QDateTime &date)
{
    QString entry = entryTemplate.trimmed().isEmpty() ? QStringLiteral("- **{{date}}, {{time}}** {{text}}")
                                                      : entryTemplate;
    // Continuation lines sit under the list item's text.
    static const QRegularExpression bullet(QStringLiteral("^[-*+] "));
    static const QRegularExpression number(QStringLiteral("^([0-9]+)[.)] "));
    // Stays empty when the template does not begin with a list marker, so further lines then keep
    // the margin they were typed with. Only an unindented marker is recognised here.
    QString indent;
    if (bullet.match(entry).hasMatch())
        indent = QStringLiteral("  ");
    else if (const QRegularExpressionMatch numbered = number.match(entry); numbered.hasMatch())
        indent = QString(numbered.capturedLength(1) + 2, u' ');
    QStringList lines = captured.split(u'\n');
    // Starts at the second line, because the first one takes the place of {{text}} behind the
    // marker.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString &line = lines[i];
        // Also true for an empty line, so blank lines do not end up holding only the indent.
        const bool blank = std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
        line = blank ? QString() : indent + line;
    }
    const QString text = lines.join(u'\n');
    entry.replace(QStringLiteral("{{date}}"), Dates::formatStyled(date, Dates::Style::Medium, Dates::Style::None));
    entry.replace(QStringLiteral("{{time}}"), Dates::formatStyled(date, Dates::Style::None, Dates::Style::Short));
    // The captured text last, so that braces the writer captured stay as typed.
    if (entry.contains(QStringLiteral("{{text}}")))
        entry.replace(QStringLiteral("{{text}}"), text);
    else
        entry += u' ' + text;
    entry.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    if (!entry.endsWith(u'\n'))
        entry += u'\n';
    return entry;
}

// Line breaks at the end of both parts are removed first, so the separator alone decides the gap.
// "# Inbox\n" with "- a\n" gives "# Inbox\n\n- a\n"; adding "- b\n" to that gives "# Inbox\n\n-
// a\n- b\n".
QString appendEntry(const QString &added, const QString &text)
{
    QString entry = added;
    while (entry.endsWith(u'\n') || entry.endsWith(u'\r'))
        entry.chop(1);
    QString base = text;
    while (base.endsWith(u'\n') || base.endsWith(u'\r'))
        base.chop(1);
    if (base.trimmed().isEmpty())
        return entry + u'\n';
    // For a text of one line lastIndexOf gives -1, and the line starts at 0.
    const QString lastLine = base.mid(base.lastIndexOf(u'\n') + 1);
    // An indented last line is taken for the continuation of a list item, as formatEntry writes
    // it.
    const bool lastIsListLike =
        isListItem(lastLine) || lastLine.startsWith(u' ') || lastLine.startsWith(u'\t');
    const QString separator = isListItem(entry) && lastIsListLike ? QStringLiteral("\n") : QStringLiteral("\n\n");
    return base + separator + entry + u'\n';
}

} // namespace velto::JournalCapture
