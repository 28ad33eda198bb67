/*
 * Turns free text into file names and back into comparable words. A title passes through safeStem,
 * which filters it grapheme by grapheme, tidies the separators and caps the length; versioned then
 * joins stem and extension and counts upwards until the caller's isTaken says no. That predicate
 * can come from caseInsensitive, which compares names by nameKey. Ranking uses the same grapheme
 * splitting to compare title, surname and year with a query, and a last, independent check
 * recognises junk files by name alone.
 */
#include "VeltoCore/history/ResearchNaming.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace velto::ResearchNaming {

namespace {

bool isQuote(char32_t c)
{
    return c == 0x27 || c == 0x22 || c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D || c == 0x60;
}

bool isUnsafe(char32_t c)
{
    static const QString unsafe = QStringLiteral("#%&$~^{}[]()!;,*?<>|\\=+@");
    return c < 0x80 && unsafe.contains(QChar(char16_t(c)));
}

bool hasControlOrFormat(QStringView grapheme)
{
    for (qsizetype i = 0; i < grapheme.size();) {
        const char32_t c = Unicode::codePointAt(grapheme, i);
        // A code point above 0xFFFF takes two UTF-16 units, so the index must step by two or it
        // would land inside a surrogate pair.
        i += c > 0xFFFF ? 2 : 1;
        const QString category = Unicode::generalCategory(c);
        if (category == QLatin1String("Cc") || category == QLatin1String("Cf"))
            return true;
    }
    return false;
}

QStringList graphemes(const QString &text)
{
    QStringList out;
    for (const TextRange &range : Unicode::graphemeClusters(text))
        out.append(text.mid(range.location, range.length));
    return out;
}

QString trimStemEnds(const QString &text)
{
    static const QString trimmed = QStringLiteral("_-.~ ");
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimmed.contains(text.at(start)))
        ++start;
    while (end > start && trimmed.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool isReservedDeviceName(const QString &lower)
{
    static const QSet<QString> names = [] {
        QSet<QString> set = {QStringLiteral("con"), QStringLiteral("prn"), QStringLiteral("aux"), QStringLiteral("nul")};
        for (int i = 1; i <= 9; ++i) {
            set.insert(QStringLiteral("com%1").arg(i));
            set.insert(QStringLiteral("lpt%1").arg(i));
        }
        return set;
    }();
    return names.contains(lower);
}

// The Regex is never freed, so the reference stays valid for the whole run. Each caller keeps it
// in a static, which limits this to one allocation per pattern; calling it without one would
// allocate every time. An invalid pattern aborts the program.
const Regex &constantRegex(const char *pattern)
{
    auto *regex = new Regex(QString::fromLatin1(pattern));
    if (!regex->isValid())
        std::abort();
    return *regex;
}

QStringList wordsOf(const QString &text)
{
    QString lower = text.toLower();
    // Braces go before the split, so a BibTeX title such as "{B}ayesian" gives the one word
    // "bayesian" and not "b" and "ayesian".
    lower.remove(QLatin1Char('{'));
    lower.remove(QLatin1Char('}'));
    QStringList words;
    QString current;
    for (const QString &g : graphemes(lower)) {
        const char32_t c = Unicode::codePointAt(g, 0);
        if (Unicode::isLetter(c) || Unicode::numericType(c) != Unicode::NumericType::None) {
            current += g;
        } else if (!current.isEmpty()) {
            words.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

} // namespace

QString safeStem(const QString &title)
{
    QString stem;
    for (const QString &g : graphemes(title.normalized(QString::NormalizationForm_C))) {
        const char32_t c = Unicode::codePointAt(g, 0);
        // Only a quote that makes up the whole grapheme is dropped; one carrying a combining mark
        // goes on to the tests below. "Don't" becomes "Dont".
        if (g.size() == (c > 0xFFFF ? 2 : 1) && isQuote(c))
            continue;
        if (g == QLatin1String("/") || g == QLatin1String(":"))
            stem += QLatin1Char('-');
        else if (Unicode::isWhiteSpace(c))
            stem += QLatin1Char('_');
        else if (g.size() == 1 && isUnsafe(c))
            stem += QLatin1Char('_');
        else if (hasControlOrFormat(g))
            continue;
        else
            stem += g;
    }
    static const Regex &underscores = constantRegex("_{2,}");
    static const Regex &joiner = constantRegex("_?-_?");
    static const Regex &hyphens = constantRegex("-{2,}");
    // The order matters. "a - - b" arrives as "a_-_-_b"; the joiner pass swallows the underscores
    // around each hyphen and leaves "a--b", which only the last pass reduces to "a-b".
    stem = underscores.replace(stem, QStringLiteral("_"));
    stem = joiner.replace(stem, QStringLiteral("-"));
    stem = hyphens.replace(stem, QStringLiteral("-"));
    stem = trimStemEnds(stem);
    const QStringList characters = graphemes(stem);
    // The limit counts graphemes, not UTF-16 units, so an accented letter or emoji is never cut in
    // half. The cut can leave a separator at the end, hence the second trim.
    if (characters.size() > 60)
        stem = trimStemEnds(characters.mid(0, 60).join(QString()));
    if (stem.isEmpty())
        stem = QStringLiteral("File");
    // Windows reserves these names in any case, so "Con" becomes "Con_file".
    if (isReservedDeviceName(stem.toLower()))
        stem += QStringLiteral("_file");
    return stem;
}

// Keeps ASCII letters and digits only, at most ten of them, so ".JPEG" gives "jpeg". The result
// can be empty, which fileName takes as no extension and then adds no dot.
QString safeExtension(const QString &text)
{
    QString out;
    for (QChar c : text.toLower()) {
        if (out.size() == 10)
            break;
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            out += c;
    }
    return out;
}

QString fileName(const QString &stem, const QString &extension)
{
    return extension.isEmpty() ? stem : stem + QLatin1Char('.') + extension;
}

QString versioned(const QString &stem, const QString &extension, const std::function<bool(const QString &)> &isTaken)
{
    const QString plain = fileName(stem, extension);
    if (!isTaken(plain))
        return plain;
    static const Regex &suffix = constantRegex("_[Vv](\\d+)$");
    QString base = stem;
    qint64 n = 2;
    // When "Plot_V3" is taken, the base becomes "Plot" and counting starts at 4; a taken "Plot"
    // has no suffix and goes on to "Plot_V2". Digits too long for qint64 leave ok false, and the
    // whole stem stays the base.
    if (const auto match = suffix.firstMatch(stem)) {
        bool ok = false;
        const qint64 v = match->captured(1).toLongLong(&ok);
        // The largest number has no successor: count on from the whole stem.
        if (ok && v < std::numeric_limits<qint64>::max()) {
            base = stem.left(match->start());
            n = v + 1;
        }
    }
    for (;; ++n) {
        const QString candidate = fileName(base + QStringLiteral("_V") + QString::number(n), extension);
        // The second test ends the loop before ++n could overflow.
        if (!isTaken(candidate) || n == std::numeric_limits<qint64>::max())
            return candidate;
    }
}

std::optional<QString> version(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot counts as the start of an extension only after the last slash, so a folder name with a
    // dot does not cut the path. "figs/Plot_V3.png" yields "V3"; unlike versioned, a lower-case
    // "_v3" is not matched here.
    const QString stem = dot > slash ? name.left(dot) : name;
    static const Regex &suffix = constantRegex("_V(\\d+)$");
    const auto match = suffix.firstMatch(stem);
    if (!match)
        return std::nullopt;
    return match->captured(0).mid(1);
}

QString generatedStem(const QString &title, const QDateTime &date, const QTimeZone &zone)
{
    return safeStem(title) + QLatin1Char('_') + Dates::formatFixed(date, QStringLiteral("yyyy-MM-dd_HHmm"), zone);
}

QString nameKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toLower();
}

std::function<bool(const QString &)> caseInsensitive(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(nameKey(name));
    // The set is captured by value, so the returned function stays usable after this call and
    // after the list of names is gone.
    return [set](const QString &candidate) { return set.contains(nameKey(candidate)); };
}

// The base score is the share of the title's longer words found in the query; surname and year add
// small bonuses. For the title "Deep Learning for Vision" and a query with "deep" and "learning",
// "for" is too short to count, so the base is 2/3; a matching surname and year raise it to about
// 0.92.
QList<std::pair<qsizetype, double>> rankCitationFields(const QList<CitationFields> &entries, const QString &query)
{
    const QStringList queryWords = wordsOf(query);
    const QSet<QString> q(queryWords.begin(), queryWords.end());
    const QString lowerQuery = query.toLower();
    QList<std::pair<qsizetype, double>> ranked;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CitationFields &entry = entries[i];
        double score = 0;
        QSet<QString> t;
        if (entry.title) {
            for (const QString &word : wordsOf(*entry.title)) {
                if (Unicode::graphemeCount(word) > 3)
                    t.insert(word);
            }
        }
        if (!t.isEmpty())
            score = double(QSet<QString>(q).intersect(t).size()) / double(t.size());
        if (entry.author) {
            // Only the first author counts. "Smith, John" and "John Smith" both lead to "smith",
            // and of a surname with several words the last one is compared.
            QString first = entry.author->split(QStringLiteral(" and ")).first();
            const qsizetype comma = first.indexOf(QLatin1Char(','));
            if (comma >= 0)
                first = first.left(comma);
            else
                first = first.split(QLatin1Char(' ')).last();
            const QStringList words = wordsOf(first);
            if (!words.isEmpty()) {
                const QString surname = words.last();
                if (Unicode::graphemeCount(surname) >= 2 && q.contains(surname))
                    score += 0.15;
            }
        }
        if (entry.year && Unicode::graphemeCount(*entry.year) == 4 && lowerQuery.contains(*entry.year))
            score += 0.1;
        ranked.append({i, std::min(score, 1.0)});
    }
    // The sort must be stable, because entries with equal scores are promised in input order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return ranked;
}

} // namespace velto::ResearchNaming

namespace velto::ScratchFiles {

bool isScratch(const QString &fileName)
{
    if (fileName.startsWith(QLatin1Char('.')) || fileName.startsWith(QLatin1String("~$")))
        return true;
    const QString lower = fileName.toLower();
    // A leading "~" alone is not enough, since a user's own file may start with it; the ".tmp"
    // ending is needed too.
    if (fileName.startsWith(QLatin1Char('~')) && lower.endsWith(QLatin1String(".tmp")))
        return true;
    return lower == QLatin1String("thumbs.db") || lower == QLatin1String("desktop.ini") || lower == QStringLiteral("icon\r");
}

} // namespace velto::ScratchFiles
