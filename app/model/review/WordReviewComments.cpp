#include "app/model/review/WordReviewComments.h"

#include "app/model/review/WordReviewDates.h"
#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

#include <algorithm>

namespace velto::WordReview {

namespace {

struct RawComment {
    QString id;
    QString author;
    std::optional<QDateTime> date;
    QString text;
};

// Parent links that lead back to their own comment (a comment that answers
// itself, or two that answer each other) would leave a thread without a
// root, and every comment of it would vanish: the first comment of each
// loop, in the order the links were met, answers nobody and roots the
// thread instead.
void breakLoops(QHash<QString, QString> &parents, const QList<QString> &children)
{
    for (const QString &child : children) {
        QSet<QString> seen{child};
        for (auto up = parents.constFind(child); up != parents.cend(); up = parents.constFind(*up)) {
            if (*up == child) {
                parents.remove(child);
                break;
            }
            if (seen.contains(*up))
                break; // a loop above this comment, broken at its own first comment
            seen.insert(*up);
        }
    }
}

// Durable id → UTC date from the extensible part, then paragraph id → date.
QHash<QString, QDateTime> reliableDates(const QString &ids, const QString &extensible)
{
    static const QRegularExpression extensibleEntry =
        dotAllPattern(QStringLiteral("<w16cex:commentExtensible\\b([^>]*?)/?>"));
    static const QRegularExpression idEntry = dotAllPattern(QStringLiteral("<w16cid:commentId\\b([^>]*?)/?>"));
    QHash<QString, QDateTime> byDurable;
    for (const QStringList &match : regexMatches(extensibleEntry, extensible)) {
        const QHash<QString, QString> a = attributes(match.at(1));
        if (!a.contains(QStringLiteral("durableId")) || !a.contains(QStringLiteral("dateUtc")))
            continue;
        if (const std::optional<QDateTime> date = parseInternetDate(a.value(QStringLiteral("dateUtc"))))
            byDurable.insert(a.value(QStringLiteral("durableId")), *date);
    }
    QHash<QString, QDateTime> byParagraph;
    for (const QStringList &match : regexMatches(idEntry, ids)) {
        const QHash<QString, QString> a = attributes(match.at(1));
        const auto date = byDurable.constFind(a.value(QStringLiteral("durableId")));
        if (a.contains(QStringLiteral("paraId")) && a.contains(QStringLiteral("durableId")) && date != byDurable.cend())
            byParagraph.insert(a.value(QStringLiteral("paraId")), *date);
    }
    return byParagraph;
}

QString trimmedAll(const QString &text) { return text.trimmed(); }

} // namespace

Threads readComments(const std::optional<QString> &comments, const std::optional<QString> &extended,
                     const std::optional<QString> &ids, const std::optional<QString> &extensible)
{
    Threads threads;
    if (!comments)
        return threads;
    static const QRegularExpression commentElement = dotAllPattern(QStringLiteral("<w:comment\\b([^>]*)>(.*?)</w:comment>"));
    static const QRegularExpression paragraph = dotAllPattern(QStringLiteral("<w:p\\b([^>]*?)(?:/>|>(.*?)</w:p>)"));
    static const QRegularExpression commentEx = dotAllPattern(QStringLiteral("<w15:commentEx\\b([^>]*?)/?>"));

    const bool withReliableDates = ids && extensible;
    const QHash<QString, QDateTime> paragraphDates =
        withReliableDates ? reliableDates(*ids, *extensible) : QHash<QString, QDateTime>();

    // Comments by paragraph id.
    QHash<QString, RawComment> stored;
    for (const QStringList &match : regexMatches(commentElement, *comments)) {
        const QHash<QString, QString> a = attributes(match.at(1));
        if (!a.contains(QStringLiteral("id")))
            continue;
        QStringList texts;
        QString paraID;
        for (const QStringList &p : regexMatches(paragraph, match.at(2))) {
            texts.append(paragraphText(p.at(2)));
            const QHash<QString, QString> pa = attributes(p.at(1));
            if (pa.contains(QStringLiteral("paraId")))
                paraID = pa.value(QStringLiteral("paraId"));
        }
        if (paraID.isEmpty())
            continue;
        RawComment raw;
        raw.id = a.value(QStringLiteral("id"));
        if (const auto reliable = paragraphDates.constFind(paraID); reliable != paragraphDates.cend()) {
            raw.date = *reliable;
        } else if (a.contains(QStringLiteral("date"))) {
            const QString written = a.value(QStringLiteral("date"));
            if (withReliableDates)
                raw.date = parseInternetDate(written);
            if (!raw.date)
                raw.date = parseDate(written);
        }
        raw.author = decodeEntities(a.value(QStringLiteral("author"), QStringLiteral("Reviewer")));
        raw.text = trimmedAll(texts.join(u'\n'));
        stored.insert(paraID, raw);
    }

    // Child comment id → parent comment id.
    QHash<QString, QString> parents;
    QList<QString> children; // in the order the links were met, for a stable result
    if (extended) {
        for (const QStringList &match : regexMatches(commentEx, *extended)) {
            const QHash<QString, QString> a = attributes(match.at(1));
            const auto child = stored.constFind(a.value(QStringLiteral("paraId")));
            const auto parent = stored.constFind(a.value(QStringLiteral("paraIdParent")));
            if (!a.contains(QStringLiteral("paraId")) || !a.contains(QStringLiteral("paraIdParent"))
                || child == stored.cend() || parent == stored.cend())
                continue;
            if (!parents.contains(child->id))
                children.append(child->id);
            parents.insert(child->id, parent->id);
        }
    }

    QHash<QString, RawComment> byID;
    for (const RawComment &raw : std::as_const(stored))
        byID.insert(raw.id, raw);
    for (const RawComment &raw : std::as_const(byID))
        if (raw.date)
            threads.dates.insert(raw.id, *raw.date);

    breakLoops(parents, children);
    for (const QString &child : std::as_const(children)) {
        const auto link = parents.constFind(child);
        if (link == parents.cend())
            continue; // it closed a loop: a thread of its own
        // Loops are gone, so the walk ends at the comment that answers none.
        QString root = *link;
        for (auto up = parents.constFind(root); up != parents.cend(); up = parents.constFind(root))
            root = *up;
        threads.replyIDs.insert(child);
        const auto comment = byID.constFind(child);
        if (comment != byID.cend() && !comment->text.isEmpty())
            threads.replies[root].append(Reply{comment->author, comment->date, comment->text});
    }
    for (QList<Reply> &list : threads.replies)
        std::stable_sort(list.begin(), list.end(), [](const Reply &a, const Reply &b) {
            if (!a.date || !b.date)
                return !a.date && b.date;
            return *a.date < *b.date;
        });
    return threads;
}

std::pair<QString, QList<Reply>> splitReplies(const QString &body)
{
    if (!body.contains(QStringLiteral("\u2014 ")))
        return {body, {}};
    static const QRegularExpression replyLine(
        QStringLiteral("^\u2014 (.+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\): (.*)$"));
    QStringList own;
    QList<Reply> replies;
    for (const QString &line : body.split(u'\n')) {
        if (const QRegularExpressionMatch m = replyLine.match(line); m.hasMatch()) {
            replies.append(Reply{m.captured(1), parseReplyDate(m.captured(2)), m.captured(3)});
            continue;
        }
        const bool blank = std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
        if (!replies.isEmpty() && !blank)
            replies.last().text += u'\n' + line;
        else
            own.append(line);
    }
    return {trimmedAll(own.join(u'\n')), replies};
}

} // namespace velto::WordReview
