// The Markdown treatment of a range: the rule table and the passes a table
// cannot express (wiki links, review marks, task boxes, scripts, tables,
// tracked changes, tags, headings).
#include "app/editor/rules/RuleSupport.h"

#include "VeltoCore/text/review/TrackedDiff.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "VeltoCore/text/frontmatter/LineText.h"
#include "app/editor/rules/InlineTags.h"
#include "app/editor/rules/SpanStyleRules.h"
#include "app/editor/rules/TableLines.h"

#include <QHash>
#include <QUrl>
#include <algorithm>

namespace velto::MarkdownHighlighter::detail {

namespace {

using Palette::Role;

// The table with what it was built for: compared field by field, since a
// signature written out anew for each paragraph typed into cost more than
// the comparison.
// A rule of the table with the characters of which every match of it holds
// one: a paragraph holding none of them is not searched, as most paragraphs
// typed into hold no code, link or formula.
struct TableRule {
    // Each possible match must contain at least one character of `needs`. If a pattern is widened
    // without widening `needs`, the new matches are silently lost in paragraphs that hold none of
    // the listed characters.
    Rule rule;
    QString needs;

    // Looks for any one of the characters, not all of them: the list marker rule names "-*+.)",
    // and a paragraph with just a full stop is still searched.
    bool mayMatchIn(const QString &text, TextRange range) const
    {
        const QStringView searched = QStringView(text).mid(range.location, range.length);
        return std::any_of(needs.cbegin(), needs.cend(), [&](QChar c) { return searched.contains(c); });
    }
};

struct MarkdownTable {
    double bodySize = 0;
    double codeSize = 0;
    QString highlightColorName;
    QString fontSignature;
    QList<TableRule> rules;

    // An empty rule list means the table was never built. A setting that buildMarkdownRules starts
    // to read must be compared here too, or the old table stays in use after it changes.
    bool builtFor(const Settings &s) const
    {
        return !rules.isEmpty() && bodySize == s.bodySize && codeSize == s.codeSize
            && highlightColorName == s.highlightColorName && fontSignature == s.fontSignature;
    }
};

// Lists the rules in the order they are applied. Inline code and comments stand near the end, so
// their styles are added after those of any emphasis matched inside them.
QList<TableRule> buildMarkdownRules(const Settings &s)
{
    const FontSpec bold = bodyFont(s, true, false);
    const FontSpec italic = bodyFont(s, false, true);
    const FontSpec code = codeFont(s);

    // Only the spacing is set here; the colour of a dash bullet comes from the list marker rule
    // that precedes it.
    TextStyle bullet;
    bullet.expansion = 0.45;
    TextStyle attribute = fontAndColor(code, Role::attribute);
    attribute.background = ColorSpec::palette(Role::attributeBackground);
    TextStyle highlight;
    highlight.background = ColorSpec::system(Palette::highlightColorForName(s.highlightColorName), 0.35f);

    // A few patterns lean on their edges. Headings may follow a bullet, so "- ## Plan" is bold
    // too. Inline math refuses a blank just inside its dollar signs, so "$x$" is math while "$5
    // and $6" is not. The escape rule needs an odd number of backslashes before the dollar sign
    // and colours only the sign.
    return {
        {{compile(QStringLiteral(R"(^(?:[ \t]*[-*+][ \t]+)?#{1,6}[ \t].*$)")), 0, fontStyle(bold)}, QStringLiteral("#")},
        {{compile(QStringLiteral(R"(^(?:[ \t]*[-*+][ \t]+)?(#{1,6})[ \t])")), 1, foreground(Role::syntax)}, QStringLiteral("#")},
        {{compile(QStringLiteral(R"((\*\*|__)[^*_\n]+\1)")), 0, fontStyle(bold)}, QStringLiteral("*_")},
        {{compile(QStringLiteral(R"((?<![*_\w])(\*|_)[^*_\n]+\1(?![*_\w]))")), 0, fontStyle(italic)}, QStringLiteral("*_")},
        {{compile(QStringLiteral(R"((?<!\*)(\*{1,2})(?!\s|\*)|(?<!\S)(_{1,2})(?!\s|_)|(?<!\s|\*)(\*{1,2})(?!\*)|(?<!\s|_)(_{1,2})(?!\w))")),
         0, foreground(Role::syntax)}, QStringLiteral("*_")},
        {{compile(QStringLiteral(R"(^[ \t]*([-*+]|\d+[.)])[ \t])")), 0, foreground(Role::syntax)}, QStringLiteral("-*+.)")},
        {{compile(QStringLiteral(R"(^[ \t]*(-)[ \t])")), 1, bullet}, QStringLiteral("-")},
        {{compile(QStringLiteral(R"(^>[ \t]?.*$)")), 0, foreground(Role::faint)}, QStringLiteral(">")},
        {{compile(QStringLiteral(R"(!?\[[^\]\n]*\]\([^)\n]*\))")), 0, foreground(Role::accent)}, QStringLiteral("(")},
        {{compile(QStringLiteral(R"(\[\^[^\]\n]+\])")), 0, foreground(Role::accent)}, QStringLiteral("^")},
        {{compile(QStringLiteral(R"(\[-?@[^\]\n]+\]|(?<![\w@])-?@[\w][\w:.#$%&+?<>~/-]*)")), 0, foreground(Role::accent)}, QStringLiteral("@")},
        {{compile(QStringLiteral(R"(\{(?:[#.-][^{}\n]*|[\w-]+=[^{}\n]*)\})")), 0, attribute}, QStringLiteral("{")},
        {{compile(QStringLiteral(R"(==[^=\n]+==)")), 0, highlight}, QStringLiteral("=")},
        {{compile(QStringLiteral(R"((?<![\\$])\$\$[^$]+(?<!\\)\$\$(?!\$)|(?<![\\$])\$(?!\s)[^$\n]+(?<![\s\\])\$(?!\$))")), 0,
         foreground(Role::math)}, QStringLiteral("$")},
        {{compile(QStringLiteral(R"((?<!\\)(?:\\\\)*(\\)(\$))")), 2, foreground(Role::escape)}, QStringLiteral("$")},
        {{compile(QStringLiteral(R"(`[^`\n]+`)")), 0, fontAndColor(code, Role::code)}, QStringLiteral("`")},
        {{compile(QStringLiteral(R"(<!--[\s\S]*?-->)")), 0, foreground(Role::syntax)}, QStringLiteral("<")},
        {{compile(QStringLiteral(R"(^/[^\n]+\.(md|txt|csv)\s*$)")), 0, foreground(Role::math)}, QStringLiteral("/")},
    };
}

// The table for the current settings, rebuilt when they change; one per
// thread, since the full pass runs on a worker while typing highlights
// paragraphs here.
const QList<TableRule> &markdownRules(const Settings &settings)
{
    // The returned reference points into this thread's table, so it holds until a call on the same
    // thread with other settings rebuilds the rules.
    thread_local MarkdownTable table;
    if (!table.builtFor(settings)) {
        table.rules = buildMarkdownRules(settings);
        table.bodySize = settings.bodySize;
        table.codeSize = settings.codeSize;
        table.highlightColorName = settings.highlightColorName;
        table.fontSignature = settings.fontSignature;
    }
    return table.rules;
}

// The style covers the brackets as well as the target, which travels percent-encoded in the link:
// "[[My Note]]" links to "velto-wiki:My%20Note". Slashes, colons and the other characters passed
// to the encoder stay as they are.
void wikiLinks(StyleRuns &runs, const QString &text, TextRange range)
{
    static const Regex pattern = compile(QStringLiteral(R"(\[\[([^\]\n]+)\]\])"));
    // A plain search for the opening brackets spares paragraphs without a wiki link the pattern.
    if (!QStringView(text).mid(range.location, range.length).contains(u"[["))
        return;
    for (const RegexMatch &match : pattern.allMatches(text, range)) {
        if (match.groupCount() < 1 || !match.hasGroup(1))
            continue;
        const QString target = LineText::trimmedSpacesAndTabs(match.captured(1));
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(target, "!$&'()*+,;=:@/"));
        TextStyle style = foreground(Role::accent);
        style.link = QStringLiteral("velto-wiki:") + encoded;
        runs.add(match.range(), style);
    }
}

// Applies the table but rejects a match that straddles a review mark according to the guard, so
// that a rule does not style across the edge of one.
void markdownTable(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings)
{
    // The guard sees a copy of the range and counts from 0, while matches count from the start of
    // the text. With a range at 100, a match at 104 is put to the guard as 4.
    const QString local = text.mid(range.location, range.length);
    const MarkupScanner::ReviewGuard guard(local);
    const auto accept = [&](TextRange match) {
        if (guard.isEmpty())
            return true;
        return !guard.straddles(TextRange(match.location - range.location, match.length));
    };
    for (const TableRule &rule : markdownRules(settings))
        if (rule.mayMatchIn(text, range))
            applyRule(runs, text, range, rule.rule, accept);
}

// Turns the box into a link and colours it by state. In "- [x] buy milk" the box is green, and the
// rest, from the blank after it, is faded or struck through as the settings say.
void taskBoxes(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings)
{
    static const Regex pattern = compile(QStringLiteral(R"(^[ \t]*[-*+][ \t]+(\[[ xX]\])(.*)$)"));
    for (const RegexMatch &match : pattern.allMatches(text, range)) {
        if (match.groupCount() < 2)
            continue;
        const TextRange box = match.range(1);
        const TextRange rest = match.range(2);
        const bool done = match.captured(1).toLower() == QLatin1String("[x]");
        TextStyle boxStyle;
        // The link names no place in the text: a position would go stale as
        // the text above moves, and every box below an edit would be styled
        // anew at the next full pass (in every pane of the document). A
        // click finds the box where it stands (CitationHover::linkAt).
        boxStyle.link = QStringLiteral("velto-check:");
        boxStyle.foreground = ColorSpec::system(done ? Palette::SystemColor::green : Palette::SystemColor::orange);
        runs.add(box, boxStyle);
        if (done && !rest.isAbsent() && rest.length > 0) {
            TextStyle finished;
            if (settings.taskFade)
                finished.foreground = ColorSpec::palette(Role::syntax);
            if (settings.taskStrikethrough)
                finished.strikethrough = true;
            // With both task settings off the style is empty, and the text after the box keeps
            // what it had.
            if (!finished.isEmpty())
                runs.add(rest, finished);
        }
    }
}

// Shrinks and shifts the content between the markers, and hides the markers unless the selection
// is near. At a body size of 16 the content is 12, lowered by 2.88 or raised by 5.28.
void scripts(StyleRuns &runs, const QString &text, TextRange range, const Context &context)
{
    static const Regex subscript = compile(QStringLiteral(R"((?<!~)~([^~\s]+)~(?!~))"));
    static const Regex superscript = compile(QStringLiteral(R"(\^([^\^\s]+)\^)"));
    const Settings &s = context.settings;
    FontSpec small = bodyFont(s);
    small.pointSize = s.bodySize * 0.75;
    // The markers stay in the text; a tiny clear font makes them take almost no room.
    TextStyle hidden;
    hidden.font = FontSpec{FontSpec::Family::system, false, false, 0.1};
    hidden.foreground = ColorSpec::clear();
    const TextRange sel = context.selection;

    const auto pass = [&](const Regex &pattern, double offset) {
        for (const RegexMatch &match : pattern.allMatches(text, range)) {
            if (match.groupCount() < 1)
                continue;
            const TextRange m = match.range();
            const TextRange c = match.range(1);
            // One unit of slack on either side brings the markers back before the caret enters
            // them. For "~12~" at 10 to 14, a caret from 9 to 15 counts as near, and a longer
            // selection counts if it overlaps the match.
            const bool near = (sel.location >= m.location - 1 && sel.location <= m.end() + 1) || sel.intersects(m);
            if (!near) {
                runs.add(TextRange::fromBounds(m.location, c.location), hidden);
                runs.add(TextRange::fromBounds(c.end(), m.end()), hidden);
            } else {
                runs.add(m, foreground(Role::syntax));
            }
            // Added after the marker colour, which was laid over the whole match when the caret is
            // near, so that the content is set back to the text colour.
            TextStyle content;
            content.font = small;
            content.baselineOffset = offset;
            content.foreground = ColorSpec::palette(Role::text);
            runs.add(c, content);
        }
    };
    pass(subscript, -0.18 * s.bodySize);
    pass(superscript, 0.33 * s.bodySize);
}

// The line that contains `position`, without its terminator.
QStringView lineAt(const QString &text, qint64 position)
{
    // The position must lie within the text or at its end. On a line break the result is the line
    // which that break ends.
    qint64 start = position;
    while (start > 0 && text.at(start - 1) != u'\n')
        --start;
    qint64 end = position;
    while (end < text.size() && text.at(end) != u'\n')
        ++end;
    return QStringView(text).mid(start, end - start);
}

// Styles pipe rows and grid rules line by line. A row becomes a header only through the line below
// it, and that line is read from the whole text, so a header restyled on its own still finds it.
void tables(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings)
{
    static const Regex row = compile(QStringLiteral(R"(^[ \t]*\|.*\|[ \t]*$)"));
    static const Regex bar = compile(QStringLiteral(R"(\|)"));
    static const Regex gridRule = compile(QStringLiteral(R"(^[ \t]*\+[-=:+]+[ \t]*$)"));
    const FontSpec code = codeFont(settings);
    TextStyle cell = fontStyle(code);
    // The system text colour at alpha 0.045.
    cell.background = ColorSpec::system(Palette::SystemColor::label, 0.045f);
    const TextStyle header = fontStyle(codeFont(settings, true));

    for (const RegexMatch &match : row.allMatches(text, range)) {
        const TextRange w = match.range();
        runs.add(w, cell);
        // A delimiter row is coloured as one piece and leaves the loop here, so it is never taken
        // for a header itself.
        if (TableLines::isPipeTableDelimiterRow(QStringView(text).mid(w.location, w.length))) {
            runs.add(w, foreground(Role::syntax));
            continue;
        }
        for (const RegexMatch &b : bar.allMatches(text, w))
            runs.add(b.range(), foreground(Role::syntax));
        // The match ends at the line break, so the next line starts one further on: a row at 0 to
        // 7 is followed by a line at 8. A row that ends the text has no line to look at.
        if (w.end() + 1 < text.size()) {
            const QStringView next = lineAt(text, w.end() + 1);
            if (TableLines::isPipeTableDelimiterRow(next) || TableLines::isGridTableHeaderRule(next))
                runs.add(w, header);
        }
    }
    // Grid rules such as "+---+---+" start with a plus sign, so the row pattern above does not
    // take them.
    TextStyle ruleLine = cell;
    ruleLine.foreground = ColorSpec::palette(Role::syntax);
    for (const RegexMatch &match : gridRule.allMatches(text, range))
        runs.add(match.range(), ruleLine);
}

QColor authorQColor(const QString &author)
{
    return QColor(TrackedDiff::authorColorHex(author));
}

// Shows insertions underlined and deletions struck through, in the colour of their author. Clean
// mode shows neither, and deletions need full mode.
void trackedChanges(StyleRuns &runs, TextRange range, const Context &context)
{
    using EditorPreferences::MarkupMode;
    const MarkupMode mode = context.settings.markupMode;
    if (mode == MarkupMode::clean)
        return;
    for (const TrackedRun &run : context.tracked) {
        if (!run.range.intersects(range) || (run.deletion && mode != MarkupMode::full))
            continue;
        // A run without a name is coloured as the collaborator's own from the settings.
        const QString author = run.author.isEmpty() ? context.settings.collaboratorName : run.author;
        // QColor::rgb() carries the alpha in its top byte; the mask leaves the 24 bits of red,
        // green and blue, which fit an int.
        const ColorSpec color = ColorSpec::rgb(int(authorQColor(author).rgb() & 0xFFFFFF));
        TextStyle style;
        style.foreground = color;
        if (run.deletion) {
            style.strikethrough = true;
            style.strikethroughColor = color;
        } else {
            style.underline = true;
            style.underlineColor = color;
        }
        runs.add(run.range, style);
    }
}

void inlineTags(StyleRuns &runs, const QString &text, TextRange range)
{
    // The same pattern decides what is cut in the keyword style, so both tag styles agree on what
    // a tag is.
    static const Regex pattern = compile(InlineTags::tagPattern());
    for (const RegexMatch &match : pattern.allMatches(text, range)) {
        if (match.groupCount() < 1 || !match.hasGroup(1))
            continue;
        const QString name = match.captured(1);
        // A reserved label gets no tag and no tag colour, whatever its case.
        if (InlineTags::isReserved(name))
            continue;
        TextStyle style;
        style.tag = name;
        style.foreground = ColorSpec::rgb(int(InlineTags::tagColor(name).rgb() & 0xFFFFFF));
        runs.add(match.range(), style);
    }
}

} // namespace

// Rewrites the styles already present on heading lines instead of adding one, so it has to run
// after the passes whose fonts it enlarges. `markerStarts`, when given, must be sorted and limits
// the pass to those markers; with null each match of the pattern counts.
void applyHeadingPass(StyleRuns &runs, const QString &text, TextRange range, const Context &context,
                      const QList<qint64> *markerStarts)
{
    static const Regex pattern = compile(QStringLiteral(R"(^[ \t]{0,3}(#{1,6})[ \t]+[^\n]*)"));
    // Factors for levels 1 to 6: at a body size of 16, a level 2 heading comes out at 24.8. With
    // scaling off the size stays 16 and only the weight and colour change.
    static constexpr double scales[6] = {1.8, 1.55, 1.19, 1.09, 1.02, 0.97};
    const Settings &s = context.settings;
    for (const RegexMatch &match : pattern.allMatches(text, range)) {
        if (match.groupCount() < 1)
            continue;
        const TextRange h = match.range(1);
        if (h.length < 1 || h.length > 6)
            continue;
        // The pattern alone cannot tell a heading from a "# comment" line inside a code block; the
        // list of starts can.
        if (markerStarts && !std::binary_search(markerStarts->cbegin(), markerStarts->cend(), h.location))
            continue;
        const qint64 start = std::max(match.start(), range.location);
        const qint64 end = std::min(match.end(), range.end());
        if (start >= end)
            continue;
        const double scale = s.scaleHeadings ? scales[h.length - 1] : 1.0;
        const double size = s.bodySize * scale;
        // Family and slant are kept, so inline code in a heading stays monospaced. Only text in
        // the plain colour, or in none, takes the heading colour; a link or a tag keeps its own.
        const auto headingStyle = [&](const TextStyle &style) -> std::optional<TextStyle> {
            if (!style.font)
                return std::nullopt;
            TextStyle changed = style;
            changed.font->pointSize = size;
            changed.font->bold = true;
            if (!style.foreground || style.foreground->isPalette(Palette::Role::text))
                changed.foreground = ColorSpec::palette(Palette::Role::heading);
            return changed;
        };
        // The marker keeps its own styling; the rest of the line changes.
        runs.transform(TextRange::fromBounds(start, std::min(end, h.location)), headingStyle);
        // For "## Plan" at 50, the marker is 50 to 52 and this call changes 52 to 57; the call
        // before it covers the blanks ahead of the marker, here none.
        runs.transform(TextRange::fromBounds(std::max(start, h.end()), end), headingStyle);
    }
}

// The order matters, as each pass adds to the same runs. Task boxes come after the table that has
// already coloured their bullets, tags come before span styles, and headings come last because
// they enlarge the fonts found there.
void applyMarkdownPasses(StyleRuns &runs, const QString &text, TextRange range, const Context &context)
{
    const bool editorMarkdown = context.editorView && context.kind == DocumentKind::markdown;
    wikiLinks(runs, text, range);
    markdownTable(runs, text, range, context.settings);
    taskBoxes(runs, text, range, context.settings);
    scripts(runs, text, range, context);
    tables(runs, text, range, context.settings);
    trackedChanges(runs, range, context);
    if (editorMarkdown && context.settings.tagsAsCapsules)
        inlineTags(runs, text, range);
    // Metadata takes no span styles or registered passes, and outside the editor's view tags, span
    // styles and headings are all left out.
    if (context.editorView && context.kind != DocumentKind::metadata) {
        SpanStyleRules::applySpanStyles(runs, text, range, context.spanStyles, context.settings);
        for (const RangePass &pass : context.spanPasses)
            pass(text, range, runs);
    }
    if (editorMarkdown)
        applyHeadingPass(runs, text, range, context, nullptr);
}

} // namespace velto::MarkdownHighlighter::detail
