#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/board/rules/CardScroll.h"
#include "app/board/view/AttachmentMenu.h"
#include "app/board/rules/CardSelection.h"
#include "app/board/rules/IndexCardModel.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;

namespace velto {

class BinderOperations;
class CardCanvas;
class CorkboardZoomBar;
class FreeformCanvas;
class FreeformCommands;
class FreeformPalette;
class Preferences;
class ProjectModel;
class RenameRequests;

// What the window gives a corkboard: where it stands and how it drives the
// window. Beside the editor the board is one column of cards and hands
// documents to the paired editor; elsewhere it shows the current folder.
struct CorkboardViewOptions {
    Preferences *prefs = nullptr; // the application's when null
    // The window's binder edits (creating, moving, trashing, renaming).
    BinderOperations *operations = nullptr;
    // The window's in-place edit requests, shared with the binder and the
    // outliner.
    RenameRequests *renameRequests = nullptr;
    bool besideEditor = false;
    // Always the freeform board, whatever the arrangement (the window's
    // Canvas mode).
    bool forceFreeform = false;
    // The container shown; none: the current folder of the selection.
    std::optional<QUuid> containerID;
    bool editorSelectionLocked = false;
    // Beside the editor: a single document card was selected; a folder
    // card was opened.
    std::function<void(const QUuid &document)> onDocumentSelected;
    std::function<void(const QUuid &folder)> onContainerEntered;
    // The window's view mode: the editor, or the full corkboard.
    std::function<void()> showEditor;
    std::function<void()> showCorkboard;
    // Opens a file in the desktop's application for it.
    std::function<void(const QString &path)> openExternally;
};

// The corkboard of one binder container: its children as index cards in a
// grid (one column beside the editor) or in tracks by label or status.
// Cards are selected with clicks (Shift for a range, Ctrl to toggle) and the
// arrow keys, opened, entered, renamed and given a synopsis in place,
// dragged to reorder or onto a lane, and acted on from their context menu
// and the keys. Everything it changes goes through the project model and
// the window's binder edits. Main thread.
class CorkboardView final : public QWidget {
    Q_OBJECT
public:
    CorkboardView(ProjectModel &model, CorkboardViewOptions options, QWidget *parent = nullptr);
    ~CorkboardView() override;

    ProjectModel &model() const { return m_model; }
    Preferences &prefs() const { return m_prefs; }
    const CorkboardViewOptions &options() const { return m_options; }
    CardCanvas *canvas() const { return m_canvas; }
    QScrollArea *scrollArea() const { return m_scroll; }
    CorkboardZoomBar *zoomBar() const { return m_zoomBar; }

    // ---- What it shows -----------------------------------------------------
    BinderItem containerItem() const;
    bool isRootContainer() const;
    QList<QUuid> shownCardIDs() const;
    bool isTracks() const;
    bool isFreeform() const;
    FreeformCanvas *freeformCanvas() const { return m_freeform; }
    // The freeform board's tools and its add palette (made with the board).
    FreeformCommands *freeformCommands() const { return m_commands; }
    FreeformPalette *freeformPalette() const { return m_palette; }
    bool isStatusTracks() const;
    bool tracksVertical() const;
    QString arrangeRaw() const;
    double cardScale() const;
    int gridColumns() const;
    std::optional<QUuid> newItemParentID() const;
    QString subtitle() const;
    IndexCardContextCache &contextCache() { return m_contextCache; }

    // ---- Window inputs -----------------------------------------------------
    void setContainerID(const std::optional<QUuid> &id);
    void setEditorSelectionLocked(bool locked);

    // ---- Selection and focus ----------------------------------------------
    const CardSelection::State &selection() const { return m_selection; }
    IdSet selectedIDs() const;
    void selectCard(const QUuid &id, CardSelection::ClickKind kind);
    void moveKeyFocus(qint64 step, bool extend);
    void clearGridSelection();
    // The cards `ids`, selected as a marquee selects them (focus unchanged).
    void selectCards(const IdSet &ids);
    void syncEditorSelection();
    void takeKeyboardFocus();

    // ---- Opening and entering ----------------------------------------------
    void openCard(const BinderItem &item);
    void enterContainer(const BinderItem &item);
    void showParentContainer();
    void openSelectedCard(bool shiftHeld);

    // ---- Creating ----------------------------------------------------------
    void newCard(bool folder);
    bool canCreateFolder() const;
    void newDocumentAfterCard(const BinderItem &card);
    void newFolderInside(const BinderItem &card);
    void newDocumentFromTemplate(const BinderItem &templateItem);
    void newChildOfSelectedCard(const QUuid &parent);
    void beginInlineRename(const QUuid &id);
    // A card just made: its title opens for editing once the board has
    // drawn it.
    void renameOnceShown(const QUuid &id);
    void beginInlineSynopsis(const QUuid &id);

    // ---- Acting on cards ---------------------------------------------------
    // A card dragged on the freeform board lands at `position` (unscaled).
    void commitCardPosition(const QUuid &card, const QPointF &position);
    void setCompileInclusion(const BinderItem &clicked, const QList<QUuid> &targets);
    void copyMarkdownLinks(bool several, const QList<QUuid> &targets, const QString &clickedLink);
    void showInFiles(const BinderItem &item);
    void openInDefaultApp(const BinderItem &item);
    void moveToTopLevel(const QList<QUuid> &targets);
    void moveIntoFolder(const QUuid &destination, const QList<QUuid> &targets);
    void trashCards(bool several, const QList<QUuid> &targets, const BinderItem &clicked);
    // The freeform board's own card commands: the cards lose their stored
    // places and go back to the board's automatic slots; the cards leave
    // the board (their items stay in the binder); the documents become
    // notes of the board where their cards stood, leave the binder, and
    // their files go to the desktop's trash (the last note made is then
    // the selected object).
    void unpinCards(const QList<QUuid> &targets);
    void removeCardsFromBoard(const QList<QUuid> &targets);
    void convertToBoardNotes(const QList<QUuid> &documents);
    // Runs one of the board's own binder edits (a drop, a move) so that the
    // board stays on its folder although the edit selects what it moved.
    void holdingFolder(const std::function<void()> &edit);
    // Label, status or section type of several cards as one change.
    void applyMetadata(const QList<QUuid> &targets, const std::function<void(BinderItem &)> &edit);
    void applySectionType(const QList<QUuid> &targets, const QString &sectionType);
    // The cards a footer menu of `card` acts on.
    QList<QUuid> metadataTargetIDs(const QUuid &card) const;

    // ---- Attachments -------------------------------------------------------
    // Wires an attach menu to this board: a file, a photo or video or a web
    // link goes on the board of the container shown when the writer picks
    // it, where the next new object goes.
    void configureAttachMenu(AttachmentMenuView &view);
    AttachmentMenuView *attachMenu() const { return m_attachMenu; }
    // The attach button's action: pops the wired menu up; nothing before
    // one is wired.
    void showAttachMenu(const std::optional<QPoint> &at = std::nullopt);

    // ---- Arrangement and size ----------------------------------------------
    void setArrangement(const QString &value);
    void toggleTrackOrientation();
    void setCardScale(double scale);
    void resetCardScale();
    // The freeform board's zoom, 0.4 … 2.0; the reset puts it back to 1.
    void setBoardZoom(double zoom);
    void resetBoardZoom();

    // ---- Keys (the board has the keyboard and no text is being edited) ----
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    bool isEditingText() const;

    // ---- Scrolling ---------------------------------------------------------
    std::optional<QRectF> cardScrollRect(const QUuid &id) const;
    void scrollToCard(const QUuid &id);
    qint64 scrollTick() const { return m_scrollTick; }
    std::optional<QRectF> scrollRect() const { return m_scrollRect; }

signals:
    // The shown container or its cards changed (the header follows).
    void containerChanged();
    // The freeform board's link tool was switched.
    void connectModeChanged(bool on);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Hold;
    void published(const QString &name);
    void preferenceChanged(const QString &key);
    void renameRequestsChanged();
    void groupSelectionChanged();
    void setSelection(const CardSelection::State &state);
    void scheduleRelayout();
    void relayout();
    void checkContainer();
    void pruneSelectionToContainer();
    void finishNewItem(const std::optional<QUuid> &before);
    void placeNewCard(const QUuid &id);
    std::optional<QUuid> firstSelectedID() const;
    void runLater(std::function<void()> step);
    void serveScrollRequest();
    void placeZoomBar();
    void placePalette();
    void boardZoomRequested(const QVariant &object);
    void registerArrowKeyTarget();
    // The widget that takes the keys of the arrangement shown.
    QWidget *keyboardTarget() const;

    ProjectModel &m_model;
    Preferences &m_prefs;
    CorkboardViewOptions m_options;
    QScrollArea *m_scroll;
    CardCanvas *m_canvas;
    FreeformCanvas *m_freeform = nullptr;
    FreeformCommands *m_commands = nullptr;
    FreeformPalette *m_palette = nullptr;
    CorkboardZoomBar *m_zoomBar = nullptr;
    CardSelection::State m_selection;
    IndexCardContextCache m_contextCache;
    std::optional<QUuid> m_shownContainer;
    // The board's own creations select what they made, which may be a
    // folder or lie in one: the board stays on its folder until the
    // writer's selection moves elsewhere.
    int m_hold = 0;
    std::optional<QUuid> m_heldContainer;
    QString m_shownArrangement;
    bool m_relayoutPending = false;
    // Scroll requests: a rectangle and a counter the scroll hook acts on.
    std::optional<QRectF> m_scrollRect;
    qint64 m_scrollTick = 0;
    CardScroll::RequestTicks m_servedTicks;
    QPointer<AttachmentMenuView> m_attachMenu;
    // The board's place in the application's arrow-key routing while it is
    // on screen.
    std::optional<QUuid> m_arrowToken;
};

} // namespace velto
