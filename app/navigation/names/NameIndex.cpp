/*
 * Collects the recurring names of a draft. For each source, scan merges three counts: what the
 * tagger finds, capitalised word groups the tagger did not report, and a whole-word count of the
 * pinned names. It then adds them up over the draft, drops rare and hidden names, sorts, and asks
 * similarName for look-alikes among those left. Tallies keep their keys in order of arrival, so
 * nothing depends on hash order.
 */
#include "app/navigation/names/NameIndex.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace velto::NameIndex {

namespace {

QStringList graphemesOf(const QString &text)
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

// Below U+0300 there are no combining marks, so each unit counts as one character and the slower
// boundary search can be skipped.
qsizetype graphemeCount(const QString &text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; }))
        return text.size();
    return graphemesOf(text).size();
}

// The index may fall on either half of a surrogate pair; callers look at the unit just before or
// just after a match. It must lie inside the text.
char32_t codePointAt(const QString &text, qsizetype index)
{
    if (text[index].isHighSurrogate() && index + 1 < text.size())
        return QChar::surrogateToUcs4(text[index], text[index + 1]);
    if (text[index].isLowSurrogate() && index > 0)
        return QChar::surrogateToUcs4(text[index - 1], text[index]);
    return text[index].unicode();
}

// Apostrophes, hyphens and underscores are not name characters, so they end a word: "Anna" is
// whole in "Anna's" but not in "Annabel" or "Anna2".
bool isNameCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

// The two patterns in use cannot match either sign, so this matters for ranges that another tagger
// hands in.
bool disqualified(const QString &candidate)
{
    return candidate.contains(u'/') || candidate.contains(u'#');
}

// Whether a word starting at `at` begins a sentence (or a line).
bool startsSentence(const QString &text, qsizetype at)
{
    // Steps back over blanks, opening quotes, brackets and emphasis marks to the sign that
    // decides. In He left. "Anna Reed the quote and the space are passed and the full stop is
    // found, so "Anna" starts a sentence.
    qsizetype before = at - 1;
    while (before >= 0 && (text[before] == u' ' || text[before] == u'\t' || text[before] == u'"'
                           || text[before] == u'\u201C' || text[before] == u'(' || text[before] == u'*'
                           || text[before] == u'_'))
        --before;
    if (before < 0)
        return true;
    const QChar c = text[before];
    return c == u'.' || c == u'!' || c == u'?' || c == u':' || c == u'\n' || c == u'\r' || c == u'#' || c == u'>'
        || c == u'-' || c == u'\u2014';
}

// A table that keeps the order in which its keys came.
struct Tally {
    // Each key stands here once, in step with counts. Repeated add calls sum up, while set
    // replaces the count and leaves the key's place unchanged.
    QList<QString> order;
    QHash<QString, qint64> counts;
    void add(const QString &key, qint64 count)
    {
        if (!counts.contains(key))
            order.append(key);
        counts[key] += count;
    }
    void set(const QString &key, qint64 count)
    {
        if (!counts.contains(key))
            order.append(key);
        counts[key] = count;
    }
};

} // namespace

const QSet<QString> &stopWords()
{
    // Lookups are case-sensitive, so only these capitalised spellings match; "THE" does not. The
    // set is built once, and the returned reference stays valid.
    static const QSet<QString> words = {
        u"The"_qs,     u"A"_qs,       u"An"_qs,       u"And"_qs,      u"But"_qs,     u"Or"_qs,      u"Nor"_qs,
        u"So"_qs,      u"Yet"_qs,     u"If"_qs,       u"In"_qs,       u"On"_qs,      u"At"_qs,      u"Of"_qs,
        u"For"_qs,     u"To"_qs,      u"With"_qs,     u"By"_qs,       u"As"_qs,      u"It"_qs,      u"Its"_qs,
        u"We"_qs,      u"He"_qs,      u"She"_qs,      u"They"_qs,     u"You"_qs,     u"I"_qs,       u"My"_qs,
        u"His"_qs,     u"Her"_qs,     u"Their"_qs,    u"Our"_qs,      u"Your"_qs,    u"This"_qs,    u"That"_qs,
        u"These"_qs,   u"Those"_qs,   u"There"_qs,    u"Here"_qs,     u"When"_qs,    u"While"_qs,   u"Then"_qs,
        u"However"_qs, u"Also"_qs,    u"Not"_qs,      u"No"_qs,       u"Yes"_qs,     u"Chapter"_qs, u"Figure"_qs,
        u"Table"_qs,   u"Section"_qs, u"Equation"_qs, u"Appendix"_qs,
    };
    return words;
}

QList<NameTagger::Token> HeuristicNameTagger::names(const QString &text) const
{
    static const Regex word(QStringLiteral("\\p{Lu}[\\p{L}\\p{M}'\u2019-]*"));
    static const Regex lowercaseWord(QStringLiteral("\\b\\p{Ll}[\\p{L}\\p{M}'\u2019-]*"));
    // Words the text also writes in lower case are ordinary words wherever
    // a sentence capitalises them ("Later", "Quiet").
    QSet<QString> ordinary;
    for (const RegexMatch &match : lowercaseWord.allMatches(text))
        ordinary.insert(match.captured());
    QList<Token> tokens;
    QList<RegexMatch> run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        // The index of the first word to keep. If the text also has "later", a sentence opening
        // with "Later Anna Reed" gives "Anna Reed"; without it, all three words stay. Stop words
        // are dropped from the front wherever the run stands, and a run of nothing else yields no
        // token.
        qsizetype first = 0;
        if (startsSentence(text, run.first().start())) {
            // A capital that starts a sentence says nothing on its own.
            if (run.size() == 1) {
                run.clear();
                return;
            }
            if (ordinary.contains(run.first().captured().toLower()))
                first = 1;
        }
        while (first < run.size() && stopWords().contains(run.at(first).captured()))
            ++first;
        if (first < run.size())
            tokens.append({TextRange{run.at(first).start(), run.last().end() - run.at(first).start()}, Tag::personal});
        run.clear();
    };
    for (const RegexMatch &match : word.allMatches(text)) {
        // Inside a word ("McDonald", "x-Ray") is no start.
        if (match.start() > 0 && isNameCharacter(codePointAt(text, match.start() - 1)))
            continue;
        if (match.end() < text.size() && isNameCharacter(codePointAt(text, match.end())))
            continue;
        // Words of one name stand one space apart.
        if (!run.isEmpty() && !(match.start() == run.last().end() + 1 && text[run.last().end()] == u' '))
            flush();
        run.append(match);
    }
    // The loop flushes a run only when the next one begins, so the last is still open here.
    flush();
    return tokens;
}

qint64 countWholeWord(const QString &name, const QString &text)
{
    // An empty needle would be found at every position without moving the search on, and the loop
    // would not end.
    if (name.isEmpty())
        return 0;
    // Composing both sides lets a letter with a separate accent match its single-character form.
    const QString needle = name.normalized(QString::NormalizationForm_C);
    const QString haystack = text.normalized(QString::NormalizationForm_C);
    qint64 count = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = haystack.indexOf(needle, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        const qsizetype end = at + needle.size();
        // Both neighbours must be no letter or digit: "Ann" counts twice in "Ann met Anna and
        // Ann's", since the "a" after the second hit rules it out.
        const bool clearBefore = at == 0 || !isNameCharacter(codePointAt(haystack, at - 1));
        const bool clearAfter = end >= haystack.size() || !isNameCharacter(codePointAt(haystack, end));
        if (clearBefore && clearAfter)
            ++count;
        from = end;
    }
    return count;
}

qint64 editDistance(const QString &a, const QString &b)
{
    const QStringList left = graphemesOf(a.normalized(QString::NormalizationForm_C));
    const QStringList right = graphemesOf(b.normalized(QString::NormalizationForm_C));
    // Before pass i, row[j] is the cost of turning the first i characters of left into the first j
    // of right, so the starting row is j insertions. "Jon" to "John" costs 1; two swapped
    // neighbours cost 2. If one side is empty, the result is the other's length.
    QList<qint64> row(right.size() + 1);
    for (qsizetype j = 0; j <= right.size(); ++j)
        row[j] = j;
    for (qsizetype i = 0; i < left.size(); ++i) {
        QList<qint64> next(right.size() + 1);
        next[0] = i + 1;
        for (qsizetype j = 0; j < right.size(); ++j)
            next[j + 1] = std::min({next[j] + 1, row[j + 1] + 1, row[j] + (left.at(i) == right.at(j) ? 0 : 1)});
        row = std::move(next);
    }
    return row.last();
}

std::optional<QString> similarName(const Name &name, const QList<Name> &names)
{
    // Names under four characters are left out, as one changed letter there often makes a
    // different name.
    const qsizetype length = graphemeCount(name.text);
    if (length < 4)
        return std::nullopt;
    const QString lowered = name.text.toLower();
    const QStringList characters = graphemesOf(lowered);
    for (const Name &other : names) {
        if (other.text == name.text)
            continue;
        const QString otherLowered = other.text.toLower();
        const QStringList otherCharacters = graphemesOf(otherLowered);
        if (characters.isEmpty() || otherCharacters.isEmpty() || characters.first() != otherCharacters.first())
            continue;
        // The distance is at least the difference in length, so such a pair could not pass and the
        // costly comparison is spared.
        if (std::abs(length - graphemeCount(other.text)) > 2)
            continue;
        const qint64 distance = editDistance(lowered, otherLowered);
        // The limit follows the length of the name asked about: "Stephen", with seven characters,
        // accepts "Steven" at distance 2, but "Steven", with six, allows only 1. Distance 0 means
        // the names differ in case alone and is no drift.
        if (distance >= 1 && (length <= 6 ? distance == 1 : distance <= 2))
            return other.text;
    }
    return std::nullopt;
}

QList<Name> scan(const QList<ManuscriptAudit::Source> &draft, const QStringList &pinned, const QStringList &hidden,
                 const NameTagger &tagger)
{
    static const Regex candidate(QStringLiteral("[\\p{Lu}][\\p{L}'\u2019-]*(?: [\\p{Lu}][\\p{L}'\u2019-]*){1,3}"));
    Tally totals;
    QHash<QString, QList<DocCount>> lists;
    for (const ManuscriptAudit::Source &source : draft) {
        Tally counts;
        for (const NameTagger::Token &token : tagger.names(source.text)) {
            const QString text = source.text.sliced(token.range.location, token.range.length);
            if (graphemeCount(text) >= 3 && !disqualified(text))
                counts.add(text, 1);
        }
        Tally patterns;
        if (candidate.isValid()) {
            // Takes two to four capitalised words, wherever they stand in a sentence. "The Anna
            // Reed" is counted as "Anna Reed", while "The Tower" shrinks to one word and is
            // dropped.
            for (const RegexMatch &match : candidate.allMatches(source.text)) {
                QStringList words = match.captured().split(u' ', Qt::SkipEmptyParts);
                while (!words.isEmpty() && stopWords().contains(words.first()))
                    words.removeFirst();
                if (words.size() < 2)
                    continue;
                const QString text = words.join(u' ');
                if (graphemeCount(text) >= 5 && !disqualified(text))
                    patterns.add(text, 1);
            }
        }
        // The tagger's count wins. Adding both would count the same mentions twice.
        for (const QString &text : std::as_const(patterns.order)) {
            if (!counts.counts.contains(text))
                counts.add(text, patterns.counts.value(text));
        }
        // A pinned name is counted wherever it stands, even alone at the start of a sentence,
        // which the heuristic tagger passes over. The count replaces the earlier one, so the
        // mentions are not added again.
        for (const QString &name : pinned) {
            if (const qint64 found = countWholeWord(name, source.text); found >= 1)
                counts.set(name, found);
        }
        for (const QString &text : std::as_const(counts.order)) {
            const qint64 count = counts.counts.value(text);
            totals.add(text, count);
            lists[text].append({source.id, source.title, count});
        }
    }

    QList<Name> names;
    for (const QString &text : std::as_const(totals.order)) {
        const bool isPinned = pinned.contains(text);
        const qint64 total = totals.counts.value(text);
        if (isPinned || total >= 2)
            names.append({text, total, lists.value(text), isPinned, std::nullopt});
    }
    // Pinned names without a mention still get an entry, with total 0 and no documents. The second
    // test keeps a name pinned twice from appearing twice.
    for (const QString &name : pinned) {
        if (!totals.counts.contains(name) && std::none_of(names.begin(), names.end(), [&](const Name &n) { return n.text == name; }))
            names.append({name, 0, {}, true, std::nullopt});
    }
    // Hiding beats pinning. Removing these names before the look-alike search also keeps them from
    // being offered as similar spellings.
    names.removeIf([&](const Name &name) { return hidden.contains(name.text); });
    std::stable_sort(names.begin(), names.end(), [](const Name &a, const Name &b) {
        if (a.pinned != b.pinned)
            return a.pinned;
        if (a.total != b.total)
            return a.total > b.total;
        return a.text < b.text;
    });
    // Runs on the sorted list because similarName returns the first match: a pinned look-alike
    // comes before others, then the more frequent one.
    for (Name &name : names)
        name.similarTo = similarName(name, names);
    return names;
}

QString summary(const std::optional<QList<Name>> &names)
{
    if (!names)
        return QCoreApplication::translate("NameIndex", "Reading the manuscript\u2026");
    const qsizetype count = names->size();
    const qsizetype pinnedCount =
        std::count_if(names->begin(), names->end(), [](const Name &name) { return name.pinned; });
    // Counts names, not pairs: "Marcus" and "Markus" point at each other and make 2.
    const qsizetype drifting =
        std::count_if(names->begin(), names->end(), [](const Name &name) { return name.similarTo.has_value(); });
    QString text = QCoreApplication::translate("NameIndex", "%n name(s)", nullptr, int(count));
    if (pinnedCount > 0)
        text += QStringLiteral(" \u00B7 ") + QCoreApplication::translate("NameIndex", "%1 pinned").arg(pinnedCount);
    if (drifting > 0)
        text += QStringLiteral(" \u00B7 ")
            + QCoreApplication::translate("NameIndex", "%1 possible spelling drift").arg(drifting);
    return text + QStringLiteral(" \u2014 ")
        + QCoreApplication::translate("NameIndex", "click a name or a document to jump to it");
}

} // namespace velto::NameIndex
