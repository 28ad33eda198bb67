/*
 * Finds the labelled figures and tables in the manuscript's sources by pattern matching, and words
 * the totals for the sheet. The scan goes over the sources twice: it first counts the references
 * in all of them, then makes an entry for each label, so a reference counts wherever it stands.
 * Each entry's caption is cut from the line that holds its label. Nothing but the compiled
 * patterns is kept between calls.
 */
#include "app/navigation/figures/FigureList.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>
#include <QHash>

namespace velto::FigureList {

QString Entry::id() const
{
    // The document is part of the id, so the same label in two documents gives two ids.
    return label + docID.toString(QUuid::WithoutBraces).toUpper();
}

QString caption(const QString &line, bool isTable)
{
    static const Regex tablePrefix(QStringLiteral("^\\s*(Table)?\\s*:\\s*"));
    static const Regex attributeBlock(QStringLiteral("\\{#[^}]*\\}"));
    QString text = line;
    if (isTable) {
        // Only at the very start of the line.
        if (const std::optional<RegexMatch> match = tablePrefix.firstMatch(line); match && match->start() == 0)
            text = line.sliced(match->end());
    } else {
        // In "![A plot](p.png){#fig:plot}" the image starts at 0 and "](" is found at 8, so the 6
        // characters from 2 on are kept: "A plot". Without both marks the whole line goes on to
        // the steps below.
        const qsizetype image = text.indexOf(QLatin1StringView("!["));
        const qsizetype target = image < 0 ? -1 : text.indexOf(QLatin1StringView("]("), image + 2);
        if (target >= 0)
            text = text.sliced(image + 2, target - image - 2);
    }
    text = attributeBlock.replace(text, QString());
    // Line ends count as blank because scan() passes the line with its terminator. ": Results
    // {#tbl:r}" and a newline leave "Results", once the prefix, the block and the blanks around
    // are gone.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

std::optional<QList<Entry>> scan(const QList<ManuscriptAudit::Source> &sources)
{
    static const Regex labelPattern(QStringLiteral("\\{#((fig|tbl):[A-Za-z0-9_:.-]+)"));
    static const Regex referencePattern(QStringLiteral("[-+]?@((?:[Ff]ig|[Tt]bl):[A-Za-z0-9_:.-]+)"));
    if (!labelPattern.isValid() || !referencePattern.isValid())
        return std::nullopt;
    QHash<QString, qint64> counts;
    for (const ManuscriptAudit::Source &source : sources) {
        if (!source.text.contains(u'@'))
            continue;
        for (const RegexMatch &match : referencePattern.allMatches(source.text)) {
            QString key = match.captured(1);
            const qsizetype colon = key.indexOf(u':');
            // Only the kind is lowered: "@Fig:Plot" counts for "fig:Plot", while the name stays
            // case-sensitive.
            if (colon >= 0)
                key = key.first(colon).toLower() + key.sliced(colon);
            // The pattern lets names contain "." and ":", so "@fig:plot." at the end of a sentence
            // captures the full stop too. It is cut here to match the label.
            while (!key.isEmpty() && QStringView(u".,;:").contains(key.back()))
                key.chop(1);
            ++counts[key];
        }
    }
    QList<Entry> entries;
    for (const ManuscriptAudit::Source &source : sources) {
        const QString &text = source.text;
        if (!text.contains(QLatin1StringView("{#")))
            continue;
        for (const RegexMatch &match : labelPattern.allMatches(text)) {
            // The whole line, its terminator included.
            qsizetype lineStart = match.start();
            while (lineStart > 0 && text[lineStart - 1] != u'\n' && text[lineStart - 1] != u'\r')
                --lineStart;
            qsizetype lineEnd = match.end();
            while (lineEnd < text.size() && text[lineEnd] != u'\n' && text[lineEnd] != u'\r')
                ++lineEnd;
            // Takes "\r\n" as one terminator: the loop passes the "\r" and stops after the "\n",
            // so the next line stays out.
            while (lineEnd < text.size() && (text[lineEnd] == u'\r' || text[lineEnd] == u'\n')) {
                ++lineEnd;
                if (text[lineEnd - 1] == u'\n')
                    break;
            }
            Entry entry;
            entry.label = match.captured(1);
            entry.isTable = entry.label.startsWith(QLatin1StringView("tbl:"));
            entry.caption = caption(text.sliced(lineStart, lineEnd - lineStart), entry.isTable);
            entry.docID = source.id;
            entry.docTitle = source.title;
            // A label that is never referenced is not in the hash and gets 0. The count covers all
            // sources, not just this document.
            entry.references = counts.value(entry.label);
            entries.append(entry);
        }
    }
    return entries;
}

QString subtitle(const std::optional<QList<Entry>> &entries)
{
    // No value means that no scan has succeeded yet; an empty list is a result and gets its totals
    // below.
    if (!entries)
        return QCoreApplication::translate("FigureList", "Reading the manuscript\u2026");
    int figures = 0;
    int tables = 0;
    qsizetype unreferenced = 0;
    for (const Entry &entry : *entries) {
        ++(entry.isTable ? tables : figures);
        unreferenced += entry.references == 0 ? 1 : 0;
    }
    QString text = QCoreApplication::translate("FigureList", "%n figure(s)", nullptr, figures) + QStringLiteral(" \u00B7 ")
        + QCoreApplication::translate("FigureList", "%n table(s)", nullptr, tables);
    if (unreferenced > 0)
        text += QStringLiteral(" \u00B7 ") + QCoreApplication::translate("FigureList", "%1 never referenced").arg(unreferenced);
    return text;
}

} // namespace velto::FigureList
