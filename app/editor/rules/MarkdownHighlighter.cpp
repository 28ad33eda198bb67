/*
 * Chooses the styling passes for a text by its document kind and size and collects their output as
 * style runs. highlight serves the whole text: it calls applyRules, then styles fenced code and
 * front matter and returns them as protected ranges. Those ranges come back as input to
 * editedParagraph and caretParagraphs, which choose the paragraphs to restyle between full passes.
 * The detail helpers build the rules and styles that the passes share, and compiled patterns are
 * kept in statics or per-thread tables.
 */
#include "app/editor/rules/MarkdownHighlighter.h"

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/editor/rules/RuleSupport.h"
#include "app/model/core/Preferences.h"

#include <QStringList>

namespace velto::MarkdownHighlighter {

using Palette::Role;

namespace detail {

// Patterns are fixed in the code, so one that does not compile is a programming error and ends the
// program at its first use.
Regex compile(const QString &pattern, int options)
{
    Regex regex(pattern, options);
    if (!regex.isValid())
        qFatal("highlighting pattern does not compile: %s (%s)", qPrintable(pattern), qPrintable(regex.errorString()));
    return regex;
}

// A group number beyond those in the match falls back to the highest one it has: group 2 of a
// match with one group gives group 1.
TextRange groupRange(const RegexMatch &match, int group)
{
    return match.range(int(std::min<qsizetype>(match.groupCount(), group)));
}

// Styles one group of each match. An absent or empty group is skipped, and `accept` judges the
// whole match even when only a part of it is styled.
void applyRule(StyleRuns &runs, const QString &text, TextRange range, const Rule &rule,
               const std::function<bool(TextRange)> &accept)
{
    for (const RegexMatch &match : rule.regex.allMatches(text, range)) {
        const TextRange r = groupRange(match, rule.group);
        if (r.isAbsent() || r.length <= 0)
            continue;
        if (accept && !accept(match.range()))
            continue;
        runs.add(r, rule.style);
    }
}

// Styles are added in list order, so moving a rule within its list can change the outcome where
// matches overlap.
void applyRules(StyleRuns &runs, const QString &text, TextRange range, const QList<Rule> &rules)
{
    for (const Rule &rule : rules)
        applyRule(runs, text, range, rule);
}

FontSpec bodyFont(const Settings &settings, bool bold, bool italic)
{
    return FontSpec{FontSpec::Family::body, bold, italic, settings.bodySize};
}

FontSpec codeFont(const Settings &settings, bool bold, bool italic)
{
    return FontSpec{FontSpec::Family::mono, bold, italic, settings.codeSize};
}

// Sets the colour alone; the font and the other attributes stay unset, so the style says nothing
// about them.
TextStyle foreground(Role role)
{
    TextStyle style;
    style.foreground = ColorSpec::palette(role);
    return style;
}

TextStyle fontStyle(const FontSpec &font)
{
    TextStyle style;
    style.font = font;
    return style;
}

TextStyle fontAndColor(const FontSpec &font, Role role)
{
    TextStyle style = fontStyle(font);
    style.foreground = ColorSpec::palette(role);
    return style;
}

} // namespace detail

using namespace detail;

Settings Settings::fromPreferences(const Preferences &prefs, EditorPreferences::Sizing sizing)
{
    namespace EP = EditorPreferences;
    Settings s;
    // The zoom is multiplied in here, so passes scale from bodySize without applying it again.
    s.bodySize = EP::editorFontSize(prefs, sizing) * EP::editorZoomSetting(prefs, sizing);
    s.codeSize = EP::editorCodeFontSize(prefs, sizing);
    s.highlightColorName = EP::highlightColorName(prefs);
    s.taskFade = EP::taskFadeSetting(prefs);
    s.taskStrikethrough = EP::taskStrikethroughSetting(prefs);
    s.scaleHeadings = EP::showHeadingLevelsInGutterSetting(prefs);
    s.markupMode = EP::markupModeSetting(prefs);
    s.tagsAsCapsules = EP::inlineTagStyleSetting(prefs) == QLatin1String("capsule");
    s.collaboratorName = ReviewDocuments::collaboratorName(prefs);
    // A size outside 9 to 36 enters the signature as 0, so going from 40 to 50 does not rebuild
    // the table, while going from 40 to 12 does.
    const double monoSize = prefs.value(QString::fromLatin1(EP::Keys::editorMonoFontSize)).toDouble();
    s.fontSignature = QStringList{prefs.stringValue(QString::fromLatin1(EP::Keys::editorFontFamily)),
                                  prefs.stringValue(QString::fromLatin1(EP::Keys::editorMonoFontFamily)),
                                  QString::number(monoSize >= 9 && monoSize <= 36 ? monoSize : 0),
                                  QString::number(EP::editorLineHeightSetting(prefs)),
                                  QString::number(EP::editorParagraphSpacingSetting(prefs)),
                                  prefs.value(QString::fromLatin1(EP::Keys::editorSpanStyles)).toVariant().toString()}
                          .join(u'|');
    return s;
}

TextStyle baseStyle(const Settings &settings)
{
    return fontAndColor(bodyFont(settings), Role::text);
}

TextStyle bibTeXBaseStyle(const Settings &settings)
{
    return fontAndColor(codeFont(settings), Role::text);
}

// The size is taken from the whole text, not from the range, so a single paragraph of a large
// document also gets headings only. Outside the editor's own view Lua and Typst text takes the
// Markdown passes.
StyleRuns applyRules(const QString &text, TextRange range, const Context &context)
{
    ScanProbe::report("MarkdownHighlighter::applyRules", range.length);
    StyleRuns runs(range, baseStyle(context.settings));
    if (text.size() > largeDocumentThreshold - 1) {
        if (context.editorView && context.kind == DocumentKind::markdown) {
            // The starts must be in ascending order, because the heading pass looks them up by
            // binary search. Each one is the position of the first "#", not of the blanks before
            // it.
            QList<qint64> starts;
            if (context.knownCode) {
                static const Regex marker = compile(QStringLiteral(R"(^[ \t]{0,3}(#{1,6}[ \t]+))"));
                for (const RegexMatch &match : marker.allMatches(text, range)) {
                    bool inCode = false;
                    for (const TextRange &code : *context.knownCode)
                        if (MarkupScanner::intersects(match.range(1), code))
                            inCode = true;
                    if (!inCode)
                        starts.append(match.start(1));
                }
            } else {
                // Without known code the whole text is scanned even for a small range, since
                // whether a line is code can depend on a fence far above it.
                for (const TextRange &marker : MarkupScanner::headingMarkers(text))
                    starts.append(marker.location);
            }
            applyHeadingPass(runs, text, range, context, &starts);
        }
        return runs;
    }
    if (context.editorView && context.kind == DocumentKind::lua) {
        applyLuaRules(runs, text, range, context.settings);
        return runs;
    }
    if (context.editorView && context.kind == DocumentKind::typst) {
        applyTypstRules(runs, text, range, context.settings);
        return runs;
    }
    applyMarkdownPasses(runs, text, range, context);
    return runs;
}

// The table is rebuilt only when the code size changes, as that is the one setting its fonts
// contain; colours are palette roles.
StyleRuns highlightBibTeX(const QString &text, const Context &context)
{
    const Settings &s = context.settings;
    thread_local QList<Rule> rules; // per thread: full passes run on workers
    thread_local double builtFor = -1;
    if (rules.isEmpty() || builtFor != s.codeSize) {
        // The entry pattern stands twice because a rule styles a single group: in
        // "@article{knuth84," the first rule takes "article" and the second "knuth84".
        rules = {
            {compile(QStringLiteral(R"([{}])")), 0, foreground(Role::syntax)},
            {compile(QStringLiteral(R"(^[ \t]*([A-Za-z][A-Za-z0-9_-]*)[ \t]*=)")), 1, foreground(Role::accent)},
            {compile(QStringLiteral(R"(=[ \t]*([0-9]+)[ \t]*(?=[,\n}]))")), 1, foreground(Role::math)},
            {compile(QStringLiteral(R"(@(\w+)\s*[\{(]\s*([^,\s{}()]+))")), 1, fontAndColor(codeFont(s, true), Role::accent)},
            {compile(QStringLiteral(R"(@(\w+)\s*[\{(]\s*([^,\s{}()]+))")), 2, foreground(Role::math)},
            {compile(QStringLiteral(R"(^[ \t]*%.*$)")), 0, fontAndColor(codeFont(s, false, true), Role::faint)},
        };
        builtFor = s.codeSize;
    }
    const TextRange whole(0, text.size());
    StyleRuns runs(whole, bibTeXBaseStyle(s));
    detail::applyRules(runs, text, whole, rules);
    return runs;
}

// The closing line may be "---" or "...". A block that is never closed gives nothing, and the
// prefix test spares other texts the pattern.
std::optional<TextRange> frontMatterRange(const QString &text)
{
    static const Regex frontMatter = compile(QStringLiteral(R"(\A---\n[\s\S]*?\n(---|\.\.\.)[ \t]*$)"));
    if (!text.startsWith(QStringLiteral("---")))
        return std::nullopt;
    if (const auto match = frontMatter.firstMatch(text))
        return match->range();
    return std::nullopt;
}

FullPass highlight(const QString &text, const Context &context)
{
    // BibTeX has no protected ranges, so its result leaves that list empty.
    if (context.editorView && context.kind == DocumentKind::bibtex)
        return FullPass{highlightBibTeX(text, context), {}};
    FullPass pass{applyRules(text, TextRange(0, text.size()), context), {}};
    // These passes come after the rules so that code and front matter are styled on top of
    // whatever Markdown was matched inside them.
    const bool blockKinds = !(context.editorView && (context.kind == DocumentKind::typst || context.kind == DocumentKind::lua));
    if (text.size() < largeDocumentThreshold && blockKinds) {
        for (const TextRange &block : MarkupScanner::fencedCodeBlocks(text)) {
            pass.protectedRanges.append(block);
            styleCodeBlock(pass.runs, text, block, context.settings);
        }
        if (const auto frontMatter = frontMatterRange(text)) {
            pass.protectedRanges.append(*frontMatter);
            const bool metadata = context.editorView && context.kind == DocumentKind::metadata;
            const FontSpec font = metadata ? FontSpec{FontSpec::Family::mono, false, false, context.settings.bodySize}
                                           : codeFont(context.settings);
            styleFrontMatter(pass.runs, text, *frontMatter, font, metadata);
        }
    }
    return pass;
}

namespace {

bool touchesProtected(TextRange range, const QList<TextRange> &protectedRanges)
{
    for (const TextRange &p : protectedRanges)
        if (MarkupScanner::intersects(range, p))
            return true;
    return false;
}

} // namespace

std::optional<TextRange> editedParagraph(const QString &text, qint64 selectionLocation,
                                         const QList<TextRange> &protectedRanges)
{
    if (text.isEmpty())
        return std::nullopt;
    // A location past the end, as after a deletion, is taken as the end of the text.
    const TextRange p = MarkupScanner::editedParagraph(text, std::min<qint64>(selectionLocation, text.size()), 0);
    if (touchesProtected(p, protectedRanges))
        return std::nullopt;
    return p;
}

// Subscript and superscript markers are shown or hidden by the caret, so leaving a paragraph
// restyles it as well as the one entered. `lastParagraph` is left as it was when the text is empty
// or large.
QList<TextRange> caretParagraphs(const QString &text, qint64 selectionLocation, const QList<TextRange> &protectedRanges,
                                 TextRange &lastParagraph)
{
    // These two patterns have to agree with those in the script pass; otherwise a caret move would
    // miss paragraphs whose markers should change.
    static const Regex subscript = compile(QStringLiteral(R"((?<!~)~([^~\s]+)~(?!~))"));
    static const Regex superscript = compile(QStringLiteral(R"(\^([^\^\s]+)\^)"));
    if (text.isEmpty() || text.size() > largeDocumentThreshold - 1)
        return {};
    const TextRange p = MarkupScanner::editedParagraph(text, std::min<qint64>(selectionLocation, text.size()), 0);
    const TextRange last = lastParagraph;
    lastParagraph = p;
    QList<TextRange> candidates;
    // The same paragraph, perhaps grown or shrunk by typing.
    if (p.location == last.location) {
        // Most paragraphs hold neither mark: no pattern is run over them.
        const QStringView body = QStringView(text).mid(p.location, p.length);
        if ((!body.contains(u'~') || !subscript.firstMatch(text, 0, p))
            && (!body.contains(u'^') || !superscript.firstMatch(text, 0, p)))
            return {};
        candidates = {p};
    } else {
        candidates = {last, p};
    }
    QList<TextRange> result;
    for (const TextRange &candidate : candidates) {
        if (candidate.isAbsent())
            continue;
        // The remembered paragraph may be out of date: 40 to 60 in a text now 50 units long is
        // clipped to 40 to 50, and one wholly past the end is dropped.
        const qint64 start = std::clamp<qint64>(candidate.location, 0, text.size());
        const qint64 end = std::clamp<qint64>(candidate.end(), start, text.size());
        const TextRange clipped = TextRange::fromBounds(start, end);
        if (clipped.length <= 0 || touchesProtected(clipped, protectedRanges))
            continue;
        result.append(clipped);
    }
    return result;
}

} // namespace velto::MarkdownHighlighter
