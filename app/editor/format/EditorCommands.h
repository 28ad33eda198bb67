#pragma once

#include "VeltoCore/foundation/Clock.h"
#include "app/editor/format/FormatOperations.h"

#include <QString>
#include <memory>
#include <optional>

class QMenu;

namespace velto {

class MarkdownEditor;
class TagCapsuleOverlay;
class TrackedEditing;

// The editor's format, line and review commands, one public function each,
// for the menus and toolbars to call. Every edit goes through the editor's
// one insertion route, so it is one undo step and, when the writer tracks
// changes, a tracked change.
class EditorCommands final {
public:
    explicit EditorCommands(MarkdownEditor &editor);
    ~EditorCommands();
    EditorCommands(const EditorCommands &) = delete;
    EditorCommands &operator=(const EditorCommands &) = delete;

    // Inline formatting (toggles).
    void bold();
    void italic();
    void strikethrough();
    void highlight();
    void inlineCode();
    void clearInlineStyles();
    void insertLink();
    void insertFootnote();
    // Today's date in the writer's locale (abbreviated, no time).
    void insertDate(const Clock &clock = Clock::system());
    void insertHorizontalRule();
    void insertPageBreak();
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
    // Selects the next (or previous) tracked change, wrapping around;
    // false when there is none.
    bool selectAdjacentChange(bool forward);

    // Splits the document at the caret: the editor keeps the text before,
    // the text after becomes a new document (titled by the selection or
    // the caret's line when asked). Beeps and answers false when there is
    // nothing to split off or the document cannot be split.
    bool splitCurrentDocument(bool withTitle);

    // A citation of the keys ("a; b") at the caret, replacing a selection.
    void insertCitation(const QString &keys);

    // Opens the equation sheet on the formula at the caret (or the
    // selection as a new one); its result is written back the way typing
    // would write it. False (and a beep) when no sheet can open.
    bool editEquation();
    // Writes an equation sheet's result over the range it was opened on,
    // cut to the text as it is now; false when nothing was written.
    bool commitEquation(TextRange target, const QString &tex, bool isDisplay);

    // The format command named by an action word ("bold", "h2", "task",
    // "moveLineUp"…); false for a word this editor does not handle.
    bool applyFormat(const QString &action);
    // Paired markers for the action words of inline formatting, in the
    // document's own syntax (Markdown or Typst).
    std::optional<std::pair<QString, QString>> inlineMarkers(const QString &action) const;

    // The context menu's document items: "Set as Document Title" for a
    // selection when the host takes titles, and the two splits.
    void addMenuItems(QMenu &menu);

    // The outline mode's action words ("outlineFold", "outlineZoomIn"…);
    // a refused one beeps.
    void outlineAction(const QString &action);

    // Applies one rewriting through the insertion route and sets its selection.
    void apply(const FormatOperations::LineEdit &edit);
    bool isEditable() const;

private:
    bool isTypst() const;
    void insertAtSelection(const QString &text);
    TrackedEditing &tracked() const;

    MarkdownEditor &m_editor;
    std::unique_ptr<TagCapsuleOverlay> m_tagCapsules;
};

} // namespace velto
