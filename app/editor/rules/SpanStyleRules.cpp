/*
 * Parses the bracketed spans of a range into nodes and walks each tree from the outside in. At
 * each node the inherited styles and those matching its selectors are joined, turned into one
 * partial TextStyle and added to the runs over the text between the children. The children then
 * get the joined list, without drop caps, as their inheritance. Drop-cap letters and dimmed
 * brackets are added after the content, so they go on top of its looks.
 */
#include "app/editor/rules/SpanStyleRules.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace velto::SpanStyleRules {

namespace {

using Look = SpanStyle::Look;

bool hasLook(const QList<SpanStyle> &styles, Look look)
{
    return std::any_of(styles.cbegin(), styles.cend(), [look](const SpanStyle &s) { return s.look == look; });
}

// The colour of the last style with `look`; later styles win.
std::optional<int> lastColour(const QList<SpanStyle> &styles, Look look)
{
    for (auto it = styles.crbegin(); it != styles.crend(); ++it)
        if (it->look == look)
            return int(it->colorHex & 0xFFFFFF);
    return std::nullopt;
}

// Styles one node and, by recursion, its children. Inherited styles come first in the joined list
// and the node's own after them, so with lastColour the innermost span's tint or highlight wins.
void applyNode(StyleRuns &runs, const QString &text, const SpanNode &node, const QList<SpanStyle> &inherited,
               const QList<SpanStyle> &styles, const MarkdownHighlighter::Settings &settings)
{
    QList<SpanStyle> combined = inherited;
    for (const SpanStyle &style : styles) {
        const QString selector = SpanStyles::normalizedSelector(style.className);
        // A style whose selector normalizes to nothing matches no span.
        if (!selector.isEmpty() && node.selectors.contains(selector))
            combined.append(style);
    }
    QList<SpanStyle> passed = combined;
    // Drop caps are not handed down; otherwise each nested span would enlarge a first letter of
    // its own.
    passed.removeIf([](const SpanStyle &s) { return s.look == Look::dropCap; });
    const TextStyle looks = attributes(passed, settings);
    // A child's brackets and brace group keep none of the parent's looks.
    qint64 cursor = node.contentRange.location;
    // The cursor marks the end of what is done. For content 1 to 20 with a child at 5 to 12, the
    // looks go on 1 to 5 and, after the loop, on 12 to 20.
    for (const SpanNode &child : node.children) {
        if (cursor < child.wholeRange.location && !looks.isEmpty())
            runs.add(TextRange::fromBounds(cursor, child.wholeRange.location), looks);
        applyNode(runs, text, child, passed, styles, settings);
        cursor = child.wholeRange.end();
    }
    if (cursor < node.contentRange.end() && !looks.isEmpty())
        runs.add(TextRange::fromBounds(cursor, node.contentRange.end()), looks);
    // This asks the full list, since the drop cap was taken out of the other. The letter may lie
    // inside a child, so it is added after the children have put their looks there.
    if (hasLook(combined, Look::dropCap)) {
        if (const std::optional<TextRange> letter = dropCapRange(node, text))
            runs.add(*letter, dropCapAttributes(settings));
    }
    TextStyle markup;
    markup.foreground = ColorSpec::palette(Palette::Role::syntax);
    runs.add(node.openingRange, markup);
    runs.add(node.closingRange, markup);
}

} // namespace

void applySpanStyles(StyleRuns &runs, const QString &text, TextRange range, const QList<SpanStyle> &styles,
                     const MarkdownHighlighter::Settings &settings)
{
    if (styles.isEmpty())
        return;
    // A range reaching past the text is cut to its end, and one that starts there styles nothing.
    const qint64 end = std::min<qint64>(range.end(), text.size());
    if (range.location >= end)
        return;
    for (const SpanNode &node : SpanStyles::parseSpans(text, range.location, end - range.location))
        applyNode(runs, text, node, {}, styles, settings);
}

TextStyle attributes(const QList<SpanStyle> &styles, const MarkdownHighlighter::Settings &settings)
{
    TextStyle style;
    if (styles.isEmpty())
        return style;
    const bool mono = hasLook(styles, Look::mono);
    const bool bold = hasLook(styles, Look::bold);
    const bool italic = hasLook(styles, Look::italic);
    const bool smallCaps = hasLook(styles, Look::smallCaps);
    // Without one of these four looks the font stays unset, so a span with only a tint or an
    // underline brings no font of its own. Mono also switches to the code size.
    if (mono || bold || italic || smallCaps) {
        FontSpec font{mono ? FontSpec::Family::mono : FontSpec::Family::body, bold, italic,
                      mono ? settings.codeSize : settings.bodySize};
        font.smallCaps = smallCaps;
        style.font = font;
    }
    if (hasLook(styles, Look::underline))
        style.underline = true;
    if (hasLook(styles, Look::strikethrough))
        style.strikethrough = true;
    if (const auto tint = lastColour(styles, Look::tint))
        style.foreground = ColorSpec::rgb(*tint);
    if (const auto highlight = lastColour(styles, Look::highlight))
        style.background = ColorSpec::rgb(*highlight, 0.28f);
    return style;
}

TextStyle dropCapAttributes(const MarkdownHighlighter::Settings &settings)
{
    TextStyle style;
    // Everything scales with the body size: at 16 the letter is 46.4 high and its baseline offset
    // is -9.92.
    style.font = FontSpec{FontSpec::Family::display, true, false, settings.bodySize * 2.9};
    style.baselineOffset = settings.bodySize * -0.62;
    style.kern = 0.4;
    return style;
}

std::optional<TextRange> firstVisibleCharacter(const QString &text, TextRange range)
{
    const qint64 end = std::min<qint64>(range.end(), text.size());
    if (range.location >= end)
        return std::nullopt;
    const QStringView part = QStringView(text).sliced(range.location, end - range.location);
    // Whole graphemes are taken, so a letter with a combining accent, or a character stored as a
    // surrogate pair, is never cut in half.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part.data(), int(part.size()));
    qsizetype start = 0;
    while (start < part.size()) {
        const qsizetype next = finder.toNextBoundary();
        // No further boundary means the rest of the part is the last piece, which also makes sure
        // the loop ends.
        const qsizetype stop = next < 0 ? part.size() : next;
        const QStringView grapheme = part.sliced(start, stop - start);
        if (std::any_of(grapheme.begin(), grapheme.end(), [](QChar c) { return !c.isSpace(); }))
            return TextRange(range.location + start, stop - start);
        start = stop;
    }
    return std::nullopt;
}

std::optional<TextRange> dropCapRange(const SpanNode &node, const QString &text)
{
    qint64 cursor = node.contentRange.location;
    for (const SpanNode &child : node.children) {
        // Only the gap before the child is searched, so its bracket never becomes the letter. An
        // empty or blank gap yields nothing, and the search moves into the child's content.
        if (const auto letter = firstVisibleCharacter(text, TextRange::fromBounds(cursor, child.wholeRange.location)))
            return letter;
        if (const auto inner = dropCapRange(child, text))
            return inner;
        cursor = child.wholeRange.end();
    }
    // Reached when no child and no gap before one held a visible character; the text after the
    // last child is left.
    if (cursor < node.contentRange.end())
        return firstVisibleCharacter(text, TextRange::fromBounds(cursor, node.contentRange.end()));
    return std::nullopt;
}

} // namespace velto::SpanStyleRules
