/*
 * Shows Markdown source as plain text with computed colours laid over it. A new text, a new size
 * and a palette change all end in render(), which sets the font, swaps the text, recomputes the
 * colours and then fits the height. A view that fits its content also fits its height again when
 * its width changes.
 */
#include "app/assistant/MarkdownRenderView.h"

#include "app/editor/display/MarkdownColours.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/model/core/Preferences.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdlib>

namespace velto {

MarkdownRenderView::MarkdownRenderView(double fontSize, bool fitsContent, QWidget *parent)
    : QPlainTextEdit(parent), m_colours(new MarkdownColours(this)), m_fontSize(fontSize), m_fitsContent(fitsContent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(8);
    if (m_fitsContent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    render();
}

void MarkdownRenderView::setMarkdown(const QString &text)
{
    // The length test catches a document that no longer holds m_text; it is then rendered again
    // although the string is the same.
    if (text == m_text && document()->toPlainText().size() == text.size())
        return;
    m_text = text;
    render();
}

void MarkdownRenderView::setFontSize(double size)
{
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    render();
}

void MarkdownRenderView::render()
{
    QFont font = EditorPreferences::editorBodyFont();
    EditorPreferences::setEditorSize(font, m_fontSize);
    setFont(font);
    // The order matters: colours are detached before the text is replaced and attached again once
    // compute() has run on the new text.
    m_colours->setDocument(nullptr);
    setPlainText(m_text);
    m_colours->compute(m_text, MarkdownHighlighter::Settings::fromPreferences(EditorPreferences::defaultStore()),
                       Palette::appearanceOf(palette()));
    m_colours->setDocument(document());
    fitHeight();
}

void MarkdownRenderView::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        render();
}

void MarkdownRenderView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // The height follows the width only when the lines wrap anew.
    if (m_fitsContent && std::abs(width() - m_laidOutWidth) > 0)
        fitHeight();
}

void MarkdownRenderView::fitHeight()
{
    if (!m_fitsContent)
        return;
    // Noted before setFixedHeight(), whose own resize event then finds the width unchanged and
    // does not come back here.
    m_laidOutWidth = width();
    int lines = 0;
    // Wrapped lines count singly, and a block not yet laid out counts as one. Three lines at a
    // spacing of 18 give 3 * 18 + 2 * 8 = 70 pixels without a frame.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    const int height = int(lines * fontMetrics().lineSpacing() + 2 * document()->documentMargin() + 2 * frameWidth());
    setFixedHeight(std::max(height, fontMetrics().lineSpacing() + 16));
}

QSize MarkdownRenderView::sizeHint() const
{
    return m_fitsContent ? QSize(QPlainTextEdit::sizeHint().width(), height()) : QPlainTextEdit::sizeHint();
}

} // namespace velto
