#pragma once

#include "app/editor/outline/OutlineBlockSelection.h"
#include "app/editor/outline/OutlineKeys.h"
#include "app/editor/outline/OutlineState.h"

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QPointer>
#include <memory>

namespace velto {

namespace OutlineText {
struct Edit;
enum class DropPlace;
}

class CitationTextView;
class MarkdownEditor;
class OutlineDecorations;
class OutlineModeBadge;

// Outline mode in one editor: turns it on and off for the document shown,
// hides what folds and zoom hide through the concealer, follows edits and
// document switches, and offers the fold and zoom commands. Only Markdown
// documents can be outlined; a document always opens outside the mode.
class OutlineMode final : public QObject {
    Q_OBJECT
public:
    OutlineMode(MarkdownEditor &editor, Preferences &preferences);
    ~OutlineMode() override;

    const OutlineState &state() const { return m_state; }
    bool isOn() const { return m_state.isOn(); }
    // Whether the document shown can be outlined (the View menu's enabling).
    bool canToggle() const;
    // The View menu's "Outliner Mode": on or off; false (nothing changes)
    // when the document cannot be outlined.
    bool toggle();

    // Commands; each answers false (and changes nothing) when refused.
    bool foldAtCaret();
    bool setAllFolds(bool fold);
    bool zoomIn();
    bool zoomOut();
    // The badge in the editor's corner while the mode is on.
    OutlineModeBadge *badge() const;
    // The keyboard's outline actions at the caret (moves, folds, tasks,
    // indents and joins); false when the key should take its ordinary
    // course instead. A refused action that still takes the key beeps.
    bool perform(OutlineKey key);

    OutlineDecorations &decorations() const { return *m_decorations; }

    // Whole items selected as a block; any selection change the block did
    // not make itself ends it.
    std::optional<OutlineBlockSelection> blockSelection() const { return m_block; }
    // Selects the items from `anchor` to `head` (line indices) with their
    // subtrees; false when either index is no line.
    bool setBlockSelection(qsizetype anchor, qsizetype head);
    // Ends the block, the caret at the end of the head item's own text.
    void clearBlockSelection();
    // The caret's item as a block; false when the caret is in no item.
    bool selectItemBlock();
    // A key while a block exists; false when it takes its ordinary course.
    bool handleBlockKey(int key, Qt::KeyboardModifiers modifiers);
    // Ctrl-A, a progression: the item's text, the item, all visible items,
    // then (false) the whole text.
    bool selectAllStep();
    // Escape: ends a block, or selects the caret's item, or leaves a zoom.
    bool escape();
    // Return (Shift: a continuation line) as outline items; false when it
    // takes its ordinary course.
    bool insertNewline(bool shift);
    // Pasted lines become items at the selection; false when the ordinary
    // paste should go on.
    bool pasteItems(const QString &pasted);
    // The format actions "outlineMode" (leaves the mode), "outlineFold",
    // "outlineFoldAll", "outlineUnfoldAll", "outlineZoomIn" and
    // "outlineZoomOut"; false when refused.
    bool performAction(const QString &action);
    // "moveLineUp" and "moveLineDown" while the mode is on: the caret's item
    // moves with its subtree (a beep when no sibling is there).
    bool moveItemCommand(bool up);
    // The items visible now (not folded away, inside the zoom), as line
    // indices of OutlineText::outline, in text order.
    QList<qsizetype> visibleItemLines() const;

signals:
    void modeChanged(bool on);

protected:
    // Clicks on triangles and bullets, and the line under the pointer.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isMarkdown() const;
    void documentMaybeSwitched();
    void refresh();
    void placeCaret(qint64 position);
    bool apply(const std::optional<OutlineText::Edit> &edit);
    bool moveItem(bool up);
    bool foldKey(bool fold);
    bool indent(bool in);
    void revealItemAt(qint64 position);
    bool join(bool previous);
    // The badge and the decorations, while the mode is on.
    void updateChrome();
    // A press on a bullet: a click zooms, a drag moves the item.
    bool bulletPointer(QEvent::Type type, qint64 start, QPointF point);
    std::optional<std::pair<qsizetype, OutlineText::DropPlace>> dropTargetAt(qsizetype dragged, QPointF point,
                                                                             QRectF *indicator) const;

    MarkdownEditor &m_editor;
    QPointer<CitationTextView> m_view;
    OutlineState m_state;
    std::unique_ptr<OutlineKeys> m_keys;
    QPointer<OutlineModeBadge> m_badge;
    std::unique_ptr<OutlineDecorations> m_decorations;
    std::optional<OutlineBlockSelection> m_block;
    bool m_settingBlock = false;
    TextRange m_blockRange; // the characters the block selected
    struct BulletPress {
        qint64 start = 0;
        QPointF point;
        bool dragging = false;
        std::optional<std::pair<qsizetype, OutlineText::DropPlace>> target;
    };
    std::optional<BulletPress> m_press;
};

} // namespace velto
