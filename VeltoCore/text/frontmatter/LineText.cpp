/*
 * Splits, trims and tests text for line breaks and blanks. The public split functions pass a
 * character test to splitWhere(), and the trim functions pass one to trimWhere(), so a rule about
 * ends or empty pieces is changed in one place. Tests look at single UTF-16 units and keep no
 * state.
 */
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto::LineText {

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool isWhiteSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

static QStringList splitWhere(const QString &text, bool (*isBreak)(QChar))
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isBreak(text.at(i))) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last break is added even when it is empty, so "a\n" gives "a" and "", and
    // the list has at least one entry.
    lines.append(text.mid(start));
    return lines;
}

QStringList splitAtNewlines(const QString &text)
{
    return splitWhere(text, isNewline);
}

QStringList splitAtLineFeeds(const QString &text)
{
    return splitWhere(text, [](QChar c) { return c == u'\n'; });
}

template <typename Pred>
static QString trimWhere(QStringView text, Pred strip)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && strip(text.at(start)))
        ++start;
    // Stopping at start keeps the length from going negative: text made up of strippable
    // characters alone gives an empty string.
    while (end > start && strip(text.at(end - 1)))
        --end;
    return text.mid(start, end - start).toString();
}

QString trimmed(QStringView text)
{
    return trimWhere(text, isWhiteSpace);
}

QString trimmedNewlines(QStringView text)
{
    return trimWhere(text, isNewline);
}

QString trimmedWhiteSpaceAndNewlines(QStringView text)
{
    return trimWhere(text, [](QChar c) { return isWhiteSpace(c) || isNewline(c); });
}

bool isBlank(QStringView text)
{
    for (QChar c : text) {
        if (!isWhiteSpace(c))
            return false;
    }
    return true;
}

QString trimmedSpacesAndTabs(QStringView text)
{
    return trimWhere(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

qsizetype leadingWhitespaceCount(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && (text.at(n) == u' ' || text.at(n) == u'\t'))
        ++n;
    return n;
}

} // namespace velto::LineText
