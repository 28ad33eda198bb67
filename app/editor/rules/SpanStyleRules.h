#pragma once

#include "app/editor/rules/HighlightContext.h"
#include "app/editor/rules/StyleRuns.h"
#include "app/model/spanstyles/SpanParser.h"
#include "app/model/spanstyles/SpanStyle.h"

#include <QList>
#include <optional>

// The looks of span styles on the editor's text: every bracketed span in a
// highlighted range gets the looks of the styles matching its selectors,
// nested spans inherit the looks around them, a drop-cap span enlarges its
// first visible letter and the brackets take the dimmed markup colour.
namespace velto::SpanStyleRules {

// Styles the spans inside `range` of `text` with the list in force; an
// empty list styles nothing (not even brackets).
void applySpanStyles(StyleRuns &runs, const QString &text, TextRange range, const QList<SpanStyle> &styles,
                     const MarkdownHighlighter::Settings &settings);
// The partial style of a list of styles over the body font; empty for an
// empty list.
TextStyle attributes(const QList<SpanStyle> &styles, const MarkdownHighlighter::Settings &settings);
// The style of a drop-cap letter for the body size.
TextStyle dropCapAttributes(const MarkdownHighlighter::Settings &settings);
// The letter of a node's content that becomes the drop cap, looking into
// nested spans; none when the content holds nothing but white space.
std::optional<TextRange> dropCapRange(const SpanNode &node, const QString &text);
// The first grapheme of `range` that holds a character other than white space.
std::optional<TextRange> firstVisibleCharacter(const QString &text, TextRange range);

} // namespace velto::SpanStyleRules
