// The checks of a manuscript's headings and of its figure files.
#include "app/navigation/audit/ManuscriptAudit.h"

#include <QCoreApplication>

namespace velto::ManuscriptAudit {

namespace {

using Kind = AuditFinding::Kind;

// The token doubles as the text to search for in the document.
AuditFinding documentFinding(Kind kind, const QString &token, const Source &source, const QString &detail)
{
    return {kind, token, source.id, source.title, token, detail};
}

// Trims the horizontal white space of a line (spaces, tabs and the other
// space separators) at both ends.
QStringView horizontallyTrimmed(QStringView line)
{
    // The category covers the no-break space and other wide or narrow spaces, but not line breaks.
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && blank(line[start]))
        ++start;
    while (end > start && blank(line[end - 1]))
        --end;
    return line.sliced(start, end - start);
}

// The level of a heading line ("#" to "######" and one white space), or 0.
int headingLevel(QStringView line)
{
    int level = 0;
    while (level < line.size() && line[level] == u'#')
        ++level;
    // "#tag" and seven "#" give 0. Callers pass a trimmed line, so "## " arrives as "##" and is no
    // heading either. A nonzero result guarantees a character after the marks.
    if (level == 0 || level > 6 || level >= line.size() || !line[level].isSpace())
        return 0;
    return level;
}

} // namespace

// Walks each document line by line, remembering the last heading and whether text has followed it.
// Nothing carries over to the next document, so each may start at any level.
QList<AuditFinding> checkHeadings(const QList<Source> &sources)
{
    QList<AuditFinding> findings;
    for (const Source &source : sources) {
        int previous = 0;
        std::optional<QString> pending;
        bool hasText = false;
        bool fenced = false;
        // A heading's section holds what comes before the next heading of
        // its level or above: "# Title" directly over "## Part" is not
        // empty, its text is in its parts.
        const auto closeSection = [&](int nextLevel) {
            // "## A" followed by "## B" reports A, since 2 <= 2. "# Title" followed by "## Part"
            // reports nothing, since 2 > 1.
            if (pending && !hasText && nextLevel <= previous) {
                findings.append(documentFinding(Kind::emptySection, *pending, source,
                                                QCoreApplication::translate("AuditFindings", "\u201C%1\u201D has a heading and no text under it.")
                                                    .arg(*pending)));
            }
        };
        for (QStringView line : QStringView(source.text).split(u'\n')) {
            // A CR LF file's lines end in CR: part of the line break, not of the text.
            if (line.endsWith(u'\r'))
                line.chop(1);
            const QStringView trimmed = horizontallyTrimmed(line);
            if (trimmed.startsWith(QLatin1StringView("```")) || trimmed.startsWith(QLatin1StringView("~~~"))) {
                // Fence lines and what they enclose count as text, and a "# comment" inside a code
                // block is never taken for a heading.
                fenced = !fenced;
                hasText = true;
                continue;
            }
            if (fenced) {
                hasText = true;
                continue;
            }
            if (const int level = headingLevel(trimmed)) {
                // Must run before the state below is replaced, because it judges the previous
                // heading by its level, title and text.
                closeSection(level);
                const QString title = horizontallyTrimmed(trimmed.sliced(level + 1)).toString();
                // Only steps downwards are checked: level 1 followed by 3 is reported with level 2
                // missing, while 3 followed by 1 is fine. With previous at 0 there is no heading
                // yet, so the first one is exempt.
                if (previous >= 1 && level > previous + 1) {
                    findings.append(documentFinding(Kind::headingSkip, title, source,
                                                    QCoreApplication::translate("AuditFindings", "Jumps from level %1 to %2 \u2014 level %3 is missing.")
                                                        .arg(previous)
                                                        .arg(level)
                                                        .arg(previous + 1)));
                }
                previous = level;
                pending = title;
                hasText = false;
                continue;
            }
            if (!trimmed.isEmpty())
                hasText = true;
        }
        // The end of the document closes the last section whatever its level, since every heading
        // level is at least 1.
        closeSection(1);
    }
    return findings;
}

QList<AuditFinding> checkFigures(const QList<Source> &sources, const QList<Figure> &figures)
{
    QList<AuditFinding> findings;
    if (figures.isEmpty())
        return findings;
    QStringList texts;
    for (const Source &source : sources)
        texts.append(source.text);
    // The line break between texts keeps a name from being found across the end of one document
    // and the start of the next.
    const QString manuscript = texts.join(u'\n');
    for (const Figure &figure : figures) {
        const auto fileFinding = [&](Kind kind, const QString &detail) {
            // A figure has no document identifier; its path takes the place of the document's
            // title.
            return AuditFinding{kind, figure.name, std::nullopt, figure.path, figure.name, detail};
        };
        // The name may stand anywhere in the text, so "plot.png" is found in "images/plot.png". A
        // figure that is not mentioned gets only this finding, even when its source is newer.
        if (!manuscript.contains(figure.name)) {
            // Both times and the source's name must be known, and the source must be strictly
            // newer; equal times count as up to date.
            findings.append(fileFinding(Kind::unusedFigure, QCoreApplication::translate("AuditFindings", "In the project, referenced by no document.")));
        } else if (figure.modified && figure.sourceModified && figure.sourceName
                   && *figure.sourceModified > *figure.modified) {
            findings.append(fileFinding(Kind::staleFigure,
                                        QCoreApplication::translate("AuditFindings", "%1 was changed after this was last generated \u2014 the "
                                                       "manuscript may be showing an old plot.")
                                            .arg(*figure.sourceName)));
        }
    }
    return findings;
}

} // namespace velto::ManuscriptAudit
