#include "app/model/navigation/FuzzyMatch.h"

#include <QTextBoundaryFinder>
#include <QVarLengthArray>

namespace velto::FuzzyMatch {

namespace {

bool isTrimmedSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// A text whose every code unit is one user-perceived character, already in
// composed form and with a one-unit lowercase: below the combining marks,
// no line feed pairs, and not "İ" (whose lowercase is "i" with a dot
// above). Most titles are such texts, and they are matched unit by unit
// without building anything.
bool isSimple(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x300 || u == u'\r' || u == 0x130)
            return false;
    }
    return true;
}

// One user-perceived character, lowercased and composed, with where it
// stands in the original text.
struct Cluster {
    QString folded;
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Cluster &a, const Cluster &b) { return a.folded == b.folded; }
};

QList<Cluster> clustersOf(QStringView text)
{
    QList<Cluster> clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        const QString piece = text.sliced(start, end - start).toString();
        clusters.append({piece.toLower().normalized(QString::NormalizationForm_C), start, end - start});
        start = end;
    }
    return clusters;
}

bool isSpaceUnit(char16_t unit) { return unit == u' '; }
bool isSpaceUnit(const Cluster &cluster) { return cluster.folded == QLatin1StringView(" "); }

template <typename Unit>
qsizetype findRun(const Unit *haystack, qsizetype size, const Unit *needle, qsizetype length)
{
    for (qsizetype start = 0; start + length <= size; ++start) {
        if (std::equal(needle, needle + length, haystack + start))
            return start;
    }
    return -1;
}

qsizetype findRun(const char16_t *haystack, qsizetype size, const char16_t *needle, qsizetype length)
{
    return QStringView(haystack, size).indexOf(QStringView(needle, length));
}

// The rule itself, over a query and a candidate already lowercased and cut
// into characters.
template <typename Unit>
std::optional<int> scoreUnits(const Unit *q, qsizetype qn, const Unit *t, qsizetype tn)
{
    if (qn == 0)
        return 0;
    if (qn <= tn && std::equal(q, q + qn, t))
        return prefixScore;
    const qsizetype at = findRun(t, tn, q, qn);
    if (at >= 0)
        return at == 0 || isSpaceUnit(t[at - 1]) ? wordStartScore : substringScore;
    int total = 0;
    qsizetype position = 0;
    qsizetype previous = -1;
    for (qsizetype index = 0; index < qn; ++index) {
        if (isSpaceUnit(q[index]))
            continue;
        qsizetype found = position;
        while (found < tn && !(t[found] == q[index]))
            ++found;
        if (found >= tn)
            return std::nullopt;
        total += previous >= 0 && found == previous + 1 ? 8 : 1;
        previous = found;
        position = found + 1;
    }
    return total;
}

using Units = QVarLengthArray<char16_t, 128>;

char16_t lowerUnit(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    return char16_t(QChar::toLower(unit));
}

// Lowercases a simple text into `units`; false (and `units` unusable) as
// soon as a unit is not simple.
bool lowerSimpleInto(QStringView text, Units &units)
{
    units.resize(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        if (unit >= 0x300 || unit == u'\r' || unit == 0x130)
            return false;
        units[index] = lowerUnit(unit);
    }
    return true;
}

// Lowercased, and composed when the text holds combining marks.
QString foldedText(QStringView text)
{
    return isSimple(text) ? text.toString().toLower()
                          : text.toString().toLower().normalized(QString::NormalizationForm_C);
}

} // namespace

QStringView trimmedOfSpaces(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmedSpace(text[start]))
        ++start;
    while (end > start && isTrimmedSpace(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

std::optional<int> score(QStringView query, QStringView candidate)
{
    return Query(query).score(candidate);
}

Query::Query(QStringView text) : m_text(trimmedOfSpaces(text).toString())
{
    m_folded = foldedText(m_text);
    m_simple = isSimple(m_folded);
}

std::optional<int> Query::score(QStringView candidate) const
{
    if (m_text.isEmpty())
        return 0;
    const auto *q = reinterpret_cast<const char16_t *>(m_folded.constData());
    if (m_simple) {
        Units t;
        // An empty title hands over a literal, not the array's unset storage.
        if (lowerSimpleInto(candidate, t))
            return scoreUnits(q, m_folded.size(), t.isEmpty() ? u"" : t.constData(), t.size());
        // Accents written as a letter and a combining mark compose to one
        // unit: such titles are then matched unit by unit too.
        const QString text = foldedText(candidate);
        if (isSimple(text))
            return scoreUnits(q, m_folded.size(), reinterpret_cast<const char16_t *>(text.constData()), text.size());
    }
    const QList<Cluster> qc = clustersOf(m_text);
    const QList<Cluster> tc = clustersOf(candidate);
    return scoreUnits(qc.constData(), qc.size(), tc.constData(), tc.size());
}

QList<std::pair<qsizetype, qsizetype>> marks(QStringView query, QStringView title)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    const QList<Cluster> q = clustersOf(trimmedOfSpaces(query));
    if (q.isEmpty())
        return ranges;
    const QList<Cluster> t = clustersOf(title);
    const qsizetype at = findRun(t.constData(), t.size(), q.constData(), q.size());
    if (at >= 0) {
        const Cluster &last = t.at(at + q.size() - 1);
        ranges.append({t.at(at).start, last.start + last.length - t.at(at).start});
        return ranges;
    }
    qsizetype position = 0;
    for (const Cluster &character : q) {
        if (isSpaceUnit(character))
            continue;
        qsizetype found = position;
        while (found < t.size() && !(t.at(found) == character))
            ++found;
        if (found >= t.size())
            break;
        ranges.append({t.at(found).start, t.at(found).length});
        position = found + 1;
    }
    return ranges;
}

} // namespace velto::FuzzyMatch
