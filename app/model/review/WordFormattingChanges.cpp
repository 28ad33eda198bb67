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

std::optional<QString> scanDocument(const QString &xml)
{
    if (!xml.contains(QLatin1StringView("<w:rPrChange")))
        return std::nullopt;
    static const QRegularExpression pieces = dotAllPattern(QStringLiteral(
        "<w:r(?:\\s[^>]*)?>.*?</w:r>|<w:(?:ins|del)\\b[^>]*?/>|<w:(ins|del)\\b[^>]*>|</w:(ins|del)>"));
    static const QRegularExpression between =
        linePattern(QStringLiteral("<w:(?:proofErr|bookmarkStart|bookmarkEnd)\\b[^>]*/>|\\s"));
    if (!pieces.isValid())
        return std::nullopt;

    QList<QList<Changed>> groups;
    int depth = 0;
    qsizetype previousEnd = -1;
    QRegularExpressionMatchIterator it = pieces.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart(1) >= 0) {
            ++depth;
            continue;
        }
        if (m.capturedStart(2) >= 0) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth != 0 || !m.capturedView(0).startsWith(QLatin1StringView("<w:r")))
            continue;
        // Cheap first: only a run that holds a property change can change.
        if (!m.capturedView(0).contains(QLatin1StringView("<w:rPrChange")))
            continue;
        const std::optional<FormatChange> change = formatChange(m.captured(0));
        if (!change)
            continue;
        Changed changed{m.capturedStart(0), m.capturedEnd(0), *change};
        bool joins = false;
        if (previousEnd >= 0 && changed.start >= previousEnd && !groups.isEmpty()
            && groups.last().last().change.author == change->author) {
            QString gap = xml.mid(previousEnd, changed.start - previousEnd);
            gap.remove(between);
            joins = gap.isEmpty();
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
