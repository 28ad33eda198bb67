/*
 * Replaces citations in document text with labels taken from a key-to-label map. The work centres
 * on spans(): it gathers the ranges where citations do not count, handles bracketed clusters, then
 * bare keys, and sorts the two result sets into text order. Two range sets steer it: one holds the
 * excluded stretches, the other the clusters already seen, and both must be normalized before they
 * are queried. One label lookup serves a whole spans() call, so its index is built at most once.
 * resolved() then splices the rendered spans into the text from left to right.
 */
#include "VeltoCore/text/bibliography/Citations.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/BibText.h"
#include "VeltoCore/text/bibliography/CitationScan.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace velto::Citations {

namespace {

const Regex &compiled(const Regex &regex)
{
    // A broken pattern ends the program at its first use instead of quietly matching nothing.
    if (!regex.isValid())
        qFatal("Citation pattern does not compile: %s", qPrintable(regex.errorString()));
    return regex;
}

// A key may carry combining marks after its first character: a decomposed
// accent ("u" + U+0308) is part of the letter, and cutting the key inside it
// would split a character in two.
const Regex &barePattern()
{
    // The lookbehind keeps "ann@host" from counting as a citation, because a word character stands
    // right before the "@".
    static const Regex r =
        compiled(Regex(QStringLiteral(R"((?<![\w@\[\\/.\-])@([\p{L}\p{N}_][\p{L}\p{M}\p{N}_:.\-]*))")));
    return r;
}

const Regex &locatorPattern()
{
    // The lookahead leaves "[text](target)" after a key alone, since that is a link and not a
    // locator.
    static const Regex r = compiled(Regex(QStringLiteral(R"(\A[ \t]?\[([^\[\]@\n]+)\](?![(\[{:]))")));
    return r;
}

// Front matter, inline code and math; fenced code blocks come from CitationScan.
const QList<const Regex *> &excludedPatterns()
{
    // The opening line may end in CR LF: a CR LF document has front matter too.
    static const Regex frontMatter = compiled(
        Regex(QStringLiteral(R"(\A---[ \t]*\r?\n[\s\S]*?^(---|\.\.\.)[ \t]*$)"), Regex::AnchorsMatchLines));
    static const Regex inlineCode = compiled(Regex(QStringLiteral(R"(`[^`\n]+`)")));
    // A closing "$" may not follow white space, so "$5 and $10" is not taken for math.
    static const Regex math =
        compiled(Regex(QStringLiteral(R"(\$\$[\s\S]+?\$\$|(?<!\$)\$(?!\s)[^$\n]+(?<!\s)\$(?!\$))")));
    static const QList<const Regex *> all{&frontMatter, &inlineCode, &math};
    return all;
}

// Sorted, disjoint ranges with an overlap test of positive length.
class RangeSet {
public:
    void add(TextRange r) { m_ranges.push_back(r); }
    // Must run after the last add() and before overlaps(), whose binary search needs the range
    // ends in ascending order. Touching ranges fuse too: [0,5) and [5,8) become [0,8).
    void normalize()
    {
        std::sort(m_ranges.begin(), m_ranges.end(),
                  [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
        std::vector<TextRange> merged;
        for (const TextRange &r : m_ranges) {
            if (!merged.empty() && r.location <= merged.back().end()) {
                // The larger end wins because a range may lie wholly inside the one before it.
                const qint64 end = std::max(merged.back().end(), r.end());
                merged.back().length = end - merged.back().location;
            } else {
                merged.push_back(r);
            }
        }
        m_ranges = std::move(merged);
    }
    bool overlaps(TextRange r) const
    {
        if (r.length <= 0)
            return false;
        // Finds the first range ending after r starts; earlier ones cannot reach r. Ranges that
        // merely touch do not overlap: for [2,5) against a stored [5,8), the test 5 < 5 fails.
        auto it = std::upper_bound(m_ranges.begin(), m_ranges.end(), r.location,
                                   [](qint64 loc, const TextRange &x) { return loc < x.end(); });
        return it != m_ranges.end() && it->location < r.end() && it->length > 0;
    }

private:
    std::vector<TextRange> m_ranges;
};

bool isAscii(const QString &s)
{
    for (const QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Label lookup with the map's keys compared by canonical equivalence when the
// exact key is missing, so "mu\u0308ller" finds the label of "müller".
class LabelLookup {
public:
    // Keeps a reference, so the map must outlive the lookup.
    explicit LabelLookup(const LabelMap &labels) : m_labels(labels) {}

    std::optional<QString> find(const QString &key) const
    {
        const auto it = m_labels.constFind(key);
        if (it != m_labels.cend())
            return *it;
        if (isAscii(key))
            return std::nullopt;
        // The index waits for the first non-ASCII key that has no exact match, so texts with plain
        // keys never pay for normalizing the map.
        if (!m_indexed) {
            for (auto i = m_labels.cbegin(); i != m_labels.cend(); ++i) {
                if (!isAscii(i.key()))
                    m_byNfc.insert(Unicode::nfc(i.key()), i.value());
            }
            m_indexed = true;
        }
        const auto hit = m_byNfc.constFind(Unicode::nfc(key));
        if (hit == m_byNfc.cend())
            return std::nullopt;
        return *hit;
    }
    bool isEmpty() const { return m_labels.isEmpty(); }

private:
    const LabelMap &m_labels;
    mutable QHash<QString, QString> m_byNfc;
    mutable bool m_indexed = false;
};

// With the label "Alpha et al. 2020", "see -@alpha2020, p. 33" gives prefix "see", key "alpha2020"
// and locator "p. 33", and renders as "see 2020, p. 33".
std::optional<QString> renderPart(const QString &part, const LabelLookup &labels)
{
    const qsizetype at = part.indexOf(u'@');
    if (at < 0)
        return std::nullopt;
    QString prefix = BibText::trimmedSpaces(QStringView(part).left(at));
    bool suppressed = false;
    if (prefix.endsWith(u'-')) {
        suppressed = true;
        prefix = BibText::trimmedSpaces(QStringView(prefix).chopped(1));
    }
    const QStringView rest = QStringView(part).mid(at + 1);
    // Only the first comma after the "@" splits, so a locator such as "p. 3, 5" keeps its own
    // comma.
    const qsizetype comma = rest.indexOf(u',');
    QString key;
    QString locator;
    if (comma >= 0) {
        key = BibText::trimmedSpaces(rest.left(comma));
        locator = BibText::trimmedSpaces(rest.mid(comma + 1));
    } else {
        key = BibText::trimmedSpaces(rest);
    }
    if (key.isEmpty() || labels.isEmpty())
        return std::nullopt;
    const std::optional<QString> label = labels.find(key);
    if (!label)
        return std::nullopt;
    QString body = *label;
    if (suppressed) {
        const NameYear split = authorYear(*label);
        if (!split.year)
            return std::nullopt;
        body = *split.year;
    }
    QString result = prefix.isEmpty() ? body : prefix + u' ' + body;
    if (!locator.isEmpty())
        result += QLatin1StringView(", ") + locator;
    return result;
}

} // namespace

// Only the part after the last space can be the year, and each code point in it must have a
// numeric type. "Alpha 2020a" therefore stays whole as the name, with no year.
NameYear authorYear(const QString &label)
{
    const qsizetype space = label.lastIndexOf(u' ');
    if (space >= 0) {
        const QString after = label.mid(space + 1);
        bool numeric = !after.isEmpty();
        for (qsizetype i = 0; numeric && i < after.size();) {
            const char32_t c = Unicode::codePointAt(after, i);
            numeric = Unicode::numericType(c) != Unicode::NumericType::None;
            // Code points above U+FFFF take two UTF-16 units.
            i += c > 0xFFFF ? 2 : 1;
        }
        if (numeric)
            return {label.left(space), after};
    }
    return {label, std::nullopt};
}

std::optional<QString> render(const QString &part, const LabelMap &labels)
{
    return renderPart(part, LabelLookup(labels));
}

QList<CitationSpan> spans(const QString &text, const LabelMap &labelMap)
{
    if (labelMap.isEmpty() || !text.contains(u'@'))
        return {};
    const LabelLookup labels(labelMap);

    RangeSet excluded;
    for (const TextRange &block : CitationScan::fencedCodeBlocks(text))
        excluded.add(block);
    for (const Regex *pattern : excludedPatterns()) {
        for (const RegexMatch &m : pattern->allMatches(text))
            excluded.add(m.range());
    }
    excluded.normalize();

    RangeSet claimed;
    QList<CitationSpan> result;
    for (const CitationScan::ClusterMatch &m : CitationScan::clusters(text)) {
        if (excluded.overlaps(m.whole))
            continue;
        // Claimed before rendering is tried, so a cluster that fails still shields its keys from
        // the bare pass. Otherwise "[see @a; @missing]" would have "@a" replaced inside its
        // brackets.
        claimed.add(m.whole);
        QStringList rendered;
        QStringList keys;
        bool ok = true;
        for (const QString &raw : text.mid(m.inner.location, m.inner.length).split(u';')) {
            const QString piece = BibText::trimmedSpaces(raw);
            if (piece.isEmpty())
                continue;
            const qsizetype at = piece.indexOf(u'@');
            // One part without "@" or without a label rejects the whole cluster, which then stays
            // as written. Empty parts, as in "[@a; ; @b]", are merely skipped.
            const std::optional<QString> label = at < 0 ? std::nullopt : renderPart(piece, labels);
            if (!label) {
                ok = false;
                break;
            }
            rendered.append(*label);
            // Cuts the key out just as renderPart() does; the two must stay in step, or the
            // reported keys would differ from those looked up.
            const QStringView afterAt = QStringView(piece).mid(at + 1);
            const qsizetype comma = afterAt.indexOf(u',');
            keys.append(BibText::trimmedSpaces(comma < 0 ? afterAt : afterAt.left(comma)));
        }
        if (!ok)
            continue;
        result.append({m.whole, u'(' + rendered.join(QLatin1StringView("; ")) + u')', keys});
    }
    claimed.normalize();

    for (const RegexMatch &m : barePattern().allMatches(text)) {
        if (excluded.overlaps(m.range()) || claimed.overlaps(m.range()))
            continue;
        QString key = m.captured(1);
        std::optional<QString> label = labels.find(key);
        // The pattern also takes sentence punctuation into the key. For "@alpha2020." the lookup
        // of "alpha2020." misses, one chop follows, and "alpha2020" hits. The full key is tried
        // first, so a key that really ends in a dot still wins.
        while (!label && !key.isEmpty() &&
               (key.endsWith(u':') || key.endsWith(u'.') || key.endsWith(u'-'))) {
            key.chop(1);
            label = labels.find(key);
        }
        if (!label)
            continue;
        const NameYear split = authorYear(*label);
        // Counts from the shortened key, so chopped punctuation stays in the text and a locator
        // after it is not picked up.
        const qint64 keyEnd = m.start() + 1 + key.size();
        QString locator;
        qint64 length = 1 + key.size();
        const std::optional<RegexMatch> loc =
            locatorPattern().firstMatch(text, keyEnd, TextRange::fromBounds(keyEnd, text.size()));
        // A locator that touches excluded text, such as inline code, is ignored and the span ends
        // at the key.
        if (loc && !excluded.overlaps(loc->range())) {
            locator = BibText::trimmedSpaces(loc->captured(1));
            length += loc->range().length;
        }
        QString rendered;
        // With the label "Alpha 2020", "@a [p. 3]" becomes "Alpha (2020, p. 3)"; with the label
        // "Alpha" it becomes "Alpha (p. 3)".
        if (split.year) {
            rendered = split.name + QLatin1StringView(" (") + *split.year;
            if (!locator.isEmpty())
                rendered += QLatin1StringView(", ") + locator;
            rendered += u')';
        } else {
            rendered = locator.isEmpty() ? *label : *label + QLatin1StringView(" (") + locator + u')';
        }
        result.append({{m.start(), length}, rendered, {key}});
    }

    // Clusters were appended before bare keys, while resolved() needs ascending positions.
    std::stable_sort(result.begin(), result.end(), [](const CitationSpan &a, const CitationSpan &b) {
        return a.range.location < b.range.location;
    });
    return result;
}

Resolved resolved(const QString &text, const LabelMap &labels)
{
    const QList<CitationSpan> found = spans(text, labels);
    if (found.isEmpty())
        return {text, {}};
    Resolved out;
    QSet<QString> seen;
    out.text.reserve(text.size());
    qint64 cursor = 0;
    for (const CitationSpan &s : found) {
        // A span starting before the cursor would overlap text already replaced, so it is dropped
        // along with its keys.
        if (s.range.location < cursor)
            continue;
        out.text.append(QStringView(text).mid(cursor, s.range.location - cursor));
        out.text.append(s.text);
        cursor = s.range.end();
        for (const QString &key : s.keys) {
            if (!seen.contains(key)) {
                seen.insert(key);
                out.cited.append(key);
            }
        }
    }
    out.text.append(QStringView(text).mid(cursor));
    return out;
}

} // namespace velto::Citations
