/*
 * Turns text with tracked changes into Markdown whose changes are wrapped in raw HTML or LaTeX
 * spans that Pandoc passes through. Text without a parsed construct comes back as it is. Otherwise
 * a renderer first gathers comment authors and math ranges, since both are consulted while changes
 * are drawn, and then walks the sorted spans once with a cursor into the raw text. Plain stretches
 * are copied, delimiters are skipped, and each change goes through the helpers that split it by
 * line, escape it and fence it. Positions are offsets into the raw text throughout, so spans,
 * authors and math ranges compare directly.
 */
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

// Tracked changes for compile output, as Pandoc raw inline spans. The walk
// goes over the flattened spans with a stack of open highlights rather than
// recursing into each highlight, so deep nesting costs no stack.

namespace velto::CriticMarkup {

namespace {

// Fallback colours for HTML marks, used when there is no colour callback or no author is recorded
// right behind the change. LaTeX output carries no colour; its look comes from the commands it
// calls.
constexpr QLatin1StringView kInsColor{"#146eb4"};
constexpr QLatin1StringView kDelColor{"#be2828"};

using MathRange = std::pair<qint64, qint64>;

// True when a math range overlaps [start, end) without lying wholly inside it:
// the change sits inside math and is rendered plainly. Math ranges are sorted
// and disjoint, so only the first and the last overlapping one can stick out.
bool cutByMath(const QList<MathRange> &math, qint64 start, qint64 end)
{
    // Finds the first math range that ends after `start`. With math at [2,6) and [10,14), a change
    // over [4,12) finds [2,6), which begins before 4, so it counts as cut. A change over [0,20)
    // holds both ranges and is marked as usual.
    auto first = std::upper_bound(math.cbegin(), math.cend(), start,
                                  [](qint64 s, const MathRange &m) { return s < m.second; });
    if (first == math.cend() || first->first >= end)
        return false;
    if (first->first < start || first->second > end)
        return true;
    auto last = std::lower_bound(math.cbegin(), math.cend(), end,
                                 [](const MathRange &m, qint64 e) { return m.first < e; });
    --last; // the last range that starts before `end`; `first` is one, so this is valid
    return last->first < start || last->second > end;
}

class Renderer {
public:
    Renderer(const QString &text, InlineRenderTarget target, bool simple, bool previewMarks,
             const AuthorColor &authorColor)
        : m_text(text), m_target(target), m_simple(simple), m_previewMarks(previewMarks), m_authorColor(authorColor)
    {
    }

    QString run();

private:
    QString marked(QStringView side, bool insertion, const Span &change) const;
    void renderLeaf(const Span &s, QString &out) const;
    bool html() const { return m_target == InlineRenderTarget::html; }

    // Held by reference, as is the colour callback, so both must outlive the renderer.
    // `renderInline` meets this by running a temporary within one expression.
    const QString &m_text;
    InlineRenderTarget m_target;
    bool m_simple;
    bool m_previewMarks;
    const AuthorColor &m_authorColor;
    QHash<qint64, QString> m_authors; // attribution comment location → author
    QList<MathRange> m_math;
};

QString Renderer::marked(QStringView side, bool insertion, const Span &change) const
{
    if (side.isEmpty())
        return QString();
    QString colour = insertion ? QString(kInsColor) : QString(kDelColor);
    if (html() && m_authorColor) {
        // Authors are keyed by where their comment starts, and a change looks itself up by where
        // it ends. A change over [0,7) is therefore matched only by a comment starting at 7; a
        // single space between them breaks the link.
        const auto it = m_authors.constFind(change.nsRange.end());
        if (it != m_authors.cend())
            colour = m_authorColor(*it);
    }
    // Each line gets its own mark, because a raw span reaching over a blank line would be split by
    // the paragraph break. A side of "one", an empty line and "two" yields two marks with the
    // empty line bare between them.
    const QStringList lines = side.toString().split(u'\n');
    QStringList out;
    out.reserve(lines.size());
    for (QString line : lines) {
        // In a CR LF text the CR belongs to the line break: keep it outside the
        // mark so that a mark never spans a line break.
        QString lineEnd;
        if (line.endsWith(u'\r')) {
            line.chop(1);
            lineEnd = QStringLiteral("\r");
        }
        if (line.isEmpty()) {
            out.append(lineEnd);
            continue;
        }
        if (html()) {
            const QString open = insertion
                ? QLatin1StringView("<ins class=\"velto-ins\" style=\"color:") + colour + QLatin1StringView("\">")
                : QLatin1StringView("<del class=\"velto-del\" style=\"color:") + colour + QLatin1StringView("\">");
            const QString close = insertion ? QStringLiteral("</ins>") : QStringLiteral("</del>");
            // Only the tags are raw here. The line itself stays Markdown, so emphasis or links
            // inside a change are still rendered by Pandoc.
            out.append(rawInlineSpan(open, QStringLiteral("html")) + line + rawInlineSpan(close, QStringLiteral("html")) +
                       lineEnd);
        } else {
            const QString command = insertion ? QStringLiteral("\\veltoins{") : QStringLiteral("\\veltodel{");
            // The whole line sits inside the raw span, so Pandoc reads none of it as Markdown and
            // it must be escaped for LaTeX here. The LaTeX preamble has to define both commands.
            out.append(rawInlineSpan(command + latexEscaped(line) + u'}', QStringLiteral("latex")) + lineEnd);
        }
    }
    return out.join(u'\n');
}

void Renderer::renderLeaf(const Span &s, QString &out) const
{
    // A raw span inside a formula would break it, so only the new text is written, without marks.
    // Deletions and comments vanish here even when `m_simple` is off.
    if (cutByMath(m_math, s.nsRange.location, s.nsRange.end())) {
        if (s.kind == Kind::addition || s.kind == Kind::substitution)
            out.append(s.newView());
        return;
    }
    switch (s.kind) {
    case Kind::addition:
        out.append(marked(s.newView(), true, s));
        break;
    case Kind::deletion:
        if (!m_simple)
            out.append(marked(s.oldView(), false, s));
        break;
    case Kind::substitution:
        if (!m_simple)
            out.append(marked(s.oldView(), false, s));
        out.append(marked(s.newView(), true, s));
        break;
    case Kind::comment:
        // Attribution comments get no balloon; they only serve to pick the colour. Other comments
        // are dropped too unless this is an HTML preview.
        if (html() && m_previewMarks && !s.oldView().startsWith(authorPrefix)) {
            out.append(rawInlineSpan(QLatin1StringView("<span class=\"velto-comment-mark\" title=\"") +
                                         htmlAttributeEscaped(s.oldText()) +
                                         QStringLiteral("\">\U0001F4AC</span>"),
                                     QStringLiteral("html")));
        }
        break;
    case Kind::highlight:
        break;
    }
}

QString Renderer::run()
{
    if (!hasMarkup(m_text))
        return m_text;
    const QList<Span> all = spans(m_text);
    if (all.isEmpty())
        return m_text;
    // Only HTML marks use author colours, so the map stays empty for other targets. A comment
    // holding nothing but the prefix names nobody and is not recorded.
    if (html() && m_authorColor) {
        for (const Span &s : all) {
            if (s.kind == Kind::comment && s.oldView().startsWith(authorPrefix) && s.oldView().size() > 1)
                m_authors.insert(s.nsRange.location, s.oldView().mid(1).toString());
        }
    }
    m_math = mathRanges(m_text);

    struct Open {
        // Where the highlighted content stops and the closing delimiter starts; `end` lies just
        // behind that delimiter.
        qint64 innerEnd;
        qint64 end;
        bool marks; // drawn with the highlight tags
    };
    std::vector<Open> open;
    QString out;
    out.reserve(m_text.size() + m_text.size() / 4);
    qint64 cursor = 0;
    // Does not move `cursor`: each caller sets it afterwards, usually past a delimiter that must
    // not be copied.
    auto copyTo = [&](qint64 to) {
        if (to > cursor)
            out.append(QStringView(m_text).mid(cursor, to - cursor));
    };
    auto closeHighlight = [&]() {
        const Open h = open.back();
        open.pop_back();
        copyTo(h.innerEnd);
        if (h.marks)
            out.append(rawInlineSpan(QStringLiteral("</mark>"), QStringLiteral("html")));
        cursor = h.end;
    };
    for (const Span &s : all) {
        // Highlights whose content ends at or before this span are finished first, innermost
        // first, so their closing tags come out ahead of the text that follows them.
        while (!open.empty() && s.nsRange.location >= open.back().innerEnd)
            closeHighlight();
        copyTo(s.nsRange.location);
        if (s.kind == Kind::highlight) {
            // The decision is stored with the open highlight, so a closing tag is written exactly
            // when an opening one was. A highlight cut by math loses its delimiters but keeps its
            // content.
            const bool marks = html() && m_previewMarks && !cutByMath(m_math, s.nsRange.location, s.nsRange.end());
            if (marks) {
                out.append(rawInlineSpan(
                    QStringLiteral("<mark class=\"velto-hl\" style=\"background:rgba(255,197,61,0.45)\">"),
                    QStringLiteral("html")));
            }
            open.push_back({s.oldRange.end(), s.nsRange.end(), marks});
            // Continues inside the highlight. In "{==a {++b++}==} c" the cursor goes to 3, the
            // addition at 5 moves it to 12, and closing the highlight moves it to 15, from where "
            // c" is copied.
            cursor = s.oldRange.location;
        } else {
            renderLeaf(s, out);
            cursor = s.nsRange.end();
        }
    }
    // Highlights that no later span has closed still need their remaining content and closing tags
    // before the tail is copied.
    while (!open.empty())
        closeHighlight();
    copyTo(m_text.size());
    return out;
}

} // namespace

// `simple` leaves out deleted text and keeps insertions marked. `previewMarks` adds highlight tags
// and comment balloons, and has an effect for the HTML target only.
QString renderInline(const QString &text, InlineRenderTarget target, bool simple, bool previewMarks,
                     const AuthorColor &authorColor)
{
    return Renderer(text, target, simple, previewMarks, authorColor).run();
}

QString rawInlineSpan(const QString &content, const QString &format)
{
    // The fence must be longer than any backtick run in the content, or that run could close the
    // span early. Content whose longest run is two backticks gets a fence of three.
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : content) {
        run = c == u'`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    const QString fence(longest + 1, u'`');
    // The space keeps a backtick at either edge of the content from merging with the fence.
    const QString separator = content.contains(u'`') ? QStringLiteral(" ") : QString();
    return fence + separator + content + separator + fence + QLatin1StringView("{=") + format + u'}';
}

QString latexEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Works one character at a time because the replacements contain backslashes and braces
    // themselves; successive replacements over the whole string would escape those again. The
    // empty braces after a command name stop it from swallowing a following space.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out.append(QLatin1StringView("\\textbackslash{}")); break;
        case u'{': out.append(QLatin1StringView("\\{")); break;
        case u'}': out.append(QLatin1StringView("\\}")); break;
        case u'$': out.append(QLatin1StringView("\\$")); break;
        case u'&': out.append(QLatin1StringView("\\&")); break;
        case u'%': out.append(QLatin1StringView("\\%")); break;
        case u'#': out.append(QLatin1StringView("\\#")); break;
        case u'_': out.append(QLatin1StringView("\\_")); break;
        case u'~': out.append(QLatin1StringView("\\textasciitilde{}")); break;
        case u'^': out.append(QLatin1StringView("\\textasciicircum{}")); break;
        default: out.append(c); break;
        }
    }
    return out;
}

QString htmlAttributeEscaped(const QString &text)
{
    QString out = text;
    // Ampersands go first, or the entities inserted by the next replacements would be escaped a
    // second time.
    out.replace(u'&', QLatin1StringView("&amp;"));
    out.replace(u'"', QLatin1StringView("&quot;"));
    out.replace(u'<', QLatin1StringView("&lt;"));
    out.replace(u'>', QLatin1StringView("&gt;"));
    // Line breaks become spaces so that a blank line in a comment cannot end the paragraph in the
    // middle of the raw span. A CR LF pair turns into two spaces.
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

QList<std::pair<qint64, qint64>> mathRanges(const QString &text)
{
    const qint64 n = text.size();
    const QChar *d = text.constData();

    // Maximal backtick runs by length, so that finding the run that closes a
    // code span is a lookup instead of a rescan of the rest of the text.
    std::map<qint64, std::vector<qint64>> runsByLength;
    for (qint64 i = 0; i < n;) {
        if (d[i] != u'`') {
            ++i;
            continue;
        }
        qint64 j = i;
        while (j < n && d[j] == u'`')
            ++j;
        runsByLength[j - i].push_back(i);
        i = j;
    }

    QList<std::pair<qint64, qint64>> result;
    qint64 i = 0;
    while (i < n) {
        const QChar c = d[i];
        if (c == u'$') {
            const bool dbl = i + 1 < n && d[i + 1] == u'$';
            const qint64 after = i + (dbl ? 2 : 1);
            qint64 k = after;
            qint64 closedAt = -1;
            // Looks for the closing dollar or dollar pair, stepping over escaped characters. "$a$"
            // gives [0,3); within a "$$" formula a lone dollar is passed over.
            while (k < n) {
                if (d[k] == u'\\') {
                    k += 2;
                    continue;
                }
                if (d[k] == u'$') {
                    if (!dbl) {
                        closedAt = k + 1;
                        break;
                    }
                    if (k + 1 < n && d[k + 1] == u'$') {
                        closedAt = k + 2;
                        break;
                    }
                }
                ++k;
            }
            if (closedAt >= 0) {
                result.append({i, closedAt});
                i = closedAt;
            } else {
                // An opener without a partner is ordinary text: only the opener is skipped, so
                // code spans and escapes behind it are still seen.
                i = after;
            }
        } else if (c == u'\\') {
            i += 2;
        } else if (c == u'`') {
            // Dollars inside a code span are not math, so the whole span is skipped. The run is
            // counted from `i`, which may lie inside a longer run when an escaped backtick came
            // just before.
            qint64 j = i;
            while (j < n && d[j] == u'`')
                ++j;
            if (j >= n)
                break;
            const auto it = runsByLength.find(j - i);
            qint64 closer = -1;
            if (it != runsByLength.end()) {
                // Starts were recorded in ascending order, so a binary search finds the nearest
                // run of equal length behind the opener. Without one, only the opening backticks
                // are skipped.
                const auto found = std::lower_bound(it->second.begin(), it->second.end(), j);
                if (found != it->second.end())
                    closer = *found;
            }
            i = closer >= 0 ? closer + (j - i) : j;
        } else {
            ++i;
        }
    }
    return result;
}

} // namespace velto::CriticMarkup
