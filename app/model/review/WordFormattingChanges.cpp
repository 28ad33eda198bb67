#include "app/model/review/WordFormattingChanges.h"

#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

namespace velto::WordReview {

namespace {

constexpr int firstIdentifier = 990000;

struct Changed {
    qsizetype start = 0;
    qsizetype end = 0;
    FormatChange change;
};

// Escaped for a double-quoted attribute value.
QString attributeEscaped(const QString &text)
{
    QString out = text;
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

bool isOn(const std::optional<QString> &value)
{
    if (!value)
        return false;
    const QString lower = value->toLower();
    return lower != u"0" && lower != u"false" && lower != u"off" && lower != u"none";
}

// Replacements in the converter's default mode: "." stops at line breaks.
QRegularExpression linePattern(const QString &pattern)
{
    QRegularExpression compiled(pattern);
    compiled.optimize();
    return compiled;
}

bool isXmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isWordCharacter(QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_'); }

// The pieces of a document part the formatting scan reads, front to back:
// whole runs ("<w:r>" or "<w:r …>" to the first "</w:r>"), and the opening,
// empty and closing tags of insertions and deletions. Whatever else lies
// between is skipped; a run is taken whole, tags inside it and all. One
// pass of plain searches: a document of a 20,000-comment review has a
// million runs.
class XmlPieces {
public:
    enum class Kind { run, changeOpens, changeIsEmpty, changeCloses };
    struct Piece {
        Kind kind;
        qsizetype start;
        qsizetype end;
    };

    explicit XmlPieces(const QString &xml) : m_xml(xml) {}

    std::optional<Piece> next()
    {
        const QStringView xml(m_xml);
        for (qsizetype at = xml.indexOf(u'<', m_at); at >= 0; at = xml.indexOf(u'<', at + 1)) {
            if (const std::optional<Piece> piece = pieceAt(at)) {
                m_at = piece->end;
                return piece;
            }
        }
        m_at = xml.size();
        return std::nullopt;
    }

private:
    std::optional<Piece> pieceAt(qsizetype at) const
    {
        const QStringView rest = QStringView(m_xml).sliced(at);
        if (startsWithAt(rest, 0, u"<w:r") && rest.size() > 4) {
            const QChar after = rest.at(4);
            qsizetype tagEnd = -1;
            if (after == u'>')
                tagEnd = 4;
            else if (isXmlBlank(after))
                tagEnd = rest.indexOf(u'>', 5);
            if (tagEnd >= 0) {
                const qsizetype close = indexOfNear(rest, u"</w:r>", tagEnd + 1);
                if (close >= 0)
                    return Piece{Kind::run, at, at + close + 6};
            }
        }
        if ((startsWithAt(rest, 0, u"<w:ins") || startsWithAt(rest, 0, u"<w:del"))
            && (rest.size() == 6 || !isWordCharacter(rest.at(6)))) {
            const qsizetype tagEnd = rest.indexOf(u'>', 6);
            if (tagEnd >= 0)
                return Piece{rest.at(tagEnd - 1) == u'/' && tagEnd > 6 ? Kind::changeIsEmpty : Kind::changeOpens, at,
                             at + tagEnd + 1};
        }
        if (startsWithAt(rest, 0, u"</w:ins>") || startsWithAt(rest, 0, u"</w:del>"))
            return Piece{Kind::changeCloses, at, at + 8};
        return std::nullopt;
    }

    const QString &m_xml;
    qsizetype m_at = 0;
};

} // namespace

std::optional<QString> propertyValue(const QString &name, const QString &properties)
{
    // Compiled once per property name and thread: formatKey asks for six
    // names, twice for every changed run.
    thread_local QHash<QString, QRegularExpression> patterns;
    auto pattern = patterns.find(name);
    if (pattern == patterns.end())
        pattern = patterns.insert(name, dotAllPattern(QStringLiteral("<w:") + QRegularExpression::escape(name)
                                                      + QStringLiteral("\\b([^>]*)/?>")));
    const QList<QStringList> element = regexMatches(*pattern, properties);
    if (element.isEmpty())
        return std::nullopt;
    static const QRegularExpression value = dotAllPattern(QStringLiteral("\\bw:val=\"([^\"]*)\""));
    const QList<QStringList> found = regexMatches(value, element.first().at(1));
    return found.isEmpty() ? QString() : found.first().at(1);
}

QStringList formatKey(const QString &properties)
{
    const auto slot = [&](const char *name, const char *shown) {
        return isOn(propertyValue(QString::fromLatin1(name), properties)) ? QString::fromLatin1(shown) : QString();
    };
    const std::optional<QString> alignment = propertyValue(QStringLiteral("vertAlign"), properties);
    return {slot("i", "i"),
            slot("b", "b"),
            slot("u", "u"),
            slot("highlight", "mark"),
            slot("strike", "s"),
            alignment && *alignment != u"baseline" ? *alignment : QString()};
}

std::optional<FormatChange> formatChange(const QString &run)
{
    if (!run.contains(QLatin1StringView("<w:rPrChange")))
        return std::nullopt;
    static const QRegularExpression change =
        dotAllPattern(QStringLiteral("<w:rPrChange\\b([^>]*?)(?:/>|>(.*?)</w:rPrChange>)"));
    static const QRegularExpression properties = dotAllPattern(QStringLiteral("<w:rPr\\b[^>]*?(?:/>|>(.*?)</w:rPr>)"));
    static const QRegularExpression changeElement =
        linePattern(QStringLiteral("<w:rPrChange\\b[^>]*?(?:/>|>.*?</w:rPrChange>)"));
    static const QRegularExpression propertiesElement = linePattern(QStringLiteral("<w:rPr\\b[^>]*?(?:/>|>.*?</w:rPr>)"));
    static const QRegularExpression runStart = linePattern(QStringLiteral("<w:r(?:\\s[^>]*)?>"));
    static const QRegularExpression textStart = linePattern(QStringLiteral("<w:t(\\s[^>]*)?>"));

    const QList<QStringList> changes = regexMatches(change, run);
    if (changes.isEmpty())
        return std::nullopt;
    const QHash<QString, QString> a = attributes(changes.first().at(1));
    const QList<QStringList> oldFound = regexMatches(properties, changes.first().at(2));
    const QString oldProperties = oldFound.isEmpty() ? QString() : oldFound.first().at(1);

    QString newRun = run;
    newRun.remove(changeElement);
    const QList<QStringList> newFound = regexMatches(properties, newRun);
    const QString newProperties = newFound.isEmpty() ? QString() : newFound.first().at(1);
    if (formatKey(oldProperties) == formatKey(newProperties))
        return std::nullopt;

    QString oldRun = newRun;
    const QString oldElement = QStringLiteral("<w:rPr>") + oldProperties + QStringLiteral("</w:rPr>");
    if (const QRegularExpressionMatch m = propertiesElement.match(oldRun); m.hasMatch()) {
        oldRun.replace(m.capturedStart(), m.capturedLength(), oldElement);
    } else if (const QRegularExpressionMatch start = runStart.match(oldRun); start.hasMatch()) {
        oldRun.insert(start.capturedEnd(), oldElement);
    }
    oldRun.replace(textStart, QStringLiteral("<w:delText\\1>"));
    oldRun.replace(QLatin1StringView("</w:t>"), QLatin1StringView("</w:delText>"));
    oldRun.replace(QLatin1StringView("<w:t/>"), QLatin1StringView("<w:delText/>"));

    FormatChange result;
    result.oldRun = oldRun;
    result.newRun = newRun;
    result.author = decodeEntities(a.value(QStringLiteral("author"), QStringLiteral("Reviewer")));
    result.date = decodeEntities(a.value(QStringLiteral("date")));
    return result;
}

bool onlyMarksBetween(QStringView gap)
{
    // The pieces one after another from the start, as a removal of every
    // match of "<w:(?:proofErr|bookmarkStart|bookmarkEnd)\\b[^>]*/>|\\s"
    // finds them: a match always takes a unit, and where none starts at the
    // next unit that unit stays. The gap is read in place with plain steps
    // and left at its first unit that stays (most gaps hold whole runs of
    // text; a long review has thousands of them).
    const QStringView marks[] = {u"<w:proofErr", u"<w:bookmarkStart", u"<w:bookmarkEnd"};
    for (qsizetype at = 0; at < gap.size();) {
        if (isXmlBlank(gap.at(at))) {
            ++at;
            continue;
        }
        qsizetype end = -1;
        for (const QStringView mark : marks) {
            const qsizetype name = at + mark.size();
            if (!startsWithAt(gap, at, mark) || (name < gap.size() && isWordCharacter(gap.at(name))))
                continue;
            // Up to the first ">", which a "/" must come right before.
            const qsizetype close = gap.indexOf(u'>', name);
            if (close > name && gap.at(close - 1) == u'/')
                end = close + 1;
            break;
        }
        if (end < 0)
            return false;
        at = end;
    }
    return true;
}

std::optional<QString> scanDocument(const QString &xml)
{
    // Where a property change starts, front to back: a run holds one when
    // the first that starts in it ends in it too. Found in one search of
    // the part, not in each of its million runs.
    const QStringView changeTag(u"<w:rPrChange");
    QList<qsizetype> changeTags;
    for (qsizetype at = xml.indexOf(changeTag); at >= 0; at = xml.indexOf(changeTag, at + 1))
        changeTags.append(at);
    if (changeTags.isEmpty())
        return std::nullopt;
    qsizetype nextTag = 0;
    QList<QList<Changed>> groups;
    int depth = 0;
    qsizetype previousEnd = -1;
    for (XmlPieces pieces(xml); const std::optional<XmlPieces::Piece> piece = pieces.next();) {
        if (piece->kind == XmlPieces::Kind::changeOpens) {
            ++depth;
            continue;
        }
        if (piece->kind == XmlPieces::Kind::changeCloses) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth != 0 || piece->kind != XmlPieces::Kind::run)
            continue;
        // Cheap first: only a run that holds a property change can change.
        while (nextTag < changeTags.size() && changeTags.at(nextTag) < piece->start)
            ++nextTag;
        if (nextTag == changeTags.size() || changeTags.at(nextTag) + changeTag.size() > piece->end)
            continue;
        const QStringView runText = QStringView(xml).sliced(piece->start, piece->end - piece->start);
        const std::optional<FormatChange> change = formatChange(runText.toString());
        if (!change)
            continue;
        Changed changed{piece->start, piece->end, *change};
        bool joins = false;
        if (previousEnd >= 0 && changed.start >= previousEnd && !groups.isEmpty()
            && groups.last().last().change.author == change->author) {
            joins = onlyMarksBetween(QStringView(xml).sliced(previousEnd, changed.start - previousEnd));
        }
        if (joins)
            groups.last().append(changed);
        else
            groups.append({changed});
        previousEnd = changed.end;
    }
    if (groups.isEmpty())
        return std::nullopt;

    // Written front to back, the text copied once; the groups are numbered
    // from the last one back, as they always were.
    QString out;
    out.reserve(xml.size() + xml.size() / 8);
    qsizetype cursor = 0;
    int identifier = firstIdentifier + 2 * int(groups.size() - 1);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const qsizetype start = group->first().start;
        const qsizetype end = group->last().end;
        const QString author = attributeEscaped(group->first().change.author);
        const QString date = attributeEscaped(group->first().change.date);
        QString oldRuns;
        QString newRuns;
        for (const Changed &changed : *group) {
            oldRuns += changed.change.oldRun;
            newRuns += changed.change.newRun;
        }
        const QString replacement =
            QStringLiteral("<w:del w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(identifier).arg(author, date)
            + oldRuns + QStringLiteral("</w:del>")
            + QStringLiteral("<w:ins w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(identifier + 1).arg(author, date)
            + newRuns + QStringLiteral("</w:ins>");
        out.append(QStringView(xml).sliced(cursor, start - cursor)).append(replacement);
        cursor = end;
        identifier -= 2;
    }
    return out.append(QStringView(xml).sliced(cursor));
}

} // namespace velto::WordReview
