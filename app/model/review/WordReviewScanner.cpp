/*
 * Walks a Markdown text once and separates it into base text, comments and changes. scanText cuts
 * the text at spans; handleText sends plain text to the base text m_clean, or into a buffer while
 * the inside of a change or format span is collected, and handleSpan acts on the span's class. A
 * deletion is held until what follows shows whether an insertion pairs with it, and recorded
 * changes wait in m_awaitingAfter for the text behind them. Comments and changes are placed by the
 * size m_clean has at that moment, so the order of flushing, filling and appending matters.
 */
#include "app/model/review/WordReviewScanner.h"

#include "app/model/review/WordChangeEdges.h"
#include "app/model/review/WordReviewComments.h"
#include "app/model/review/WordReviewDates.h"
#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUuid>

namespace velto::WordReview {

namespace {

// How many characters of base text an anchor keeps.
constexpr qsizetype anchorCharacters = 60;

// A bracketed span with its attribute block, as offsets into the Markdown. For "[ab]{.mark}" at
// offset 0, contentStart is 1, contentEnd is 3 (the closing bracket) and end is 11, one past the
// brace, where scanning goes on.
struct Span {
    qsizetype contentStart = 0;
    qsizetype contentEnd = 0;
    QString kind;
    bool underline = false;
    bool mark = false;
    QHash<QString, QString> attributes;
    qsizetype end = 0;
};

// White space as a pattern's \s reads it (ASCII alone).
bool isAsciiBlank(QChar c)
{
    // Tab to carriage return is one run of codes, U+0009 to U+000D. A no-break space is no blank
    // here, while isBlank, which asks Qt, counts it as one.
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

// An empty text counts as blank too.
bool isBlank(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// The first `count` characters (grapheme clusters) of a text: found in a
// window at its start, wide enough for any cluster a reviewer writes (a
// boundary before a window's end is one in the whole text too), else in
// the whole text.
QString firstCharacters(const QString &text, int count)
{
    // In plain ASCII each unit is a character of its own, but a line feed
    // after a carriage return; one that follows may still join the last
    // (a combining mark), so it must be ASCII too.
    const auto ascii = [&](qsizetype i) { return text.at(i).unicode() < 0x80; };
    const auto joined = [&](qsizetype i) { return text.at(i - 1) == u'\r' && text.at(i) == u'\n'; };
    // One unit more than is kept gets checked, since it could join the last one kept. For count 2,
    // "abc" gives "ab" at once, but "a", carriage return, line feed, "b" goes to the finder, which
    // keeps the first three units as two characters.
    if (count >= 0 && text.size() > count) {
        bool plain = true;
        for (qsizetype i = 0; i <= count && plain; ++i)
            plain = ascii(i) && (i == 0 || !joined(i));
        if (plain)
            return text.left(count);
    }
    // The offset where the first `count` clusters of a part end. The finder answers -1 when the
    // part runs out, which leaves the end of its last cluster.
    const auto endOf = [count](const QString &part) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
        qsizetype end = 0;
        for (int i = 0; i < count; ++i) {
            const qsizetype next = finder.toNextBoundary();
            if (next < 0)
                break;
            end = next;
        }
        return end;
    };
    const qsizetype window = qsizetype(count) * 8;
    if (text.size() > window) {
        // With count 2 the window is 16 units. An end that falls on the window's edge may be the
        // cut and not a real boundary, so that case is read again from the whole text.
        const qsizetype end = endOf(text.left(window));
        if (end < window)
            return text.left(end);
    }
    return text.left(endOf(text));
}

// Keeps references to the Markdown and the threads, so both must outlive it. Nothing resets its
// state, so one object serves one scan: call run once, then read result and clean.
class Scanner {
public:
    Scanner(const QString &markdown, const Threads &threads, QChar blankMark)
        : m_text(markdown), m_threads(threads), m_blankMark(blankMark)
    {
    }

    void run()
    {
        scanText(0, m_text.size(), nullptr);
        // A deletion at the very end has no later text to release it; it is recorded here and its
        // `after` stays empty.
        flushChange();
        // A comment whose end never came (the converter lost it) is a
        // comment where it began, never none.
        QList<Pending> open;
        for (const Pending &pending : std::as_const(m_pending))
            if (pending.named)
                open.append(pending);
        // The hash yields its entries in no fixed order, so the comments are put back in the order
        // their starts were read.
        std::sort(open.begin(), open.end(), [](const Pending &a, const Pending &b) { return a.order < b.order; });
        for (const Pending &pending : std::as_const(open)) {
            auto [text, replies] = splitReplies(pending.body);
            replies += m_threads.replies.value(pending.id);
            m_result.comments.append(Comment{pending.author, pending.date, QString(), text, replies,
                                             textBefore(pending.start)});
        }
    }

    Result &result() { return m_result; }
    QString &clean() { return m_clean; }

private:
    // A comment whose start has been read and whose end has not, kept in m_pending under its id.
    struct Pending {
        QString author;
        std::optional<QDateTime> date;
        QString body;
        qsizetype start = 0; // a UTF-16 offset into the base text, which only grows
        QString id;
        bool named = false; // the start had an id
        qsizetype order = 0;
    };
    // A deletion not yet in the result. Its text is already part of m_clean, so the anchor has to
    // be taken before that text is added.
    struct HeldDeletion {
        QString author;
        std::optional<QDateTime> date;
        QString text;
        QString anchor;
    };
    // A paragraph mark the reviewer inserted or deleted: the break that
    // follows belongs to the change.
    struct ParagraphMark {
        bool inserted = true;
        QString author;
        std::optional<QDateTime> date;
    };

    // Scans m_text[from, to). A null `handler` means top level, where text goes to the base text;
    // otherwise it is appended to the buffer. `first` marks where the plain text not yet handed on
    // begins.
    void scanText(qsizetype from, qsizetype to, QString *handler)
    {
        qsizetype first = from;
        qsizetype i = from;
        while (i < to) {
            const QChar c = m_text.at(i);
            if (c == u'[') {
                if (const std::optional<Span> span = parseSpan(i, to)) {
                    handleText(QStringView(m_text).mid(first, i - first), handler);
                    handleSpan(*span, handler);
                    i = span->end;
                    first = i;
                } else {
                    // A bracket that opens no span is plain text. Going on by one unit still finds
                    // a span inside it, as in "[see [x]{.insertion}]".
                    ++i;
                }
            } else if (c == u'\\') {
                // The escaped unit is passed over, so an escaped bracket never opens a span. This
                // may step beyond `to`; the loop then ends, and the rest is still handed on from
                // `first`.
                i += 2;
            } else {
                ++i;
            }
        }
        if (first < to)
            handleText(QStringView(m_text).mid(first, to - first), handler);
    }

    // Reads the span whose opening bracket is at p, or gives nothing if the matching bracket is
    // not followed directly by "{." and a later closing brace, all before `limit`.
    std::optional<Span> parseSpan(qsizetype p, qsizetype limit) const
    {
        qsizetype depth = 0;
        qsizetype close = -1;
        for (qsizetype i = p; i < limit; ++i) {
            const QChar c = m_text.at(i);
            if (c == u'\\') {
                ++i;
            } else if (c == u'[') {
                ++depth;
            } else if (c == u']') {
                // Depth is 1 inside the outermost bracket, so brackets of nested spans are counted
                // through and the matching one ends the search.
                if (depth == 1) {
                    close = i;
                    break;
                }
                --depth;
            }
        }
        if (close < 0 || close + 2 >= limit || m_text.at(close + 1) != u'{' || m_text.at(close + 2) != u'.')
            return std::nullopt;
        const qsizetype found = QStringView(m_text).mid(close + 3, limit - close - 3).indexOf(u'}');
        if (found < 0)
            return std::nullopt;
        const qsizetype brace = close + 3 + found;
        const QString attributeText = m_text.mid(close + 3, brace - close - 3);
        // The block's pieces between runs of (ASCII) white space, split with
        // plain steps: a long review has a block for every comment and
        // change.
        QStringList classes;
        qsizetype pieces = 0;
        for (qsizetype at = 0; at < attributeText.size();) {
            if (isAsciiBlank(attributeText.at(at))) {
                ++at;
                continue;
            }
            qsizetype end = at + 1;
            while (end < attributeText.size() && !isAsciiBlank(attributeText.at(end)))
                ++end;
            // The "{." has been cut off, so the first piece is a class without its dot. Later
            // pieces are classes if they start with a dot; pieces such as id="3" are left to
            // attributes().
            if (pieces++ == 0)
                classes.append(attributeText.mid(at, end - at));
            else if (attributeText.at(at) == u'.')
                classes.append(attributeText.mid(at + 1, end - at - 1));
            at = end;
        }
        Span span;
        static const QStringList reviewKinds{QStringLiteral("comment-start"), QStringLiteral("comment-end"),
                                             QStringLiteral("deletion"), QStringLiteral("insertion")};
        // A review class wins wherever it stands: classes "underline" and "insertion" give the
        // kind "insertion" with `underline` set. With none of the four, the first class is the
        // kind, which is how the paragraph marks get theirs.
        for (const QString &name : std::as_const(classes))
            if (reviewKinds.contains(name)) {
                span.kind = name;
                break;
            }
        if (span.kind.isEmpty() && !classes.isEmpty())
            span.kind = classes.first();
        span.underline = classes.contains(QStringLiteral("underline"));
        span.mark = classes.contains(QStringLiteral("mark"));
        span.attributes = attributes(attributeText);
        span.contentStart = p + 1;
        span.contentEnd = close;
        span.end = brace + 1;
        return span;
    }

    // Takes raw Markdown, removes its escapes and passes it on. Inside a collected span it goes no
    // further than the buffer; at top level it may first settle a waiting paragraph mark.
    void handleText(QStringView raw, QString *handler)
    {
        QString t = unescapeMarkdown(raw.toString());
        // Marked blanks outside a change: around a changed paragraph mark.
        if (!handler && !m_blankMark.isNull() && t.contains(m_blankMark))
            t = restoreChangeEdges(t, m_blankMark);
        // Leaving before the paragraph mark is looked at keeps the mark waiting for the first text
        // that is not empty.
        if (t.isEmpty())
            return;
        if (handler) {
            *handler += t;
            return;
        }
        if (m_paragraphMark) {
            // The exchange clears the mark whether or not a break follows, so it cannot reach a
            // later paragraph.
            const ParagraphMark mark = *std::exchange(m_paragraphMark, std::nullopt);
            // The break up to its last line feed; blanks after it begin the
            // next paragraph.
            qsizetype blank = 0;
            while (blank < t.size() && t.at(blank).isSpace())
                ++blank;
            // For two line feeds, two spaces and "Next", blank is 4 and lead is 2: the line feeds
            // belong to the change and "  Next" is ordinary text. Without a line feed lead is 0
            // and the whole text is ordinary.
            const qsizetype lead = QStringView(t).first(blank).lastIndexOf(u'\n') + 1;
            if (lead > 0) {
                const QString paragraphBreak = t.left(lead);
                if (mark.inserted)
                    insert(mark.author, mark.date, paragraphBreak);
                else
                    remove(mark.author, mark.date, paragraphBreak, true);
                if (lead < t.size())
                    topLevelText(t.mid(lead));
                return;
            }
        }
        topLevelText(t);
    }

    // Adds unchanged text to the base text. Blank text leaves a held deletion and the last
    // insertion open, so a change after it can still pair with them.
    void topLevelText(const QString &t)
    {
        if (!isBlank(t)) {
            // The held deletion must be recorded before fillAfter runs, or this text would not
            // become its `after`.
            flushChange();
            m_lastInsertion.reset();
        }
        fillAfter(t);
        m_clean += t;
    }

    // The buffer keeps the plain text inside the span out of m_clean; the caller decides what
    // becomes of it.
    QString collect(const Span &span)
    {
        QString buffer;
        scanText(span.contentStart, span.contentEnd, &buffer);
        return buffer;
    }

    // An inserted or deleted text with its edge blanks where the reviewer
    // put them.
    QString collectChange(const Span &span) { return restoreChangeEdges(collect(span), m_blankMark); }

    // `paragraphMark`: the break after a deleted paragraph mark, which joins
    // the deletion it follows.
    void remove(const QString &author, const std::optional<QDateTime> &date, const QString &deleted,
                bool paragraphMark = false)
    {
        // After a deletion "old", m_clean has size 3 and so has m_heldEnd. A deleted mark by the
        // same author followed by two line feeds then makes the held text "old" plus both line
        // feeds and moves m_heldEnd to 5. The size test makes sure no base text came between.
        if (paragraphMark && m_held && m_held->author == author && m_heldEnd == m_clean.size()) {
            m_clean += deleted;
            m_held->text += deleted;
            m_heldEnd = m_clean.size();
            return;
        }
        flushChange();
        // Taken before the deleted text joins m_clean, so the anchor ends where the deletion
        // begins.
        const QString anchor = textBefore(std::nullopt);
        // An insertion followed by a deletion of the same author is one replacement: the deletion
        // becomes the quote of the insertion already recorded.
        const bool joins = m_lastInsertion && m_result.changes.at(*m_lastInsertion).quote.isEmpty()
            && m_result.changes.at(*m_lastInsertion).author == author;
        if (joins)
            m_awaitingAfter.removeAll(*m_lastInsertion);
        // The deleted text is what follows the changes before it.
        fillAfter(deleted);
        m_clean += deleted;
        if (joins) {
            Change &joined = m_result.changes[*m_lastInsertion];
            joined.quote = deleted;
            // Blank text between the two may already have filled `after`; it is cleared and the
            // change waits again for the text behind the deletion.
            joined.after.clear();
            m_awaitingAfter.append(*m_lastInsertion);
            m_lastInsertion.reset();
        } else {
            m_held = HeldDeletion{author, date, deleted, anchor};
        }
        m_heldEnd = m_clean.size();
    }

    // Records an insertion. Nothing is added to m_clean and fillAfter is not called, because
    // inserted text is not base text.
    void insert(const QString &author, const std::optional<QDateTime> &date, const QString &inserted)
    {
        if (m_held) {
            // The pair takes its author, date and anchor from the deletion, which came first.
            m_result.changes.append(Change{m_held->author, m_held->date, m_held->text, inserted, m_held->anchor, {}});
            m_held.reset();
            m_insertionEnd.reset();
        } else if (m_lastInsertion && m_insertionEnd == m_clean.size()
                   && m_result.changes.at(*m_lastInsertion).author == author
                   && m_result.changes.at(*m_lastInsertion).quote.isEmpty()) {
            // The same insertion, split where its formatting changes.
            m_result.changes[*m_lastInsertion].replacement += inserted;
            // The change is already on the waiting list, so it must not be added again.
            return;
        } else {
            m_result.changes.append(Change{author, date, QString(), inserted, textBefore(std::nullopt), {}});
            m_lastInsertion = m_result.changes.size() - 1;
            // Insertions leave m_clean as it is, so an unchanged size at the next insertion shows
            // that no base text came between.
            m_insertionEnd = m_clean.size();
        }
        m_awaitingAfter.append(m_result.changes.size() - 1);
    }

    // The text that follows the changes still waiting for it: their `after`.
    void fillAfter(const QString &text)
    {
        // Empty text keeps the changes waiting.
        if (m_awaitingAfter.isEmpty() || text.isEmpty())
            return;
        // Two characters are kept: "abc" after an insertion gives it the `after` "ab".
        const QString after = firstCharacters(text, 2);
        for (const qsizetype index : std::as_const(m_awaitingAfter))
            m_result.changes[index].after = after;
        m_awaitingAfter.clear();
    }

    // Acts on one span by its kind. `author` falls back to "Reviewer" when the block names none,
    // and this fallback also counts where authors are compared.
    void handleSpan(const Span &span, QString *handler)
    {
        const QString author = span.attributes.value(QStringLiteral("author"), QStringLiteral("Reviewer"));
        const auto date = span.attributes.contains(QStringLiteral("date"))
            ? dateOf(span.attributes.value(QStringLiteral("date")))
            : std::nullopt;
        if (span.kind == u"comment-start") {
            // Changes on either side of a comment's start are kept apart: the held deletion is
            // recorded and the last insertion can no longer be joined.
            flushChange();
            m_lastInsertion.reset();
            const auto id = span.attributes.constFind(QStringLiteral("id"));
            // A reply opens no comment of its own; its end later finds nothing pending and records
            // nothing.
            if (id != span.attributes.cend() && m_threads.replyIDs.contains(*id))
                return;
            // A start without an id is never closed, so it yields nothing.
            const QString key = id != span.attributes.cend() ? *id : QUuid::createUuid().toString(QUuid::WithoutBraces);
            Pending pending;
            pending.author = author;
            // A date from the threads takes precedence over the one in the span.
            pending.date = m_threads.dates.contains(key) ? std::optional<QDateTime>(m_threads.dates.value(key)) : date;
            // The body is taken straight from the Markdown and not scanned, so it never reaches
            // the base text or a buffer.
            pending.body = unescapeMarkdown(m_text.mid(span.contentStart, span.contentEnd - span.contentStart));
            // The converter joins a comment's paragraphs with " ¶ " (a span
            // holds no blocks); they are lines again, so the reply lines our
            // own export writes come back as replies.
            static const QRegularExpression pilcrows(QStringLiteral(" \u00B6(?: \u00B6)* "));
            // A run of marks becomes a single line feed: "a ¶ ¶ b" is read as "a" and "b" on two
            // lines. The check spares the pattern for bodies without a mark.
            if (pending.body.contains(QChar(0x00B6)))
                pending.body.replace(pilcrows, QStringLiteral("\n"));
            pending.start = m_clean.size();
            pending.id = key;
            pending.named = id != span.attributes.cend();
            pending.order = m_pendingOrder++;
            m_pending.insert(key, pending);
        } else if (span.kind == u"comment-end") {
            // Whatever the end span holds is scanned first, so that it counts as part of the
            // passage.
            scanText(span.contentStart, span.contentEnd, handler);
            flushChange();
            const auto found = m_pending.find(span.attributes.value(QStringLiteral("id")));
            if (found == m_pending.end())
                return;
            const Pending pending = *found;
            m_pending.erase(found);
            // With m_clean "See  this " and start 3, the tail is "  this " and lead is 2. The
            // quote is "this" and the anchor is taken before offset 5, directly in front of the
            // quote.
            const qsizetype s = std::min(m_clean.size(), pending.start);
            const QString tail = m_clean.mid(s);
            qsizetype lead = 0;
            while (lead < tail.size() && tail.at(lead).isSpace())
                ++lead;
            auto [text, replies] = splitReplies(pending.body);
            replies += m_threads.replies.value(span.attributes.value(QStringLiteral("id")));
            m_result.comments.append(
                Comment{pending.author, pending.date, tail.trimmed(), text, replies, textBefore(s + lead)});
        } else if (span.kind == u"deletion") {
            // The inside is collected before remove runs, with nested formats already turned back
            // into Markdown, so the whole deletion arrives as one text.
            const QString deleted = wrapFormats(collectChange(span), span.underline, span.mark);
            if (!deleted.isEmpty())
                remove(author, date, deleted);
        } else if (span.kind == u"insertion") {
            const QString inserted = wrapFormats(collectChange(span), span.underline, span.mark);
            if (!inserted.isEmpty())
                insert(author, date, inserted);
        } else if (span.kind == u"paragraph-insertion" || span.kind == u"paragraph-deletion") {
            // The mark takes effect on the next top-level text. Inside a collected span it is
            // ignored.
            if (!handler)
                m_paragraphMark = ParagraphMark{span.kind == u"paragraph-insertion", author, date};
        } else if (span.underline || span.mark) {
            // The format is written back around the collected text, which then goes the way of
            // plain text.
            handleText(wrapFormats(collect(span), span.underline, span.mark), handler);
        } else {
            // Any other class is dropped with its brackets, and the content goes where the
            // surrounding text goes.
            scanText(span.contentStart, span.contentEnd, handler);
        }
    }

    // Records the held deletion as a change without replacement and lets it wait for its `after`.
    // Without a held deletion it does nothing, so it can be called freely.
    void flushChange()
    {
        if (!m_held)
            return;
        m_result.changes.append(Change{m_held->author, m_held->date, m_held->text, QString(), m_held->anchor, {}});
        m_awaitingAfter.append(m_result.changes.size() - 1);
        m_held.reset();
    }

    // A review's spans share few dates, and each reading of one in local
    // time asks the system for the time zone again.
    std::optional<QDateTime> dateOf(const QString &text)
    {
        // A text that gave no date is remembered as well, so it is not parsed again.
        auto known = m_dates.constFind(text);
        if (known == m_dates.cend())
            known = m_dates.insert(text, parseDate(text));
        return *known;
    }

    // The anchor for a place in the base text: up to 60 characters before `end`, or before the
    // present end of m_clean if none is given. Leading blanks are dropped; trailing ones stay, so
    // the anchor still touches the place.
    QString textBefore(std::optional<qsizetype> end) const
    {
        QString base = lastCharacters(m_clean, end.value_or(m_clean.size()), int(anchorCharacters));
        qsizetype lead = 0;
        while (lead < base.size() && base.at(lead).isSpace())
            ++lead;
        return base.mid(lead);
    }

    const QString &m_text;
    const Threads &m_threads;
    const QChar m_blankMark;
    Result m_result;
    QString m_clean;
    QHash<QString, Pending> m_pending;
    QHash<QString, std::optional<QDateTime>> m_dates;
    std::optional<HeldDeletion> m_held;
    // Index of the last insertion recorded without a deletion, while a deletion may still join it.
    // An index stays good when the list of changes grows, where a pointer might not.
    std::optional<qsizetype> m_lastInsertion;
    // Indexes of recorded changes whose `after` is still open; the next base text fills them
    // together.
    QList<qsizetype> m_awaitingAfter;
    std::optional<ParagraphMark> m_paragraphMark;
    qsizetype m_pendingOrder = 0;
    // Where the base text ended when the held deletion and the last pure
    // insertion were read.
    qsizetype m_heldEnd = -1;
    std::optional<qsizetype> m_insertionEnd;
};

// Line feed to carriage return, next line, and the line and paragraph separators.
bool isLineBreak(char32_t scalar)
{
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

bool isPunctuationOrSymbol(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

// Each backslash is held until the next unit shows whether it was an escape. A held backslash
// followed by a second one gives one backslash, since the backslash is itself punctuation, and the
// second does not begin a new escape.
QString unescapeMarkdown(const QString &text)
{
    if (!text.contains(u'\\'))
        return text;
    QString out;
    out.reserve(text.size());
    bool holding = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!holding && c == u'\\') {
            holding = true;
            continue;
        }
        if (holding) {
            holding = false;
            char32_t scalar = c.unicode();
            // A symbol beyond U+FFFF is two units, and half of it has no useful category, so the
            // pair is joined for the test. The low half is then copied as an ordinary unit in the
            // next round.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                scalar = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (!isLineBreak(scalar) && !isPunctuationOrSymbol(scalar))
                out += u'\\';
        }
        out += c;
    }
    // A backslash at the end escapes nothing and is kept.
    if (holding)
        out += u'\\';
    return out;
}

// The underline goes inside the mark: "x" with both gives "==[x]{.underline}==".
QString wrapFormats(const QString &text, bool underline, bool mark)
{
    QString wrapped = text;
    if (underline)
        wrapped = u'[' + wrapped + QStringLiteral("]{.underline}");
    if (mark)
        wrapped = QStringLiteral("==") + wrapped + QStringLiteral("==");
    return wrapped;
}

Scan scanMarkdownWithBase(const QString &markdown, const Threads &threads, QChar blankMark)
{
    Scanner scanner(markdown, threads, blankMark);
    scanner.run();
    // The scanner ends with this function, so its result and base text are moved out and not
    // copied.
    return Scan{std::move(scanner.result()), std::move(scanner.clean())};
}

Result scanMarkdown(const QString &markdown, const Threads &threads, QChar blankMark)
{
    return scanMarkdownWithBase(markdown, threads, blankMark).result;
}

} // namespace velto::WordReview
