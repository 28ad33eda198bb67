#include "app/model/review/WordReviewPlacement.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/foundation/ParallelFor.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/EmphasisMarks.h"
#include "app/model/review/ImportSummary.h"
#include "app/model/review/MarkupWindow.h"
#include "app/model/review/PassageIndex.h"
#include "app/model/review/PassageLocating.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/ReviewImportChecks.h"
#include "app/model/review/WordFormattingExport.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <thread>

namespace velto::WordReviewPlacement {

namespace {

using PassageLocating::Located;

struct Pending {
    TextRange range;
    QString markup;
    qsizetype order = 0;
};

// The bodies (without white space) and dates of the comments one author
// has among those gathered on a passage.
struct Gathered {
    QSet<QString> bodies;
    std::multiset<qint64> dates;
};

// The comments of one author on one passage: the first in the text with
// each body (without white space), and each one's date with its place.
struct ImportedOnPassage {
    QHash<QString, qsizetype> firstWithBody;
    std::set<std::pair<qint64, qsizetype>> byDate;
};

// Where a comment the run added lies in its document's text, replies and all.
struct Landing {
    QUuid document;
    TextRange place;
    qint64 commentAt = 0;
    qint64 commentEnd = 0;
};

bool sameInlineComment(const InlineComment &a, const InlineComment &b)
{
    return a.author == b.author && a.createdText == b.createdText && a.body == b.body;
}

qsizetype leadingWhitespace(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return n;
}

qsizetype trailingWhitespace(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return n;
}

// Whether the comment already holds the reply, as an earlier import of the
// review wrote it.
bool holdsReply(const InlineComment &comment, const WordReview::Reply &reply)
{
    const QString bare = ReviewDocuments::withoutWhitespace(reply.text);
    const QString author = InlineComments::cleanAuthor(reply.author);
    return std::any_of(comment.replies.cbegin(), comment.replies.cend(), [&](const InlineComment::Reply &r) {
        return ReviewImportChecks::importedReplyMatches(r, author, bare);
    });
}

bool isWhitespaceAt(qsizetype index, const QString &text)
{
    if (index < 0 || index >= text.size())
        return false;
    const QChar c = text.at(index);
    return !c.isSurrogate() && c.isSpace();
}

// An insertion placed at `p` gets the white space the reviewer's copy had
// around it and the document lacks there.
QString completedInsertion(const WordReview::Change &change, qsizetype p, const QString &text)
{
    const QString wb = change.anchor.right(trailingWhitespace(change.anchor));
    const QString wa = change.after.left(leadingWhitespace(change.after));
    const qsizetype need = wb.size() + wa.size();
    qsizetype have = 0;
    for (qsizetype i = p - 1; isWhitespaceAt(i, text); --i)
        ++have;
    for (qsizetype i = p; isWhitespaceAt(i, text); ++i)
        ++have;
    const qsizetype missing = need - have;
    if (missing < 1)
        return change.replacement;
    if (isWhitespaceAt(p - 1, text) || wb.isEmpty())
        return change.replacement + wa.left(missing);
    return wb.right(missing) + change.replacement;
}

// A point where emphasis opens or closes goes after the marks, unless the
// reviewer's text that follows the insertion begins with them (it was
// inside the emphasis).
qint64 besideEmphasis(qint64 p, const QString &text, const QString &after)
{
    if (!after.isEmpty() && (after.at(0) == u'*' || after.at(0) == u'_'))
        return p;
    qint64 q = p;
    while (q < text.size() && EmphasisMarks::isDelimiter(text, q))
        ++q;
    // Marks with blanks on both sides (a list's bullet) are no emphasis.
    const bool emphasis = (p > 0 && !text.at(p - 1).isSpace()) || (q < text.size() && !text.at(q).isSpace());
    return q > p && emphasis ? q : p;
}

// The suggestions (sorted from the end of the text back) written into the
// text, the last first: one copy of the text when their ranges lie apart, as
// the checks before them make sure.
QString withSuggestions(const QString &text, const QList<Pending> &pending)
{
    QString built;
    qint64 cursor = 0;
    qint64 size = text.size();
    for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
        if (it->range.location < cursor || it->range.end() > text.size()) {
            // Ranges that meet, or one past the end: written one by one.
            QString result = text;
            for (const Pending &suggestion : pending)
                if (suggestion.range.end() <= result.size())
                    result.replace(suggestion.range.location, suggestion.range.length, suggestion.markup);
            return result;
        }
        size += it->markup.size() - it->range.length;
        cursor = it->range.end();
    }
    built.reserve(size);
    cursor = 0;
    for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
        built.append(QStringView(text).sliced(cursor, it->range.location - cursor)).append(it->markup);
        cursor = it->range.end();
    }
    return built.append(QStringView(text).sliced(cursor));
}

class Run {
public:
    Run(const QList<Document> &documents, const WordReview::Result &review, const Options &options)
        : m_review(withCleanAuthors(review)), m_options(options), m_now(instantOf(options.now).value_or(QDateTime()))
    {
        m_documents.reserve(documents.size());
        for (const Document &document : documents) {
            m_index.insert(document.id, m_documents.size());
            m_documents.append({document.id, document.text});
            m_titles.append(document.title);
            m_original.append(document.text);
        }
        if (options.cache)
            m_cache = *options.cache;
        if (options.passages)
            m_passages.emplace(*options.passages);
        else
            m_passages.emplace(m_documents);
        m_total = review.comments.size() + review.changes.size();
    }

    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    // No thread of its own is still working.
    bool idle() const { return !m_preparing.joinable(); }

    ~Run()
    {
        if (m_preparing.joinable())
            m_preparing.join();
    }

    Placement run()
    {
        Placement placement;
        startPreparingChanges();
        std::optional<Landing> previous;
        for (qsizetype i = 0; i < m_review.comments.size();) {
            if (stopped())
                return cancelledPlacement();
            std::optional<Landing> landing;
            if (std::optional<Item> deferred = m_options.gatherPiledComments ? deferredComment(i) : std::nullopt) {
                placement.items.append(*deferred);
            } else {
                writeDeferred(true);
                placement.items.append(comment(i, &landing));
            }
            tick();
            // Two comments on one passage in a row, the second right after
            // the first: those that follow on the same passage are gathered.
            const bool chained = previous && landing && previous->document == landing->document
                && landing->commentAt == previous->commentEnd
                && m_review.comments.at(i - 1).quote == m_review.comments.at(i).quote;
            previous = landing;
            ++i;
            if (chained && m_options.gatherPiledComments && i < m_review.comments.size()) {
                const std::optional<qsizetype> next = pile(i, previous, placement);
                if (!next)
                    return cancelledPlacement();
                i = *next;
            }
        }
        writeDeferred();
        takePreparedChanges();
        locateChanges();
        for (qsizetype i = 0; i < m_review.changes.size(); ++i) {
            if (stopped())
                return cancelledPlacement();
            placement.items.append(change(i));
            tick();
        }
        writeSuggestions();
        for (qsizetype d = 0; d < m_documents.size(); ++d)
            if (m_documents.at(d).text != m_original.at(d))
                placement.changed.append({m_documents.at(d).id, m_titles.at(d), m_documents.at(d).text});
        return placement;
    }

private:
    bool stopped() const { return m_options.cancelled && m_options.cancelled->load(std::memory_order_relaxed); }

    static Placement cancelledPlacement()
    {
        Placement placement;
        placement.cancelled = true;
        return placement;
    }

    void tick()
    {
        ++m_done;
        if (m_options.progress && (m_done % 50 == 0 || m_done == m_total))
            m_options.progress(m_done, m_total);
    }

    QString &textOf(const QUuid &id) { return m_documents[m_index.value(id)].text; }
    // The review markup of the document's current text, read once per text.
    const QList<CriticMarkup::Span> &spansOf(const QUuid &id) { return m_cache.spans(id, textOf(id)); }
    QString titleOf(const QUuid &id) const { return m_titles.at(m_index.value(id)); }
    // Where an insertion may go in the document's current text, its spans
    // read once per text.
    const ReviewImportChecks::InsertionPoints &insertionPointsOf(const QUuid &id)
    {
        const QString &text = textOf(id);
        if (!m_insertionPoints || m_insertionPoints->document != id || !m_insertionPoints->text.isSharedWith(text))
            m_insertionPoints.emplace(InsertionPointsOfText{id, text, ReviewImportChecks::InsertionPoints(spansOf(id))});
        return m_insertionPoints->points;
    }
    QDateTime dateOr(const std::optional<QDateTime> &date) const { return date.value_or(m_now); }

    // The comments from `first` on that quote the passage the two before
    // them were written on, each placed where placing it alone would put it
    // (after the passage's last comment) and written there together, so the
    // passage's comments are read once and not again for each. The text
    // changes after the passage alone, so the passage is found where it was;
    // a comment found already in the text, or any doubt, ends the gathering
    // and is left to the one-by-one way. The index of the first comment not
    // placed, none when the run was cancelled.
    std::optional<qsizetype> pile(qsizetype first, std::optional<Landing> &last, Placement &placement)
    {
        const Landing landing = *last;
        const QString &quote = m_review.comments.at(first - 1).quote;
        const QString bareQuote = ReviewDocuments::withoutWhitespace(quote);
        const qsizetype document = m_index.value(landing.document);
        if (bareQuote.size() <= 7 || !m_passages->mayHold(document, quote))
            return first;
        QString &text = textOf(landing.document);
        const std::optional<Located> found = PassageLocating::locate(
            quote, m_review.comments.at(first).anchor, m_documents, &m_cache, &*m_passages);
        // Found as written, the first time it stands in the raw text outside
        // a comment, before the comments written on it: what is added after
        // them cannot make it be found elsewhere.
        if (!found || found->documentID != landing.document || found->range.length != quote.size()
            || found->range.end() >= landing.commentEnd
            || QStringView(text).mid(found->range.location, found->range.length) != quote)
            return first;
        QList<TextRange> commentSpans;
        for (const CriticMarkup::Span &span : spansOf(landing.document))
            if (span.kind == CriticMarkup::Kind::comment)
                commentSpans.append(span.nsRange);
        qsizetype literal = text.indexOf(quote);
        for (; literal >= 0; literal = text.indexOf(quote, literal + 1)) {
            const TextRange hit(literal, quote.size());
            if (std::none_of(commentSpans.cbegin(), commentSpans.cend(),
                             [&](const TextRange &c) { return hit.location < c.end() && c.location < hit.end(); }))
                break;
        }
        if (literal != found->range.location)
            return first;

        // The comments already on the passage, the one before among them,
        // for the check that a comment was imported before.
        QList<InlineComment> onPassage;
        std::optional<bool> chainAgrees;
        for (const InlineComment &existing : m_cache.comments(landing.document, text)) {
            const bool agrees = ReviewImportChecks::quotesSamePassage(existing, bareQuote);
            if (agrees)
                onPassage.append(existing);
            if (existing.commentRange.location == landing.commentAt)
                chainAgrees = agrees;
        }
        if (!chainAgrees)
            return first;

        // What the gathered comments hold, by author, for the same check.
        QHash<QString, Gathered> written;
        QString chain;
        qint64 at = landing.commentEnd;
        qsizetype k = first;
        for (; k < m_review.comments.size(); ++k) {
            if (stopped())
                return std::nullopt;
            const WordReview::Comment &c = m_review.comments.at(k);
            if (c.quote != quote
                || ReviewImportChecks::existingImportedComment(c, found->range.location, text, onPassage, &m_dates)
                || (*chainAgrees && holdsComment(written, c)))
                break;
            QString markup = InlineComments::insertion(TextRange(0, 0), c.author, dateOr(c.date), c.body)
                                 .constFirst()
                                 .replacement;
            const int replies = withReplies(markup, c);
            const QList<InlineComment> read = InlineComments::parse(markup);
            if (read.size() != 1 || read.first().commentRange != TextRange(0, markup.size()))
                break;
            const InlineComment &head = read.first();
            Gathered &byAuthor = written[head.author];
            byAuthor.bodies.insert(ReviewDocuments::withoutWhitespace(head.body));
            if (const std::optional<qint64> date = dateOf(head))
                byAuthor.dates.insert(*date);
            chain += markup;
            placement.items.append(Item{true, k, Outcome::added, landing.document, replies, {}});
            last = Landing{landing.document, found->range, at, at + markup.size()};
            at += markup.size();
            tick();
        }
        if (!chain.isEmpty()) {
            QString result;
            result.reserve(text.size() + chain.size());
            result.append(QStringView(text).first(landing.commentEnd))
                .append(chain)
                .append(QStringView(text).sliced(landing.commentEnd));
            text = result;
        }
        return k;
    }

    // The first comment of the text that the Word comment (with a quote)
    // duplicates, as ReviewImportChecks::existingImportedComment finds it,
    // read from an index of the text's comments by author and passage: a
    // review imported again finds each of thousands of comments on one
    // passage without going through those before it.
    std::optional<InlineComment> importedBefore(const QUuid &id, const QString &text, const WordReview::Comment &c)
    {
        const QList<InlineComment> &comments = m_cache.comments(id, text);
        if (!m_imported.text.isSharedWith(text) || m_imported.document != id) {
            m_imported = {};
            m_imported.document = id;
            m_imported.text = text;
        }
        const QString bareQuote = ReviewDocuments::withoutWhitespace(c.quote);
        const auto key = std::make_pair(c.author, bareQuote);
        auto onPassage = m_imported.byAuthorAndQuote.find(key);
        if (onPassage == m_imported.byAuthorAndQuote.end()) {
            if (!m_imported.byAuthorAndPassage)
                m_imported.byAuthorAndPassage = commentsByAuthorAndPassage(comments);
            ImportedOnPassage made;
            // The comments that quote the same passage (quotesSamePassage):
            // those whose passage reads the same without emphasis marks.
            const QList<qsizetype> same = m_imported.byAuthorAndPassage->value(
                std::make_pair(c.author, EmphasisMarks::stripped(bareQuote)));
            for (const qsizetype i : same) {
                const InlineComment &existing = comments.at(i);
                const QString body = ReviewDocuments::withoutWhitespace(existing.body);
                if (!made.firstWithBody.contains(body))
                    made.firstWithBody.insert(body, i);
                if (const std::optional<qint64> date = dateOf(existing))
                    made.byDate.insert({*date, i});
            }
            onPassage = m_imported.byAuthorAndQuote.insert(key, std::move(made));
        }
        // The first in the text with the same body, or written within 90
        // seconds of the Word date.
        qsizetype first = onPassage->firstWithBody.value(ReviewDocuments::withoutWhitespace(c.body), comments.size());
        if (c.date) {
            const qint64 wordDate = c.date->toMSecsSinceEpoch();
            for (auto near = onPassage->byDate.lower_bound({wordDate - 89999, 0});
                 near != onPassage->byDate.end() && near->first <= wordDate + 89999; ++near)
                first = std::min(first, near->second);
        }
        if (first >= comments.size())
            return std::nullopt;
        return comments.at(first);
    }

    // The text's comments by author and by the passage each quotes (its
    // accepted and its original text, without white space and emphasis
    // marks), each list in the text's order: a comment quotes the same
    // passage as a Word comment (ReviewImportChecks::quotesSamePassage)
    // exactly when one of its two passages reads as the Word quote does
    // without emphasis marks. Made once per text, so that thousands of Word
    // comments on passages of their own are not each checked against every
    // comment the text holds.
    static QHash<std::pair<QString, QString>, QList<qsizetype>>
    commentsByAuthorAndPassage(const QList<InlineComment> &comments)
    {
        QHash<std::pair<QString, QString>, QList<qsizetype>> index;
        for (qsizetype i = 0; i < comments.size(); ++i) {
            const InlineComment &existing = comments.at(i);
            if (existing.hasNoQuote())
                continue;
            const QString accepted =
                EmphasisMarks::stripped(ReviewDocuments::withoutWhitespace(existing.acceptedQuote()));
            const QString original = EmphasisMarks::stripped(
                ReviewDocuments::withoutWhitespace(CriticMarkup::originalText(existing.quote())));
            index[std::make_pair(existing.author, accepted)].append(i);
            if (original != accepted)
                index[std::make_pair(existing.author, original)].append(i);
        }
        return index;
    }

    // A comment head's date as the check for an earlier import reads it.
    std::optional<qint64> dateOf(const InlineComment &existing)
    {
        auto known = m_dates.find(existing.createdText);
        if (known == m_dates.end()) {
            const std::optional<QDateTime> date = existing.createdDate();
            known = m_dates.insert(existing.createdText,
                                   date ? std::optional<qint64>(date->toMSecsSinceEpoch()) : std::nullopt);
        }
        return *known;
    }

    // Whether a gathered comment of the same author is the Word comment
    // imported before: the same body, or a date within 90 seconds.
    static bool holdsComment(const QHash<QString, Gathered> &written, const WordReview::Comment &c)
    {
        const auto byAuthor = written.constFind(c.author);
        if (byAuthor == written.cend())
            return false;
        if (byAuthor->bodies.contains(ReviewDocuments::withoutWhitespace(c.body)))
            return true;
        if (!c.date)
            return false;
        const qint64 wordDate = c.date->toMSecsSinceEpoch();
        const auto near = byAuthor->dates.lower_bound(wordDate - 89999);
        return near != byAuthor->dates.cend() && *near <= wordDate + 89999;
    }

    // The Word comment's replies added to the markup of the new comment
    // alone, as addReplies adds them in the text.
    int withReplies(QString &markup, const WordReview::Comment &c) const
    {
        if (c.replies.isEmpty())
            return 0;
        QString working = markup;
        int added = 0;
        for (const WordReview::Reply &reply : c.replies) {
            const QList<InlineComment> comments = InlineComments::parse(working);
            const auto target = std::find_if(comments.cbegin(), comments.cend(), [](const InlineComment &candidate) {
                return candidate.commentRange.location == 0;
            });
            if (target == comments.cend())
                break;
            if (holdsReply(*target, reply))
                continue;
            working = InlineComments::apply({InlineComments::addReply(*target, reply.author, dateOr(reply.date), reply.text)},
                                            working);
            ++added;
        }
        if (added > 0)
            markup = working;
        return added;
    }

    Item comment(qsizetype index, std::optional<Landing> *landing)
    {
        const WordReview::Comment &c = m_review.comments.at(index);
        Item item{true, index, Outcome::notImported, std::nullopt, 0, {}};
        const std::optional<Located> found = PassageLocating::locate(c.quote, c.anchor, m_documents, &m_cache, &*m_passages);
        if (!found) {
            item.entry = ImportSummary::commentEntry(c, std::nullopt, commentNotFoundReason());
            return item;
        }
        item.document = found->documentID;
        QString &text = textOf(found->documentID);
        const TextRange place = c.quote.isEmpty()
            ? TextRange(insertionPointsOf(found->documentID).safeInsertionIndex(found->range.location), 0)
            : found->range;
        // No comment in the text, none to find there.
        const std::optional<InlineComment> existing = c.quote.isEmpty() || !m_options.gatherPiledComments
            ? ReviewImportChecks::existingImportedComment(c, place.location, text,
                                                          m_cache.comments(found->documentID, text), &m_dates)
            : importedBefore(found->documentID, text, c);
        if (existing) {
            item.outcome = Outcome::alreadyPresent;
            item.repliesAdded = addReplies(found->documentID, text, c, [&](const InlineComment &candidate) {
                return sameInlineComment(candidate, *existing);
            });
            return item;
        }
        std::optional<std::pair<QString, qint64>> added;
        QList<CriticMarkup::Span> newSpans;
        std::optional<TextRange> window;
        if (!place.isAbsent() && place.end() <= text.size()) {
            window = m_cache.editWindow(found->documentID, text, place);
            if (window) {
                // Written into the stretch around the passage alone: the rest
                // of a long document is neither copied nor read again.
                const QString windowText = text.mid(window->location, window->length);
                added = InlineComments::addToDocument(
                    windowText, m_cache.spansWithin(found->documentID, text, *window, windowText),
                    TextRange(place.location - window->location, place.length), c.author, dateOr(c.date), c.body,
                    newSpans);
            } else {
                added = InlineComments::addToDocument(text, spansOf(found->documentID), place, c.author,
                                                      dateOr(c.date), c.body, newSpans);
            }
        }
        const auto atLocation = [&](const InlineComment &candidate) {
            return added && candidate.commentRange.location == added->second;
        };
        // The new comment's "{>>" is where the insertion says (the insertion
        // refuses any text whose views it would change).
        const bool attached =
            added && QStringView(added->first).mid(added->second, 3) == QLatin1StringView("{>>");
        if (!attached) {
            item.entry = ImportSummary::commentEntry(c, titleOf(found->documentID), commentNotAttachedReason());
            return item;
        }
        if (window) {
            text = m_cache.replaceWindow(found->documentID, text, *window, added->first);
            added->second += window->location;
        } else {
            text = added->first;
            m_cache.adoptSpans(found->documentID, text, std::move(newSpans));
        }
        item.outcome = Outcome::added;
        item.repliesAdded = addReplies(found->documentID, text, c, atLocation);
        const qsizetype close = text.indexOf(QLatin1StringView("<<}"), added->second);
        if (close >= 0)
            *landing = Landing{found->documentID, place, added->second, close + 3};
        return item;
    }

    // A comment placed as comment() would place it, worked out on the text
    // as the comments deferred before it left it (they are not in it yet):
    // its passage found first, as written, with its context, away from every
    // deferred comment, and on no passage they quote, so writing them first
    // would find it where it is found now and write it the same. Its edit
    // waits with theirs, and all are written into the text together
    // (writeDeferred), so a long document is neither copied nor read again
    // for each comment. None when any of that is in doubt: the comment is
    // then placed by comment() after the deferred ones are written.
    std::optional<Item> deferredComment(qsizetype index)
    {
        const WordReview::Comment &c = m_review.comments.at(index);
        // Comments in a row on one passage are left to the gathering.
        if (c.quote.isEmpty() || (index > 0 && m_review.comments.at(index - 1).quote == c.quote)
            || (index + 1 < m_review.comments.size() && m_review.comments.at(index + 1).quote == c.quote))
            return std::nullopt;
        const QString bareQuote = ReviewDocuments::withoutWhitespace(c.quote);
        if (m_deferredPassages.contains(bareQuote)
            || m_deferredPlainPassages.contains(EmphasisMarks::stripped(bareQuote)))
            return std::nullopt;
        const std::optional<QString> needle = PassageLocating::firstContextNeedle(c.quote, c.anchor);
        if (!needle)
            return std::nullopt;
        const std::optional<Located> found =
            PassageLocating::locate(c.quote, c.anchor, m_documents, &m_cache, &*m_passages);
        if (!found || found->range.length != c.quote.size())
            return std::nullopt;
        const QUuid &id = found->documentID;
        const QString &text = textOf(id);
        // Found by the first search, the context and quote as written: the
        // first occurrence in the raw text, outside any comment.
        const TextRange hit(found->range.end() - needle->size(), needle->size());
        if (hit.location < 0 || hit.end() > text.size() || QStringView(text).mid(hit.location, hit.length) != *needle
            || m_cache.firstOccurrence(id, text, *needle) != hit.location
            || (m_cache.hasMarkup(id, text) && m_cache.meetsComment(id, text, hit)) || nearDeferred(id, hit)
            || importedBefore(id, text, c))
            return std::nullopt;
        const TextRange place = found->range;
        const std::optional<TextRange> window = m_cache.editWindow(id, text, place);
        if (!window)
            return std::nullopt;
        const QString windowText = text.mid(window->location, window->length);
        QList<CriticMarkup::Span> newSpans;
        std::optional<std::pair<QString, qint64>> added = InlineComments::addToDocument(
            windowText, m_cache.spansWithin(id, text, *window, windowText),
            TextRange(place.location - window->location, place.length), c.author, dateOr(c.date), c.body, newSpans);
        if (!added || QStringView(added->first).mid(added->second, 3) != QLatin1StringView("{>>"))
            return std::nullopt;
        const std::optional<int> replies = repliesInWindow(added->first, added->second, c);
        if (!replies)
            return std::nullopt;
        const QString &written = added->first;
        // The edit itself: what changed between the window's two texts. It
        // lies within the passage (marks around it, the comment after it).
        qsizetype prefix = 0;
        const qsizetype shorter = std::min(windowText.size(), written.size());
        while (prefix < shorter && windowText.at(prefix) == written.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && windowText.at(windowText.size() - 1 - suffix) == written.at(written.size() - 1 - suffix))
            ++suffix;
        const TextRange changed(window->location + prefix, windowText.size() - suffix - prefix);
        if (changed.location < place.location || changed.end() > place.end())
            return std::nullopt;
        // The passage as the new comment holds it, for the check that a
        // later comment was imported before.
        const QList<InlineComment> read = InlineComments::parse(written);
        const auto head = std::find_if(read.cbegin(), read.cend(), [&](const InlineComment &candidate) {
            return candidate.commentRange.location == added->second;
        });
        if (head == read.cend() || head->hasNoQuote())
            return std::nullopt;
        for (const QString &passage : {ReviewDocuments::withoutWhitespace(head->acceptedQuote()),
                                       ReviewDocuments::withoutWhitespace(CriticMarkup::originalText(head->quote()))}) {
            m_deferredPassages.insert(passage);
            m_deferredPlainPassages.insert(EmphasisMarks::stripped(passage));
        }
        m_deferredPassages.insert(bareQuote);
        m_deferredPlainPassages.insert(EmphasisMarks::stripped(bareQuote));
        m_deferredNear[id].emplace(hit.location, hit.end());
        m_deferred[id].append({changed, written.mid(prefix, written.size() - suffix - prefix)});
        return Item{true, index, Outcome::added, id, *replies, {}};
    }

    // Whether a deferred comment's context and passage lie at or next to
    // `hit` in the document.
    bool nearDeferred(const QUuid &id, TextRange hit) const
    {
        const auto near = m_deferredNear.constFind(id);
        if (near == m_deferredNear.cend() || near->empty())
            return false;
        // The stretches are kept apart, so the last one that starts by the
        // hit's end reaches furthest.
        auto last = near->upper_bound(hit.end() + 1);
        if (last == near->cbegin())
            return false;
        --last;
        return last->second + 1 >= hit.location;
    }

    // The replies written into a window's text after its new comment (at
    // `at`), as addReplies writes them into the whole text; none when one
    // would go outside the window.
    std::optional<int> repliesInWindow(QString &working, qint64 at, const WordReview::Comment &c) const
    {
        int added = 0;
        for (const WordReview::Reply &reply : c.replies) {
            const QList<InlineComment> comments = InlineComments::parse(working);
            const auto target = std::find_if(comments.cbegin(), comments.cend(), [&](const InlineComment &candidate) {
                return candidate.commentRange.location == at;
            });
            if (target == comments.cend())
                break;
            if (holdsReply(*target, reply))
                continue;
            const InlineComments::TextEdit edit =
                InlineComments::addReply(*target, reply.author, dateOr(reply.date), reply.text);
            if (edit.range.isAbsent() || edit.range.location < 0 || edit.range.length < 0
                || edit.range.end() > working.size())
                return std::nullopt;
            working.replace(edit.range.location, edit.range.length, edit.replacement);
            ++added;
        }
        return added;
    }

    // The deferred comments written into their documents, each text copied
    // once; the markup read for the old texts is read again, at once when
    // more comments are to be placed (they read it all).
    void writeDeferred(bool morePassages = false)
    {
        for (auto it = m_deferred.begin(); it != m_deferred.end(); ++it) {
            QList<Pending> pending;
            pending.reserve(it.value().size());
            for (const Deferred &edit : std::as_const(it.value()))
                pending.append({edit.range, edit.replacement});
            // From the end back, as withSuggestions takes them; they lie apart.
            std::sort(pending.begin(), pending.end(),
                      [](const Pending &a, const Pending &b) { return a.range.location > b.range.location; });
            QString &text = textOf(it.key());
            text = withSuggestions(text, pending);
            if (morePassages)
                m_cache.prepareSearches(it.key(), text, {false, true});
        }
        m_deferred.clear();
        m_deferredNear.clear();
        m_deferredPassages.clear();
        m_deferredPlainPassages.clear();
    }

    // The spans of the text that a check of a change already there can
    // look at (ReviewImportChecks::isChangeAlreadyPresent), in the text's
    // order: those that meet the range with the blanks around it, and, over
    // and over, those that meet what was taken or the emphasis marks right
    // beside it. The check gives the same answer as with all the spans,
    // without going through the thousands a long reviewed document holds.
    QList<CriticMarkup::Span> spansMeeting(const QUuid &id, const QString &text, TextRange range)
    {
        const QList<CriticMarkup::Span> &all = spansOf(id);
        if (!m_spanOrder.text.isSharedWith(text) || m_spanOrder.document != id || m_spanOrder.count != all.size()) {
            m_spanOrder = {};
            m_spanOrder.document = id;
            m_spanOrder.text = text;
            m_spanOrder.count = all.size();
            for (qsizetype i = 0; i < all.size(); ++i)
                m_spanOrder.byStart.append(i);
            std::stable_sort(m_spanOrder.byStart.begin(), m_spanOrder.byStart.end(), [&](qsizetype a, qsizetype b) {
                return all.at(a).nsRange.location < all.at(b).nsRange.location;
            });
            qint64 furthest = std::numeric_limits<qint64>::min();
            for (const qsizetype i : std::as_const(m_spanOrder.byStart)) {
                m_spanOrder.starts.append(all.at(i).nsRange.location);
                m_spanOrder.furthestEnd.append(furthest = std::max(furthest, all.at(i).nsRange.end()));
            }
        }
        qint64 from = range.location;
        qint64 to = range.end();
        while (from > 0 && text.at(from - 1).isSpace())
            --from;
        while (to < text.size() && text.at(to).isSpace())
            ++to;
        std::set<qsizetype> taken;
        for (bool grew = true; grew;) {
            grew = false;
            while (from > 0 && EmphasisMarks::isDelimiter(text, from - 1))
                --from;
            while (to < text.size() && EmphasisMarks::isDelimiter(text, to))
                ++to;
            // Those that start by `to`, from the last back while one of them
            // may still reach `from`.
            for (qsizetype k = std::upper_bound(m_spanOrder.starts.cbegin(), m_spanOrder.starts.cend(), to)
                     - m_spanOrder.starts.cbegin() - 1;
                 k >= 0 && m_spanOrder.furthestEnd.at(k) >= from; --k) {
                const qsizetype i = m_spanOrder.byStart.at(k);
                const TextRange r = all.at(i).nsRange;
                if (r.end() < from || !taken.insert(i).second)
                    continue;
                if (r.location < from || r.end() > to) {
                    from = std::min(from, r.location);
                    to = std::max(to, r.end());
                    grew = true;
                }
            }
        }
        QList<CriticMarkup::Span> meeting;
        meeting.reserve(qsizetype(taken.size()));
        for (const qsizetype i : taken)
            meeting.append(all.at(i));
        return meeting;
    }

    // The Word comment's replies that the inline comment lacks, added to it.
    int addReplies(const QUuid &id, QString &text, const WordReview::Comment &c,
                   const std::function<bool(const InlineComment &)> &isTarget)
    {
        if (c.replies.isEmpty())
            return 0;
        QString working = text;
        int added = 0;
        for (const WordReview::Reply &reply : c.replies) {
            const QList<InlineComment> comments = m_cache.comments(id, working);
            const auto target = std::find_if(comments.cbegin(), comments.cend(), isTarget);
            if (target == comments.cend())
                break;
            if (holdsReply(*target, reply))
                continue;
            const InlineComments::TextEdit edit =
                InlineComments::addReply(*target, reply.author, dateOr(reply.date), reply.text);
            const bool fits = !edit.range.isAbsent() && edit.range.location >= 0 && edit.range.length >= 0
                && edit.range.end() <= working.size();
            const std::optional<TextRange> window = fits ? m_cache.editWindow(id, working, edit.range) : std::nullopt;
            if (window) {
                QString windowText = working.mid(window->location, window->length);
                windowText.replace(edit.range.location - window->location, edit.range.length, edit.replacement);
                working = m_cache.replaceWindow(id, working, *window, windowText);
            } else {
                working = InlineComments::apply({edit}, working);
            }
            ++added;
        }
        if (added > 0)
            text = working;
        return added;
    }

    Item change(qsizetype index)
    {
        const WordReview::Change &c = m_review.changes.at(index);
        Item item{false, index, Outcome::notImported, std::nullopt, 0, {}};
        const std::optional<Located> found = index < m_locatedChanges.size()
            ? m_locatedChanges.at(index)
            : PassageLocating::locate(c.quote, c.anchor, m_documents, &m_cache, &*m_passages);
        if (!found) {
            item.entry = ImportSummary::changeEntry(c, std::nullopt, changeNotFoundReason());
            return item;
        }
        item.document = found->documentID;
        const QString &text = textOf(found->documentID);
        TextRange range;
        QString markup;
        if (!c.quote.isEmpty()) {
            range = found->range;
            if (ReviewImportChecks::isChangeAlreadyPresent(c, range, text, spansMeeting(found->documentID, text, range))) {
                item.outcome = Outcome::alreadyPresent;
                return item;
            }
            if (!found->plain) {
                item.entry = ImportSummary::changeEntry(c, titleOf(found->documentID), changeThroughMarkupReason());
                return item;
            }
            // The blanks at its edges are the reviewer's: none is added.
            const auto markupOf = [this, index](const QString &oldText, const QString &newText) {
                return changeMarkup(index, oldText, newText);
            };
            if (found->acrossEmphasis) {
                const EmphasisMarks::PiecedChange pieced =
                    EmphasisMarks::acrossEmphasis(text, range, c.replacement, markupOf);
                range = pieced.range;
                markup = pieced.markup;
            } else if (c.replacement.isEmpty()) {
                const EmphasisMarks::PiecedChange cleared = EmphasisMarks::clearOfMarks(text, range, markupOf);
                range = cleared.range;
                markup = cleared.markup;
            } else {
                markup = markupOf(text.mid(range.location, range.length), c.replacement);
            }
        } else {
            const qint64 p0 = besideEmphasis(found->range.location, text, c.after);
            const qint64 p = insertionPointsOf(found->documentID).safeInsertionIndex(p0);
            if (ReviewImportChecks::isChangeAlreadyPresent(c, TextRange(p0, 0), text,
                                                           spansMeeting(found->documentID, text, TextRange(p0, 0)))
                || ReviewImportChecks::isChangeAlreadyPresent(c, TextRange(p, 0), text,
                                                              spansMeeting(found->documentID, text, TextRange(p, 0)))) {
                item.outcome = Outcome::alreadyPresent;
                return item;
            }
            QString inserted = completedInsertion(c, p, text);
            range = TextRange(p, 0);
            static const QRegularExpression paragraphBreak(QStringLiteral("\\n[ \\t]*\\n\\s*"));
            const QStringList open = inserted.contains(paragraphBreak) ? EmphasisMarks::openAt(text, p) : QStringList();
            if (!open.isEmpty()) {
                // A paragraph break inside emphasis closes it before and opens
                // it again after, without a blank just inside a mark.
                QString closing;
                for (auto it = open.crbegin(); it != open.crend(); ++it)
                    closing += *it;
                QString rewritten;
                qsizetype at = 0;
                QRegularExpressionMatchIterator breaks = paragraphBreak.globalMatch(inserted);
                while (breaks.hasNext()) {
                    const QRegularExpressionMatch next = breaks.next();
                    rewritten += QStringView(inserted).sliced(at, next.capturedStart() - at).toString() + closing
                        + next.captured() + open.join(QString());
                    at = next.capturedEnd();
                }
                inserted = rewritten + QStringView(inserted).sliced(at).toString();
                qsizetype from = p;
                qsizetype to = p;
                while (from > 0 && isWhitespaceAt(from - 1, text) && text.at(from - 1) != u'\n')
                    --from;
                while (isWhitespaceAt(to, text) && text.at(to) != u'\n')
                    ++to;
                range = TextRange::fromBounds(from, to);
            }
            markup = CriticMarkup::wrap(text.mid(range.location, range.length), inserted);
        }
        // The change keeps its date with its author, for the next Word copy.
        if (index < m_prepared.size() && markup == m_prepared.at(index).markup)
            markup = m_prepared.at(index).attributed;
        else
            markup = CriticMarkup::attributeChanges(markup, CriticMarkup::datedAuthor(c.author, c.date.value_or(QDateTime())));
        QList<Pending> &pending = m_pending[found->documentID];
        // Two insertions at one place (two reviewers typing there, or one
        // whose typing Word split) both go in, in their order.
        PendingPlaces &places = m_pendingPlaces[found->documentID];
        if (places.conflicts(range)) {
            item.entry = ImportSummary::changeEntry(c, titleOf(found->documentID), changeOverlapReason());
            return item;
        }
        places.add(range);
        pending.append({range, markup});
        item.outcome = Outcome::added;
        return item;
    }

    // A passage and its replacement written as review markup.
    QString plainChangeMarkup(const QString &oldText, const QString &newText) const
    {
        // A change of look alone stays one change: a word diff would cut its
        // marks apart.
        if (!m_options.changeMarkup || WordFormattingExport::formattingOnly(oldText, newText))
            return CriticMarkup::wrap(oldText, newText);
        return m_options.changeMarkup(oldText, newText, m_options.wordLevel);
    }

    // The same for the change at `index`, taken from what was prepared for
    // it when the passage reads as its quote.
    QString changeMarkup(qsizetype index, const QString &oldText, const QString &newText) const
    {
        if (index < m_prepared.size()) {
            const WordReview::Change &c = m_review.changes.at(index);
            if (!c.quote.isEmpty() && oldText == c.quote && newText == c.replacement)
                return m_prepared.at(index).markup;
        }
        return plainChangeMarkup(oldText, newText);
    }

    // Each change's markup as written on its own passage (its quote and
    // replacement; an insertion's text alone), and that with its dated
    // author, made on other threads while the comments are placed: the
    // markup reads no document, so a change whose passage reads as its
    // quote takes it ready, the same as made then.
    void startPreparingChanges()
    {
        if (m_review.changes.size() < preparedChangesFrom)
            return;
        m_preparing = std::thread([this, beside = BackgroundWork::runsBesideTheWindow()] {
            BackgroundWork::runAsHelper(beside);
            QList<PreparedChange> prepared(m_review.changes.size());
            ParallelFor::forEachIndex(prepared.size(), 2, [&](qsizetype i) {
                if (stopped())
                    return;
                const WordReview::Change &c = m_review.changes.at(i);
                PreparedChange &p = prepared[i];
                p.markup = c.quote.isEmpty() ? CriticMarkup::wrap(QString(), c.replacement)
                                             : plainChangeMarkup(c.quote, c.replacement);
                p.attributed = CriticMarkup::attributeChanges(
                    p.markup, CriticMarkup::datedAuthor(c.author, c.date.value_or(QDateTime())));
            });
            m_preparedSoFar = std::move(prepared);
        });
    }

    // Where each change's passage lies, found on several threads before the
    // changes are placed: the texts stay as they are until the suggestions
    // are written at the end, and a search reads nothing else, so each finds
    // what it would find in turn. What the searches read of the texts is
    // made once first; each thread searches with a copy of its own.
    void locateChanges()
    {
        const qsizetype count = m_review.changes.size();
        if (count < locatedChangesFrom || stopped())
            return;
        for (const PassageLocating::Candidate &document : std::as_const(m_documents))
            m_cache.prepareSearches(document.id, document.text, {true, false});
        QList<std::optional<Located>> located(count);
        std::optional<Located> *found = located.data();
        std::atomic<qsizetype> next{0};
        constexpr qsizetype batch = 64;
        ParallelFor::forEachIndex(locatingThreads, locatingThreads, [&](qsizetype) {
            PassageLocating::ProjectionCache cache = m_cache;
            for (qsizetype from = next.fetch_add(batch); from < count && !stopped(); from = next.fetch_add(batch)) {
                for (qsizetype i = from; i < std::min(count, from + batch); ++i) {
                    const WordReview::Change &c = m_review.changes.at(i);
                    found[i] = PassageLocating::locate(c.quote, c.anchor, m_documents, &cache, &*m_passages);
                }
            }
        });
        if (!stopped())
            m_locatedChanges = std::move(located);
    }

    void takePreparedChanges()
    {
        if (!m_preparing.joinable())
            return;
        m_preparing.join();
        if (!stopped())
            m_prepared = std::move(m_preparedSoFar);
    }

    void writeSuggestions()
    {
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            QList<Pending> &pending = it.value();
            // From the end back; at one place the longer range first, and of
            // two insertions there the later, so the earlier stays before it.
            for (qsizetype k = 0; k < pending.size(); ++k)
                pending[k].order = k;
            std::stable_sort(pending.begin(), pending.end(), [](const Pending &a, const Pending &b) {
                if (a.range.location != b.range.location)
                    return a.range.location > b.range.location;
                if (a.range.length != b.range.length)
                    return a.range.length > b.range.length;
                return a.order > b.order;
            });
            QString &text = textOf(it.key());
            text = withSuggestions(text, pending);
        }
    }

    // Names as a comment head writes them, so that a comment imported
    // before is recognised by its author; and each comment's date as the
    // instant it stands for.
    static WordReview::Result withCleanAuthors(WordReview::Result review)
    {
        // A review's comments share few dates: each local one is converted
        // once, the system's zone read for it alone.
        QHash<qint64, QDateTime> instants;
        const auto instant = [&instants](const std::optional<QDateTime> &date) -> std::optional<QDateTime> {
            if (!date || !date->isValid() || date->timeSpec() != Qt::LocalTime)
                return date;
            const qint64 fields = date->date().toJulianDay() * 86400000 + date->time().msecsSinceStartOfDay();
            auto known = instants.constFind(fields);
            if (known == instants.cend())
                known = instants.insert(fields, date->toUTC());
            return *known;
        };
        for (WordReview::Comment &c : review.comments) {
            c.author = InlineComments::cleanAuthor(c.author);
            c.date = instant(c.date);
            for (WordReview::Reply &reply : c.replies) {
                reply.author = InlineComments::cleanAuthor(reply.author);
                reply.date = instant(reply.date);
            }
        }
        return review;
    }

    // A date in local time is converted to an instant (the system's zone
    // read again) each time it is compared or written, and a comment's date
    // is asked for several times: converted once here, it names the same
    // instant, which is all those readings go by.
    static std::optional<QDateTime> instantOf(const std::optional<QDateTime> &date)
    {
        if (!date || !date->isValid() || date->timeSpec() != Qt::LocalTime)
            return date;
        return date->toUTC();
    }

    const WordReview::Result m_review;
    const Options &m_options;
    // The date of comments and replies without one.
    const QDateTime m_now;
    struct PreparedChange {
        QString markup;
        QString attributed;
    };
    // Reviews with fewer changes than this make them as they go.
    static constexpr qsizetype preparedChangesFrom = 64;
    // Reviews with fewer changes than this find them as they go; more are
    // found on this many threads.
    static constexpr qsizetype locatedChangesFrom = 256;
    static constexpr int locatingThreads = 3;
    QList<std::optional<Located>> m_locatedChanges;
    QList<PreparedChange> m_prepared;
    QList<PreparedChange> m_preparedSoFar;
    std::thread m_preparing;
    QList<PassageLocating::Candidate> m_documents;
    QStringList m_titles;
    QStringList m_original;
    IdTable<qsizetype> m_index;
    IdTable<QList<Pending>> m_pending;
    // Where a document's pending suggestions lie, for the check that a new
    // one meets none (ReviewImportChecks::rangesConflict, two insertions at
    // one place allowed): the ranges with text never overlap one another,
    // so each check is a look at the neighbours.
    struct PendingPlaces {
        std::map<qint64, qint64> ranges; // start, end
        std::multiset<qint64> points;
        bool conflicts(TextRange range) const
        {
            const qint64 s = range.location;
            const qint64 e = range.end();
            const auto at = ranges.lower_bound(s);
            if (at != ranges.cbegin() && std::prev(at)->second > s)
                return true;
            if (range.length == 0)
                return false;
            if (at != ranges.cend() && at->first < e)
                return true;
            const auto point = points.upper_bound(s);
            return point != points.cend() && *point < e;
        }
        void add(TextRange range)
        {
            if (range.length == 0)
                points.insert(range.location);
            else
                ranges.emplace(range.location, range.end());
        }
    };
    IdTable<PendingPlaces> m_pendingPlaces;
    PassageLocating::ProjectionCache m_cache;
    std::optional<PassageLocating::PassageIndex> m_passages;
    ReviewImportChecks::DateMemo m_dates;
    // The comments of the text last checked for an earlier import, by author
    // and passage.
    struct ImportedComments {
        QUuid document;
        QString text;
        QHash<std::pair<QString, QString>, ImportedOnPassage> byAuthorAndQuote;
        std::optional<QHash<std::pair<QString, QString>, QList<qsizetype>>> byAuthorAndPassage;
    };
    ImportedComments m_imported;
    // The comments worked out but not yet written (deferredComment): by
    // document, each edit of the text as it stands; the stretches of text
    // their searches read (from the context to the passage's end), by
    // where they start; the passages they quote, without white space, and
    // without emphasis marks.
    struct Deferred {
        TextRange range;
        QString replacement;
    };
    IdTable<QList<Deferred>> m_deferred;
    IdTable<std::map<qint64, qint64>> m_deferredNear;
    QSet<QString> m_deferredPassages;
    QSet<QString> m_deferredPlainPassages;
    // The spans of the text last checked for a change already there, by
    // where they start, with the furthest end reached so far.
    struct SpanOrder {
        QUuid document;
        QString text;
        qsizetype count = 0;
        QList<qsizetype> byStart;
        QList<qint64> starts;
        QList<qint64> furthestEnd;
    };
    SpanOrder m_spanOrder;
    struct InsertionPointsOfText {
        QUuid document;
        QString text;
        ReviewImportChecks::InsertionPoints points;
    };
    std::optional<InsertionPointsOfText> m_insertionPoints;
    qsizetype m_done = 0;
    qsizetype m_total = 0;
};

} // namespace

QString commentNotFoundReason()
{
    return QCoreApplication::translate("WordReviewPlacement", "The passage it was written on isn't in the project any more \u2014 it was probably edited "
                          "or deleted after the Word file was made.");
}

QString commentNotAttachedReason()
{
    return QCoreApplication::translate("WordReviewPlacement", "The passage was found, but a comment can't be attached there \u2014 it cuts through "
                          "another comment or a tracked change.");
}

QString commentOffPassageReason()
{
    return QCoreApplication::translate("WordReviewPlacement",
                                       "The Word file holds it on no passage of the text, so there is nowhere to put "
                                       "it.");
}

QString changeNotFoundReason()
{
    return QCoreApplication::translate("WordReviewPlacement", "The text it changes isn't in the project any more \u2014 it was probably edited or "
                          "deleted after the Word file was made.");
}

QString changeThroughMarkupReason()
{
    return QCoreApplication::translate("WordReviewPlacement", "The text runs through a suggestion or comment already in the document. Accept or reject "
                          "that one, then import this file again \u2014 what came in before won't be duplicated.");
}

QString changeOverlapReason()
{
    return QCoreApplication::translate("WordReviewPlacement", "It overlaps another change from this same file. Accept or reject that one, then import "
                          "this file again.");
}

Counts Placement::counts() const
{
    Counts counts;
    for (const Item &item : items) {
        counts.replies += item.repliesAdded;
        switch (item.outcome) {
        case Outcome::added:
            ++(item.isComment ? counts.comments : counts.suggestions);
            break;
        case Outcome::alreadyPresent:
            ++(item.isComment ? counts.commentsPresent : counts.changesPresent);
            break;
        case Outcome::notImported:
            ++counts.notImported;
            break;
        }
    }
    return counts;
}

QStringList Placement::summaryEntries() const
{
    QStringList entries;
    for (const Item &item : items)
        if (item.outcome == Outcome::notImported)
            entries.append(item.entry);
    return entries;
}

Placement place(const QList<Document> &documents, const WordReview::Result &review, const Options &options)
{
    auto run = std::make_shared<Run>(documents, review, options);
    Placement placement = run->run();
    // What a long review's run copied and indexed is let go on a worker
    // (the run reads nothing of the options any more once it is idle).
    if (run->idle())
        BackgroundWork::start([run = std::move(run)]() mutable { run.reset(); });
    return placement;
}

} // namespace velto::WordReviewPlacement
