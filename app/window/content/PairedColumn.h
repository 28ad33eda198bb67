#pragma once

#include "app/board/view/CorkboardView.h"
#include "app/window/content/BoardPanes.h"
#include "app/window/state/PairedLayout.h"
#include "app/window/state/PairedLayoutMemory.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QToolButton;

namespace velto {

class EditorPaneRow;
class Preferences;
class ProjectModel;
class ResizableSplitView;

// The corkboard beside the editor: one group of binder items as a single
// column of cards on the left, one document of it in the editor on the
// right, a divider between them whose place is remembered per project. The
// paired layout decides which group and which document (and keeps the
// editor lock); this column shows them and carries the binder's selection
// over. The window hands it its editor row while the mode is shown.
class PairedColumn final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the window shows the paired mode now.
        std::function<bool()> pairedModeShown;
        // Writes the window's view mode (the board's arrangement switch
        // takes the window to the full corkboard).
        std::function<void()> showEditor;
        std::function<void()> showCorkboard;
    };

    PairedColumn(ProjectModel &model, Preferences &prefs, CorkboardViewOptions boardOptions,
                 BoardHeader::Rename rename, Hooks hooks, QWidget *parent = nullptr);
    ~PairedColumn() override;

    PairedLayout &layout() { return *m_layout; }
    CorkboardView &board() const { return *m_board; }
    BoardHeader &header() const { return *m_header; }
    ResizableSplitView *split() const { return m_split; }
    QToolButton *lockButton() const { return m_lock; }

    // The editor row moves in while the mode is shown, and out again.
    void adoptEditor(EditorPaneRow *panes);
    EditorPaneRow *releaseEditor();

    // Entering the mode for an item (none: the current folder).
    void enter(const std::optional<QUuid> &id);
    // Takes the stored layout of the project back; false when none.
    bool restore();
    // Leaving the mode: both locks go and the stored layout with it.
    void leave();
    // The window's selection changed: the new primary item, then (queued)
    // the board follows the editor selection.
    void primarySelectionChanged(const std::optional<QUuid> &primary);
    void editorSelectionChanged();
    // The binder's structure changed.
    void structureChanged();
    // A document chosen on the board.
    void showDocumentFromBoard(const QUuid &id);
    void toggleEditorLock();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Binder;
    void apply();
    void queue(const std::optional<PairedSync> &sync);
    void store();
    void reseedSplit();
    void updateLockButton();

    ProjectModel &m_model;
    Preferences &m_prefs;
    Hooks m_hooks;
    std::unique_ptr<Binder> m_binder;
    std::unique_ptr<PairedLayout> m_layout;
    PairedLayoutMemory m_memory;
    QWidget *m_boardPane;
    BoardHeader *m_header;
    CorkboardView *m_board;
    CardSizeSwitcher *m_switcher;
    QWidget *m_editorSide;
    ResizableSplitView *m_split = nullptr;
    QString m_splitIdentity;
    double m_splitAvailable = 1;
    QPointer<EditorPaneRow> m_panes;
    QToolButton *m_lock;
};

} // namespace velto
