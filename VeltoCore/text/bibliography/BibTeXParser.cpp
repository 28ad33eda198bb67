#include "VeltoCore/text/bibliography/BibTeXParser.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/BibText.h"

#include <algorithm>
#include <QHash>
#include <QMutex>

namespace velto::BibTeXParser {

namespace {

bool isBracket(QChar c)
{
    return c == u'{' || c == u'}' || c == u'(' || c == u')';
}

// The body of an entry from `pos` (just after the key's comma or the opener)
// to just before its closing bracket; braces and parentheses count alike.
// Moves `pos` past the closing bracket, or to the end.
QString readBody(const QString &text, qsizetype &pos)
{
    QString body;
    int depth = 1;
    const qsizetype n = text.size();
    while (pos < n) {
        qsizetype next = pos;
        while (next < n && !isBracket(text[next]))
            ++next;
        body.append(QStringView(text).mid(pos, next - pos));
        pos = next;
        if (pos >= n)
            break;
        const QChar c = text[pos++];
        if (c == u'{' || c == u'(') {
            ++depth;
            body.append(c);
        } else if (depth < 2) {
            depth = 0;
        } else {
            --depth;
            body.append(c);
        }
        if (depth < 1)
            break;
    }
    return body;
}

// A field is "name = value" where the name follows only white space since
// the start of some line: the pattern "(?im)^\s*name\s*=\s*(value)". Run as
// one expression, "^\s*" is retried from every line start of a run of blank
// lines, which is quadratic in the run. Here the name is found first, the
// white space before it is checked once for a line start, and only the part
// from the name on is matched by the engine.
struct FieldPatterns {
    Regex name;
    Regex tail;
};

const FieldPatterns &fieldPatterns(const QString &name)
{
    // One pair per field name; the names used are a handful of constants.
    static QMutex mutex;
    static QHash<QString, FieldPatterns> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.find(name);
    if (it == cache.end()) {
        FieldPatterns patterns{
            Regex(QLatin1StringView("(?i)") + Regex::escapedPattern(name)),
            Regex(QLatin1StringView("(?i)\\A\\s*=\\s*(\\{(?<braced>[^{}]*(?:\\{[^{}]*\\}[^{}]*)*)\\}|\"(?<"
                                    "quoted>[^\"]*)\"|(?<bare>[^,\\n]+))"))};
        it = cache.insert(name, patterns);
    }
    return *it;
}

// "\s" of the expression engine: tab, line feed, form feed, carriage return, category Z.
bool isPatternSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r' || u == u' ')
        return true;
    const QChar::Category category = c.category();
    return u >= 0x80 && (category == QChar::Separator_Space || category == QChar::Separator_Line ||
                         category == QChar::Separator_Paragraph);
}

// A line terminator as "^" sees it when anchors match lines.
bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// True when only white space stands between some line start and `pos`.
bool followsLineStart(const QString &body, qsizetype pos)
{
    qsizetype r = pos;
    bool terminator = false;
    while (r > 0 && isPatternSpace(body[r - 1])) {
        --r;
        terminator = terminator || isLineTerminator(body[r]);
    }
    return terminator || r == 0 || isLineTerminator(body[r - 1]);
}

std::optional<RegexMatch> findField(const QString &body, const QString &name)
{
    const FieldPatterns &patterns = fieldPatterns(name);
    if (!patterns.name.isValid() || !patterns.tail.isValid())
        return std::nullopt;
    qint64 from = 0;
    while (from < body.size()) {
        const std::optional<RegexMatch> hit = patterns.name.firstMatch(body, from);
        if (!hit)
            break;
        if (followsLineStart(body, hit->start())) {
            const qint64 tailStart = hit->end();
            std::optional<RegexMatch> tail =
                patterns.tail.firstMatch(body, tailStart, TextRange::fromBounds(tailStart, body.size()));
            if (tail)
                return tail;
        }
        from = hit->start() + 1;
    }
    return std::nullopt;
}

QString cleaned(QString value)
{
    static const Regex whiteRuns(QStringLiteral("\\s+"));
    value.remove(u'{');
    value.remove(u'}');
    value.replace(QLatin1StringView("\\&"), QLatin1StringView("&"));
    value.replace(u'\n', u' ');
    value = whiteRuns.replace(value, QStringLiteral(" "));
    return BibText::trimmedWhiteSpaceAndNewlines(value);
}

} // namespace

std::optional<QString> field(const QString &body, const QString &name)
{
    const std::optional<RegexMatch> match = findField(body, name);
    if (!match)
        return std::nullopt;
    for (const QLatin1StringView group : {QLatin1StringView("braced"), QLatin1StringView("quoted"),
                                          QLatin1StringView("bare")}) {
        if (!match->hasGroup(QString(group)))
            continue;
        const QString value = cleaned(match->captured(QString(group)));
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

namespace {

std::optional<QString> yearOf(const QString &body)
{
    if (auto year = field(body, QStringLiteral("year")))
        return year;
    const std::optional<QString> date = field(body, QStringLiteral("date"));
    if (!date)
        return std::nullopt;
    static const Regex fourDigits(QStringLiteral("\\d{4}"));
    const std::optional<RegexMatch> match = fourDigits.firstMatch(*date);
    if (!match)
        return std::nullopt;
    return match->captured();
}

qsizetype skipLetters(const QString &text, qsizetype pos)
{
    while (pos < text.size()) {
        const char32_t c = Unicode::codePointAt(text, pos);
        if (!BibText::isLetterOrMark(c))
            break;
        pos += c > 0xFFFF ? 2 : 1;
    }
    return pos;
}

} // namespace

QList<BibEntry> parse(const QString &text)
{
    QList<BibEntry> entries;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    // Once a search for the brace of an "@string" (or "@comment", "@preamble")
    // has run to the end, no later one can find a brace either: remember
    // where that search began instead of running it again for every "@".
    qsizetype noOpenerFrom = n;
    while (pos < n) {
        const qsizetype at = text.indexOf(u'@', pos);
        if (at < 0)
            break;
        pos = at + 1;
        const qsizetype typeEnd = skipLetters(text, pos);
        if (typeEnd == pos)
            continue;
        const QString type = text.mid(pos, typeEnd - pos).toLower();
        pos = typeEnd;

        if (type == QLatin1StringView("string") || type == QLatin1StringView("comment") ||
            type == QLatin1StringView("preamble")) {
            qsizetype open = pos;
            while (open < noOpenerFrom && text[open] != u'{' && text[open] != u'(')
                ++open;
            if (open >= noOpenerFrom) {
                noOpenerFrom = std::min(noOpenerFrom, pos);
                open = n;
            }
            if (open < n) {
                pos = open + 1;
                readBody(text, pos);
            }
            continue;
        }

        while (pos < n) {
            const char32_t c = Unicode::codePointAt(text, pos);
            if (!BibText::isWhiteSpaceOrNewline(c))
                break;
            pos += c > 0xFFFF ? 2 : 1;
        }
        if (pos >= n || (text[pos] != u'{' && text[pos] != u'('))
            continue;
        ++pos;

        qsizetype comma = text.indexOf(u',', pos);
        const qsizetype keyEnd = comma < 0 ? n : comma;
        const QString key = BibText::trimmedWhiteSpaceAndNewlines(QStringView(text).mid(pos, keyEnd - pos));
        pos = keyEnd;
        if (key.isEmpty())
            continue;
        if (comma >= 0)
            ++pos;
        const QString body = readBody(text, pos);

        BibEntry entry;
        entry.key = key;
        entry.entryType = type;
        entry.title = field(body, QStringLiteral("title"));
        if (!entry.title)
            entry.title = field(body, QStringLiteral("booktitle"));
        entry.author = field(body, QStringLiteral("author"));
        if (!entry.author)
            entry.author = field(body, QStringLiteral("editor"));
        entry.year = yearOf(body);
        entries.append(std::move(entry));
    }
    return entries;
}

} // namespace velto::BibTeXParser
