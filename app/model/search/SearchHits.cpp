#include "app/model/search/SearchHits.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/search/SearchCorpus.h"
#include "app/model/search/SearchParts.h"
#include "app/model/search/SearchQuery.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QStringMatcher>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace velto::SearchHits {

namespace {

constexpr int charactersBefore = 40;
constexpr int charactersAfter = 60;

qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The position `count` characters before `position` (or the text's start).
// Boundaries are found in a window around the position, widened until it
// holds enough characters, so a long text is never scanned as a whole.
qsizetype charactersBack(const QString &text, qsizetype position, int count)
{
    for (qsizetype margin = count * 4 + 16;; margin *= 2) {
        const qsizetype from = std::max<qsizetype>(0, position - margin);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, position - from);
        finder.toEnd();
        int steps = 0;
        qsizetype boundary = finder.position();
        while (steps < count && boundary > 0) {
            boundary = finder.toPreviousBoundary();
            ++steps;
        }
        if (steps == count && (boundary > 0 || from == 0))
            return from + boundary;
        if (from == 0)
            return 0;
    }
}

qsizetype charactersForward(const QString &text, qsizetype position, int count)
{
    for (qsizetype margin = count * 4 + 16;; margin *= 2) {
        const qsizetype to = std::min(text.size(), position + margin);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + position, to - position);
        int steps = 0;
        qsizetype boundary = 0;
        while (steps < count && boundary < to - position) {
            boundary = finder.toNextBoundary();
            ++steps;
        }
        if (steps == count && (boundary < to - position || to == text.size()))
            return position + boundary;
        if (to == text.size())
            return text.size();
    }
}

bool isTagSearch(const QString &query)
{
    return query.startsWith(QLatin1StringView("tag:"), Qt::CaseInsensitive) || query.startsWith(u'#');
}

} // namespace

QString trimmedQuery(const QString &query)
{
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && (query.at(start) == u' ' || query.at(start) == u'\t'))
        ++start;
    while (end > start && (query.at(end - 1) == u' ' || query.at(end - 1) == u'\t'))
        --end;
    return query.mid(start, end - start);
}

bool isSearchable(const QString &query) { return graphemeCount(trimmedQuery(query)) >= 2; }

QString snippet(const QString &text, qsizetype matchStart, qsizetype matchEnd)
{
    const qsizetype from = charactersBack(text, matchStart, charactersBefore);
    const qsizetype to = charactersForward(text, matchEnd, charactersAfter);
    QString excerpt = text.mid(from, to - from);
    excerpt.replace(QLatin1StringView("\r\n"), QLatin1StringView(" "));
    excerpt.replace(u'\n', u' ');
    excerpt.replace(u'\r', u' ');
    return QStringLiteral("…") + excerpt + QStringLiteral("…");
}

QString readingSnippet(const QString &text, qsizetype matchStart, qsizetype matchEnd)
{
    if (!CriticMarkup::hasMarkup(text))
        return snippet(text, matchStart, matchEnd);
    // The excerpt is read as the text reads with every change accepted:
    // no mark, no comment, no deleted word. A match inside what that view
    // leaves out is shown where it stood.
    const CriticMarkup::Projection shown = CriticMarkup::projection(text, true);
    const auto shownAt = [&shown](qsizetype raw) {
        const auto it = std::lower_bound(shown.offsets.cbegin(), shown.offsets.cend(), qint64(raw));
        return qsizetype(std::min<std::ptrdiff_t>(it - shown.offsets.cbegin(), shown.text.size()));
    };
    const qsizetype start = shownAt(matchStart);
    return snippet(shown.text, start, std::max(start, shownAt(matchEnd)));
}

QList<SearchHit> compute(const QString &rawQuery, const SearchCorpus &corpus, const std::atomic_bool *cancelled)
{
    QList<SearchHit> hits;
    const QString query = trimmedQuery(rawQuery);
    if (graphemeCount(query) < 2)
        return hits;
    const auto isCancelled = [cancelled] { return cancelled && cancelled->load(std::memory_order_relaxed); };

    const SearchQuery::Parsed parsed = SearchQuery::parse(query);
    if (!parsed.filters.isEmpty()) {
        QStringMatcher matcher(parsed.freeText, Qt::CaseInsensitive);
        SearchQuery::Context context;
        context.labelName = [&corpus](const QString &color) { return corpus.labelName(color); };
        context.documentsWithTag = [&corpus](const QString &tag) { return corpus.documentsWithTag(tag); };
        context.textContains = [&corpus, &matcher](const QUuid &id, const QString &) {
            return matcher.indexIn(corpus.text(id)) >= 0;
        };
        for (const SearchSnapshot::Entry &entry : corpus.entries()) {
            if (isCancelled())
                break;
            if (entry.item.isFolder && !parsed.freeText.isEmpty())
                continue;
            if (SearchQuery::matches(entry.item, parsed, context))
                hits.append({entry.item.id, entry.item.title, QString()});
        }
        return hits;
    }

    if (isTagSearch(query)) {
        const QString tag = query.startsWith(QLatin1StringView("tag:"), Qt::CaseInsensitive) ? query.mid(4) : query;
        const IdSet tagged = corpus.documentsWithTag(tag);
        for (const SearchSnapshot::Entry &entry : corpus.entries()) {
            if (tagged.contains(entry.item.id))
                hits.append({entry.item.id, entry.item.title, QString()});
        }
        return hits;
    }

    // The texts are scanned in parts side by side, each part's hits in
    // binder order, joined in the parts' order.
    const QStringMatcher matcher(query, Qt::CaseInsensitive);
    const QList<SearchSnapshot::Entry> &entries = corpus.entries();
    std::vector<QList<SearchHit>> found(std::size_t(SearchParts::partCount(entries.size())));
    SearchParts::run(entries.size(), [&](int part, qsizetype from, qsizetype to) {
        QList<SearchHit> &partHits = found[std::size_t(part)];
        for (qsizetype i = from; i < to; ++i) {
            if (isCancelled())
                break;
            const BinderItem &item = entries.at(i).item;
            if (item.isFolder || item.isResource)
                continue;
            const QString &text = corpus.text(item.id);
            const qsizetype at = text.isEmpty() ? -1 : matcher.indexIn(text);
            if (at >= 0)
                partHits.append({item.id, item.title, readingSnippet(text, at, at + query.size())});
            else if (item.title.contains(query, Qt::CaseInsensitive))
                partHits.append({item.id, item.title, QString()});
        }
    });
    for (QList<SearchHit> &partHits : found)
        hits.append(std::move(partHits));
    return hits;
}

} // namespace velto::SearchHits
