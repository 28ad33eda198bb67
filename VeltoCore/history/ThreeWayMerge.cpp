#include "VeltoCore/history/ThreeWayMerge.h"

#include "VeltoCore/history/LineKeys.h"
#include "VeltoCore/history/MyersDiff.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velto::ThreeWayMerge {

namespace {

// A text with whether it is trivially in normal form, found once per text
// rather than once per comparison it takes part in.
struct MergeInput {
    const QString &text;
    bool triviallyNormal;
    explicit MergeInput(const QString &t) : text(t), triviallyNormal(LineKeys::isTriviallyNormal(t)) {}
};

bool sameText(const MergeInput &a, const MergeInput &b)
{
    if (a.text == b.text)
        return true;
    if (a.triviallyNormal && b.triviallyNormal)
        return false;
    return a.text.normalized(QString::NormalizationForm_C) == b.text.normalized(QString::NormalizationForm_C);
}

// The lines of a text as views into it, split at line feeds only. Sixteen
// code units are tested at a time where SSE2 is there (every x86-64): a
// count of the line feeds followed by one search per line was a quarter of
// a 5,000-line merge.
std::vector<QStringView> lineViews(const QString &text)
{
    const char16_t *data = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    std::vector<QStringView> lines;
    // Room for lines of 16 characters on average; pages never written to
    // cost nothing.
    lines.reserve(size_t(size / 16 + 1));
    qsizetype start = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i feed = _mm_set1_epi16(u'\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)), feed);
        const __m128i high = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 8)), feed);
        // Sixteen units, one mask bit each (the packed matches stay all ones).
        for (unsigned bits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(low, high))); bits != 0; bits &= bits - 1) {
            const qsizetype end = i + std::countr_zero(bits);
            lines.emplace_back(data + start, end - start);
            start = end + 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == u'\n') {
            lines.emplace_back(data + start, i - start);
            start = i + 1;
        }
    }
    lines.emplace_back(data + start, size - start);
    return lines;
}

// One hunk as ranges: base lines [baseLower, baseUpper) replaced by the
// side's lines [sideLower, sideUpper).
struct Span {
    qsizetype baseLower = 0;
    qsizetype baseUpper = 0;
    qsizetype sideLower = 0;
    qsizetype sideUpper = 0;
};

// The hunks of a script between the two key lists.
std::optional<std::vector<Span>> spansOf(const MyersDiff::Script &script, const QList<int> &baseKeys,
                                         const QList<int> &sideKeys)
{
    const qsizetype n = baseKeys.size();
    const qsizetype m = sideKeys.size();
    std::vector<Span> result;
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        bool changeHere = false;
        while (i < n) {
            if (j == m || script.removed[size_t(i)] || script.inserted[size_t(j)]) {
                changeHere = true;
                break;
            }
            if (baseKeys[i] != sideKeys[j])
                return std::nullopt;
            ++i;
            ++j;
        }
        if (!changeHere && j == m)
            return result;
        qsizetype i2 = i;
        while (i2 < n && script.removed[size_t(i2)])
            ++i2;
        qsizetype j2 = j;
        while (j2 < m && script.inserted[size_t(j2)])
            ++j2;
        if (i2 == i && j2 == j)
            return std::nullopt;
        result.push_back({i, i2, j, j2});
        i = i2;
        j = j2;
    }
}

// The lines both texts begin and end with are kept as they stand, and only
// what lies between is searched. A shortest script may otherwise match a
// side's last line to an equal one further up (an empty line between
// paragraphs and the one a final line feed leaves): a paragraph changed at
// the end then reads as new lines put in above and the old ones deleted
// below, and where the other side deleted those too, the two deletions
// agree and the paragraph comes out twice, once in each side's words.
std::optional<std::vector<Span>> spans(const QList<int> &allBaseKeys, const QList<int> &allSideKeys)
{
    qsizetype head = 0;
    const qsizetype most = std::min(allBaseKeys.size(), allSideKeys.size());
    while (head < most && allBaseKeys[head] == allSideKeys[head])
        ++head;
    qsizetype tail = 0;
    while (tail < most - head
           && allBaseKeys[allBaseKeys.size() - 1 - tail] == allSideKeys[allSideKeys.size() - 1 - tail])
        ++tail;
    const QList<int> baseKeys = allBaseKeys.mid(head, allBaseKeys.size() - head - tail);
    const QList<int> sideKeys = allSideKeys.mid(head, allSideKeys.size() - head - tail);
    const auto script = MyersDiff::editScript(baseKeys, sideKeys);
    if (!script)
        return std::nullopt;
    std::optional<std::vector<Span>> found = spansOf(*script, baseKeys, sideKeys);
    if (found) {
        for (Span &span : *found) {
            span.baseLower += head;
            span.baseUpper += head;
            span.sideLower += head;
            span.sideUpper += head;
        }
    }
    return found;
}

template <typename Lines>
QList<int> keysOf(LineKeys::Table &table, const Lines &lines)
{
    QList<int> keys;
    keys.reserve(qsizetype(lines.size()));
    for (const auto &line : lines)
        keys.append(table.key(line));
    return keys;
}

// The merged lines, appended to one text with a line feed between each two.
class Output {
public:
    explicit Output(qsizetype capacity) { m_text.reserve(capacity); }

    // Lines next to each other in one text are next to each other in its
    // memory, line feeds between them: they go in as one stretch.
    void append(const std::vector<QStringView> &lines, qsizetype from, qsizetype to)
    {
        if (from >= to)
            return;
        if (m_any)
            m_text.append(u'\n');
        const QChar *first = lines[size_t(from)].data();
        const QStringView last = lines[size_t(to - 1)];
        m_text.append(first, last.data() + last.size() - first);
        m_any = true;
    }
    QString take() { return std::move(m_text); }

private:
    QString m_text;
    bool m_any = false;
};

// The words of the lines each kind of hunk took out of the base and put in,
// to tell a merge that holds a word twice. A word's count in the merge is
// above both sides' where each side's own hunks put it in more often than
// they took it out, and where neither side has it more often than the
// base, a hunk both made took it out: each side moved it out of lines both
// changed alike into lines of its own (a paragraph changed at one end and
// joined to another, a line split alike in two), and the merge has it once
// from each.
class WordTally {
public:
    enum Kind { ours, theirs, both };

    void count(Kind kind, const std::vector<QStringView> &lines, qsizetype from, qsizetype to, int sign)
    {
        for (qsizetype i = from; i < to; ++i) {
            const QStringView line = lines[size_t(i)];
            qsizetype start = -1;
            for (qsizetype at = 0; at <= line.size(); ++at) {
                const bool space = at == line.size() || line[at].isSpace();
                if (space && start >= 0) {
                    m_change[line.mid(start, at - start)][kind] += sign;
                    start = -1;
                } else if (!space && start < 0) {
                    start = at;
                }
            }
        }
    }

    bool holdsAWordTwice() const
    {
        for (auto it = m_change.cbegin(); it != m_change.cend(); ++it) {
            const std::array<int, 3> &c = it.value();
            if (c[ours] > 0 && c[theirs] > 0 && c[ours] + c[both] <= 0 && c[theirs] + c[both] <= 0)
                return true;
        }
        return false;
    }

private:
    // Per word: put in less taken out, by the hunks of one side alone and
    // by those both sides made alike.
    QHash<QStringView, std::array<int, 3>> m_change;
};

} // namespace

std::optional<QList<Hunk>> hunks(const QStringList &baseLines, const QStringList &sideLines)
{
    LineKeys::Table table;
    const auto found = spans(keysOf(table, baseLines), keysOf(table, sideLines));
    if (!found)
        return std::nullopt;
    QList<Hunk> result;
    result.reserve(qsizetype(found->size()));
    for (const Span &s : *found)
        result.append(Hunk{s.baseLower, s.baseUpper, sideLines.mid(s.sideLower, s.sideUpper - s.sideLower)});
    return result;
}

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote)
{
    const MergeInput baseInput(base);
    const MergeInput localInput(local);
    const MergeInput remoteInput(remote);
    if (sameText(localInput, remoteInput))
        return local;
    if (sameText(baseInput, localInput))
        return remote;
    if (sameText(baseInput, remoteInput))
        return local;

    const std::vector<QStringView> baseLines = lineViews(base);
    const std::vector<QStringView> ourLines = lineViews(local);
    const std::vector<QStringView> theirLines = lineViews(remote);
    // Most lines of the three are the same lines.
    LineKeys::Table table(qsizetype(std::max({baseLines.size(), ourLines.size(), theirLines.size()})));
    const QList<int> baseKeys = keysOf(table, baseLines);
    const QList<int> ourKeys = LineKeys::keysFacing(table, ourLines, baseLines, baseKeys);
    const QList<int> theirKeys = LineKeys::keysFacing(table, theirLines, baseLines, baseKeys);
    const auto ours = spans(baseKeys, ourKeys);
    if (!ours)
        return std::nullopt;
    const auto theirs = spans(baseKeys, theirKeys);
    if (!theirs)
        return std::nullopt;

    // Two hunks bring the same lines when their keys agree one by one.
    auto sameLines = [](const Span &a, const QList<int> &aKeys, const Span &b, const QList<int> &bKeys) {
        if (a.sideUpper - a.sideLower != b.sideUpper - b.sideLower)
            return false;
        return std::equal(aKeys.begin() + a.sideLower, aKeys.begin() + a.sideUpper, bKeys.begin() + b.sideLower);
    };

    const qsizetype baseCount = qsizetype(baseLines.size());
    Output output(std::max(local.size(), remote.size()) + 64);
    qsizetype pos = 0;
    size_t ia = 0;
    size_t ib = 0;

    // The hunks as applied, for the word tally: read only where a hunk both
    // sides made took lines out, as no word can be doubled otherwise.
    struct Applied {
        WordTally::Kind kind;
        const Span *span;
        const std::vector<QStringView> *lines;
    };
    std::vector<Applied> applied;
    bool bothTookOut = false;
    const auto holdsAWordTwice = [&] {
        if (!bothTookOut)
            return false;
        WordTally words;
        for (const Applied &each : applied) {
            words.count(each.kind, *each.lines, each.span->sideLower, each.span->sideUpper, 1);
            words.count(each.kind, baseLines, each.span->baseLower, each.span->baseUpper, -1);
        }
        return words.holdsAWordTwice();
    };
    // Applies one hunk that must start at the current base position.
    auto apply = [&](const Span &h, const std::vector<QStringView> &lines) {
        if (h.baseLower != pos)
            return false;
        applied.push_back({&lines == &ourLines ? WordTally::ours : WordTally::theirs, &h, &lines});
        output.append(lines, h.sideLower, h.sideUpper);
        pos = std::max(pos, h.baseUpper);
        return true;
    };

    for (;;) {
        const Span *a = ia < ours->size() ? &(*ours)[ia] : nullptr;
        const Span *b = ib < theirs->size() ? &(*theirs)[ib] : nullptr;
        if (!a && !b) {
            if (pos < baseCount)
                output.append(baseLines, pos, baseCount);
            if (holdsAWordTwice())
                return std::nullopt;
            return output.take();
        }
        qsizetype next = a ? a->baseLower : b->baseLower;
        if (a && b)
            next = std::min(a->baseLower, b->baseLower);
        if (pos < next) {
            if (baseCount < next)
                return std::nullopt;
            output.append(baseLines, pos, next);
            pos = next;
        }
        if (a && !b) {
            if (!apply(*a, ourLines))
                return std::nullopt;
            ++ia;
            continue;
        }
        if (b && !a) {
            if (!apply(*b, theirLines))
                return std::nullopt;
            ++ib;
            continue;
        }
        const bool aInsert = a->baseLower == a->baseUpper;
        const bool bInsert = b->baseLower == b->baseUpper;
        if (aInsert && bInsert && a->baseLower == b->baseLower) {
            if (!sameLines(*a, ourKeys, *b, theirKeys))
                return std::nullopt;
            applied.push_back({WordTally::both, a, &ourLines});
            output.append(ourLines, a->sideLower, a->sideUpper);
            pos = a->baseLower;
            ++ia;
            ++ib;
            continue;
        }
        if (a->baseLower < b->baseUpper && b->baseLower < a->baseUpper) {
            if (a->baseLower != b->baseLower || a->baseUpper != b->baseUpper || !sameLines(*a, ourKeys, *b, theirKeys))
                return std::nullopt;
            applied.push_back({WordTally::both, a, &ourLines});
            bothTookOut = true;
            output.append(ourLines, a->sideLower, a->sideUpper);
            pos = a->baseUpper;
            ++ia;
            ++ib;
            continue;
        }
        if (a->baseLower != pos || b->baseLower < a->baseUpper) {
            if (!apply(*b, theirLines))
                return std::nullopt;
            ++ib;
        } else {
            if (!apply(*a, ourLines))
                return std::nullopt;
            ++ia;
        }
    }
}

} // namespace velto::ThreeWayMerge
