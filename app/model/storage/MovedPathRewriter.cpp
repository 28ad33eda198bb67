#include "app/model/storage/MovedPathRewriter.h"

#include <algorithm>

namespace velto {

namespace {

// Code unit order, which keeps every prefix before the texts it starts
// (QStringView compares code units, many at a time).
bool unitsBefore(QStringView a, QStringView b)
{
    return a < b;
}

quint32 twoUnits(QStringView text)
{
    return (quint32(text[0].unicode()) << 16) | text[1].unicode();
}

} // namespace

MovedPathRewriter::MovedPathRewriter(const QList<std::pair<QString, QString>> &pairs)
{
    // Sorted by place in the list where old paths are equal, so the first
    // given stays; the pairs themselves move once.
    std::vector<qsizetype> order;
    order.reserve(size_t(pairs.size()));
    for (qsizetype i = 0; i < pairs.size(); ++i)
        if (!pairs[i].first.isEmpty())
            order.push_back(i);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QString &first = pairs[a].first;
        const QString &second = pairs[b].first;
        return unitsBefore(first, second) || (a < b && !unitsBefore(second, first));
    });
    m_pairs.reserve(order.size());
    for (const qsizetype i : order)
        if (m_pairs.empty() || m_pairs.back().first != pairs[i].first)
            m_pairs.push_back(pairs[i]);
    m_firstUnits.assign(0x10000, false);
    for (const auto &[from, to] : m_pairs) {
        m_firstUnits[from[0].unicode()] = true;
        if (from.size() == 1)
            m_anySingleUnit = true;
        else
            m_firstTwoUnits.push_back(twoUnits(from));
    }
    std::sort(m_firstTwoUnits.begin(), m_firstTwoUnits.end());
    m_firstTwoUnits.erase(std::unique(m_firstTwoUnits.begin(), m_firstTwoUnits.end()), m_firstTwoUnits.end());
}

qsizetype MovedPathRewriter::longestAt(QStringView text) const
{
    // The largest old path not after the text's start is the longest one
    // it starts with, if it starts with any; otherwise only an old path
    // shorter than what the two have in common can be, and the search
    // goes on within that.
    qsizetype limit = text.size();
    while (limit > 0) {
        const QStringView head = text.left(limit);
        const auto after = std::upper_bound(m_pairs.begin(), m_pairs.end(), head,
                                            [](QStringView value, const auto &pair) {
                                                return unitsBefore(value, pair.first);
                                            });
        if (after == m_pairs.begin())
            return -1;
        const auto candidate = std::prev(after);
        const QString &from = candidate->first;
        if (head.startsWith(from))
            return candidate - m_pairs.begin();
        qsizetype common = 0;
        while (common < from.size() && common < limit && from[common] == head[common])
            ++common;
        limit = common;
    }
    return -1;
}

std::optional<QString> MovedPathRewriter::rewrite(QStringView text) const
{
    if (m_pairs.empty())
        return std::nullopt;
    QString result;
    qsizetype copied = 0;
    bool applied = false;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text[i].unicode();
        const bool mayStart = m_firstUnits[unit]
            && (m_anySingleUnit
                || (i + 1 < text.size()
                    && std::binary_search(m_firstTwoUnits.begin(), m_firstTwoUnits.end(), twoUnits(text.mid(i, 2)))));
        const qsizetype found = mayStart ? longestAt(text.mid(i)) : -1;
        if (found < 0) {
            ++i;
            continue;
        }
        const auto &[from, to] = m_pairs[size_t(found)];
        if (!applied)
            result.reserve(text.size());
        result.append(text.mid(copied, i - copied));
        result.append(to);
        i += from.size();
        copied = i;
        applied = true;
    }
    if (!applied)
        return std::nullopt;
    result.append(text.mid(copied));
    return result;
}

} // namespace velto
