#include "VeltoCore/text/bibliography/BibTeXParser.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/BibText.h"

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

const Regex &fieldPattern(const QString &name)
{
    // One compiled pattern per field name; the names used are a handful of constants.
    static QMutex mutex;
    static QHash<QString, Regex> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.find(name);
    if (it == cache.end()) {
        const QString pattern = QLatin1StringView("(?im)^\\s*") + Regex::escapedPattern(name) +
                                QLatin1StringView("\\s*=\\s*(\\{(?<braced>[^{}]*(?:\\{[^{}]*\\}[^{}]*)*)\\}|\"(?<"
                                                  "quoted>[^\"]*)\"|(?<bare>[^,\\n]+))");
        it = cache.insert(name, Regex(pattern));
    }
    return *it;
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

std::optional<QString> field(const QString &body, const QString &name)
{
    const Regex &pattern = fieldPattern(name);
    if (!pattern.isValid())
        return std::nullopt;
    const std::optional<RegexMatch> match = pattern.firstMatch(body);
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
            while (open < n && text[open] != u'{' && text[open] != u'(')
                ++open;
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
