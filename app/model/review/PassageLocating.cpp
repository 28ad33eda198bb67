#include "app/model/review/PassageLocating.h"

#include "VeltoCore/foundation/ParallelFor.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/PassageIndex.h"

#include "app/model/review/EmphasisMarks.h"

#include "app/model/review/MarkupWindow.h"
#include "app/model/review/OccurrenceIndex.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ImportSummaryDocuments.h"
#include "app/model/review/ReviewDocuments.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>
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

qsizetype leadingBlanksOf(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return n;
}

// A match forgiving white space reads from the needle's first word to its
// last: `range` grown over the blanks the needle begins and ends with, as
// far as `text` has blanks there within `bounds`. A change's edge blank is
// the reviewer's even where the two copies write it apart (a no-break space
// in the reviewer's, a plain one here).
TextRange withEdgeBlanksOf(QStringView needle, const QString &text, TextRange range, TextRange bounds)
{
    const QStringView inside = QStringView(text).mid(range.location, range.length);
    qint64 from = range.location;
    for (qsizetype missing = leadingBlanksOf(needle) - leadingBlanksOf(inside);
         missing > 0 && from > bounds.location && text.at(from - 1).isSpace(); --missing)
        --from;
    qint64 to = range.end();
    for (qsizetype missing = trailingSpaces(needle) - trailingSpaces(inside);
         missing > 0 && to < bounds.end() && text.at(to).isSpace(); --missing)
        ++to;
    return TextRange::fromBounds(from, to);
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
    return withEdgeBlanksOf(quote, text, TextRange(hit.location + last->location, last->length), hit);
}

// The same text, known at once when it is the very copy the cache holds.
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

namespace {

// A text this long has its views made side by side: each reads the whole
// text and writes its own part of the entry.
constexpr qsizetype viewsApartFrom = 200000;

ProjectionCache::Entry locatingEntry(const QString &text, bool withViews)
{
    ProjectionCache::Entry entry;
    entry.text = text;
    const auto make = [&](qsizetype part) {
        if (part == 0) {
            entry.bareText = ReviewDocuments::withoutWhitespace(text);
        } else if (part == 1) {
            entry.rejected = CriticMarkup::projection(text, false);
            entry.bareRejected = ReviewDocuments::withoutWhitespace(entry.rejected.text);
        } else {
            entry.accepted = CriticMarkup::projection(text, true);
            entry.bareAccepted = ReviewDocuments::withoutWhitespace(entry.accepted.text);
        }
    };
    const qsizetype parts = withViews ? 3 : 1;
    if (parts > 1 && text.size() >= viewsApartFrom) {
        ParallelFor::forEachIndex(parts, int(parts), make);
    } else {
        for (qsizetype part = 0; part < parts; ++part)
            make(part);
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

namespace {

ProjectionCache::EmphasisFree emphasisFreeEntry(const QString &text)
{
    ProjectionCache::EmphasisFree entry;
    entry.text = text;
    entry.plain = EmphasisMarks::withoutDelimiters(text);
    entry.bare = ReviewDocuments::withoutWhitespace(entry.plain.text);
    return entry;
}

} // namespace

const ProjectionCache::EmphasisFree &ProjectionCache::emphasisFree(const QUuid &documentID, const QString &text,
                                                                   int which)
{
    IdTable<EmphasisFree> &table = m_emphasisFree[std::clamp(which, 0, 2)];
    auto found = table.find(documentID);
    if (found == table.end() || !sameText(found->text, text))
        found = table.insert(documentID, emphasisFreeEntry(text));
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
        // A needle of one word ends with it.
        const qsizetype lastHit = words.size() == 1 ? firstHit : haystack.indexOf(last, firstHit + first.size());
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
        found = m_markup.insert(documentID, Markup{text, {}, {}, {}, {}, {}, {}, {}, {}});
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

namespace {

// A short text is read faster than an index is made.
constexpr qsizetype occurrencesIndexedFrom = 65536;

} // namespace

const OccurrenceIndex &ProjectionCache::occurrencesOf(const QUuid &documentID, const QString &text)
{
    Markup &markup = markupOf(documentID, text);
    if (!markup.occurrences)
        markup.occurrences = std::make_shared<OccurrenceIndex>(text);
    return *markup.occurrences;
}

qsizetype ProjectionCache::firstOccurrence(const QUuid &documentID, const QString &text, const QString &needle)
{
    if (text.size() < occurrencesIndexedFrom)
        return text.indexOf(needle);
    return occurrencesOf(documentID, text).firstOccurrence(text, needle);
}

void ProjectionCache::prepareSearches(const QUuid &documentID, const QString &text, Searches searches)
{
    // Each part reads the text alone: those missing are made side by side,
    // then kept.
    const Markup &known = markupOf(documentID, text);
    const auto views = m_entries.constFind(documentID);
    const bool viewsKnown =
        views != m_entries.cend() && sameText(views->text, text) && !views->rejected.offsets.isEmpty();
    std::shared_ptr<OccurrenceIndex> occurrences;
    std::optional<QList<CriticMarkup::Span>> spans;
    std::optional<QList<InlineComment>> comments;
    std::optional<Entry> entry;
    QList<std::function<void()>> parts;
    if (text.size() >= occurrencesIndexedFrom && !known.occurrences)
        parts.append([&] { occurrences = std::make_shared<OccurrenceIndex>(text); });
    if (!known.spans)
        parts.append([&] { spans = CriticMarkup::spans(text); });
    if (searches.comments && !known.comments)
        parts.append([&] { comments = InlineComments::parse(text, &m_contents); });
    // A text without markup has no views; made all the same they would be
    // what its white-space-free form is read from, the same.
    if (searches.views && !viewsKnown && CriticMarkup::containsMarkup(text))
        parts.append([&] { entry = locatingEntry(text, true); });
    // A short text's are made faster than threads are started.
    const int threads = text.size() >= occurrencesIndexedFrom ? int(parts.size()) : 1;
    ParallelFor::forEachIndex(parts.size(), threads, [&](qsizetype part) { parts.at(part)(); });
    Markup &markup = markupOf(documentID, text);
    if (occurrences)
        markup.occurrences = std::move(occurrences);
    if (spans)
        markup.spans = std::move(spans);
    if (comments)
        markup.comments = std::move(comments);
    if (entry) {
        ++m_computed;
        m_entries.insert(documentID, std::move(*entry));
    }
    if (!hasMarkup(documentID, text))
        return;
    // The range indexes are made by the first question asked of them.
    meetsComment(documentID, text, TextRange(0, 0));
    overlapsMarkup(documentID, text, TextRange(0, 1));
}

std::optional<TextRange> ProjectionCache::editWindow(const QUuid &documentID, const QString &text, TextRange range)
{
    const QList<CriticMarkup::Span> &all = spans(documentID, text);
    return MarkupWindow::around(text, all, spanIndex(documentID, text), strays(documentID, text), range);
}

QList<CriticMarkup::Span> ProjectionCache::spansWithin(const QUuid &documentID, const QString &text, TextRange window,
                                                       const QString &windowText)
{
    return MarkupWindow::spansWithin(spans(documentID, text), spanIndex(documentID, text), window, windowText);
}

const MarkupWindow::SpanIndex &ProjectionCache::spanIndex(const QUuid &documentID, const QString &text)
{
    const QList<CriticMarkup::Span> &all = spans(documentID, text);
    Markup &markup = markupOf(documentID, text);
    if (!markup.spanIndex)
        markup.spanIndex = std::make_shared<const MarkupWindow::SpanIndex>(all);
    return *markup.spanIndex;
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
    Markup fresh{newText, {}, {}, {}, {}, old.occurrences, {}, {}, {}};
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
    carryViews(documentID, text, window, windowText, newText);
    return newText;
}

void ProjectionCache::carryViews(const QUuid &documentID, const QString &text, TextRange window,
                                 const QString &windowText, const QString &newText)
{
    auto found = m_entries.find(documentID);
    if (found == m_entries.end() || !sameText(found->text, text))
        return;
    Entry &entry = *found;
    const QString oldWindow = text.mid(window.location, window.length);
    // A comment added, or a reply to one, leaves both views as they were:
    // only where their letters lie in the raw text moves. Anything else is
    // read afresh when next asked for.
    if (entry.rejected.offsets.isEmpty() || !CriticMarkup::sameViews(oldWindow, windowText)) {
        m_entries.erase(found);
        return;
    }
    const qint64 delta = windowText.size() - window.length;
    for (const bool accepted : {false, true}) {
        QList<qint64> &offsets = (accepted ? entry.accepted : entry.rejected).offsets;
        const auto from = std::lower_bound(offsets.begin(), offsets.end(), qint64(window.location));
        const auto to = std::lower_bound(from, offsets.end(), qint64(window.end()));
        const CriticMarkup::Projection inner = CriticMarkup::projection(windowText, accepted);
        // The window holds whole constructs, so its letters in the view are
        // the same ones before and after; a window that cuts one is read
        // afresh.
        if (inner.offsets.size() - 1 != to - from || to == offsets.end()) {
            m_entries.erase(found);
            return;
        }
        for (auto it = from; it != to; ++it)
            *it = inner.offsets.at(it - from) + window.location;
        for (auto it = to; it != offsets.end(); ++it)
            *it += delta;
    }
    // The raw text's white-space-free form, spliced at the window.
    qsizetype before = 0;
    for (const QChar c : QStringView(text).first(window.location))
        before += c.isSpace() ? 0 : 1;
    const qsizetype oldBare = ReviewDocuments::withoutWhitespace(oldWindow).size();
    QString bare;
    bare.reserve(entry.bareText.size() + delta);
    bare.append(QStringView(entry.bareText).first(before))
        .append(ReviewDocuments::withoutWhitespace(windowText))
        .append(QStringView(entry.bareText).sliced(before + oldBare));
    entry.bareText = std::move(bare);
    entry.indexes[2].reset();
    entry.searches[2] = 0;
    entry.text = newText;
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

// The first quoted passage of `needle` in `searched` that `outsideComments`
// takes, trying each match from the start in turn.
template <typename Taken>
std::optional<TextRange> firstQuotedPassageTaken(const QString &needle, const QString &searched, const Taken &taken)
{
    for (qint64 from = 0;;) {
        const std::optional<TextRange> found = findQuotedPassage(needle, searched, from);
        if (!found || taken(*found))
            return found;
        from = found->location + 1;
    }
}

} // namespace

namespace {

// The needle in a text read without emphasis marks, as a reviewer's copy
// made in Word has them where the reviewer's changes cut its runs: the raw
// text, then (with review markup) its rejected and accepted views.
std::optional<Located> findWithoutEmphasis(const QString &needle, const std::optional<QString> &quote,
                                           const Candidate &document, ProjectionCache *cache, bool marked)
{
    const QString &raw = document.text;
    const QString plainNeedle = EmphasisMarks::stripped(needle);
    const bool needleMarked = plainNeedle.size() != needle.size();
    if (!needleMarked && !raw.contains(u'*') && !raw.contains(u'_'))
        return std::nullopt;
    const QString bareNeedle = ReviewDocuments::withoutWhitespace(plainNeedle);
    if (bareNeedle.isEmpty())
        return std::nullopt;
    std::optional<ProjectionCache::Entry> ownViews;
    const ProjectionCache::Entry *views = nullptr;
    if (marked) {
        if (cache) {
            views = &cache->entry(document.id, raw);
        } else {
            ownViews = locatingEntry(raw, true);
            views = &*ownViews;
        }
    }
    for (int space = 0; space < (marked ? 3 : 1); ++space) {
        const CriticMarkup::Projection *view = space == 0 ? nullptr : space == 1 ? &views->rejected : &views->accepted;
        const QString &text = view ? view->text : raw;
        std::optional<ProjectionCache::EmphasisFree> own;
        const ProjectionCache::EmphasisFree *free = nullptr;
        if (cache) {
            free = &cache->emphasisFree(document.id, text, space);
        } else {
            own = emphasisFreeEntry(text);
            free = &*own;
        }
        if (free->plain.text.size() == text.size() && !needleMarked)
            continue; // this text was searched as it is
        if (!free->bare.contains(bareNeedle))
            continue;
        const QString &searched = free->plain.text;
        // Comments are never a passage: the raw text is searched outside
        // them, the views hold none.
        QList<TextRange> comments;
        if (marked && !view)
            for (const CriticMarkup::Span &span : cache ? cache->spans(document.id, raw) : CriticMarkup::spans(raw))
                if (span.kind == CriticMarkup::Kind::comment)
                    comments.append(span.nsRange);
        const auto outsideComments = [&](TextRange range) {
            const TextRange mapped = free->plain.sourceRange(range);
            return std::none_of(comments.cbegin(), comments.cend(), [&](const TextRange &comment) {
                return mapped.location < comment.end() && comment.location < mapped.end();
            });
        };
        std::optional<TextRange> hit;
        for (qsizetype literal = searched.indexOf(plainNeedle); literal >= 0 && !hit;
             literal = searched.indexOf(plainNeedle, literal + 1))
            if (outsideComments(TextRange(literal, plainNeedle.size())))
                hit = TextRange(literal, plainNeedle.size());
        if (!hit)
            hit = firstQuotedPassageTaken(plainNeedle, searched, outsideComments);
        if (!hit)
            continue;
        // The blanks the needle begins and ends with, as the other searches
        // take them.
        hit = withEdgeBlanksOf(plainNeedle, searched, *hit, TextRange(0, searched.size()));
        TextRange passage = *hit;
        if (quote && quote->isEmpty()) {
            passage = TextRange(hit->end(), 0);
        } else if (quote) {
            const std::optional<TextRange> inside = lastQuoteInHit(searched, *hit, EmphasisMarks::stripped(*quote));
            if (!inside)
                continue;
            passage = *inside;
        }
        // A point goes right after the text before it, before the marks
        // that follow; the review's caller decides on which side of them it
        // belongs.
        TextRange mapped = passage.length > 0 ? free->plain.sourceRange(passage)
            : passage.location > 0            ? TextRange(free->plain.offsets.at(passage.location - 1) + 1, 0)
                                              : TextRange(0, 0);
        if (mapped.isAbsent())
            continue;
        // A quote that begins or ends with emphasis marks takes those the
        // text has right there.
        if (quote && mapped.length > 0) {
            qsizetype lead = 0;
            while (lead < quote->size() && (quote->at(lead) == u'*' || quote->at(lead) == u'_'))
                ++lead;
            qsizetype trail = 0;
            while (trail < quote->size() - lead
                   && (quote->at(quote->size() - 1 - trail) == u'*' || quote->at(quote->size() - 1 - trail) == u'_'))
                ++trail;
            // Only an emphasis that holds the whole passage, there as in the
            // quote: marks of one side alone belong to text around it.
            if (lead > 0 && lead == trail && mapped.location >= lead && mapped.end() + trail <= text.size()
                && QStringView(text).sliced(mapped.location - lead, lead) == QStringView(*quote).first(lead)
                && QStringView(text).sliced(mapped.end(), trail) == QStringView(*quote).last(trail))
                mapped = TextRange::fromBounds(mapped.location - lead, mapped.end() + trail);
        }
        const bool acrossEmphasis = passage.length > 0 && !free->plain.isPlain(passage);
        bool contiguous = true;
        if (view) {
            contiguous = view->isPlain(mapped);
            mapped = view->sourceRange(mapped);
            if (mapped.isAbsent())
                continue;
        }
        bool overlapsMarkup = false;
        if (marked && cache)
            overlapsMarkup = cache->overlapsMarkup(document.id, raw, mapped);
        else if (marked)
            overlapsMarkup = rangeOverlapsMarkup(mapped, raw);
        return Located{document.id, mapped, contiguous && !overlapsMarkup, acrossEmphasis};
    }
    return std::nullopt;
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
            hit = firstQuotedPassageTaken(needle, searched, outsideComments);
            if (!hit)
                continue;
        }
        hit = withEdgeBlanksOf(needle, searched, *hit, TextRange(0, searched.size()));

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
        return Located{document.id, mapped, contiguous && !overlapsMarkup, false};
    }
    return findWithoutEmphasis(needle, quote, document, cache, marked);
}

namespace {

// A document whose text (raw, else rejected) begins with `opening` and the
// quote: the quote's range there, or the point after `opening`.
std::optional<Located> atDocumentStart(const QString &opening, const QString &quote, const QList<Candidate> &documents,
                                       ProjectionCache *cache)
{
    const QString needle = opening + quote;
    if (ReviewDocuments::withoutWhitespace(needle).isEmpty())
        return std::nullopt;
    for (const Candidate &document : documents) {
        const bool marked = cache ? cache->hasMarkup(document.id, document.text)
                                  : CriticMarkup::containsMarkup(document.text);
        std::optional<CriticMarkup::Projection> own;
        const CriticMarkup::Projection *rejected = nullptr;
        for (int space = 0; space < (marked ? 2 : 1); ++space) {
            if (space == 1) {
                if (cache) {
                    rejected = &cache->entry(document.id, document.text).rejected;
                } else {
                    own = CriticMarkup::projection(document.text, false);
                    rejected = &*own;
                }
            }
            const QString &text = rejected ? rejected->text : document.text;
            qsizetype start = 0;
            while (start < text.size() && text.at(start).isSpace())
                ++start;
            if (QStringView(text).sliced(start).startsWith(needle)) {
                TextRange passage(start + opening.size(), quote.size());
                if (rejected)
                    passage = rejected->sourceRange(passage);
                if (passage.isAbsent())
                    continue;
                const bool overlaps = marked && rangeOverlapsMarkup(passage, document.text);
                return Located{document.id, passage, !overlaps, false};
            }
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

QString withoutLeadingSpace(const QString &context)
{
    qsizetype lead = 0;
    while (lead < context.size() && context.at(lead).isSpace())
        ++lead;
    return context.mid(lead);
}

// The last 60, 30 and 15 characters of the (trimmed) context, each followed
// by the quote, those long enough to be told apart. The tails count
// characters, so none begins inside one.
QStringList contextNeedles(const QString &trimmed, const QList<TextRange> &characters, const QString &quote)
{
    QStringList needles;
    for (const qsizetype window : {60, 30, 15}) {
        const qsizetype from = characters.size() > window ? characters.at(characters.size() - window).location : 0;
        const QString needle = trimmed.mid(from) + quote;
        if (ReviewDocuments::withoutWhitespace(needle).size() > 7)
            needles.append(needle);
    }
    return needles;
}

// The characters of the context that its needles count. A long context's
// are those of its last stretch alone, from a place where a character must
// begin (two printable ASCII characters meet there, which no rule of
// grapheme clusters joins, and no rule looks back past them), so they are
// the same as the whole context's there; when that stretch holds no more
// characters than the longest window, the whole context's are read.
QList<TextRange> contextCharacters(const QString &trimmed)
{
    // Most contexts end in plain ASCII: there each unit is a character of
    // its own, but a line feed after a carriage return, and a character
    // must begin after an ASCII one. The last 61 read so are those.
    QList<TextRange> ascii;
    ascii.reserve(61);
    qsizetype at = trimmed.size();
    while (ascii.size() <= 60 && at > 0 && trimmed.at(at - 1).unicode() < 0x80) {
        const qsizetype start = at - 1;
        const qsizetype from = trimmed.at(start) == u'\n' && start > 0 && trimmed.at(start - 1) == u'\r' ? start - 1 : start;
        ascii.append(TextRange(from, at - from));
        at = from;
    }
    // A context of plain ASCII throughout (an anchor is often no longer than
    // the 60 characters) is read whole so too.
    if (at == 0 || (ascii.size() > 60 && trimmed.at(at - 1).unicode() < 0x80)) {
        std::reverse(ascii.begin(), ascii.end());
        return ascii;
    }
    constexpr qsizetype stretch = 256;
    const auto printableAscii = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; };
    if (trimmed.size() > stretch) {
        qsizetype from = trimmed.size() - stretch;
        while (from > 0 && !(printableAscii(trimmed.at(from - 1)) && printableAscii(trimmed.at(from))))
            --from;
        if (from > 0) {
            QList<TextRange> tail = Unicode::graphemeClusters(QStringView(trimmed).sliced(from));
            if (tail.size() > 60) {
                for (TextRange &character : tail)
                    character.location += from;
                return tail;
            }
        }
    }
    return Unicode::graphemeClusters(trimmed);
}

} // namespace

std::optional<QString> firstContextNeedle(const QString &quote, const QString &context)
{
    const QString trimmed = withoutLeadingSpace(context);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QStringList needles = contextNeedles(trimmed, contextCharacters(trimmed), quote);
    if (needles.isEmpty())
        return std::nullopt;
    return needles.first();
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
    // The context first: a quote of a word or two stands in many places,
    // and the text before it tells which one the reviewer meant.
    const QString trimmed = withoutLeadingSpace(context);
    if (!trimmed.isEmpty()) {
        // Only their number below 60 and the last 60 are read.
        const QList<TextRange> characters = contextCharacters(trimmed);
        for (const QString &needle : contextNeedles(trimmed, characters, quote))
            if (auto found = search(needle, quote))
                return found;
        // A compiled book joins its documents: a context that reaches back
        // over a paragraph break may end the document before, and the
        // passage begin its own.
        static const QRegularExpression paragraphBreak(QStringLiteral("\\n[ \\t]*\\n\\s*"));
        const qsizetype last = trimmed.lastIndexOf(paragraphBreak);
        // A context shorter than its window is all the text before it: the
        // passage is near the start of the first document.
        if (last >= 0 || characters.size() < 60) {
            const QString opening =
                last >= 0 ? trimmed.mid(paragraphBreak.match(trimmed, last).capturedEnd()) : trimmed;
            const QString needle = opening + quote;
            if (ReviewDocuments::withoutWhitespace(needle).size() > 7) {
                if (auto found = search(needle, quote))
                    return found;
            } else if (auto found = atDocumentStart(opening, quote, documents, cache)) {
                // Too short to be told apart anywhere else: it opens a
                // document.
                return found;
            }
        }
    }
    // Then the quote alone, where its context changed.
    if (ReviewDocuments::withoutWhitespace(quote).size() > 7)
        return search(quote, std::nullopt);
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
