/*
 * Keeps a text range divided into runs, as an ordered map from each run's start to a style id; a
 * run ends where the next one starts or where the range ends. Edits first cut the map at both ends
 * of their range, then change only the ids of the whole runs between. Each distinct style is
 * stored once, so comparing ids is enough to compare styles.
 */
#include "app/editor/rules/StyleRuns.h"

#include <algorithm>

namespace velto {

StyleRuns::StyleRuns(TextRange range, const TextStyle &base) : m_range(range)
{
    const int id = intern(base);
    // An empty range stores no run. cut then finds no overlap, so every later edit does nothing.
    if (range.length > 0)
        m_starts.emplace(range.location, id);
}

int StyleRuns::intern(const TextStyle &style)
{
    const auto found = m_ids.constFind(style);
    if (found != m_ids.cend())
        return found.value();
    // The id is the index in m_styles. Styles are only appended, so an id stays valid.
    const int id = int(m_styles.size());
    m_styles.push_back(style);
    m_ids.insert(style, id);
    return id;
}

void StyleRuns::split(qint64 at)
{
    if (at <= m_range.location || at >= m_range.end())
        return;
    auto next = m_starts.upper_bound(at);
    // The first run starts at the range's own start and is never erased, so a position inside the
    // range has a run before it.
    auto run = std::prev(next);
    if (run->first == at)
        return;
    m_starts.emplace_hint(next, at, run->second);
}

std::optional<std::pair<qint64, qint64>> StyleRuns::cut(TextRange range)
{
    const qint64 start = std::max(range.location, m_range.location);
    const qint64 end = std::min(range.end(), m_range.end());
    if (range.isAbsent() || start >= end)
        return std::nullopt;
    // With one run from 0 to 10, cutting 3 to 6 leaves starts at 0, 3 and 6, all with the same
    // style.
    split(start);
    split(end);
    return std::pair{start, end};
}

void StyleRuns::set(TextRange range, const TextStyle &style)
{
    const auto bounds = cut(range);
    if (!bounds)
        return;
    const auto [start, end] = *bounds;
    const int id = intern(style);
    auto first = m_starts.find(start);
    auto last = m_starts.lower_bound(end);
    first->second = id;
    // Starts strictly inside the range go, as one run now covers it: with 0, 3, 4 and 6, setting 3
    // to 6 drops 4.
    m_starts.erase(std::next(first), last);
}

void StyleRuns::add(TextRange range, const TextStyle &partial)
{
    const auto bounds = cut(range);
    if (!bounds)
        return;
    const auto [start, end] = *bounds;
    const int partialID = intern(partial);
    for (auto it = m_starts.find(start); it != m_starts.end() && it->first < end; ++it) {
        // The run's id fills the upper 32 bits and the partial's the lower. Ids keep their
        // meaning, so a merge worked out once holds for later calls too.
        const quint64 memoKey = (quint64(quint32(it->second)) << 32) | quint32(partialID);
        const auto memo = m_merges.constFind(memoKey);
        if (memo != m_merges.cend()) {
            it->second = memo.value();
            continue;
        }
        const int merged = intern(m_styles.at(it->second).merged(m_styles.at(partialID)));
        m_merges.insert(memoKey, merged);
        it->second = merged;
    }
}

void StyleRuns::transform(TextRange range, const std::function<std::optional<TextStyle>(const TextStyle &)> &change)
{
    const auto bounds = cut(range);
    if (!bounds)
        return;
    const auto [start, end] = *bounds;
    for (auto it = m_starts.find(start); it != m_starts.end() && it->first < end; ++it) {
        // No result from the callback leaves the run's style as it is.
        if (const auto changed = change(m_styles.at(it->second)))
            it->second = intern(*changed);
    }
}

void StyleRuns::overlay(const StyleRuns &other)
{
    // Ids belong to the object that gave them out, so the style itself is looked up in the other
    // one and interned here. It replaces what was there instead of merging.
    for (const Run &run : other.runs())
        set(TextRange::fromBounds(run.start, run.end), other.style(run.style));
}

QList<StyleRuns::Run> StyleRuns::runs() const
{
    QList<Run> result;
    result.reserve(qsizetype(m_starts.size()));
    for (auto it = m_starts.begin(); it != m_starts.end(); ++it) {
        const auto next = std::next(it);
        const qint64 end = next == m_starts.end() ? m_range.end() : next->first;
        // Cuts can leave neighbours with the same style; they are joined in the result only, not
        // in the map.
        if (!result.isEmpty() && result.last().style == it->second && result.last().end == it->first)
            result.last().end = end;
        else
            result.append(Run{it->first, end, it->second});
    }
    return result;
}

const TextStyle &StyleRuns::styleAt(qint64 position) const
{
    static const TextStyle none;
    if (m_starts.empty() || position < m_range.location || position >= m_range.end())
        return none;
    // upper_bound finds the first run starting after the position, so the one before it covers the
    // position.
    auto it = m_starts.upper_bound(position);
    return m_styles.at(std::prev(it)->second);
}

} // namespace velto
