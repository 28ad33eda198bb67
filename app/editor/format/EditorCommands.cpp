#include "app/editor/format/EditorCommands.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/keys/LineOperations.h"
#include "app/editor/keys/ReturnAndTab.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"

namespace velto {

EditorCommands::EditorCommands(MarkdownEditor &editor) : m_editor(editor)
{
}

TrackedEditing &EditorCommands::tracked() const
{
    return m_editor.tracked();
}

bool EditorCommands::isTypst() const
{
    return m_editor.textView()->state().isTypstDocument;
}

bool EditorCommands::isEditable() const
{
    return !m_editor.textView()->isReadOnly();
}

void EditorCommands::apply(const FormatOperations::LineEdit &edit)
{
    if (!isEditable())
        return;
    CitationTextView &view = *m_editor.textView();
    const qint64 before = view.editorText().size();
    tracked().replaceRange(edit.range, edit.replacement);
    // With tracking on the replaced text stays, struck out, before the new
    // text: the selection moves by what stayed.
    const qint64 kept = view.editorText().size() - before - (edit.replacement.size() - edit.range.length);
    const qint64 shift = edit.selection.location >= edit.range.location ? kept : 0;
    const qint64 length = view.editorText().size();
    const qint64 start = std::clamp<qint64>(edit.selection.location + shift, 0, length);
    view.setSelectedRange(TextRange(start, std::min<qint64>(edit.selection.length, length - start)));
}

namespace {

QString bufferOf(const MarkdownEditor &editor)
{
    return editor.textView()->editorText();
}

TextRange selectionOf(const MarkdownEditor &editor)
{
    return editor.textView()->selectedRange();
}

} // namespace

void EditorCommands::bold()
{
    apply(FormatOperations::toggleInlineMarkers(bufferOf(m_editor), selectionOf(m_editor), QStringLiteral("**"),
                                                QStringLiteral("**")));
}

void EditorCommands::italic()
{
    apply(FormatOperations::toggleInlineMarkers(bufferOf(m_editor), selectionOf(m_editor), QStringLiteral("*"),
                                                QStringLiteral("*")));
}

void EditorCommands::strikethrough()
{
    apply(FormatOperations::toggleInlineMarkers(bufferOf(m_editor), selectionOf(m_editor), QStringLiteral("~~"),
                                                QStringLiteral("~~")));
}

void EditorCommands::highlight()
{
    apply(FormatOperations::toggleInlineMarkers(bufferOf(m_editor), selectionOf(m_editor), QStringLiteral("=="),
                                                QStringLiteral("==")));
}

void EditorCommands::inlineCode()
{
    apply(FormatOperations::toggleInlineMarkers(bufferOf(m_editor), selectionOf(m_editor), QStringLiteral("`"),
                                                QStringLiteral("`")));
}

void EditorCommands::clearInlineStyles()
{
    if (const auto edit = FormatOperations::clearInlineStyles(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

void EditorCommands::insertLink()
{
    apply(FormatOperations::insertLink(bufferOf(m_editor), selectionOf(m_editor), isTypst()));
}

void EditorCommands::setHeadingLevel(int level)
{
    apply(FormatOperations::setHeadingLevel(bufferOf(m_editor), selectionOf(m_editor), std::clamp(level, 0, 6),
                                            isTypst()));
}

void EditorCommands::applyListStyle(FormatOperations::ListKind kind)
{
    apply(FormatOperations::applyListStyle(bufferOf(m_editor), selectionOf(m_editor), kind, isTypst()));
}

void EditorCommands::toggleBlockQuote()
{
    apply(FormatOperations::toggleBlockQuote(bufferOf(m_editor), selectionOf(m_editor), isTypst()));
}

void EditorCommands::insertCodeBlock()
{
    apply(FormatOperations::insertCodeBlock(bufferOf(m_editor), selectionOf(m_editor)));
}

void EditorCommands::toggleComment()
{
    const CitationTextView::State &state = m_editor.textView()->state();
    if (state.isMetadataDocument || state.isTypstDocument) {
        apply(FormatOperations::toggleLineComment(bufferOf(m_editor), selectionOf(m_editor),
                                                  state.isTypstDocument ? QStringLiteral("//") : QStringLiteral("#")));
        return;
    }
    if (const auto edit = FormatOperations::toggleHtmlComment(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

void EditorCommands::moveLinesUp()
{
    if (const auto edit = LineOperations::moveLines(bufferOf(m_editor), selectionOf(m_editor), true))
        apply(*edit);
}

void EditorCommands::moveLinesDown()
{
    if (const auto edit = LineOperations::moveLines(bufferOf(m_editor), selectionOf(m_editor), false))
        apply(*edit);
}

void EditorCommands::duplicateLines()
{
    if (const auto edit = LineOperations::duplicateLines(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

void EditorCommands::toggleCheckboxes()
{
    if (const auto edit = LineOperations::toggleCheckboxes(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

void EditorCommands::indentLines()
{
    apply(ReturnAndTab::shiftedLines(bufferOf(m_editor), selectionOf(m_editor), true));
}

void EditorCommands::outdentLines()
{
    apply(ReturnAndTab::shiftedLines(bufferOf(m_editor), selectionOf(m_editor), false));
}

bool EditorCommands::acceptChangeAtCaret()
{
    return tracked().resolveChangeAt(selectionOf(m_editor).location, true);
}

bool EditorCommands::rejectChangeAtCaret()
{
    return tracked().resolveChangeAt(selectionOf(m_editor).location, false);
}

bool EditorCommands::acceptAllChanges()
{
    return tracked().resolveAll(std::nullopt, true);
}

bool EditorCommands::rejectAllChanges()
{
    return tracked().resolveAll(std::nullopt, false);
}

bool EditorCommands::hasChanges() const
{
    return tracked().hasChanges();
}

void EditorCommands::insertCitation(const QString &keys)
{
    if (!isEditable())
        return;
    if (const auto citation = FormatOperations::citationText(keys, isTypst())) {
        tracked().insertText(*citation);
        m_editor.textView()->setFocus();
    }
}

} // namespace velto
