// The checks of a manuscript's language: acronyms and term spellings.
#include "app/navigation/audit/ManuscriptAudit.h"

#include "VeltoCore/foundation/Regex.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace velto::ManuscriptAudit {

namespace {

using Kind = AuditFinding::Kind;

// One place where an acronym is written: the document's position among the
// sources, the offset in its text.
struct Sight {
    qsizetype order = 0;
    qint64 offset = 0;
    const Source *source = nullptr;
    bool isBefore(const Sight &other) const
    {
        return order != other.order ? order < other.order : offset < other.offset;
    }
};

QString withoutPluralS(QString acronym)
{
    if (acronym.endsWith(u's'))
        acronym.chop(1);
    return acronym;
}

// A table that remembers the order in which its keys first came.
template <typename Value>
class OrderedTable {
public:
    Value &operator[](const QString &key)
    {
        const auto found = m_index.constFind(key);
        if (found != m_index.constEnd())
            return m_entries[*found].second;
        m_index.insert(key, m_entries.size());
        m_entries.append({key, Value()});
        return m_entries.last().second;
    }
    const QList<std::pair<QString, Value>> &entries() const { return m_entries; }

private:
    QHash<QString, qsizetype> m_index;
    QList<std::pair<QString, Value>> m_entries;
};

// The user-perceived characters of a text.
QStringList charactersOf(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        characters.append(text.sliced(start, finder.position() - start));
        start = finder.position();
    }
    return characters;
}

qsizetype characterCount(const QString &text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; }))
        return text.size();
    return charactersOf(text).size();
}

bool isWordCharacter(const QString &character)
{
    if (character == u"-"_qs || character == u"\u2019"_qs || character == u"'"_qs)
        return true;
    const char32_t first = character.size() > 1 && character.front().isHighSurrogate()
                             ? QChar::surrogateToUcs4(character[0], character[1])
                             : character.front().unicode();
    return QChar::isLetterOrNumber(first);
}

// Prose words: runs of letters, numbers, hyphens and apostrophes.
QStringList wordsOf(const QString &text)
{
    QStringList words;
    QString word;
    for (const QString &character : charactersOf(text)) {
        if (isWordCharacter(character)) {
            word += character;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// "dataset" for "Data-Set", "data set" and "dataset"; "h2so4" for "H₂SO₄".
QString termKey(const QString &entry)
{
    QString key;
    for (const QChar c : entry.toLower()) {
        const char16_t unit = c.unicode();
        if (unit == u'-' || unit == u' ' || unit == 0x2010 || unit == 0x2011 || unit == 0x2019 || unit == u'\'')
            continue;
        if (unit >= 0x2080 && unit <= 0x2089)
            key.append(QChar(u'0' + (unit - 0x2080)));
        else if (unit == 0x2070)
            key.append(u'0');
        else if (unit == 0x00B9)
            key.append(u'1');
        else if (unit == 0x00B2)
            key.append(u'2');
        else if (unit == 0x00B3)
            key.append(u'3');
        else
            key.append(c);
    }
    return key;
}

// Prose only: code, math, keys, references and tags become a space.
QString maskedProse(const QString &text)
{
    static const Regex code(QStringLiteral("`[^`]*`"));
    static const Regex math(QStringLiteral("\\$[^$]*\\$"));
    static const Regex marks(QStringLiteral("[@#]\\{?[A-Za-z][\\w:.-]*"));
    QString masked = code.replace(text, QStringLiteral(" "));
    masked = math.replace(masked, QStringLiteral(" "));
    return marks.replace(masked, QStringLiteral(" "));
}

} // namespace

QList<AuditFinding> checkAcronyms(const QList<Source> &sources)
{
    QList<AuditFinding> findings;
    const Regex definition(QStringLiteral("\\(([A-Z][A-Z0-9]{1,7}s?)\\)"));
    const Regex use(QStringLiteral("\\b[A-Z][A-Z0-9]{1,7}s?\\b"));
    if (!definition.isValid() || !use.isValid())
        return findings;
    OrderedTable<QList<Sight>> definitions;
    QHash<QString, Sight> firstUses;
    for (qsizetype order = 0; order < sources.size(); ++order) {
        const Source &source = sources.at(order);
        const QString &text = source.text;
        for (const RegexMatch &match : definition.allMatches(text))
            definitions[withoutPluralS(match.captured(1))].append({order, match.start(), &source});
        for (const RegexMatch &match : use.allMatches(text)) {
            const qint64 start = match.start();
            const qint64 end = match.end();
            if (start > 0 && end < text.size() && text[start - 1] == u'(' && text[end] == u')')
                continue; // the inside of a definition
            const QString acronym = withoutPluralS(match.captured());
            if (!firstUses.contains(acronym))
                firstUses.insert(acronym, {order, start, &source});
        }
    }
    for (const auto &[acronym, unsorted] : definitions.entries()) {
        QList<Sight> sights = unsorted;
        std::stable_sort(sights.begin(), sights.end(), [](const Sight &a, const Sight &b) { return a.isBefore(b); });
        if (sights.size() >= 2) {
            QStringList titles;
            for (const Sight &sight : sights)
                titles.append(sight.source->title);
            const Source &repeat = *sights.at(1).source;
            findings.append({Kind::acronymRedefined, acronym, repeat.id, repeat.title, u'(' + acronym + u')',
                             QStringLiteral("Defined %1 times (%2) \u2014 define once, at first use.")
                                 .arg(sights.size())
                                 .arg(titles.join(QStringLiteral(", ")))});
        }
        const auto use = firstUses.constFind(acronym);
        if (use != firstUses.constEnd() && use->isBefore(sights.first())) {
            findings.append({Kind::acronymEarly, acronym, use->source->id, use->source->title, acronym,
                             QStringLiteral("First used here, but only defined later (in %1). Move the definition "
                                            "to first use.")
                                 .arg(sights.first().source->title)});
        }
    }
    return findings;
}

QList<AuditFinding> checkTerms(const QList<Source> &sources)
{
    constexpr int findingLimit = 40;
    OrderedTable<OrderedTable<int>> spellings;    // key → lowercased spelling → count
    OrderedTable<OrderedTable<int>> writtenForms; // key → spelling as written → count
    QHash<QString, const Source *> firstPlaces;   // lowercased spelling → first source
    for (const Source &source : sources) {
        QStringList entries;
        for (const QString &word : wordsOf(maskedProse(source.text))) {
            if (characterCount(word) >= 4)
                entries.append(word);
        }
        const qsizetype words = entries.size();
        for (qsizetype index = 0; index + 1 < words; ++index)
            entries.append(entries.at(index) + u' ' + entries.at(index + 1));
        for (const QString &entry : std::as_const(entries)) {
            const QString key = termKey(entry);
            if (characterCount(key) < 4)
                continue;
            const QString lowered = entry.toLower();
            ++spellings[key][lowered];
            ++writtenForms[key][entry];
            if (!firstPlaces.contains(lowered))
                firstPlaces.insert(lowered, &source);
        }
    }

    QList<AuditFinding> findings;
    for (const auto &[key, counts] : spellings.entries()) {
        QList<std::pair<QString, int>> repeated;
        for (const auto &[spelling, count] : counts.entries()) {
            if (count > 1)
                repeated.append({spelling, count});
        }
        if (repeated.size() < 2)
            continue;
        std::stable_sort(repeated.begin(), repeated.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        QStringList pieces;
        QString token;
        for (const auto &[spelling, count] : std::as_const(repeated)) {
            QString shown;
            int shownCount = -1;
            for (const auto &[written, writtenCount] : writtenForms[key].entries()) {
                if (written.toLower() == spelling && writtenCount > shownCount) {
                    shown = written;
                    shownCount = writtenCount;
                }
            }
            if (token.isEmpty())
                token = shown;
            pieces.append(QStringLiteral("\u201C%1\u201D \u00D7%2").arg(shown).arg(count));
        }
        const Source *first = firstPlaces.value(repeated.first().first);
        findings.append({Kind::inconsistentTerm, token, first ? std::optional(first->id) : std::nullopt,
                         first ? first->title : QString(), token,
                         QStringLiteral("Spelled more than one way: ") + pieces.join(QStringLiteral(", ")) + u'.'});
    }
    std::stable_sort(findings.begin(), findings.end(), [](const AuditFinding &a, const AuditFinding &b) {
        return characterCount(a.token) > characterCount(b.token);
    });
    if (findings.size() > findingLimit)
        findings.resize(findingLimit);
    return findings;
}

} // namespace velto::ManuscriptAudit
