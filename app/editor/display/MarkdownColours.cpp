/*
 * Runs the Markdown highlighter over a whole text and keeps just the colours of its style runs, as
 * one character format per style. The formats are then laid on the document block by block.
 * compute() has to come before the blocks are highlighted, and with the text the document holds,
 * because highlightBlock() finds its runs by absolute document position.
 */
#include "app/editor/display/MarkdownColours.h"

#include <QTextBlock>

#include <algorithm>

namespace velto {

void MarkdownColours::compute(const QString &text, const MarkdownHighlighter::Settings &settings,
                              Palette::Appearance appearance)
{
    MarkdownHighlighter::Context context;
    context.kind = MarkdownHighlighter::DocumentKind::markdown;
    context.editorView = false;
    context.settings = settings;
    m_runs = MarkdownHighlighter::highlight(text, context).runs;
    m_list = m_runs.runs();
    m_formats.clear();
    for (const StyleRuns::Run &run : std::as_const(m_list)) {
        if (m_formats.contains(run.style))
            continue;
        const TextStyle &style = m_runs.style(run.style);
        QTextCharFormat format;
        // Plain text colour is left unset, so such text keeps the view's own colour; a style with
        // no colours gives an empty format.
        if (style.foreground && !style.foreground->isPalette(Palette::Role::text))
            format.setForeground(style.foreground->resolve(appearance));
        if (style.background)
            format.setBackground(style.background->resolve(appearance));
        m_formats.insert(run.style, format);
    }
}

void MarkdownColours::highlightBlock(const QString &text)
{
    const qint64 start = currentBlock().position();
    const qint64 end = start + text.size();
    // Relies on the runs being ordered by position; a run that ends exactly where the block starts
    // is skipped.
    auto run = std::lower_bound(m_list.cbegin(), m_list.cend(), start,
                                [](const StyleRuns::Run &r, qint64 at) { return r.end <= at; });
    for (; run != m_list.cend() && run->start < end; ++run) {
        const QTextCharFormat format = m_formats.value(run->style);
        if (format.properties().isEmpty())
            continue;
        // A run can span blocks: for a block at 10, a run from 8 to 12 colours offset 0, length 2.
        const qint64 from = std::max(run->start, start);
        const qint64 to = std::min(run->end, end);
        if (to > from)
            setFormat(int(from - start), int(to - from), format);
    }
}

} // namespace velto
