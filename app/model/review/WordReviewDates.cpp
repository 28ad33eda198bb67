/*
 * Turns the date texts of a reviewed document into date-times, or into nothing when the form or a
 * field is wrong. Each reader checks the whole text against one fixed pattern and passes the
 * digits to a shared builder that checks their ranges. The readers differ in how they treat the
 * zone: the strict one demands it, while the lenient one uses an offset but reads a "Z" as local
 * time.
 */
#include "app/model/review/WordReviewDates.h"

#include "app/model/review/ReviewDocuments.h"

#include <QRegularExpression>

namespace velto::WordReview {

namespace {

// A date and time of day read from fixed digits; nothing when a field is
// out of range (the 30th of February, 25 o'clock).
// With an offset from UTC in seconds, else in local time.
std::optional<QDateTime> fromFields(int year, int month, int day, int hour, int minute, int second,
                                    std::optional<int> offset)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Tests whether an offset was given, not its value: an offset of 0 means UTC, and only a
    // missing one means local time.
    const QDateTime result = offset ? QDateTime(date, time, Qt::OffsetFromUTC, *offset) : QDateTime(date, time);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

std::optional<QDateTime> localDate(const QString &text)
{
    // yyyy-MM-dd, then optionally 'T'HH:mm and :ss, read as a whole.
    static const QRegularExpression local(QStringLiteral(
        "\\A(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2})(?::(\\d{2}))?)?\\z"));
    const QRegularExpressionMatch m = local.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // A group that took no part in the match has length zero, so a date alone becomes midnight and
    // a time without seconds gets 0.
    const bool hasTime = m.capturedLength(4) > 0;
    return fromFields(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                      hasTime ? m.captured(4).toInt() : 0, hasTime ? m.captured(5).toInt() : 0,
                      m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0, std::nullopt);
}

} // namespace

std::optional<QDateTime> parseInternetDate(const QString &text)
{
    static const QRegularExpression internet(QStringLiteral(
        "\\A(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:(Z)|([+-])(\\d{2}):?(\\d{2}))\\z"));
    const QRegularExpressionMatch m = internet.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int offset = 0;
    if (m.capturedLength(7) == 0) {
        const int hours = m.captured(9).toInt();
        const int minutes = m.captured(10).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // "+05:30" gives 5 * 3600 + 30 * 60 = 19800 seconds, "-05:30" gives -19800.
        offset = (hours * 3600 + minutes * 60) * (m.captured(8) == u"-" ? -1 : 1);
    }
    return fromFields(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                      m.captured(5).toInt(), m.captured(6).toInt(), offset);
}

std::optional<QDateTime> parseDate(const QString &text)
{
    QString trimmed = ReviewDocuments::trimmedSpacesAndTabs(text);
    const qsizetype t = trimmed.indexOf(u'T');
    if (t >= 0) {
        // Signs are looked for only after the "T", as the date itself has hyphens. Once one is
        // found the strict reading is final: if it fails, the text is not tried as local time.
        const QStringView zone = QStringView(trimmed).mid(t + 1);
        if (zone.contains(u'+') || zone.contains(u'-'))
            return parseInternetDate(trimmed);
    }
    // "2025-03-01T14:05:09Z" is read as 14:05:09 local time.
    if (trimmed.endsWith(u'Z'))
        trimmed.chop(1);
    return localDate(trimmed);
}

std::optional<QDateTime> parseReplyDate(const QString &text)
{
    static const QRegularExpression reply(QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2})\\z"));
    const QRegularExpressionMatch m = reply.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return fromFields(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                      m.captured(5).toInt(), 0, std::nullopt);
}

} // namespace velto::WordReview
