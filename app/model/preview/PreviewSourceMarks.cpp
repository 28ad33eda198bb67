#include "app/model/preview/PreviewSourceMarks.h"

#include "VeltoCore/foundation/Regex.h"

#include <QStringList>

#include <algorithm>

namespace velto::PreviewSourceMarks {

namespace {

// Blank as QString::trimmed() sees it, without making the trimmed copy.
bool blankSourceLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

// "```" or "~~~" after at most three spaces.
bool fenceLine(QStringView line)
{
    qsizetype spaces = 0;
    while (spaces < line.size() && line.at(spaces) == u' ')
        ++spaces;
    const QStringView rest = line.mid(spaces);
    return spaces <= 3 && (rest.startsWith(QLatin1String("```")) || rest.startsWith(QLatin1String("~~~")));
}

bool listItemLine(QStringView line)
{
    static const Regex item(QStringLiteral("^(?:[-*+]|[0-9]+[.)]|#\\.|[a-zA-Z][.)])\\s"));
    return item.firstMatch(line.toString()).has_value();
}

// How review-markup spans open and close on one line, counted so a mark
// never lands inside one that spans lines.
int reviewSpanDepthChange(QStringView line)
{
    // Every opening starts with "{" and every closing ends with "}": a line
    // of prose holds neither and is not searched ten times over.
    if (!line.contains(u'{') && !line.contains(u'}'))
        return 0;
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

// The lines of a text, split at "\n" as QString::split does, as views.
QList<QStringView> sourceLines(const QString &text)
{
    QList<QStringView> lines;
    lines.reserve(text.count(u'\n') + 1);
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', from);
        if (end < 0) {
            lines.append(QStringView(text).sliced(from));
            return lines;
        }
        lines.append(QStringView(text).sliced(from, end - from));
        from = end + 1;
    }
}

} // namespace

QString marked(const QString &text, bool skipLeadingHeading, MarkForm form)
{
    // A long chapter is marked at the end of each pause, before its render
    // starts: the lines are read in place and the result written once.
    const QList<QStringView> lines = sourceLines(text);
    QString out;
    out.reserve(text.size() + text.size() / 8 + 64);
    bool firstLine = true;
    const auto append = [&](QStringView piece) {
        if (!firstLine)
            out += u'\n';
        firstLine = false;
        out += piece;
    };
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
                append(lines[i]);
            start = end + 1;
        }
    }
    for (qsizetype i = start; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const bool blank = blankSourceLine(line);
        const bool opensBlock = previousBlank && !blank;
        if (opensBlock && !inFence && !inMath && !inComment && critic <= 0) {
            const QChar first = line.at(0);
            const bool heading = first == u'#';
            const bool eligible = !first.isSpace() && first != u':' && !listItemLine(line);
            if (eligible && !(firstBlock && heading && skipLeadingHeading))
                append(sourceMark(i, form));
        }
        if (!blank)
            firstBlock = false;
        append(line);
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
        previousBlank = blank;
    }
    return out;
}

namespace {

const QLatin1String markOpening("<div data-velto-line=\"");

bool asciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool asciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One mark of pandoc's output: "<div data-velto-line=\"N\">", blanks,
// "</div>" and the blanks after it.
struct FoundMark {
    QStringView line;
    qsizetype end = 0;
};

// The mark at `at`; none when there is none. `unsure` is set when a blank
// outside ASCII stands where the rules' "\s" might read it as one: the
// rules then decide.
std::optional<FoundMark> markAt(QStringView html, qsizetype at, bool &unsure)
{
    if (!html.sliced(at).startsWith(markOpening))
        return std::nullopt;
    qsizetype i = at + markOpening.size();
    const qsizetype digits = i;
    while (i < html.size() && html[i] >= u'0' && html[i] <= u'9')
        ++i;
    if (i == digits || !html.sliced(i).startsWith(QLatin1String("\">")))
        return std::nullopt;
    FoundMark found{html.sliced(digits, i - digits)};
    i += 2;
    const auto blanks = [&] {
        while (i < html.size() && asciiSpace(html[i]))
            ++i;
        if (i < html.size() && html[i].unicode() >= 0x80)
            unsure = true;
    };
    blanks();
    if (!html.sliced(i).startsWith(QLatin1String("</div>")))
        return std::nullopt;
    i += 6;
    blanks();
    found.end = i;
    return found;
}

// The rules below in one pass, for what pandoc writes: none when the page
// holds anything the single pass might read otherwise (a mark before a
// division, whose attribute the rules could read as a mark again; a blank
// outside ASCII), and the rules run.
std::optional<QString> attachedInOnePass(const QString &html)
{
    const QStringView page(html);
    QString out;
    out.reserve(html.size());
    bool unsure = false;
    qsizetype copied = 0;
    qsizetype at = page.indexOf(markOpening);
    while (at >= 0) {
        std::optional<FoundMark> mark = markAt(page, at, unsure);
        if (unsure)
            return std::nullopt;
        if (!mark) {
            at = page.indexOf(markOpening, at + 1);
            continue;
        }
        out += page.sliced(copied, at - copied);
        // A mark right before another goes; the last of a run stays.
        while (const std::optional<FoundMark> next = markAt(page, mark->end, unsure))
            mark = next;
        if (unsure)
            return std::nullopt;
        qsizetype after = mark->end;
        if (after + 1 < page.size() && page[after] == u'<' && asciiLetter(page[after + 1])) {
            qsizetype name = after + 2;
            while (name < page.size() && (asciiLetter(page[name]) || (page[name] >= u'0' && page[name] <= u'9')))
                ++name;
            const QStringView tag = page.sliced(after + 1, name - after - 1);
            if (tag.compare(QLatin1String("div"), Qt::CaseInsensitive) == 0)
                return std::nullopt;
            out += u'<';
            out += tag;
            out += QLatin1String(" data-velto-line=\"");
            out += mark->line;
            out += u'"';
            after = name;
        }
        copied = after;
        at = page.indexOf(markOpening, after);
    }
    out += page.sliced(copied);
    return out;
}

} // namespace

QString attached(const QString &html)
{
    // The page of a long chapter is handed on at once after pandoc: three
    // passes of the rules over it took a millisecond.
    if (std::optional<QString> quick = attachedInOnePass(html))
        return *quick;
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
