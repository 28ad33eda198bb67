/*
 * Rebuilds the comment threads of a Word document from its comment parts, read with patterns
 * rather than an XML parser. Comments are collected first, then linked through their paragraph
 * ids, cleared of loops, grouped under their roots and, where a root is on no passage, given a new
 * one. The loops have to be broken before the roots are looked for, since that walk has no other
 * guard against running forever. The set of anchored ids comes from the document part. Splitting
 * reply lines out of a comment body is separate and works on plain text alone.
 */
#include "app/model/review/WordReviewComments.h"

#include "app/model/review/WordReviewDates.h"
#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace velto::WordReview {

namespace {

// One comment as its part holds it, before threading: the author decoded, the text trimmed with
// its paragraphs joined by line feeds, and no date when none could be read.
struct RawComment {
    QString id;
    QString author;
    std::optional<QDateTime> date;
    QString text;
};

// Parent links that lead back to their own comment (a comment that answers
// itself, or several that answer each other in a ring) would leave a thread
// without a root, and every comment of it would vanish: each loop is broken
// at its first comment, in the order the links were met, that is on a
// passage of the document (else at the first), which then answers nobody
// and roots the thread.
void breakLoops(QHash<QString, QString> &parents, const QList<QString> &children,
                const std::function<bool(const QString &)> &isAnchored)
{
    // Where each link was met. Every member of a loop has a parent, so each one has a place here.
    QHash<QString, qsizetype> order;
    for (qsizetype i = 0; i < children.size(); ++i)
        order.insert(children.at(i), i);
    for (const QString &child : children) {
        QList<QString> loop{child};
        QSet<QString> seen{child};
        bool closed = false;
        // Climbs from the child to its ancestors. With A→B→C→A, starting at A collects A, B and C
        // and closes. With D→A added, starting at D meets A a second time and stops without
        // closing, as D is only below the loop.
        for (auto up = parents.constFind(child); up != parents.cend(); up = parents.constFind(*up)) {
            // Tested before `seen`, which already holds the child: the other way round no loop
            // would ever count as closed.
            if (*up == child) {
                closed = true;
                break;
            }
            if (seen.contains(*up))
                break; // a loop above this comment, broken from one of its own
            seen.insert(*up);
            loop.append(*up);
        }
        if (!closed)
            continue;
        // The walk gives the members in parent order, which depends on where it began; sorting
        // puts them in the order their links were met.
        std::stable_sort(loop.begin(), loop.end(), [&](const QString &a, const QString &b) {
            return order.value(a) < order.value(b);
        });
        const auto anchoredMember = std::find_if(loop.cbegin(), loop.cend(), isAnchored);
        // Only one link goes. The other members still lead to this comment, so the thread stays
        // whole, and later rounds find no loop here.
        parents.remove(anchoredMember != loop.cend() ? *anchoredMember : loop.first());
    }
}

// A missing date sorts before every known one, and two missing dates are equal. This keeps the
// strict ordering that std::stable_sort needs.
bool earlier(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b)
        return !a && b;
    return *a < *b;
}

// Durable id → UTC date from the extensible part, then paragraph id → date.
QHash<QString, QDateTime> reliableDates(const QString &ids, const QString &extensible)
{
    // The lazy group followed by an optional slash keeps the "/" of a self-closing element out of
    // the attributes.
    static const QRegularExpression extensibleEntry =
        dotAllPattern(QStringLiteral("<w16cex:commentExtensible\\b([^>]*?)/?>"));
    static const QRegularExpression idEntry = dotAllPattern(QStringLiteral("<w16cid:commentId\\b([^>]*?)/?>"));
    QHash<QString, QDateTime> byDurable;
    for (const QStringList &match : regexMatches(extensibleEntry, extensible)) {
        const QHash<QString, QString> a = attributes(match.at(1));
        if (!a.contains(QStringLiteral("durableId")) || !a.contains(QStringLiteral("dateUtc")))
            continue;
        // A date that does not parse is left out, so its comment falls back to the date in its own
        // element.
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

// Comments are looked up by paragraph id while links are read, because the extended part knows
// them only by that, and by their own id from then on. A comment without a paragraph id can't be
// linked and gets no entry in `dates`, but it can still end up in `unplaced`.
Threads readComments(const std::optional<QString> &comments, const std::optional<QString> &extended,
                     const std::optional<QString> &ids, const std::optional<QString> &extensible,
                     const std::optional<QSet<QString>> &anchored)
{
    Threads threads;
    if (!comments)
        return threads;
    // The word boundary keeps the enclosing w:comments element from matching, as it keeps w:pPr
    // from matching as a paragraph below.
    static const QRegularExpression commentElement = dotAllPattern(QStringLiteral("<w:comment\\b([^>]*)>(.*?)</w:comment>"));
    static const QRegularExpression paragraph = dotAllPattern(QStringLiteral("<w:p\\b([^>]*?)(?:/>|>(.*?)</w:p>)"));
    static const QRegularExpression commentEx = dotAllPattern(QStringLiteral("<w15:commentEx\\b([^>]*?)/?>"));

    const bool withReliableDates = ids && extensible;
    const QHash<QString, QDateTime> paragraphDates =
        withReliableDates ? reliableDates(*ids, *extensible) : QHash<QString, QDateTime>();

    // Comments by paragraph id, and every comment in the part's order.
    QHash<QString, RawComment> stored;
    QList<RawComment> all;
    for (const QStringList &match : regexMatches(commentElement, *comments)) {
        const QHash<QString, QString> a = attributes(match.at(1));
        if (!a.contains(QStringLiteral("id")))
            continue;
        QStringList texts;
        QString paraID;
        // Each paragraph id overwrites the one before, so the last one found stands for the
        // comment; that is the id the links use.
        for (const QStringList &p : regexMatches(paragraph, match.at(2))) {
            texts.append(paragraphText(p.at(2)));
            const QHash<QString, QString> pa = attributes(p.at(1));
            if (pa.contains(QStringLiteral("paraId")))
                paraID = pa.value(QStringLiteral("paraId"));
        }
        RawComment raw;
        raw.id = a.value(QStringLiteral("id"));
        // The UTC date found through the paragraph id wins over the one written on the comment.
        if (const auto reliable = paragraphDates.constFind(paraID); !paraID.isEmpty() && reliable != paragraphDates.cend()) {
            raw.date = *reliable;
        } else if (a.contains(QStringLiteral("date"))) {
            const QString written = a.value(QStringLiteral("date"));
            // With the id and extensible parts present, a "Z" is first read as real UTC:
            // "2025-03-01T14:05:09Z" is 14:05 UTC. Without them parseDate drops the "Z" and takes
            // 14:05 as local time.
            if (withReliableDates)
                raw.date = parseInternetDate(written);
            if (!raw.date)
                raw.date = parseDate(written);
        }
        // The default stands in for a missing attribute only; an author written as empty stays
        // empty.
        raw.author = decodeEntities(a.value(QStringLiteral("author"), QStringLiteral("Reviewer")));
        raw.text = trimmedAll(texts.join(u'\n'));
        all.append(raw);
        if (!paraID.isEmpty())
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
            // A link counts only when both its ends are comments that were read. An entry without
            // a parent is skipped here too, as it starts a thread or stands alone.
            if (!a.contains(QStringLiteral("paraId")) || !a.contains(QStringLiteral("paraIdParent"))
                || child == stored.cend() || parent == stored.cend())
                continue;
            // A child linked twice keeps its first place in the order but takes the last parent
            // given.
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

    const auto isAnchored = [&anchored](const QString &id) { return !anchored || anchored->contains(id); };
    // Has to come before the walks to the roots below, which end only when no loop is left.
    breakLoops(parents, children, isAnchored);
    // Each thread's root (the comment that answers none) and its replies in
    // the order their links were met.
    QHash<QString, QList<QString>> members;
    QList<QString> roots;
    for (const QString &child : std::as_const(children)) {
        const auto link = parents.constFind(child);
        if (link == parents.cend())
            continue; // it closed a loop: the root of its thread
        // Loops are gone, so the walk ends at the comment that answers none.
        QString root = *link;
        // Threads are flattened: with C→B→A, both B and C become members of A.
        for (auto up = parents.constFind(root); up != parents.cend(); up = parents.constFind(root))
            root = *up;
        if (!members.contains(root))
            roots.append(root);
        members[root].append(child);
    }
    // A comment without text gives no reply, though its id still goes into `replyIDs`, so it is
    // known as an answer.
    const auto reply = [&byID](const QString &id) -> std::optional<Reply> {
        const auto comment = byID.constFind(id);
        if (comment == byID.cend() || comment->text.isEmpty())
            return std::nullopt;
        return Reply{comment->author, comment->date, comment->text};
    };
    // Every comment that belongs to a thread, roots included, so that the last loop does not list
    // it a second time.
    QSet<QString> threaded;
    for (const QString &oldRoot : std::as_const(roots)) {
        QList<QString> thread = members.value(oldRoot);
        threaded.insert(oldRoot);
        for (const QString &id : std::as_const(thread))
            threaded.insert(id);
        // A root off every passage hands the thread to the earliest of its
        // comments that is on one.
        QString root = oldRoot;
        if (!isAnchored(root)) {
            std::optional<QString> found;
            // On equal dates the comment whose link was met first stays, and an undated one counts
            // as earliest.
            for (const QString &id : std::as_const(thread))
                if (isAnchored(id) && (!found || earlier(byID.value(id).date, byID.value(*found).date)))
                    found = id;
            if (found) {
                // The two change places: with root 1 off every passage and replies 2 and 3, of
                // which 3 is the earliest on one, 3 becomes the root and 1 and 2 its replies. The
                // old root goes to the front so that it stays ahead of replies with the same date.
                thread.removeOne(*found);
                thread.prepend(oldRoot);
                root = *found;
            }
        }
        QList<Reply> replies;
        for (const QString &id : std::as_const(thread)) {
            threads.replyIDs.insert(id);
            if (const std::optional<Reply> r = reply(id))
                replies.append(*r);
        }
        // Stable, so replies with equal dates, or with none, keep the order of their links.
        std::stable_sort(replies.begin(), replies.end(),
                         [](const Reply &a, const Reply &b) { return earlier(a.date, b.date); });
        if (isAnchored(root)) {
            if (!replies.isEmpty())
                threads.replies.insert(root, replies);
            continue;
        }
        // Reached only when no comment of the thread is on a passage. The root is listed even when
        // its text is empty, since its replies would be lost with it.
        const RawComment first = byID.value(root);
        threads.unplaced.append(Comment{first.author, first.date, QString(), first.text, replies, QString()});
    }
    // A comment of no thread on no passage.
    if (anchored)
        for (const RawComment &raw : std::as_const(all))
            if (!threaded.contains(raw.id) && !anchored->contains(raw.id) && !raw.text.isEmpty())
                threads.unplaced.append(Comment{raw.author, raw.date, QString(), raw.text, {}, QString()});
    return threads;
}

QSet<QString> anchoredComments(const QString &documentXml)
{
    // Either mark is enough: a comment may have a reference in the text without a range around any
    // words.
    static const QRegularExpression element =
        dotAllPattern(QStringLiteral("<w:comment(?:RangeStart|Reference)\\b([^>]*?)/?>"));
    QSet<QString> ids;
    for (const QStringList &match : regexMatches(element, documentXml)) {
        const QHash<QString, QString> a = attributes(match.at(1));
        if (a.contains(QStringLiteral("id")))
            ids.insert(a.value(QStringLiteral("id")));
    }
    return ids;
}

std::pair<QString, QList<Reply>> splitReplies(const QString &body)
{
    // A body without a dash and space can't hold a reply line and comes back as it is, untrimmed.
    if (!body.contains(QStringLiteral("\u2014 ")))
        return {body, {}};
    // The author is matched lazily up to the first bracket that holds a date and time, so "— Ann
    // (Lab) (2025-03-01 14:05): ok" gives the author "Ann (Lab)".
    static const QRegularExpression replyLine(
        QStringLiteral("^\u2014 (.+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\): (.*)$"));
    QStringList own;
    QList<Reply> replies;
    for (const QString &line : body.split(u'\n')) {
        if (const QRegularExpressionMatch m = replyLine.match(line); m.hasMatch()) {
            // A date out of range, such as month 13, leaves the reply without a date but keeps its
            // text.
            replies.append(Reply{m.captured(1), parseReplyDate(m.captured(2)), m.captured(3)});
            continue;
        }
        const bool blank = std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
        // "Check", a reply line saying "Done", a blank line and "Thanks" give the own text "Check"
        // and the reply "Done\nThanks". Blank lines after a reply go to the own text, where the
        // trim at the end removes them.
        if (!replies.isEmpty() && !blank)
            replies.last().text += u'\n' + line;
        else
            own.append(line);
    }
    return {trimmedAll(own.join(u'\n')), replies};
}

} // namespace velto::WordReview
