/*
 * Compiles a pattern once and runs searches of it over QStrings in place, reporting matches as
 * ranges of UTF-16 units. The constructor stores the compiled pattern behind a shared handle, or
 * leaves the handle null and sets an error text, in which case searches find nothing. firstMatch
 * and allMatches both go through forEachMatch, which aliases the text, borrows a matcher from the
 * calling thread's pool and hands over the group ranges of one match at a time. replace then
 * stitches the unmatched text and the expanded templates together. Matches share the text and the
 * pattern, so they stay usable after the Regex is gone.
 */
#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace velto {

namespace {

// The cast holds because the Regex constructor puts nothing but an icu::RegexPattern behind the
// handle. The pointer owns nothing: the caller's handle has to outlive its use.
const icu::RegexPattern *patternOf(const std::shared_ptr<const void> &handle)
{
    return static_cast<const icu::RegexPattern *>(handle.get());
}

// A read-only alias of the QString's UTF-16 buffer: ICU reads it in place.
icu::UnicodeString aliasOf(const QString &text)
{
    // The first argument says the buffer need not be NUL-terminated. The alias is valid only while
    // the QString lives unmodified, so callers keep it within one search.
    return icu::UnicodeString(false, reinterpret_cast<const UChar *>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

uint32_t icuFlags(int options)
{
    uint32_t flags = 0;
    if (options & Regex::CaseInsensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    if (options & Regex::AnchorsMatchLines)
        flags |= UREGEX_MULTILINE;
    if (options & Regex::DotMatchesLineSeparators)
        flags |= UREGEX_DOTALL;
    if (options & Regex::IgnoreWhitespace)
        flags |= UREGEX_COMMENTS;
    return flags;
}

int groupNumber(const std::shared_ptr<const void> &pattern, QStringView name)
{
    if (!pattern)
        return -1;
    UErrorCode status = U_ZERO_ERROR;
    // Unlike aliasOf, this constructor copies the units.
    const icu::UnicodeString icuName(reinterpret_cast<const UChar *>(name.utf16()),
                                     static_cast<int32_t>(name.size()));
    const int32_t number = patternOf(pattern)->groupNumberFromName(icuName, status);
    // An unknown name is an ICU error and becomes -1, which RegexMatch::range(int) turns into an
    // absent range.
    return U_SUCCESS(status) ? number : -1;
}

// A matcher of a pattern over one text, taken from the calling thread's
// matchers of the patterns searched last: making one allocates its stacks,
// and a paragraph typed into is searched by every rule of the highlighter.
// A matcher in use (a search within a search) is not lent twice; given
// back, it reads no text any more.
class LentMatcher {
public:
    LentMatcher(const std::shared_ptr<const void> &pattern, const icu::UnicodeString &input)
    {
        // A compiled pattern can be shared between threads but a matcher holds the state of a
        // search, so each thread keeps its own and no lock is needed.
        thread_local std::vector<Kept> kept;
        thread_local std::size_t nextEvicted = 0;
        if (kept.capacity() < keptPerThread)
            kept.reserve(keptPerThread); // a lent one's place never moves
        // An entry shares ownership of its pattern, so an equal address is the same pattern and
        // not a later one allocated in the same place.
        for (Kept &entry : kept) {
            if (entry.pattern == pattern && !entry.busy) {
                take(entry, input);
                return;
            }
        }
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> made(patternOf(pattern)->matcher(input, status));
        // The matcher stays null on failure, so users have to test get() before searching.
        if (U_FAILURE(status))
            return;
        if (kept.size() < keptPerThread) {
            kept.push_back(Kept{pattern, std::move(made), false});
            m_kept = &kept.back();
            m_kept->busy = true;
            m_matcher = m_kept->matcher.get();
            return;
        }
        // Eviction goes round the full pool in turn, skipping busy entries: with 48 kept, a
        // counter of 47 tries slot 47 and the next try is slot 0. One full round without an idle
        // entry ends the search.
        for (std::size_t tried = 0; tried < kept.size(); ++tried) {
            Kept &entry = kept[nextEvicted++ % kept.size()];
            if (!entry.busy) {
                entry = Kept{pattern, std::move(made), true};
                m_kept = &entry;
                m_matcher = entry.matcher.get();
                return;
            }
        }
        m_own = std::move(made); // every kept one is in use
        m_matcher = m_own.get();
    }
    ~LentMatcher()
    {
        if (!m_kept)
            return;
        // A matcher refers to its input string instead of copying it, so the empty text must be a
        // static that outlives this call. Without the reset an idle matcher would still point at a
        // text that may be gone.
        static const icu::UnicodeString nothing;
        m_matcher->reset(nothing);
        m_kept->busy = false;
    }
    LentMatcher(const LentMatcher &) = delete;
    LentMatcher &operator=(const LentMatcher &) = delete;

    icu::RegexMatcher *get() const { return m_matcher; }

private:
    struct Kept {
        std::shared_ptr<const void> pattern;
        std::unique_ptr<icu::RegexMatcher> matcher;
        bool busy = false;
    };
    static constexpr std::size_t keptPerThread = 48;

    void take(Kept &entry, const icu::UnicodeString &input)
    {
        entry.busy = true;
        m_kept = &entry;
        m_matcher = entry.matcher.get();
        // Resetting also drops the region set by an earlier search; matchesEntirely relies on
        // this, as it sets none itself.
        m_matcher->reset(input);
    }

    // Null when the matcher is m_own or could not be made; the destructor then has nothing to give
    // back.
    Kept *m_kept = nullptr;
    icu::RegexMatcher *m_matcher = nullptr;
    std::unique_ptr<icu::RegexMatcher> m_own;
};

// Walks matches of `pattern` over `text`, calling `visit` for each until it
// returns false.
template <typename Visit>
void forEachMatch(const std::shared_ptr<const void> &pattern, const QString &text, qint64 from,
                  TextRange region, Visit &&visit)
{
    if (!pattern)
        return;
    const icu::UnicodeString input = aliasOf(text);
    UErrorCode status = U_ZERO_ERROR;
    const LentMatcher lent(pattern, input);
    icu::RegexMatcher *matcher = lent.get();
    if (!matcher)
        return;
    qint64 regionStart = 0;
    qint64 regionEnd = text.size();
    // Bounds are clamped to the text, and the start to the region: in a text of 10 units, a region
    // from 4 to 20 with `from` 2 searches 4 to 10, starting at 4.
    if (!region.isAbsent()) {
        regionStart = qBound<qint64>(0, region.location, text.size());
        regionEnd = qBound<qint64>(regionStart, region.end(), text.size());
    }
    const qint64 start = qBound(regionStart, from, regionEnd);
    // The start is passed apart from the region, so a lookbehind at `from` can still see the
    // region's units before it.
    matcher->region(regionStart, regionEnd, start, status);
    if (U_FAILURE(status))
        return;
    const int groups = matcher->groupCount();
    // ICU steps past an empty match by itself, so this loop ends. An error midway stops the walk
    // but leaves the matches already visited.
    while (matcher->find(status) && U_SUCCESS(status)) {
        RegexMatch match;
        QList<TextRange> ranges;
        ranges.reserve(groups + 1);
        for (int g = 0; g <= groups; ++g) {
            UErrorCode groupStatus = U_ZERO_ERROR;
            const int64_t s = matcher->start64(g, groupStatus);
            const int64_t e = matcher->end64(g, groupStatus);
            // A group that took no part starts at -1. It still gets an entry, which keeps list
            // index and group number equal.
            if (U_FAILURE(groupStatus) || s < 0)
                ranges.append(TextRange::absent());
            else
                ranges.append(TextRange::fromBounds(s, e));
        }
        if (!visit(std::move(ranges)))
            return;
    }
}

} // namespace

TextRange RegexMatch::range(int group) const
{
    // Also catches the -1 of an unknown name, and a default-constructed match, whose list is
    // empty.
    if (group < 0 || group >= m_groups.size())
        return TextRange::absent();
    return m_groups.at(group);
}

TextRange RegexMatch::range(QStringView groupName) const
{
    return range(groupNumber(m_pattern, groupName));
}

QString RegexMatch::captured(int group) const
{
    const TextRange r = range(group);
    return r.isAbsent() ? QString() : m_text.mid(r.location, r.length);
}

QString RegexMatch::captured(QStringView groupName) const
{
    return captured(groupNumber(m_pattern, groupName));
}

Regex::Regex(const QString &pattern, int options) : m_source(pattern)
{
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString source(reinterpret_cast<const UChar *>(pattern.utf16()),
                                    static_cast<int32_t>(pattern.size()));
    icu::RegexPattern *compiled = icu::RegexPattern::compile(source, icuFlags(options), parseError, status);
    if (U_FAILURE(status)) {
        delete compiled;
        m_error = QCoreApplication::translate("Regex", "The pattern \u201c%1\u201d is not a valid regular expression (%2 at offset %3).")
                      .arg(pattern, QString::fromLatin1(u_errorName(status)))
                      .arg(parseError.offset);
        return;
    }
    // The handle's type is void, so the deleter has to restore the real type. The pattern is freed
    // with the last Regex, match or pooled matcher that shares it.
    m_pattern = std::shared_ptr<const void>(compiled, [](const void *p) {
        delete static_cast<const icu::RegexPattern *>(p);
    });
}

std::optional<RegexMatch> Regex::firstMatch(const QString &text, qint64 from, TextRange region) const
{
    std::optional<RegexMatch> result;
    forEachMatch(m_pattern, text, from, region, [&](QList<TextRange> &&ranges) {
        RegexMatch match;
        match.m_text = text;
        match.m_groups = std::move(ranges);
        match.m_pattern = m_pattern;
        result = std::move(match);
        return false;
    });
    return result;
}

QList<RegexMatch> Regex::allMatches(const QString &text, TextRange region) const
{
    QList<RegexMatch> result;
    forEachMatch(m_pattern, text, 0, region, [&](QList<TextRange> &&ranges) {
        RegexMatch match;
        match.m_text = text;
        match.m_groups = std::move(ranges);
        match.m_pattern = m_pattern;
        result.append(std::move(match));
        return true;
    });
    return result;
}

bool Regex::matchesEntirely(const QString &text) const
{
    if (!m_pattern)
        return false;
    const icu::UnicodeString input = aliasOf(text);
    UErrorCode status = U_ZERO_ERROR;
    const LentMatcher lent(m_pattern, input);
    icu::RegexMatcher *matcher = lent.get();
    if (!matcher)
        return false;
    // This is not the same as a first match that spans the text: "a|ab" finds "a" first in "ab",
    // yet matches() goes on to the second branch and succeeds.
    const bool whole = matcher->matches(status);
    return U_SUCCESS(status) && whole;
}

// Scans once from left to right; inserted captures are not scanned again, so a "$" inside one
// stays plain text.
QString Regex::expandTemplate(const RegexMatch &match, const QString &replacementTemplate) const
{
    QString out;
    out.reserve(replacementTemplate.size());
    const qsizetype n = replacementTemplate.size();
    const qsizetype groups = match.groupCount();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacementTemplate.at(i);
        // A backslash at the very end has nothing to quote and is copied as it is.
        if (c == u'\\' && i + 1 < n) {
            out.append(replacementTemplate.at(++i));
            continue;
        }
        if (c != u'$' || i + 1 >= n) {
            out.append(c);
            continue;
        }
        const QChar next = replacementTemplate.at(i + 1);
        if (next == u'{') {
            const qsizetype close = replacementTemplate.indexOf(u'}', i + 2);
            // An unclosed "${" or an empty "${}" is no reference: the "$" is copied and the rest
            // follows as ordinary text.
            if (close > i + 2) {
                const QStringView name = QStringView(replacementTemplate).mid(i + 2, close - i - 2);
                out.append(match.captured(name));
                i = close;
                continue;
            }
            out.append(c);
            continue;
        }
        // isDigit accepts digits of other scripts too; the second test leaves only ASCII ones,
        // which the arithmetic below needs.
        if (!next.isDigit() || next.unicode() > u'9') {
            out.append(c);
            continue;
        }
        // Take the first digit always, then more digits while the number
        // still names an existing group: "$10" is group 10 only if it exists.
        qsizetype j = i + 1;
        int number = next.unicode() - u'0';
        ++j;
        while (j < n && replacementTemplate.at(j).unicode() >= u'0' && replacementTemplate.at(j).unicode() <= u'9') {
            const int longer = number * 10 + (replacementTemplate.at(j).unicode() - u'0');
            // With 3 groups, "$29" gives group 2 followed by a plain "9", and "$02" gives group 2.
            // Stopping here also keeps the number from overflowing.
            if (longer > groups)
                break;
            number = longer;
            ++j;
        }
        out.append(match.captured(number));
        i = j - 1;
    }
    return out;
}

QString Regex::replace(const QString &text, const QString &replacementTemplate, TextRange region) const
{
    const QList<RegexMatch> matches = allMatches(text, region);
    if (matches.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qint64 last = 0;
    // Each round copies the gap since the last match, then the expansion. For "a1b22" with "\d+"
    // and "<$0>" the matches 1 to 2 and 3 to 5 give "a<1>b<22>". Text outside a region is kept, as
    // it falls into the gaps.
    for (const RegexMatch &match : matches) {
        out.append(QStringView(text).mid(last, match.start() - last));
        out.append(expandTemplate(match, replacementTemplate));
        last = match.end();
    }
    out.append(QStringView(text).mid(last));
    return out;
}

QString Regex::escapedPattern(const QString &literal)
{
    // The space and "#" matter only under IgnoreWhitespace, "-" and "&" inside sets.
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}-/#& ");
    QString out;
    out.reserve(literal.size() * 2);
    for (QChar c : literal) {
        if (special.contains(c))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

QString Regex::escapedTemplate(const QString &literal)
{
    QString out;
    out.reserve(literal.size() + 4);
    for (QChar c : literal) {
        // Braces and digits mean something only after a "$", so quoting these two is enough: "$5"
        // becomes "\$5", which expandTemplate turns back into "$5".
        if (c == u'\\' || c == u'$')
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

} // namespace velto
