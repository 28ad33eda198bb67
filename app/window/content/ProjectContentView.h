#pragma once

#include "app/model/project/ProjectTypes.h"
#include "app/outliner/OutlineView.h"
#include "app/window/content/DocumentHeader.h"
#include "app/window/content/RightPanelColumn.h"
#include "app/window/state/DeferredStep.h"
#include "app/window/state/GroupViewMode.h"
#include "app/window/state/ModeMemory.h"
#include "app/window/state/NarrowWindowRules.h"

#include <QMap>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QSplitter;
class QStackedWidget;

namespace velto {

class BinderOperations;
class Clock;
class CorkboardPane;
class EditingLocks;
class PairedColumn;
class RenameRequests;
class EditorPaneRow;
class FloatingReferences;
class Preferences;
class ProjectModel;
class SyncStatusBar;
class SyncStatusStore;
class ToolbarFade;
class ToolbarSearchField;
class TypingFocusLayout;
class StorageNoticeBar;
class WindowToolbar;

// Builds the binder sidebar of a window (null leaves the column empty).
using BinderFactory = std::function<QWidget *(ProjectModel &model, QWidget *parent)>;
class ProjectContentView;
// Builds the view of a detail mode other than the editor, the first time
// the window shows that mode.
using GroupViewFactory = std::function<QWidget *(ProjectContentView &content, QWidget *parent)>;

// What a project window's content is built with; tests replace the
// deferred steps and the preferences.
struct ProjectContentOptions {
    Preferences *prefs = nullptr; // the application's when null
    BinderFactory binder;
    DeferredStepFactory steps = timerDeferredSteps();
    RightPanelColumn::PanelFactory panels = builtRightPanelFactory();
    QList<RightPanel> availablePanels = builtRightPanels();
    // The detail views this build has, and how the views other than the
    // editor are made.
    QList<GroupViewMode> availableModes{GroupViewMode::editor};
    QMap<GroupViewMode, GroupViewFactory> groupViews;
    // The title-only outline the corkboard beside the editor can show in
    // place of its cards (none: that board offers no outline).
    std::function<OutlineView *(ProjectContentView &content, OutlineViewOptions options, QWidget *parent)>
        titleOnlyOutline;
    // The window's own services; each may be missing (tests, a window
    // without storage), and what needs it is then left out.
    EditingLocks *locks = nullptr;
    SyncStatusStore *syncStatus = nullptr;
    std::function<void()> syncNow;
    DocumentHeader::Rename rename;
    // The window's binder edits, for the boards (none: they only show).
    BinderOperations *operations = nullptr;
    // Times the fades of the bars and the toolbar (the model's when null).
    const Clock *clock = nullptr;
};

// The content of a project or single-file window: the toolbar; the binder
// (or the project search results) beside the detail area; in the detail
// area the editor row and the right-hand panel column. Its widgets are
// built once and follow the model's signals; none is rebuilt for an
// ordinary change (a keystroke re-creates nothing). Panels hide and come
// back by themselves as the window narrows and widens, once its width has
// settled.
class ProjectContentView final : public QWidget {
    Q_OBJECT
public:
    ProjectContentView(ProjectModel &model, ProjectContentOptions options, QWidget *parent = nullptr);
    ~ProjectContentView() override;

    ProjectModel &model() const { return m_model; }
    EditorPaneRow &panes() const { return *m_panes; }
    RightPanelColumn &rightColumn() const { return *m_right; }
    WindowToolbar &toolbar() const { return *m_toolbar; }
    // The bar above the text that says what happens to the files.
    StorageNoticeBar &storageBar() const { return *m_storageBar; }
    ToolbarFade &toolbarFade() const { return *m_toolbarFade; }
    QWidget *sidebar() const { return m_sidebar; }
    QWidget *searchHeader() const { return m_searchHeader; }
    ToolbarSearchField *searchField() const { return m_searchField; }
    SyncStatusBar *syncStatusBar() const { return m_syncBar; }
    // The floating references window, once it was asked for.
    QWidget *referencesWindow() const;
    bool isSearching() const { return m_searching; }
    bool sidebarShown() const { return m_sidebarShown; }
    const NarrowWindowState &narrowState() const { return m_narrow; }
    QString modeRaw() const { return m_modeRaw; }
    GroupViewMode currentGroupViewMode() const { return GroupViewModes::current(m_modeRaw); }
    bool offersMode(GroupViewMode mode) const { return m_options.availableModes.contains(mode); }
    // The view of a group mode, once the window has shown it.
    QWidget *groupView(GroupViewMode mode) const { return m_groupViews.value(mode); }
    bool canSplitEditor() const;
    Preferences &preferences() const { return m_prefs; }
    // The boards, once their mode was first shown.
    CorkboardPane *corkboardPane() const { return m_corkboard; }
    PairedColumn *pairedColumn() const { return m_paired; }
    // The window's in-place edit requests (cards, outline rows, binder).
    RenameRequests &renameRequests() const { return *m_renameRequests; }

public slots:
    // The window's operations, for the menus and the toolbar.
    void switchViewMode(velto::GroupViewMode mode);
    void setBinderVisible(bool visible);
    void toggleBinder();
    void setInspectorVisible(bool visible);
    void toggleInspector();
    void toggleBibliography();
    // Opens the selected document in a split editor (widening the window
    // when it is too narrow), or closes the split editor when it is open.
    void toggleSplitEditor();
    void closeSplitEditor();
    void closeThirdPane();
    // Closes the third pane when it is open; else opens it on the selected
    // document (opening the split editor on it too when that is closed).
    void toggleThirdPane();
    // Shows the search field above the binder (showing the binder column)
    // and gives it the keyboard.
    void beginSearch();
    // Empties the search and hides the field: the binder comes back.
    void endSearch();
    // Gives the keyboard to the binder's rows when the binder is shown.
    void focusBinder();
    // A document just made from the keyboard (Ctrl+N, wherever it was
    // pressed) takes the next keys: its text where an editor shows it, else
    // its title where the board or the outline shows it.
    void giveKeyboardToNewDocument(const QUuid &id);
    // Tab in the binder: the keyboard goes to the view beside it, the
    // largest editor in sight; false when there is none.
    bool focusGroupView();
    // Shows the project's references in a small window of their own above
    // the others, or hides it.
    void toggleReferencesWindow();
    // The typing-focus layout (also driven by the model's quiet typing).
    void beginTypingFocus();
    void endTypingFocus();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TypingFocusWindow;

    void published(const QString &name);
    void preferenceChanged(const QString &key);
    // A rewrite asked for by an editor of this window: the assistant pane
    // shows it.
    void openRewriteRequest(const QVariant &object);
    void selectionChanged();
    void primarySelectionChanged(const std::optional<QUuid> &primary);
    void setModeRaw(const QString &raw);
    void updateSidebarContent();
    void buildSearchHeader(QWidget *column);
    void setColumnShown(bool shown);
    void syncSidebarVisibility();
    NarrowWindowInputs narrowInputs() const;
    void windowWidthSettled(double width);
    void sidebarWidthSettled(double width);
    void apply(const NarrowWindowActions &actions);
    void fitWindowToPanes();
    void updateToolbar();
    // Shows the editor row or the view of the current group mode.
    void showModeView(const QString &previous);
    CorkboardPane &ensureCorkboard();
    PairedColumn &ensurePaired();

    ProjectModel &m_model;
    Preferences &m_prefs;
    ProjectContentOptions m_options;
    ModeMemory m_modeMemory;
    WindowToolbar *m_toolbar;
    StorageNoticeBar *m_storageBar = nullptr;
    ToolbarFade *m_toolbarFade;
    QSplitter *m_columns;
    QWidget *m_sidebar;
    QStackedWidget *m_sidebarStack;
    QWidget *m_searchHeader = nullptr;
    ToolbarSearchField *m_searchField = nullptr;
    SyncStatusBar *m_syncBar = nullptr;
    FloatingReferences *m_references = nullptr;
    QWidget *m_binder = nullptr;
    QWidget *m_searchResults = nullptr;
    QStackedWidget *m_modeStack;
    QMap<GroupViewMode, QWidget *> m_groupViews;
    EditorPaneRow *m_panes;
    RightPanelColumn *m_right;
    CorkboardPane *m_corkboard = nullptr;
    PairedColumn *m_paired = nullptr;
    RenameRequests *m_renameRequests = nullptr;
    bool m_pairedRestoreTried = false;
    std::unique_ptr<DeferredStep> m_widthSettle;
    std::unique_ptr<DeferredStep> m_sidebarSettle;
    std::unique_ptr<TypingFocusWindow> m_typingHost;
    std::unique_ptr<TypingFocusLayout> m_typingFocus;
    NarrowWindowState m_narrow;
    QString m_modeRaw = QStringLiteral("editor");
    std::optional<QUuid> m_primary;
    bool m_sidebarShown = true;
    bool m_searching = false;
    bool m_windowSized = false;
};

} // namespace velto
