#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/rules/TextStyle.h"

#include <QHash>
#include <QList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velto {

// The styles of a range of text as runs, built the way attributes are added
// to a text: `add` merges a partial style over every run it covers (a later
// rule's font replaces an earlier one's, keys it does not set stay). Styles
// are interned per instance, so equal styles share one id.
class StyleRuns {
public:
    struct Run {
        qint64 start = 0;
        qint64 end = 0;
        int style = 0;
        friend bool operator==(const Run &, const Run &) = default;
    };

    StyleRuns() = default;
    // Runs over `range`, all in `base`.
    StyleRuns(TextRange range, const TextStyle &base);

    TextRange range() const { return m_range; }
    // Sets `style` over the part of `range` inside this range.
    void set(TextRange range, const TextStyle &style);
    // Merges `partial` over the part of `range` inside this range.
    void add(TextRange range, const TextStyle &partial);
    // Replaces the style of each run inside `range` by what `change` returns
    // for it (nothing keeps the run as it is). Runs are cut at the range.
    void transform(TextRange range, const std::function<std::optional<TextStyle>(const TextStyle &)> &change);
    // Copies another instance's runs over the part of its range inside this one.
    void overlay(const StyleRuns &other);

    // The runs in order, neighbours of equal style joined.
    QList<Run> runs() const;
    const TextStyle &style(int id) const { return m_styles.at(id); }
    // The style at a position inside the range.
    const TextStyle &styleAt(qint64 position) const;
    int intern(const TextStyle &style);

private:
    void split(qint64 at);
    // The part of `range` inside this range, with runs cut at its ends;
    // nothing when empty.
    std::optional<std::pair<qint64, qint64>> cut(TextRange range);

    TextRange m_range{0, 0};
    std::map<qint64, int> m_starts; // run start -> style id; a run ends where the next begins
    std::vector<TextStyle> m_styles;
    QHash<TextStyle, int> m_ids;
    QHash<quint64, int> m_merges; // (style, partial) -> merged style
};

} // namespace velto
