#include "app/model/preview/PreviewSourceMarks.h"

#include "VeltoCore/foundation/Regex.h"

#include <QStringList>

namespace velto::PreviewSourceMarks {

namespace {

bool blankSourceLine(const QString &line) { return line.trimmed().isEmpty(); }

// "```" or "~~~" after at most three spaces.
bool fenceLine(const QString &line)
{
    qsizetype spaces = 0;
    while (spaces < line.size() && line.at(spaces) == u' ')
        ++spaces;
    const QStringView rest = QStringView(line).mid(spaces);
    return spaces <= 3 && (rest.startsWith(QLatin1String("```")) || rest.startsWith(QLatin1String("~~~")));
}

bool listItemLine(const QString &line)
{
    static const Regex item(QStringLiteral("^(?:[-*+]|[0-9]+[.)]|#\\.|[a-zA-Z][.)])\\s"));
    return item.firstMatch(line).has_value();
}

// How review-markup spans open and close on one line, counted so a mark
// never lands inside one that spans lines.
int reviewSpanDepthChange(const QString &line)
{
    static const QStringList opens = {QStringLiteral("{++"), QStringLiteral("{--"), QStringLiteral("{~~"),
                                      QStringLiteral("{>>"), QStringLiteral("{==")};
    static const QStringList closes = {QStringLiteral("++}"), QStringLiteral("--}"), QStringLiteral("~~}"),
                                       QStringLiteral("<<}"), QStringLiteral("==}")};
    int change = 0;
    for (const QString &open : opens)
        change += int(line.count(open));
    for (const QString &close : closes)
        change -= int(line.count(close));
    return change;
}

QString sourceMark(qsizetype line, MarkForm form)
{
    const QString division = QStringLiteral("<div data-velto-line=\"%1\"></div>").arg(line);
    return form == MarkForm::rawBlock ? QStringLiteral("```{=html}\n") + division + QStringLiteral("\n```") : division;
}

} // namespace

QString marked(const QString &text, bool skipLeadingHeading, MarkForm form)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size() * 2);
    bool inFence = false;
    bool inMath = false;
    bool inComment = false;
    int critic = 0;
    bool previousBlank = true;
    bool firstBlock = true;
    qsizetype start = 0;
    // Front matter at the very start is the document's metadata.
    if (!lines.isEmpty() && lines.first().trimmed() == u"---") {
        qsizetype end = 1;
        while (end < lines.size() && lines[end].trimmed() != u"---" && lines[end].trimmed() != u"...")
            ++end;
        if (end < lines.size()) {
            for (qsizetype i = 0; i <= end; ++i)
                out.append(lines[i]);
            start = end + 1;
        }
    }
    for (qsizetype i = start; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const bool opensBlock = previousBlank && !blankSourceLine(line);
        if (opensBlock && !inFence && !inMath && !inComment && critic <= 0) {
            const QChar first = line.at(0);
            const bool heading = first == u'#';
            const bool eligible = !first.isSpace() && first != u':' && !listItemLine(line);
            if (eligible && !(firstBlock && heading && skipLeadingHeading))
                out.append(sourceMark(i, form));
        }
        if (!blankSourceLine(line))
            firstBlock = firstBlock && blankSourceLine(line);
        out.append(line);
        if (fenceLine(line) && !inMath && !inComment)
            inFence = !inFence;
        else if (!inFence && line.trimmed() == u"$$")
            inMath = !inMath;
        if (!inFence) {
            if (line.contains(QLatin1String("<!--")) && !line.contains(QLatin1String("-->")))
                inComment = true;
            else if (inComment && line.contains(QLatin1String("-->")))
                inComment = false;
            critic = std::max(0, critic + reviewSpanDepthChange(line));
        }
        previousBlank = blankSourceLine(line);
    }
    return out.join(u'\n');
}

QString attached(const QString &html)
{
    static const Regex mark(QStringLiteral("<div data-velto-line=\"([0-9]+)\">\\s*</div>\\s*<([A-Za-z][A-Za-z0-9]*)"));
    static const Regex leftover(QStringLiteral("<div data-velto-line=\"[0-9]+\">\\s*</div>\\s*"));
    // A mark whose block gave no element (a note's text) goes, rather than
    // becoming an attribute of the next mark.
    static const Regex chained(
        QStringLiteral("<div data-velto-line=\"[0-9]+\">\\s*</div>\\s*(?=<div data-velto-line=\"[0-9]+\">\\s*</div>)"));
    const QString unchained = chained.replace(html, QString());
    return leftover.replace(mark.replace(unchained, QStringLiteral("<$2 data-velto-line=\"$1\"")), QString());
}

std::optional<TextRange> place(const QString &text, int line, int occurrence, const QString &word)
{
    const QString needle = word.trimmed();
    if (line < 0 || occurrence < 0 || needle.isEmpty())
        return std::nullopt;
    qsizetype at = 0;
    for (int n = 0; n < line; ++n) {
        at = text.indexOf(u'\n', at);
        if (at < 0)
            return std::nullopt;
        ++at;
    }
    for (int n = 0;; ++n) {
        at = text.indexOf(needle, at, Qt::CaseInsensitive);
        if (at < 0)
            return std::nullopt;
        if (n == occurrence)
            return TextRange(at, needle.size());
        at += needle.size();
    }
}

QString uniquePassage(const QString &text, const TextRange &range)
{
    for (qsizetype length = range.length + 20; length <= range.length + 200; length += 20) {
        const QString passage = text.mid(range.location, length);
        if (text.count(passage, Qt::CaseInsensitive) == 1)
            return passage;
        if (range.location + length >= text.size())
            break;
    }
    return text.mid(range.location, range.length + 40);
}

} // namespace velto::PreviewSourceMarks
