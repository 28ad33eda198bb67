/*
 * Decides from plain text and a caret position what can be completed, and holds no state of its
 * own. wikiLinkRange() and completionRange() scan backwards from the caret for the start of the
 * word; entries() then filters and orders the candidates for that stretch. mayComplete() is the
 * cheap test to run before any sources are gathered, and opensAutomatically() the full one. A wiki
 * link takes precedence over "@" and "#", so those characters inside "[[" belong to the title.
 */
#include "app/editor/assist/CompletionRules.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QCollator>
#include <algorithm>

namespace velto::CompletionRules {

namespace {

constexpr qint64 wikiReach = 200;
// Shared by entries(), which joins key and summary with it, and insertedText(), which cuts there
// again; the two must agree.
const QString summarySeparator = QStringLiteral(" — ");

bool isKeyCharacter(QChar c)
{
    if (c.isLetterOrNumber() || c.isMark())
        return true;
    return QStringView(u"_:.#$%&+?<>~/-").contains(c);
}

// The sort is stable, so titles that compare equal apart from case keep the order of their source
// list.
void sortLocalized(QStringList &list)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

// Plain code-point order (UTF-16 order differs above U+FFFF).
bool codePointLess(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

} // namespace

std::optional<TextRange> wikiLinkRange(const QString &text, qint64 caret)
{
    if (caret < 2 || caret > text.size())
        return std::nullopt;
    const qint64 bound = std::max<qint64>(caret - wikiReach, 0);
    // The slash nearest the caret, as the scan runs backwards. In "[[Part/Ch" with the caret at 9
    // it is found at 6, so the range is 7 to 9, "Ch". Directly after "[[" the range is empty,
    // which matches every title.
    std::optional<qint64> slash;
    for (qint64 i = caret - 1; i >= bound; --i) {
        const QChar c = text[i];
        // A line break or "]" before the brackets means the caret is not inside an open link.
        if (c == u'\n' || c == u']')
            return std::nullopt;
        if (c == u'/' && !slash)
            slash = i;
        if (c == u'[') {
            if (i == 0 || text[i - 1] != u'[')
                return std::nullopt;
            const qint64 start = slash ? *slash + 1 : i + 1;
            return TextRange::fromBounds(start, caret);
        }
    }
    return std::nullopt;
}

std::optional<TextRange> completionRange(const QString &text, qint64 caret)
{
    if (auto wiki = wikiLinkRange(text, caret))
        return wiki;
    if (caret <= 0 || caret > text.size())
        return std::nullopt;
    for (qint64 i = caret - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c.isSurrogate())
            return std::nullopt;
        // Tested before isKeyCharacter(), which also accepts "#", so the marker nearest the caret
        // wins: "@a#b" completes "#b". In "see @smith20" with the caret at 12 the range is 4 to 12
        // and includes the "@".
        if (c == u'@' || c == u'#')
            return TextRange::fromBounds(i, caret);
        if (!isKeyCharacter(c))
            return std::nullopt;
    }
    return std::nullopt;
}

QString shownSummary(const QString &summary)
{
    const QList<TextRange> clusters = Unicode::graphemeClusters(summary);
    if (clusters.size() <= 72)
        return summary;
    // The cut falls on a grapheme boundary, so an accent or a joined emoji is not split. Clusters
    // 0 to 70 stay, and the ellipsis makes the 72nd.
    return summary.left(clusters[70].end()) + QChar(0x2026);
}

std::optional<Entries> entries(const QString &text, TextRange range, const Sources &sources)
{
    const QString partial = text.mid(range.location, range.length);
    const auto wiki = wikiLinkRange(text, range.end());
    // The range must be the one wikiLinkRange() finds for its end; any other is judged by its
    // first character. Titles that start with the query come before those that merely contain it.
    if (wiki && wiki->location == range.location) {
        const QString query = partial.toLower();
        QStringList starts;
        QStringList contains;
        for (const QString &title : sources.wikiTitles) {
            const QString lower = title.toLower();
            if (lower.startsWith(query))
                starts.append(title);
            else if (lower.contains(query))
                contains.append(title);
        }
        sortLocalized(starts);
        sortLocalized(contains);
        return Entries{Kind::wikiTitle, starts + contains};
    }
    if (partial.startsWith(u'#') && !sources.isTypstOrLua) {
        const QString query = partial.mid(1).toLower();
        QStringList names;
        // The tag being typed is in the index too (it is in the text): it is
        // no completion of itself.
        for (const QString &name : sources.tagNames) {
            const QString lower = name.toLower();
            if (lower.startsWith(query) && lower != query)
                names.append(name);
        }
        sortLocalized(names);
        for (QString &name : names)
            name.prepend(u'#');
        return Entries{Kind::tag, names};
    }
    if (!partial.startsWith(u'@'))
        return std::nullopt;
    const QString query = partial.mid(1).toLower();
    // Lower tiers are listed first. For "smi", the key "smith2020" is tier 0, "blacksmith" tier 1,
    // and "doe" with "Smithson" in its summary tier 2. An empty query puts every key in tier 1,
    // leaving plain code-point order.
    QList<std::pair<int, QString>> tiered;
    for (const QString &key : sources.citationKeys) {
        const QString lower = key.toLower();
        int tier = -1;
        if (query.isEmpty())
            tier = 1;
        else if (lower.startsWith(query))
            tier = 0;
        else if (lower.contains(query))
            tier = 1;
        else if (sources.bibSummaries.value(key).toLower().contains(query))
            tier = 2;
        if (tier >= 0)
            tiered.append({tier, key});
    }
    std::stable_sort(tiered.begin(), tiered.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : codePointLess(a.second, b.second);
    });
    QStringList list;
    for (const auto &[tier, key] : tiered) {
        const QString summary = sources.bibSummaries.value(key);
        list.append(u'@' + key + (summary.isEmpty() ? QString() : summarySeparator + shownSummary(summary)));
    }
    // Labels match by their start alone and follow the citations, whatever tier those have.
    QStringList labels;
    for (const QString &label : sources.crossrefKeys)
        if (label.toLower().startsWith(query))
            labels.append(label);
    std::sort(labels.begin(), labels.end(), codePointLess);
    for (const QString &label : labels)
        list.append(u'@' + label);
    return Entries{Kind::citation, list};
}

QString insertedText(const QString &entry)
{
    if (entry.startsWith(u'@')) {
        const qsizetype at = entry.indexOf(summarySeparator);
        if (at >= 0)
            return entry.left(at);
    }
    return entry;
}

bool mayComplete(const QString &text, qint64 caret)
{
    if (wikiLinkRange(text, caret))
        return true;
    const auto range = completionRange(text, caret);
    if (!range || range->length < 1)
        return false;
    const QChar first = text.at(range->location);
    return first == u'#' || first == u'@';
}

bool opensAutomatically(const QString &text, qint64 caret, const Sources &sources)
{
    if (!sources.wikiTitles.isEmpty() && wikiLinkRange(text, caret))
        return true;
    const auto range = completionRange(text, caret);
    if (!range || range->length < 1 || wikiLinkRange(text, caret))
        return false;
    const QString word = text.mid(range->location, range->length);
    // A lone "#" has one grapheme and opens nothing. Heading marks stay quiet too: for "##" the
    // range starts at the last "#", so the word is again just "#".
    if (word.startsWith(u'#') && !sources.isTypstOrLua)
        return Unicode::graphemeCount(word) >= 2 && !sources.tagNames.isEmpty();
    if (word.startsWith(u'@'))
        return !sources.citationKeys.isEmpty() || !sources.crossrefKeys.isEmpty();
    return false;
}

std::optional<std::pair<TextRange, QString>> bestCitation(const QString &text, qint64 caret, const Sources &sources)
{
    const auto range = completionRange(text, caret);
    if (!range || range->length <= 1 || range->end() > text.size())
        return std::nullopt;
    const QString partial = text.mid(range->location, range->length);
    if (!partial.startsWith(u'@'))
        return std::nullopt;
    const QString query = partial.mid(1).toLower();
    QStringList candidates;
    for (const QString &key : sources.citationKeys + sources.crossrefKeys)
        if (key.toLower().startsWith(query))
            candidates.append(key);
    if (candidates.isEmpty())
        return std::nullopt;
    // With "smith2020" and "smith2019" both matching "@smi", the second is taken as the smaller.
    // Labels compete on equal terms with citation keys.
    const QString best = *std::min_element(candidates.begin(), candidates.end(), codePointLess);
    const QString replacement = u'@' + best;
    // The comparison ignores case, so "@SMITH2019" counts as spelled out and is left as typed; the
    // caller then lets Return through.
    if (partial.compare(replacement, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return std::make_pair(*range, replacement);
}

} // namespace velto::CompletionRules
