#pragma once

#include "app/editor/rules/MarkdownHighlighter.h"
#include "app/editor/rules/Palette.h"
#include "app/editor/rules/StyleRuns.h"

#include <QHash>
#include <QList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace velto {

// The main editor's colours of a Markdown text, for small views that show
// Markdown in one font (the notes editors, the assistant's passage): the
// colours are computed for the whole text at once and laid on its blocks;
// fonts, weights, sizes, strikes and underlines are left out.
class MarkdownColours final : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

    // The colours of `text` (the document's text when it is applied).
    void compute(const QString &text, const MarkdownHighlighter::Settings &settings, Palette::Appearance appearance);

protected:
    void highlightBlock(const QString &text) override;

private:
    StyleRuns m_runs;
    QList<StyleRuns::Run> m_list;
    QHash<int, QTextCharFormat> m_formats;
};

} // namespace velto
