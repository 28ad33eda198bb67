#pragma once

#include "app/editor/outline/OutlineKeys.h"
#include "app/editor/outline/OutlineState.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace velto {

namespace OutlineText {
struct Edit;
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
    bool join(bool previous);
    // The badge and the decorations, while the mode is on.
    void updateChrome();

    MarkdownEditor &m_editor;
    QPointer<CitationTextView> m_view;
    OutlineState m_state;
    std::unique_ptr<OutlineKeys> m_keys;
    QPointer<OutlineModeBadge> m_badge;
    std::unique_ptr<OutlineDecorations> m_decorations;
};

} // namespace velto
