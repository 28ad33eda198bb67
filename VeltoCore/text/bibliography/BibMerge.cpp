/*
 * Merges two edited versions of a bibliography against their common base. Each text is split into
 * entries and the free text between them, entries are decided one by one by key, and the result is
 * written in the layout of one side with the other side's additional entries at the end. An empty
 * optional means that no merge was possible, because a text could not be split, a key occurred
 * twice or both sides changed the same thing differently.
 */
#include "VeltoCore/text/bibliography/BibMerge.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/BibText.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

// The text is read as user-perceived characters (a CR LF pair is one
// character, neither a line feed nor a carriage return); texts and keys are
// compared by canonical equivalence.

namespace velto::BibMerge {

namespace {

// Indexes count characters, not UTF-16 units. Only a reference to the text is kept, so the text
// must outlive this object.
class Characters {
public:
    explicit Characters(const QString &text) : m_text(text), m_ranges(Unicode::graphemeClusters(text)) {}

    qsizetype size() const { return m_ranges.size(); }
    QStringView at(qsizetype i) const { return QStringView(m_text).mid(m_ranges[i].location, m_ranges[i].length); }
    // A character of more than one unit does not match, so a brace carrying a combining accent is
    // not taken for a brace.
    bool is(qsizetype i, char16_t c) const { return m_ranges[i].length == 1 && m_text[m_ranges[i].location] == c; }
    char32_t first(qsizetype i) const { return Unicode::codePointAt(m_text, m_ranges[i].location); }
    // Characters [from, to) as text.
    QString slice(qsizetype from, qsizetype to) const
    {
        if (to <= from)
            return QString();
        const qint64 start = m_ranges[from].location;
        return m_text.mid(start, m_ranges[to - 1].end() - start);
    }
    // The pair needs its own test because it is a single character here, which is() cannot match.
    bool isLineBreak(qsizetype i) const { return is(i, u'\n') || at(i) == QLatin1StringView("\r\n"); }

private:
    const QString &m_text;
    QList<TextRange> m_ranges;
};

bool hasWhiteSpace(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = Unicode::codePointAt(text, i);
        if (Unicode::isWhiteSpace(c))
            return true;
        // Code points above 0xFFFF take two UTF-16 units.
        i += c > 0xFFFF ? 2 : 1;
    }
    return false;
}

// Also true for an empty text.
bool onlyWhiteSpace(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = Unicode::codePointAt(text, i);
        if (!Unicode::isWhiteSpace(c))
            return false;
        i += c > 0xFFFF ? 2 : 1;
    }
    return true;
}

bool same(const QString &a, const QString &b)
{
    return a == b || Unicode::canonicallyEqual(a, b);
}

struct Side {
    QList<Block> blocks;
    QHash<QString, QString> entries; // NFC key → entry text
    QStringList texts;               // trimmed non-empty text blocks
};

std::optional<Side> sideOf(const QString &text)
{
    std::optional<QList<Block>> split = blocks(text);
    if (!split)
        return std::nullopt;
    Side side;
    side.blocks = std::move(*split);
    for (const Block &b : side.blocks) {
        if (const auto *entry = std::get_if<EntryBlock>(&b)) {
            // Normalized, so that a key typed with a precomposed accent and one with a combining
            // accent meet as one.
            const QString key = Unicode::nfc(entry->key);
            // With a key used twice there is no telling which entry pairs with which on the other
            // sides, so the whole side is refused.
            if (side.entries.contains(key))
                return std::nullopt;
            side.entries.insert(key, entry->text);
        } else {
            // Trimming keeps changed blank lines between entries from counting as a change of the
            // text.
            const QString trimmed = BibText::trimmedWhiteSpaceAndNewlines(std::get<TextBlock>(b).text);
            if (!trimmed.isEmpty())
                side.texts.append(trimmed);
        }
    }
    return side;
}

bool sameTexts(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

// The merged entry of one key: a text, none (left out), or a conflict.
struct Decision {
    bool conflict = false;
    std::optional<QString> text;
};

// The usual three-way rule, with an absent text standing for "no such entry". Base A, local A and
// remote B give B; base A, local B and remote C are a conflict.
Decision decide(const std::optional<QString> &b, const std::optional<QString> &l, const std::optional<QString> &r)
{
    if (l && r) {
        if (same(*l, *r))
            return {false, l};
        // Both sides added the key with different texts, and there is no base to tell which should
        // win.
        if (!b)
            return {true, {}};
        if (same(*l, *b))
            return {false, r};
        if (same(*r, *b))
            return {false, l};
        return {true, {}};
    }
    if (l) {
        if (!b)
            return {false, l};
        // The other side deleted the entry. The deletion stands if this side left it as it was; a
        // deletion against an edit is a conflict.
        return same(*l, *b) ? Decision{false, {}} : Decision{true, {}};
    }
    if (r) {
        if (!b)
            return {false, r};
        return same(*r, *b) ? Decision{false, {}} : Decision{true, {}};
    }
    return {false, {}};
}

bool endsWithLineFeed(const QString &s)
{
    // False after a CR LF pair, which is one character and not a line feed.
    return s.endsWith(u'\n') && !s.endsWith(QLatin1StringView("\r\n"));
}

bool endsWithTwoLineFeeds(const QString &s)
{
    return s.endsWith(QLatin1StringView("\n\n")) && !s.endsWith(QLatin1StringView("\r\n\n"));
}

} // namespace

// The blocks' texts, joined in order, give back the input exactly; whatever is not recognized as
// an entry stays in a text block. `pending` marks where the text not yet put into a block begins.
std::optional<QList<Block>> blocks(const QString &text)
{
    const Characters c(text);
    const qsizetype n = c.size();

    // Whether a "%" stands earlier on the line of each character.
    std::vector<bool> commented(n, false);
    bool percent = false;
    for (qsizetype i = 0; i < n; ++i) {
        // Stored before the character itself is looked at, so a "%" affects only what follows it
        // on its line.
        commented[i] = percent;
        if (c.isLineBreak(i))
            percent = false;
        else if (c.is(i, u'%'))
            percent = true;
    }

    QList<Block> result;
    qsizetype pending = 0;
    qsizetype i = 0;
    while (i < n) {
        if (!c.is(i, u'@') || commented[i]) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && Unicode::isAlphabetic(c.first(j)))
            ++j;
        if (j == i + 1) {
            ++i;
            continue;
        }
        const QString type = c.slice(i + 1, j).toLower();
        qsizetype k = j;
        while (k < n && Unicode::isWhiteSpace(c.first(k)))
            ++k;
        // A word after "@" without an opening bracket is ordinary text, and the scan goes on
        // behind the word.
        if (k >= n || !(c.is(k, u'{') || c.is(k, u'('))) {
            i = j;
            continue;
        }
        if (k == n - 1)
            return std::nullopt;
        const bool braced = c.is(k, u'{');
        // A braced entry starts at depth 1 and closes at the "}" met there. One in parentheses
        // starts at 0 and closes at a ")" met at depth 0 outside quotes, so in @misc(a, t =
        // "f(x)") the first ")" is passed over and the last one closes.
        int depth = braced ? 1 : 0;
        bool quoted = false;
        qsizetype e = -1;
        for (qsizetype p = k + 1; p < n; ++p) {
            if (c.is(p, u'"') && !braced && depth == 0) {
                quoted = !quoted;
            } else if (c.is(p, u'{')) {
                ++depth;
            } else if (c.is(p, u'}')) {
                if (braced && depth == 1) {
                    e = p;
                    break;
                }
                // Reached below zero only in a parenthesized entry, when a "}" has no opening
                // brace.
                if (--depth < 0)
                    return std::nullopt;
            } else if (c.is(p, u')')) {
                if (!braced && depth == 0 && !quoted) {
                    e = p;
                    break;
                }
            }
        }
        // Without a closing bracket the end of the entry is unknown, so the whole text is given
        // up.
        if (e < 0)
            return std::nullopt;
        // These carry no citation key. `pending` stays put, so they become part of the surrounding
        // text block and are compared as free text.
        if (type == QLatin1StringView("string") || type == QLatin1StringView("preamble") ||
            type == QLatin1StringView("comment")) {
            i = e + 1;
            continue;
        }
        // Without a comma the key runs to the closing bracket: @misc{a} has the key "a".
        qsizetype keyEnd = e;
        for (qsizetype p = k + 1; p < e; ++p) {
            if (c.is(p, u',')) {
                keyEnd = p;
                break;
            }
        }
        const QString key = BibText::trimmedWhiteSpaceAndNewlines(c.slice(k + 1, keyEnd));
        // Nothing usable to pair the entry by; it too stays in the surrounding text.
        if (key.isEmpty() || hasWhiteSpace(key)) {
            i = e + 1;
            continue;
        }
        if (pending < i)
            result.append(TextBlock{c.slice(pending, i)});
        result.append(EntryBlock{key, c.slice(i, e + 1)});
        pending = e + 1;
        i = e + 1;
    }
    if (pending < n)
        result.append(TextBlock{c.slice(pending, n)});
    return result;
}

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote)
{
    // These shortcuts come before any splitting, so a text that cannot be split still merges when
    // only one side changed it.
    if (same(local, remote))
        return local;
    if (same(base, local))
        return remote;
    if (same(base, remote))
        return local;

    const std::optional<Side> b = sideOf(base);
    const std::optional<Side> l = sideOf(local);
    const std::optional<Side> r = sideOf(remote);
    if (!b || !l || !r)
        return std::nullopt;

    // The union of all three sides, so that deleted and newly added entries are decided as well.
    QSet<QString> keys;
    for (const Side *side : {&*b, &*l, &*r}) {
        for (auto it = side->entries.cbegin(); it != side->entries.cend(); ++it)
            keys.insert(it.key());
    }
    QHash<QString, QString> merged;
    auto lookup = [](const Side &side, const QString &key) -> std::optional<QString> {
        const auto it = side.entries.constFind(key);
        return it == side.entries.cend() ? std::nullopt : std::optional<QString>(*it);
    };
    for (const QString &key : keys) {
        const Decision d = decide(lookup(*b, key), lookup(*l, key), lookup(*r, key));
        if (d.conflict)
            return std::nullopt;
        // A key missing from `merged` afterwards means that its entry is to be dropped.
        if (d.text)
            merged.insert(key, *d.text);
    }

    // Free text is not merged piece by piece: one side's is taken whole, and two different changes
    // end the merge.
    const bool localTextChanged = !sameTexts(l->texts, b->texts);
    const bool remoteTextChanged = !sameTexts(r->texts, b->texts);
    if (localTextChanged && remoteTextChanged && !sameTexts(l->texts, r->texts))
        return std::nullopt;
    // Remote sets the layout only when it alone changed the free text; in all other cases the
    // local order and spacing are kept.
    const bool remoteLayout = !localTextChanged && remoteTextChanged;
    const Side &layout = remoteLayout ? *r : *l;
    const Side &other = remoteLayout ? *l : *r;

    QString result;
    QSet<QString> written;
    bool afterDropped = false;
    for (const Block &block : layout.blocks) {
        if (const auto *t = std::get_if<TextBlock>(&block)) {
            // The gap behind a dropped entry goes with it: dropping B from "A, blank line, B,
            // blank line, C" leaves one blank line between A and C. Text that is more than white
            // space is kept.
            if (!(afterDropped && onlyWhiteSpace(t->text)))
                result += t->text;
            afterDropped = false;
            continue;
        }
        const QString key = Unicode::nfc(std::get<EntryBlock>(block).key);
        const auto it = merged.constFind(key);
        if (it != merged.cend()) {
            result += *it;
            written.insert(key);
            afterDropped = false;
        } else {
            afterDropped = true;
        }
    }
    // decide() keeps only entries that local or remote has, so this pass adds what the layout side
    // lacked and each merged entry is written once.
    for (const Block &block : other.blocks) {
        const auto *entry = std::get_if<EntryBlock>(&block);
        if (!entry)
            continue;
        const QString key = Unicode::nfc(entry->key);
        const auto it = merged.constFind(key);
        if (written.contains(key) || it == merged.cend())
            continue;
        // Leaves one blank line before the added entry: a result ending without a line feed gets
        // two, one ending in a single line feed gets one more.
        if (!result.isEmpty()) {
            if (!endsWithLineFeed(result))
                result += u'\n';
            if (!endsWithTwoLineFeeds(result))
                result += u'\n';
        }
        result += *it + u'\n';
        written.insert(key);
    }
    return result;
}

bool isBibPath(const QString &path)
{
    // Only the last path component counts, and only what follows its last dot: "refs.old.BIB"
    // passes, "refs.bib/notes" does not.
    const QString name = path.section(u'/', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && name.mid(dot + 1).toLower() == QLatin1StringView("bib");
}

} // namespace velto::BibMerge
