/*
 * Scans a text for wording worth tinting and returns ranges tagged with a category. marks() runs
 * the passes for the chosen categories one after another and appends their results, so the order
 * of its branches decides which tint ends up on top. Phrase passes go through record() with a
 * fixed or freshly built pattern, while echoes() walks the words itself and remembers where each
 * was last seen. The other functions turn categories into stored strings and back, with
 * allCategories as the shared list of what can be read or written.
 */
#include "app/editor/lint/StyleCheck.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/ScanProbe.h"
#include "app/editor/lint/RawValueSets.h"
#include "app/editor/tables/SourceLines.h"

#include <QHash>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <array>

namespace velto::StyleCheck {

namespace {

// Distance in words, with short and common words counted too. A word at position 3 and again at 53
// is an echo (53 - 3 = 50); at 54 it is not.
constexpr int echoWindow = 50;
// The order here is the order rawFromSet() writes: a set of custom and fillers becomes
// "fillers,custom". A category left out could be neither parsed nor written, even with a name in
// rawValue().
constexpr std::array allCategories{Category::fillers, Category::cliches, Category::redundancies, Category::echoes,
                                   Category::custom};

const Regex &fillers()
{
    // Built on the first call and reused. C++ runs this initialisation once even if several
    // threads arrive together, which matters because the overlay calls marks() from a worker
    // thread. The word boundaries keep "just" from matching inside "adjust".
    static const Regex pattern(
        QStringLiteral("\\b(?:actually|basically|very|really|just|quite|rather|somewhat|literally|totally|simply|"
                       "obviously|clearly|certainly|essentially|extremely|absolutely|of course|in fact|in order to|"
                       "needless to say|it should be noted that|it is worth noting that|as a matter of fact)\\b"),
        Regex::CaseInsensitive);
    return pattern;
}

const Regex &cliches()
{
    static const Regex pattern(
        QStringLiteral("\\b(?:at the end of the day|think outside the box|low[- ]hanging fruit|the fact of the matter|"
                       "needle in a haystack|tip of the iceberg|in this day and age|last but not least|few and far "
                       "between|par for the course|back to the drawing board|by leaps and bounds|paradigm shift|"
                       "moving forward|touch base|circle back|game changer|cutting edge|state of the art|when all is "
                       "said and done|the bottom line|food for thought|sea change|uncharted territory|leave no stone "
                       "unturned|the elephant in the room|a perfect storm|raise the bar|push the envelope)\\b"),
        Regex::CaseInsensitive);
    return pattern;
}

const Regex &redundancies()
{
    static const Regex pattern(
        QStringLiteral("\\b(?:absolutely essential|advance planning|basic fundamentals|close proximity|completely "
                       "eliminate|end result|each and every|exact same|final outcome|free gift|future plans|join "
                       "together|combine together|may possibly|past history|personal opinion|revert back|return "
                       "back|repeat again|still remains|sum total|unexpected surprise|very unique|new innovation|"
                       "brief summary|added bonus|first and foremost|null and void|true fact|small in size|rise up|"
                       "collaborate together|completely destroyed|ATM machine|PDF format)\\b"),
        Regex::CaseInsensitive);
    return pattern;
}

const Regex &repeatedWord()
{
    // A word of five or more characters, at most two words between, then the same word again. The
    // gaps accept white space but no line feed, so punctuation or a new line breaks the match.
    // "really nice really" is one match covering all three words, not two separate marks.
    static const Regex pattern(QStringLiteral("\\b(\\w{5,})\\b(?:[^\\S\\n]+\\w+){0,2}[^\\S\\n]+\\1\\b"),
                               Regex::CaseInsensitive);
    return pattern;
}

const QSet<QString> &echoStopWords()
{
    // Entries must be lower case, because echoes() lowers a word before looking it up here.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const QString &word : QStringLiteral(
                 "the and that this with from have has had was were are been being for not but you your his her its "
                 "their our they them she him who what which when where will would could should can may might must "
                 "shall than then there here these those such some any all each into onto over under about after "
                 "before between through during while because also only just more most less least very one two out "
                 "off how why did does doing")
                 .split(u' '))
            set.insert(word);
        return set;
    }();
    return words;
}

// Marks of different categories may overlap: "very unique" yields a filler mark on "very" and a
// redundancy mark on the whole phrase.
void record(QList<Mark> &marks, const Regex &pattern, const QString &text, Category category)
{
    for (const RegexMatch &match : pattern.allMatches(text))
        marks.append({match.range(), category});
}

} // namespace

QString rawValue(Category category)
{
    // There is no default case, so a compiler can warn about a category without a name; such a
    // category would fall through and be stored as "custom".
    switch (category) {
    case Category::fillers:
        return QStringLiteral("fillers");
    case Category::cliches:
        return QStringLiteral("cliches");
    case Category::redundancies:
        return QStringLiteral("redundancies");
    case Category::echoes:
        return QStringLiteral("echoes");
    case Category::custom:
        break;
    }
    return QStringLiteral("custom");
}

std::optional<Category> categoryFromRaw(const QString &raw)
{
    // Comparing against rawValue() keeps the names in one place. The match is exact, so "Fillers"
    // is unknown.
    for (Category c : allCategories)
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}

QSet<Category> setFromRaw(const QString &raw)
{
    return RawValueSets::fromRaw<Category>(raw, categoryFromRaw);
}

QSet<Category> setFromRawValues(const QSet<QString> &rawValues)
{
    return RawValueSets::fromRawValues<Category>(rawValues, categoryFromRaw);
}

QString rawFromSet(const QSet<Category> &set)
{
    return RawValueSets::toRaw(set, allCategories, rawValue);
}

QStringList customTerms(const QString &list)
{
    QStringList terms;
    for (const QString &line : list.split(u'\n'))
        for (const QString &piece : line.split(u',')) {
            const QString term = SourceLines::trimmedBlanks(piece).toString();
            // Skipped pieces do not count towards the limit, but repeated terms do. "foo,, bar"
            // gives foo and bar.
            if (term.isEmpty() || term.size() > maximumCustomTermLength)
                continue;
            terms.append(term);
            if (terms.size() == maximumCustomTerms)
                return terms;
        }
    return terms;
}

QList<Mark> echoes(const QString &text)
{
    QList<Mark> marks;
    // Lower-cased word to the position and range of its latest occurrence.
    QHash<QString, std::pair<qint64, TextRange>> last;
    // Start offsets already marked, so a word used three times in close succession gets three
    // marks and not four.
    QSet<qint64> marked;
    qint64 counter = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qint64 start = 0;
    for (qint64 end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        // The finder also stops at the ends of gaps between words. Those stretches are passed over
        // without being counted, but start has already moved on, so the next range begins at its
        // own word.
        const bool isWord = finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem;
        const TextRange range = TextRange::fromBounds(start, end);
        start = end;
        if (!isWord || range.length == 0)
            continue;
        const QString word = text.mid(range.location, range.length).toLower();
        bool number = false;
        QLocale::c().toDouble(word, &number);
        if (word.size() >= 4 && !echoStopWords().contains(word) && !number) {
            const auto found = last.constFind(word);
            if (found != last.cend() && counter - found->first <= echoWindow) {
                // The earlier occurrence is marked only now, when its repeat turns up, so the list
                // is not in text order: for words A B B A both B marks come first.
                if (!marked.contains(found->second.location)) {
                    marked.insert(found->second.location);
                    marks.append({found->second, Category::echoes});
                }
                if (!marked.contains(range.location)) {
                    marked.insert(range.location);
                    marks.append({range, Category::echoes});
                }
            }
            // Done whether or not there was an echo, so distance is measured from the nearest
            // earlier use. Uses at 0, 40 and 80 are all marked, although the first and last are 80
            // apart.
            last.insert(word, {counter, range});
        }
        ++counter;
    }
    return marks;
}

QList<Mark> marks(const QString &text, const QSet<Category> &categories, const QString &customTermList)
{
    ScanProbe::report("StyleCheck::marks", text.size());
    QList<Mark> marks;
    if (categories.isEmpty() || text.size() >= maximumLength)
        return marks;
    if (categories.contains(Category::fillers))
        record(marks, fillers(), text, Category::fillers);
    if (categories.contains(Category::cliches))
        record(marks, cliches(), text, Category::cliches);
    if (categories.contains(Category::redundancies)) {
        record(marks, redundancies(), text, Category::redundancies);
        record(marks, repeatedWord(), text, Category::redundancies);
    }
    if (categories.contains(Category::echoes))
        marks += echoes(text);
    if (categories.contains(Category::custom)) {
        // Terms are matched literally: each is escaped, never read as a pattern.
        QStringList escaped;
        for (const QString &term : customTerms(customTermList))
            escaped.append(Regex::escapedPattern(term));
        // Without a term the pattern would be an empty group, which matches at every word
        // boundary.
        if (!escaped.isEmpty()) {
            const Regex custom(QStringLiteral("\\b(?:") + escaped.join(u'|') + QStringLiteral(")\\b"), Regex::CaseInsensitive);
            if (custom.isValid())
                record(marks, custom, text, Category::custom);
        }
    }
    return marks;
}

} // namespace velto::StyleCheck
