#pragma once

#include "app/editor/outline/OutlineState.h"

#include <QObject>
#include <QPointer>

namespace velto {

class CitationTextView;
class MarkdownEditor;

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

signals:
    void modeChanged(bool on);

private:
    bool isMarkdown() const;
    void documentMaybeSwitched();
    void refresh();
    void placeCaret(qint64 position);

    MarkdownEditor &m_editor;
    QPointer<CitationTextView> m_view;
    OutlineState m_state;
};

} // namespace velto
