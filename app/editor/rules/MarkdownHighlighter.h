#pragma once

#include "app/editor/rules/HighlightContext.h"

// The editor's syntax colouring as pure functions: text and context in,
// style runs out. The view applies the runs to its layout; nothing here
// touches the buffer. Positions are UTF-16 units of the editor text, whose
// paragraphs are separated by "\n".
namespace velto::MarkdownHighlighter {

struct FullPass {
    StyleRuns runs;                    // over the whole text
    QList<TextRange> protectedRanges;  // fenced code blocks and front matter
};

// The whole text: the rules of the document kind, then (under 200,000 units,
// Markdown and metadata only) fenced code blocks and front matter, which
// become the protected ranges. A BibTeX document gets the BibTeX pass.
FullPass highlight(const QString &text, const Context &context);

// Resets `range` to the base style and applies the rules of the document
// kind; from 200,000 units of text only headings are styled.
StyleRuns applyRules(const QString &text, TextRange range, const Context &context);

// The BibTeX pass over the whole text.
StyleRuns highlightBibTeX(const QString &text, const Context &context);

// The YAML front matter at the start of the text, if any.
std::optional<TextRange> frontMatterRange(const QString &text);

// The base style of a pass (body font, text colour).
TextStyle baseStyle(const Settings &settings);
TextStyle bibTeXBaseStyle(const Settings &settings);

// The paragraph the edited-paragraph pass restyles: the paragraph at the
// caret, unless it touches a protected range (code waits for the full pass)
// or the text is empty.
std::optional<TextRange> editedParagraph(const QString &text, qint64 selectionLocation,
                                         const QList<TextRange> &protectedRanges);

// The paragraphs the caret-paragraph pass restyles, in order, given the
// paragraph remembered from the last call (updated here). Nothing when the
// caret stays in a paragraph without subscript or superscript markup.
QList<TextRange> caretParagraphs(const QString &text, qint64 selectionLocation, const QList<TextRange> &protectedRanges,
                                 TextRange &lastParagraph);

} // namespace velto::MarkdownHighlighter
