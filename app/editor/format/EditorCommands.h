#pragma once

#include "app/editor/format/FormatOperations.h"

#include <QString>
#include <optional>

namespace velto {

class MarkdownEditor;
class TrackedEditing;

// The editor's format, line and review commands, one public function each,
// for the menus and toolbars to call. Every edit goes through the editor's
// one insertion route, so it is one undo step and, when the writer tracks
// changes, a tracked change.
class EditorCommands final {
public:
    explicit EditorCommands(MarkdownEditor &editor);

    // Inline formatting (toggles).
    void bold();
    void italic();
    void strikethrough();
    void highlight();
    void inlineCode();
    void clearInlineStyles();
    void insertLink();
    void insertFootnote();
    // Paragraph formatting.
    void setHeadingLevel(int level); // 0 is body text
    void applyListStyle(FormatOperations::ListKind kind);
    void toggleBlockQuote();
    void insertCodeBlock();
    // "#" comments in metadata, "//" in Typst, HTML comments in Markdown.
    void toggleComment();

    // Lines.
    void moveLinesUp();
    void moveLinesDown();
    void duplicateLines();
    void toggleCheckboxes();
    void indentLines();
    void outdentLines();

    // Review.
    bool acceptChangeAtCaret();
    bool rejectChangeAtCaret();
    bool acceptAllChanges();
    bool rejectAllChanges();
    bool hasChanges() const;

    // A citation of the keys ("a; b") at the caret, replacing a selection.
    void insertCitation(const QString &keys);

    // The format command named by an action word ("bold", "h2", "task",
    // "moveLineUp"…); false for a word this editor does not handle.
    bool applyFormat(const QString &action);
    // Paired markers for the action words of inline formatting, in the
    // document's own syntax (Markdown or Typst).
    std::optional<std::pair<QString, QString>> inlineMarkers(const QString &action) const;

    // Applies one rewriting through the insertion route and sets its selection.
    void apply(const FormatOperations::LineEdit &edit);
    bool isEditable() const;

private:
    bool isTypst() const;
    TrackedEditing &tracked() const;

    MarkdownEditor &m_editor;
};

} // namespace velto
