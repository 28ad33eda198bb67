#include "app/model/review/PassageLocating.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/PassageIndex.h"

#include "app/model/review/MarkupWindow.h"
#include "app/model/review/OccurrenceIndex.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ImportSummaryDocuments.h"
#include "app/model/review/ReviewDocuments.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace velto::PassageLocating {

// Ranges sorted by where they start, with the furthest end reached so far:
// whether any starts before a point and ends after another is one binary
// search.
class RangeIndex {
public:
    explicit RangeIndex(QList<TextRange> ranges) : m_ranges(std::move(ranges))
    {
        const auto byStart = [](const TextRange &a, const TextRange &b) { return a.location < b.location; };
        // The spans of a text come in order already; the hidden marks mostly.
        if (!std::is_sorted(m_ranges.cbegin(), m_ranges.cend(), byStart))
            std::sort(m_ranges.begin(), m_ranges.end(), byStart);
        m_furthestEnd.reserve(m_ranges.size());
        qint64 furthest = std::numeric_limits<qint64>::min();
        for (const TextRange &range : std::as_const(m_ranges))
            m_furthestEnd.append(furthest = std::max(furthest, range.end()));
    }

    // Some range starts before `end` and ends after `start`.
    bool anyBetween(qint64 start, qint64 end) const
    {
        const auto after = std::lower_bound(m_ranges.cbegin(), m_ranges.cend(), end,
                                            [](const TextRange &range, qint64 at) { return range.location < at; });
        const qsizetype before = after - m_ranges.cbegin();
        return before > 0 && m_furthestEnd.at(before - 1) > start;
    }

private:
    QList<TextRange> m_ranges;
    QList<qint64> m_furthestEnd;
};

namespace {

QStringList wordsOf(const QString &text)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (space && start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

qsizetype trailingSpaces(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return n;
}

// The last place of `quote` inside `hit` of `text`, literal first, then
// forgiving white space.
std::optional<TextRange> lastQuoteInHit(const QString &text, TextRange hit, const QString &quote)
{
    const QString inside = text.mid(hit.location, hit.length);
    const qsizetype literal = inside.lastIndexOf(quote);
    if (literal >= 0)
        return TextRange(hit.location + literal, quote.size());
    std::optional<TextRange> last;
    qint64 from = 0;
    while (const std::optional<TextRange> found = findQuotedPassage(quote, inside, from)) {
        last = *found;
        from = found->location + 1;
    }
    if (!last)
        return std::nullopt;
    return TextRange(hit.location + last->location, last->length);
}

// The same text, known at once when it is the very copy the cache holds.
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

namespace {

ProjectionCache::Entry locatingEntry(const QString &text, bool withViews)
{
    ProjectionCache::Entry entry;
    entry.text = text;
    entry.bareText = ReviewDocuments::withoutWhitespace(text);
    if (withViews) {
        entry.rejected = CriticMarkup::projection(text, false);
        entry.accepted = CriticMarkup::projection(text, true);
        entry.bareRejected = ReviewDocuments::withoutWhitespace(entry.rejected.text);
        entry.bareAccepted = ReviewDocuments::withoutWhitespace(entry.accepted.text);
    }
    return entry;
}

} // namespace

const ProjectionCache::Entry &ProjectionCache::entry(const QUuid &documentID, const QString &text)
{
    auto found = m_entries.find(documentID);
    if (found == m_entries.end() || !sameText(found->text, text) || found->rejected.offsets.isEmpty()) {
        ++m_computed;
        found = m_entries.insert(documentID, locatingEntry(text, true));
    }
    return *found;
}

const ProjectionCache::Entry &ProjectionCache::plainEntry(const QUuid &documentID, const QString &text)
{
    auto found = m_entries.find(documentID);
    if (found == m_entries.end() || !sameText(found->text, text))
        found = m_entries.insert(documentID, locatingEntry(text, false));
    return *found;
}

std::optional<TextRange> findQuotedPassage(const QString &needle, const QString &haystack, qint64 from)
{
    const QStringList words = wordsOf(needle);
    if (words.isEmpty())
        return std::nullopt;
    const QString &first = words.first();
    const QString &last = words.last();
    const QString bare = ReviewDocuments::withoutWhitespace(needle);
    const qsizetype bound = 2 * characterCount(needle) + 40;
    qint64 offset = std::max<qint64>(from, 0);
    while (offset < haystack.size()) {
        const qsizetype firstHit = haystack.indexOf(first, offset);
        if (firstHit < 0)
            return std::nullopt;
        const qsizetype lastHit = haystack.indexOf(last, firstHit + first.size());
        if (lastHit >= 0) {
            const TextRange candidate = TextRange::fromBounds(firstHit, lastHit + last.size());
            if (candidate.length < bound
                && ReviewDocuments::withoutWhitespace(QStringView(haystack).mid(candidate.location, candidate.length))
                    == bare)
                return candidate;
        }
        offset = firstHit + std::max<qsizetype>(first.size(), 1);
    }
    return std::nullopt;
}

ProjectionCache::Markup &ProjectionCache::markupOf(const QUuid &documentID, const QString &text)
{
    auto found = m_markup.find(documentID);
    if (found == m_markup.end() || !sameText(found->text, text))
        found = m_markup.insert(documentID, Markup{text, {}, {}, {}, {}, {}, {}, {}});
    return *found;
}

const QList<CriticMarkup::Span> &ProjectionCache::spans(const QUuid &documentID, const QString &text)
{
    Markup &markup = markupOf(documentID, text);
    if (!markup.spans)
        markup.spans = CriticMarkup::spans(text);
    return *markup.spans;
}

const QList<TextRange> &ProjectionCache::marks(const QUuid &documentID, const QString &text)
{
    Markup &markup = markupOf(documentID, text);
    if (!markup.marks)
        markup.marks = CriticMarkup::protectedRanges(spans(documentID, text));
    return *markup.marks;
}

void ProjectionCache::adoptSpans(const QUuid &documentID, const QString &text, QList<CriticMarkup::Span> spans)
{
    Markup &markup = markupOf(documentID, text);
    markup.spans = std::move(spans);
}

const QList<qint64> &ProjectionCache::strays(const QUuid &documentID, const QString &text)
{
    const QList<CriticMarkup::Span> &all = spans(documentID, text);
    Markup &markup = markupOf(documentID, text);
    if (!markup.strays)
        markup.strays = MarkupWindow::strayOpeners(text, all, 0, text.size());
    return *markup.strays;
}

bool ProjectionCache::hasMarkup(const QUuid &documentID, const QString &text)
{
    // Every opener starts a span or is a stray one.
    return !spans(documentID, text).isEmpty() || !strays(documentID, text).isEmpty();
}

qsizetype ProjectionCache::firstOccurrence(const QUuid &documentID, const QString &text, const QString &needle)
{
    // A short text is read faster than an index is made.
    constexpr qsizetype indexedLength = 65536;
    if (text.size() < indexedLength)
        return text.indexOf(needle);
    Markup &markup = markupOf(documentID, text);
    if (!markup.occurrences)
        markup.occurrences = std::make_shared<OccurrenceIndex>(text);
    return markup.occurrences->firstOccurrence(text, needle);
}

std::optional<TextRange> ProjectionCache::editWindow(const QUuid &documentID, const QString &text, TextRange range)
{
    const QList<CriticMarkup::Span> &all = spans(documentID, text);
    return MarkupWindow::around(text, all, strays(documentID, text), range);
}

QString ProjectionCache::replaceWindow(const QUuid &documentID, const QString &text, TextRange window,
                                       const QString &windowText)
{
    QString newText;
    newText.reserve(text.size() - window.length + windowText.size());
    newText.append(QStringView(text).first(window.location))
        .append(windowText)
        .append(QStringView(text).sliced(window.end()));
    const Markup &old = markupOf(documentID, text);
    Markup fresh{newText, {}, {}, {}, {}, old.occurrences, {}, {}};
    if (old.spans) {
        const QList<CriticMarkup::Span> windowSpans =
            CriticMarkup::hasMarkup(windowText) ? CriticMarkup::spans(windowText) : QList<CriticMarkup::Span>();
        fresh.spans = MarkupWindow::spliceSpans(*old.spans, window, windowSpans, windowText.size(), newText);
        if (old.strays)
            fresh.strays = MarkupWindow::spliceStrays(*old.strays, window, windowText, windowSpans);
    }
    if (old.comments)
        fresh.comments = MarkupWindow::spliceComments(*old.comments, window, windowText, newText, &m_contents);
    if (fresh.occurrences)
        fresh.occurrences->replaced(window, windowText.size(), newText);
    m_markup.insert(documentID, std::move(fresh));
    return newText;
}

const QList<InlineComment> &ProjectionCache::comments(const QUuid &documentID, const QString &text)
{
    Markup &markup = markupOf(documentID, text);
    if (!markup.comments)
        markup.comments = InlineComments::parse(text, &m_contents);
    return *markup.comments;
}

bool ProjectionCache::meetsComment(const QUuid &documentID, const QString &text, TextRange range)
{
    const QList<CriticMarkup::Span> &all = spans(documentID, text);
    Markup &markup = markupOf(documentID, text);
    if (!markup.commentRanges) {
        QList<TextRange> comments;
        for (const CriticMarkup::Span &span : all)
            if (span.kind == CriticMarkup::Kind::comment)
                comments.append(span.nsRange);
        markup.commentRanges = std::make_shared<const RangeIndex>(std::move(comments));
    }
    return markup.commentRanges->anyBetween(range.location, range.end());
}

bool ProjectionCache::overlapsMarkup(const QUuid &documentID, const QString &text, TextRange range)
{
    // Ranges without length share no unit with any other.
    if (range.length <= 0)
        return false;
    const QList<CriticMarkup::Span> &all = spans(documentID, text);
    const QList<TextRange> &hidden = marks(documentID, text);
    Markup &markup = markupOf(documentID, text);
    if (!markup.markupRanges) {
        QList<TextRange> ranges;
        for (const CriticMarkup::Span &span : all)
            if (span.kind != CriticMarkup::Kind::highlight && span.nsRange.length > 0)
                ranges.append(span.nsRange);
        for (const TextRange &mark : hidden)
            if (mark.length > 0)
                ranges.append(mark);
        markup.markupRanges = std::make_shared<const RangeIndex>(std::move(ranges));
    }
    return markup.markupRanges->anyBetween(range.location, range.end());
}

bool rangeOverlapsMarkup(TextRange range, const QList<CriticMarkup::Span> &spans, const QList<TextRange> &marks)
{
    const auto overlaps = [&](TextRange other) {
        return std::min(range.end(), other.end()) - std::max(range.location, other.location) > 0;
    };
    for (const CriticMarkup::Span &span : spans)
        if (span.kind != CriticMarkup::Kind::highlight && overlaps(span.nsRange))
            return true;
    for (const TextRange &mark : marks)
        if (overlaps(mark))
            return true;
    return false;
}

bool rangeOverlapsMarkup(TextRange range, const QString &text)
{
    if (!CriticMarkup::containsMarkup(text))
        return false;
    return rangeOverlapsMarkup(range, CriticMarkup::spans(text), CriticMarkup::markupRanges(text));
}

namespace {

// text.indexOf(needle), for one of the entry's texts: through an index once
// a long text has been searched a few times.
qsizetype indexedFind(const ProjectionCache::Entry &entry, int which, const QString &text, const QString &needle,
                      bool cached)
{
    constexpr qsizetype indexedLength = 65536;
    constexpr int searchesBeforeIndex = 2;
    if (!cached || text.size() < indexedLength || ++entry.searches[which] <= searchesBeforeIndex)
        return text.indexOf(needle);
    if (!entry.indexes[which])
        entry.indexes[which] = std::make_shared<OccurrenceIndex>(text);
    return entry.indexes[which]->firstOccurrence(text, needle);
}

} // namespace

std::optional<Located> findInDocument(const QString &needle, const std::optional<QString> &quote,
                                      const Candidate &document, ProjectionCache *cache)
{
    const QString &raw = document.text;
    if (raw.isEmpty())
        return std::nullopt;
    // The raw text first, then (with review markup) its rejected and
    // accepted views; each with its white-space-free form, kept in the cache
    // when there is one. The views are made only when a search needs them:
    // most passages are found in the raw text at once.
    const bool marked = cache ? cache->hasMarkup(document.id, raw) : CriticMarkup::containsMarkup(raw);
    std::optional<ProjectionCache::Entry> own;
    const ProjectionCache::Entry *views = nullptr;
    const auto ensureViews = [&] {
        if (views)
            return;
        if (cache) {
            views = marked ? &cache->entry(document.id, raw) : &cache->plainEntry(document.id, raw);
        } else {
            own = locatingEntry(raw, marked);
            views = &*own;
        }
    };
    // A comment's text is no passage of the manuscript (a note an earlier
    // import wrote may quote the very passage): the raw text is searched
    // outside comments, the views hold none.
    QList<TextRange> comments;
    if (marked && !cache) {
        for (const CriticMarkup::Span &span : CriticMarkup::spans(raw))
            if (span.kind == CriticMarkup::Kind::comment)
                comments.append(span.nsRange);
    }
    const QString bareNeedle = ReviewDocuments::withoutWhitespace(needle);
    for (int space = 0; space < (marked ? 3 : 1); ++space) {
        if (space > 0)
            ensureViews();
        const CriticMarkup::Projection *projection =
            space == 0 ? nullptr : space == 1 ? &views->rejected : &views->accepted;
        const QString &searched = projection ? projection->text : raw;
        const auto outsideComments = [&](TextRange range) {
            if (projection || !marked)
                return true;
            if (cache)
                return !cache->meetsComment(document.id, raw, range);
            return std::none_of(comments.cbegin(), comments.cend(), [&](const TextRange &comment) {
                return range.location < comment.end() && comment.location < range.end();
            });
        };
        std::optional<TextRange> hit;
        const qsizetype firstLiteral = !projection
            ? (cache ? cache->firstOccurrence(document.id, raw, needle) : searched.indexOf(needle))
            : indexedFind(*views, space - 1, searched, needle, cache != nullptr);
        // The next occurrence is looked for only while none outside a
        // comment is found: after the first, the rest of a long text is not
        // read again.
        for (qsizetype literal = firstLiteral; literal >= 0; literal = searched.indexOf(needle, literal + 1)) {
            if (outsideComments(TextRange(literal, needle.size()))) {
                hit = TextRange(literal, needle.size());
                break;
            }
        }
        if (!hit) {
            ensureViews();
            const QString &bare = space == 0 ? views->bareText : space == 1 ? views->bareRejected : views->bareAccepted;
            if (indexedFind(*views, space + 2, bare, bareNeedle, cache != nullptr) < 0)
                continue;
            for (qint64 from = 0; !hit;) {
                const std::optional<TextRange> found = findQuotedPassage(needle, searched, from);
                if (!found)
                    break;
                if (outsideComments(*found))
                    hit = found;
                from = found->location + 1;
            }
            if (!hit)
                continue;
        }
        const qsizetype wanted = trailingSpaces(needle);
        const qsizetype have = trailingSpaces(QStringView(searched).mid(hit->location, hit->length));
        for (qsizetype missing = wanted - have; missing > 0 && hit->end() < searched.size()
             && searched.at(hit->end()).isSpace();
             --missing)
            ++hit->length;

        TextRange passage = *hit;
        if (quote && quote->isEmpty()) {
            passage = TextRange(hit->end(), 0);
        } else if (quote) {
            const std::optional<TextRange> inside = lastQuoteInHit(searched, *hit, *quote);
            if (!inside)
                continue;
            passage = *inside;
        }
        TextRange mapped = passage;
        if (projection) {
            mapped = projection->sourceRange(passage);
            if (mapped.isAbsent())
                continue;
        }
        const bool contiguous = !projection || projection->isPlain(passage);
        bool overlapsMarkup = false;
        if (marked && cache) {
            overlapsMarkup = cache->overlapsMarkup(document.id, raw, mapped);
        } else if (marked) {
            overlapsMarkup = rangeOverlapsMarkup(mapped, raw);
        }
        return Located{document.id, mapped, contiguous && !overlapsMarkup};
    }
    return std::nullopt;
}

std::optional<Located> locate(const QString &quote, const QString &context, const QList<Candidate> &documents,
                              ProjectionCache *cache)
{
    return locate(quote, context, documents, cache, nullptr);
}

std::optional<Located> locate(const QString &quote, const QString &context, const QList<Candidate> &documents,
                              ProjectionCache *cache, const PassageIndex *index)
{
    const auto search = [&](const QString &needle, const std::optional<QString> &target) -> std::optional<Located> {
        for (qsizetype d = 0; d < documents.size(); ++d) {
            if (index && !index->mayHold(d, needle))
                continue;
            if (auto found = findInDocument(needle, target, documents.at(d), cache))
                return found;
        }
        return std::nullopt;
    };
    if (ReviewDocuments::withoutWhitespace(quote).size() > 7) {
        if (auto found = search(quote, std::nullopt))
            return found;
    }
    qsizetype lead = 0;
    while (lead < context.size() && context.at(lead).isSpace())
        ++lead;
    const QString trimmed = context.mid(lead);
    if (trimmed.isEmpty())
        return std::nullopt;
    // The tails count characters, so none begins inside one.
    const QList<TextRange> characters = Unicode::graphemeClusters(trimmed);
    for (const qsizetype window : {60, 30, 15}) {
        const qsizetype from = characters.size() > window ? characters.at(characters.size() - window).location : 0;
        const QString needle = trimmed.mid(from) + quote;
        if (ReviewDocuments::withoutWhitespace(needle).size() <= 7)
            continue;
        if (auto found = search(needle, quote))
            return found;
    }
    return std::nullopt;
}

QList<Candidate> candidates(ProjectModel &model)
{
    QList<Candidate> result;
    const IdSet summaries = ImportSummaryDocuments::summaryDocumentIDs(model);
    for (const BinderItem &item : ReviewDocuments::documents(model))
        if (!summaries.contains(item.id))
            result.append({item.id, model.documentText(item.id)});
    return result;
}

std::optional<Located> locatePassage(ProjectModel &model, const QString &quote, const QString &context,
                                     ProjectionCache *cache)
{
    return locate(quote, context, candidates(model), cache);
}

} // namespace velto::PassageLocating
