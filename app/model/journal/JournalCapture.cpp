#include "app/model/journal/JournalCapture.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/core/Preferences.h"

#include <QRegularExpression>

namespace velto::JournalCapture {

namespace {

bool isListItem(const QString &line)
{
    static const QRegularExpression marker(QStringLiteral("^[ \\t]*([-*+]|[0-9]+[.)])[ \\t]"));
    return marker.match(line).hasMatch();
}

} // namespace

QString captureTemplate(const Preferences &preferences)
{
    const QString stored = preferences.stringValue(QStringLiteral("captureJournalTemplate"));
    return stored.trimmed().isEmpty() ? QStringLiteral("- **{{time}}** {{text}}") : stored;
}

QString formatEntry(const QString &captured, const QString &entryTemplate, const QDateTime &date)
{
    QString entry = entryTemplate;
    entry.replace(QStringLiteral("{{date}}"), Dates::formatStyled(date, Dates::Style::Medium, Dates::Style::None));
    entry.replace(QStringLiteral("{{time}}"), Dates::formatStyled(date, Dates::Style::None, Dates::Style::Short));
    // The captured text last, so that braces the writer captured stay as typed.
    entry.replace(QStringLiteral("{{text}}"), captured);
    return entry;
}

QString appendEntry(const QString &entry, const QString &text)
{
    QString base = text;
    while (base.endsWith(u'\n') || base.endsWith(u'\r'))
        base.chop(1);
    if (base.trimmed().isEmpty())
        return entry + u'\n';
    const QString lastLine = base.mid(base.lastIndexOf(u'\n') + 1);
    const bool lastIsListLike =
        isListItem(lastLine) || lastLine.startsWith(u' ') || lastLine.startsWith(u'\t');
    const QString separator = isListItem(entry) && lastIsListLike ? QStringLiteral("\n") : QStringLiteral("\n\n");
    return base + separator + entry + u'\n';
}

} // namespace velto::JournalCapture
