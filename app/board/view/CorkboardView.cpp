/*
 * Shows the children of one container as cards, in a scrolled canvas for the grid and the tracks
 * or on a freeform canvas that is built the first time it is needed. Changes in the model, the
 * preferences and the selection ask scheduleRelayout() for one deferred pass, and relayout() then
 * reads the container, arrangement and scale afresh. The selection is held here with its anchor
 * and focus, while its ids are shared with the model's group selection in both directions. Edits
 * that create or move items run inside a Hold, so the editor selection they change does not carry
 * the board to another folder.
 */
#include "app/board/view/CorkboardView.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/CardMetrics.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/rules/TrackLanes.h"
#include "app/board/view/AttachmentMenu.h"
#include "app/board/view/CardCanvas.h"
#include "app/board/view/CorkboardZoomBar.h"
#include "app/board/view/FreeformCanvas.h"
#include "app/board/view/FreeformCommands.h"
#include "app/board/view/FreeformPalette.h"
#include "app/binder/ArrowKeyRouter.h"
#include "app/binder/BinderMenus.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/BoardHistory.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/ItemEdits.h"
#include "app/model/binder/ItemLocations.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/ProjectTemplates.h"
#include "app/panels/PanelStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

namespace Keys = CorkboardRules::Keys;

// Names the preferences that lead to a new layout; preferenceChanged() drops other keys. A
// preference that starts to affect the board must be added here, or a change to it stays unseen
// until something else causes a layout.
bool isCorkboardKey(const QString &key)
{
    return key == QLatin1String(Keys::cardScale) || key == QLatin1String(Keys::arrange)
           || key == QLatin1String(Keys::tracksVertical) || key == QLatin1String(Keys::panelTextSize)
           || key == QLatin1String(Keys::editableTextSize) || key == QLatin1String(Keys::boardZoom)
           || key == u"freeformShowGrid" || key == QLatin1String(Keys::backdrop) || key == u"freeformCustomColor"
           || key == u"freeformBackgroundImage";
}

} // namespace

// Keeps the board on the folder it shows while one of its own creations
// changes the editor's selection.
struct CorkboardView::Hold {
    // Holds nest, as when an edit passed to holdingFolder() calls newCard(): the outermost one
    // records the container and the inner ones just raise the count.
    explicit Hold(CorkboardView &board) : m_board(board)
    {
        // The count rises even when containerID is set, because it stands on the left of the
        // condition and the destructor lowers it without a test. With a containerID nothing needs
        // recording, since containerItem() looks at that first.
        if (m_board.m_hold++ == 0 && !m_board.m_options.containerID)
            m_board.m_heldContainer = m_board.containerItem().id;
    }
    // Lowers the count but leaves m_heldContainer set. The board therefore stays on the folder
    // after the edit is over, until published() hears of an editor selection made with no hold
    // open.
    ~Hold() { --m_board.m_hold; }
    CorkboardView &m_board;
};

// The signals are connected before the first layout, and the selection is copied from the model so
// that a board opened late shows the cards already selected. m_scroll and the canvas exist in
// every arrangement; the freeform widgets wait for relayout().
CorkboardView::CorkboardView(ProjectModel &model, CorkboardViewOptions options, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefs(options.prefs ? *options.prefs : Preferences::shared()),
      m_options(std::move(options)), m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("corkboard"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area must leave the canvas's size alone: relayout() gives the canvas the
    // viewport's width and height, and the canvas may then be larger than what is visible.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_canvas = new CardCanvas(*this, m_scroll);
    m_scroll->setWidget(m_canvas);
    // Focus given to the scroll area or to the board itself lands on the canvas. relayout() points
    // the board's own proxy at the freeform canvas and back when the arrangement changes.
    m_scroll->setFocusProxy(m_canvas);
    setFocusProxy(m_canvas);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    // Beside the editor there is no zoom bar, so m_zoomBar is tested before each use further down.
    if (!m_options.besideEditor) {
        m_zoomBar = new CorkboardZoomBar(*this, this);
        m_zoomBar->raise();
    }
    // Selecting a card is the board's business; the scroll view's own keys
    // (arrows scroll) must not reach it.
    m_scroll->viewport()->setAutoFillBackground(false);
    // The viewport narrows without the board resizing when the scroll bar
    // appears: the cards are laid out again for the width they really have.
    m_scroll->viewport()->installEventFilter(this);

    connect(&model, &ProjectModel::published, this, &CorkboardView::published);
    connect(&model.groupSelection(), &GroupSelectionStore::idsChanged, this, &CorkboardView::groupSelectionChanged);
    connect(&m_prefs, &Preferences::valueChanged, this, &CorkboardView::preferenceChanged);
    connect(&NotificationBus::instance(), &NotificationBus::boardZoom, this, &CorkboardView::boardZoomRequested);
    // The board's own objects live in its side file.
    if (!model.projectURL().isEmpty())
        connect(&ProjectBoardSession::of(model).boards(), &ProjectBoards::boardsChanged, this,
                &CorkboardView::scheduleRelayout);
    // Without shared requests this stays unconnected, and beginInlineRename() and
    // beginInlineSynopsis() open the field on the canvas directly.
    if (m_options.renameRequests)
        connect(m_options.renameRequests, &RenameRequests::changed, this, &CorkboardView::renameRequestsChanged);
    m_selection.ids = model.groupSelection().ids();
    // Seeded before the first layout, so that checkContainer() does not take the starting
    // arrangement for a change.
    m_shownArrangement = arrangeRaw();
    relayout();
}

CorkboardView::~CorkboardView()
{
    // Words typed into a board object are kept, and the canvas is hidden
    // while the board it asks is still whole (closing a window hides its
    // children only after this destructor has run).
    if (m_freeform)
        m_freeform->hide();
    ArrowKeyRouter::shared().unregisterTarget(m_arrowToken);
}

// ---- What it shows ---------------------------------------------------------

BinderItem CorkboardView::containerItem() const
{
    // Three sources in order: the container fixed by the owner, the one kept by a Hold, then the
    // model's current folder. An id that no longer finds an item falls through to the next source,
    // so deleting the held folder brings the board back to the current one. The result is a copy:
    // children read from it do not follow later edits, and callers fetch it again after changing
    // the tree.
    if (m_options.containerID) {
        if (*m_options.containerID == m_model.root().id)
            return m_model.root();
        if (const std::optional<BinderItem> item = m_model.itemWithID(*m_options.containerID))
            return *item;
    }
    if (m_heldContainer) {
        if (*m_heldContainer == m_model.root().id)
            return m_model.root();
        if (const std::optional<BinderItem> item = m_model.itemWithID(*m_heldContainer))
            return *item;
    }
    return m_model.currentFolder();
}

bool CorkboardView::isRootContainer() const
{
    return containerItem().id == m_model.root().id;
}

QList<QUuid> CorkboardView::shownCardIDs() const
{
    // Clicks, arrow steps, rename requests and pruning take their cards from this one list, so a
    // card counts as shown for all of them or for none. Its order is the one that clicks and steps
    // are worked out on.
    return CorkboardRules::shownCardIDs(containerItem(), isRootContainer(), isFreeform());
}

bool CorkboardView::isFreeform() const
{
    // Reads the preference at the moment of the call. Between a change of arrangement and the next
    // relayout() this can already be true while m_freeform is still null, so code using the
    // freeform canvas tests the pointer as well.
    return CorkboardRules::isFreeform(m_options.forceFreeform, m_options.besideEditor, arrangeRaw());
}

QString CorkboardView::arrangeRaw() const
{
    return m_prefs.stringValue(QLatin1String(Keys::arrange), QStringLiteral("grid"));
}

bool CorkboardView::isTracks() const
{
    // A forced freeform board ignores the stored arrangement, so it must be ruled out before that
    // value is looked at.
    return !m_options.forceFreeform && CorkboardRules::isTracks(m_options.besideEditor, arrangeRaw());
}

bool CorkboardView::isStatusTracks() const
{
    return CorkboardRules::isStatusTracks(arrangeRaw());
}

bool CorkboardView::tracksVertical() const
{
    return m_prefs.boolValue(QLatin1String(Keys::tracksVertical), false);
}

double CorkboardView::cardScale() const
{
    // The stored number goes through usableScale() on reading, in addition to the clamp in
    // setCardScale(), because the preference may hold a value that was not written there. Column
    // count, scroll targets and new card positions share this result.
    return CardMetrics::usableScale(m_prefs.doubleValue(QLatin1String(Keys::cardScale), 1.0));
}

int CorkboardView::gridColumns() const
{
    // Counted from the viewport and not from the board, so the width taken by a visible scroll bar
    // is left out. Up and Down move by this number and cardScrollRect() finds rows with it, so it
    // has to agree with the columns the canvas draws.
    return CardMetrics::gridColumns(m_scroll->viewport()->width(), cardScale(), m_options.besideEditor);
}

std::optional<QUuid> CorkboardView::newItemParentID() const
{
    // No value stands for the top level: newCard() then creates without a parent, and
    // canCreateFolder() allows the folder without asking further.
    return CorkboardRules::newItemParentID(containerItem().id, m_model.root().id);
}

QString CorkboardView::subtitle() const
{
    return CorkboardRules::subtitle(containerItem(), m_model.root(), isRootContainer(), isFreeform());
}

void CorkboardView::setContainerID(const std::optional<QUuid> &id)
{
    // Setting the same id again costs no layout. Clearing the id lets the board follow a held or
    // current folder once more; containerChanged is emitted later, from the layout scheduled here.
    if (m_options.containerID == id)
        return;
    m_options.containerID = id;
    scheduleRelayout();
}

void CorkboardView::setEditorSelectionLocked(bool locked)
{
    // Stored without a layout, because the lock changes nothing that is drawn here:
    // syncEditorSelection() and openCard() read it the next time they run.
    m_options.editorSelectionLocked = locked;
}

// ---- Following the model ---------------------------------------------------

void CorkboardView::published(const QString &name)
{
    // A selection the board did not make itself: the board follows it again.
    if (name == u"editorSelection" && m_hold == 0)
        m_heldContainer.reset();
    // An editor selection published while a Hold is open skips the reset above but still reaches
    // this point, so a card just created appears although the folder stays the same.
    if (name == u"root" || name == u"editorSelection" || name == u"labelNames" || name == u"customStatusOptions"
        || name == u"projectURL")
        scheduleRelayout();
}

void CorkboardView::preferenceChanged(const QString &key)
{
    if (!isCorkboardKey(key))
        return;
    scheduleRelayout();
    // These two keys move cards far from where they were, so the focused card, or the anchor when
    // there is no focus, is brought back into view.
    if (key == QLatin1String(Keys::arrange) || key == QLatin1String(Keys::tracksVertical)) {
        // After the new arrangement is laid out, its focused card shows.
        const std::optional<QUuid> card = m_selection.focus ? m_selection.focus : m_selection.anchor;
        if (card) {
            QPointer<CorkboardView> self(this);
            const QUuid id = *card;
            QTimer::singleShot(0, this, [self, id] {
                if (self) {
                    // Laid out directly, because scrollToCard() must measure the card in its new
                    // place. If the pass queued above has not run by then, it finds
                    // m_relayoutPending cleared and does nothing.
                    self->relayout();
                    self->scrollToCard(id);
                }
            });
        }
    }
}

void CorkboardView::groupSelectionChanged()
{
    const IdSet &ids = m_model.groupSelection().ids();
    // Ends the echo of the board's own change: setSelection() stores the ids before it writes them
    // to the model, so when the signal comes back the two sets are equal. Changes from other views
    // pass on, and the anchor and focus stay as they were.
    if (ids == m_selection.ids)
        return;
    m_selection.ids = ids;
    scheduleRelayout();
}

void CorkboardView::renameRequestsChanged()
{
    RenameRequests *requests = m_options.renameRequests;
    // A board the window put away leaves the request to the one shown; the
    // freeform board leaves it to the binder.
    if (!requests || isHidden() || (parentWidget() && parentWidget()->isHidden()) || isFreeform())
        return;
    // A request for a card that is not shown is left in place, so that another view listening to
    // the same requests can take it.
    const QList<QUuid> shown = shownCardIDs();
    if (requests->inlineRenameID && shown.contains(*requests->inlineRenameID)) {
        const QUuid id = *requests->inlineRenameID;
        // The request is the card's to consume.
        requests->inlineRenameID.reset();
        // While the canvas is editing text and already has a rename field, the request is consumed
        // without starting again, which leaves the typed words alone. Other text being edited
        // gives way to the title.
        if (!m_canvas->isEditingText() || !m_canvas->renameField())
            m_canvas->beginTitleEdit(id);
        // This runs the same slot again. The id was reset beforehand, so the nested run does not
        // begin the same edit twice, and it serves a synopsis request that was waiting alongside,
        // which the return below would otherwise skip.
        emit requests->changed();
        return;
    }
    if (requests->inlineSynopsisID && shown.contains(*requests->inlineSynopsisID)) {
        const QUuid id = *requests->inlineSynopsisID;
        requests->inlineSynopsisID.reset();
        m_canvas->beginSynopsisEdit(id);
        emit requests->changed();
    }
}

// Folds several causes into one layout: when a selection, a label and a preference change within
// one event, the first sets the flag and queues a timer, and the other two return at once. The
// flag is tested again when the timer fires, because a direct relayout() in between has already
// done the work.
void CorkboardView::scheduleRelayout()
{
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    QPointer<CorkboardView> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_relayoutPending)
            self->relayout();
    });
}

void CorkboardView::relayout()
{
    // Cleared before the work starts, so a request made during the layout queues a new pass and is
    // not lost.
    m_relayoutPending = false;
    if (isFreeform()) {
        checkContainer();
        // Built once and then kept hidden between uses. The palette works through m_commands, so
        // the commands have to exist first.
        if (!m_freeform) {
            m_freeform = new FreeformCanvas(*this, this);
            // Both canvases sit in the same box layout, and hiding one gives its room to the
            // other. The palette and the zoom bar stay outside the layout and are placed by hand.
            layout()->addWidget(m_freeform);
            setFocusProxy(m_freeform);
            m_commands = new FreeformCommands(*this, this);
            m_palette = new FreeformPalette(*this, *m_commands, this);
            connect(this, &CorkboardView::connectModeChanged, m_palette, &FreeformPalette::setLinkToolOn);
        }
        m_scroll->hide();
        m_freeform->show();
        m_freeform->rebuild();
        m_palette->show();
        // Comes after show(), because placePalette() leaves a hidden palette where it is.
        placePalette();
        if (m_zoomBar) {
            m_zoomBar->show();
            m_zoomBar->refresh();
            placeZoomBar();
        }
        return;
    }
    // isHidden() tells whether the canvas itself was put away, and not whether it can be seen. The
    // switch back therefore works even when it takes place while the whole board is hidden.
    if (m_freeform && !m_freeform->isHidden()) {
        m_freeform->hide();
        m_palette->hide();
        m_scroll->show();
        setFocusProxy(m_canvas);
        if (m_zoomBar)
            m_zoomBar->show();
    }
    const bool tracks = isTracks();
    // In the grid the columns are fitted to the viewport's width, so a horizontal bar is not
    // wanted; tracks can run wider than the board.
    m_scroll->setHorizontalScrollBarPolicy(tracks ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    checkContainer();
    // Laying out can show or hide the scroll bar, which changes the width
    // the cards have: lay out again at once rather than draw them twice.
    for (int pass = 0; pass < 2; ++pass) {
        // If the cards are first laid out for a width of 1000 and a bar 15 wide then appears, the
        // viewport measures 985 and the second pass uses that. The limit of two passes matters:
        // where the bar is needed at one width and not at the other, looping until the size
        // settles would not end.
        const QSize viewport = m_scroll->viewport()->size();
        m_canvas->relayout(viewport.width(), viewport.height());
        if (m_scroll->viewport()->size() == viewport)
            break;
    }
    if (m_zoomBar) {
        // The bar grows a button in the tracks: it keeps its corner.
        m_zoomBar->refresh();
        placeZoomBar();
    }
    // Served after the passes, since the scroll bars can be set only within the range that the
    // finished canvas gives them.
    serveScrollRequest();
}

void CorkboardView::checkContainer()
{
    // Both branches of relayout() call this before they lay out, so the scroll bars are back at
    // zero before the new cards are placed. The remembered id and arrangement are what tell a real
    // change from a plain redraw.
    const QUuid container = containerItem().id;
    const bool changed = m_shownContainer != container;
    m_shownContainer = container;
    if (changed) {
        // Once the new container is on screen, only its cards stay selected.
        QPointer<CorkboardView> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->pruneSelectionToContainer();
        });
        // Sent in the middle of a layout: containerItem() already answers with the new folder,
        // while the canvas still has the cards of the old one. A listener should not measure cards
        // at this point.
        emit containerChanged();
    }
    const QString arrangement = arrangeRaw();
    // Compares the arrangement alone, so turning the tracks from horizontal to vertical does not
    // reset the scroll bars here.
    if (arrangement != m_shownArrangement) {
        m_shownArrangement = arrangement;
        // A new arrangement is a new scroll view: it starts at the top.
        m_scroll->verticalScrollBar()->setValue(0);
        m_scroll->horizontalScrollBar()->setValue(0);
    }
}

void CorkboardView::pruneSelectionToContainer()
{
    const QList<QUuid> children = shownCardIDs();
    const IdSet keep(children.cbegin(), children.cend());
    // The shared selection is pruned first and its ids are read back into the state, so the board
    // starts from what the model kept. pruned() then fits the rest of the state, anchor and focus
    // included, to the cards that are left.
    m_model.pruneGroupSelection(keep);
    CardSelection::State state = m_selection;
    state.ids = m_model.groupSelection().ids();
    setSelection(CardSelection::pruned(state, keep));
}

void CorkboardView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The board is about to take over from the editor, so the model's editor focus flag is lowered
    // before the keyboard moves.
    if (m_model.isEditorFocused())
        m_model.setEditorFocused(false);
    // Done at once and not scheduled: the layout may build or swap the canvas, and
    // keyboardTarget() below has to pick the one that is then shown.
    relayout();
    // The binder's list keeps the keyboard when it has it.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !focus->inherits("QAbstractItemView"))
        keyboardTarget()->setFocus(Qt::OtherFocusReason);
    registerArrowKeyTarget();
}

void CorkboardView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Whatever drag the board was part of ends with it.
    m_canvas->resetDrag();
    ArrowKeyRouter::shared().unregisterTarget(m_arrowToken);
    // The token must be emptied as well, because registerArrowKeyTarget() returns early while one
    // is set and the board would get no routed arrow keys after its next show.
    m_arrowToken.reset();
}

void CorkboardView::registerArrowKeyTarget()
{
    // One registration at a time: a second show event with no hide between them keeps the token it
    // has.
    if (m_arrowToken)
        return;
    // Arrow keys that reach no widget using them step through the cards
    // after a click on the board, and the binder's Tab comes here.
    QPointer<CorkboardView> self(this);
    // The callbacks are kept by a shared router, so they reach the board through a QPointer. The
    // key callback answers false for a key the board has no use for, and takes the keyboard only
    // after a key was really handled.
    m_arrowToken = ArrowKeyRouter::shared().registerTarget(
        this, ArrowKeyRouter::Kind::groupView,
        [self](QKeyEvent *event) {
            if (!self || !self->handleKey(event->key(), event->modifiers()))
                return false;
            self->takeKeyboardFocus();
            return true;
        },
        [self] {
            if (self)
                self->takeKeyboardFocus();
        });
}

void CorkboardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The zoom bar and the palette lie over the canvas, outside the layout, so they are moved at
    // once to stay in place. The cards wait for the deferred pass, which spares a full layout for
    // every step of a dragged window edge.
    placeZoomBar();
    scheduleRelayout();
}

bool CorkboardView::eventFilter(QObject *watched, QEvent *event)
{
    // The event is watched and not consumed; the base class still decides the result.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        placeZoomBar();
        scheduleRelayout();
    }
    return QWidget::eventFilter(watched, event);
}

void CorkboardView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        // Kept pictures could still show the old colours or font, so they are dropped before the
        // repaint that would reuse them.
        m_canvas->pictures().clear();
        m_canvas->update();
    }
}

void CorkboardView::placePalette()
{
    if (!m_palette || m_palette->isHidden())
        return;
    // Over the top of the board, in the middle.
    m_palette->adjustSize();
    const QSize size = m_palette->sizeHint();
    // Centred ten pixels below the top edge: on a board 800 wide, a palette 300 wide starts at
    // (800 - 300) / 2 = 250.
    m_palette->setGeometry((width() - size.width()) / 2, 10, size.width(), size.height());
    m_palette->raise();
}

void CorkboardView::placeZoomBar()
{
    // Stands before the test for the zoom bar, so that a board without one still has its palette
    // placed. Callers need this one method for both overlays.
    placePalette();
    if (!m_zoomBar)
        return;
    m_zoomBar->adjustSize();
    const QSize size = m_zoomBar->sizeHint();
    QScrollBar *shown = m_freeform && !m_freeform->isHidden() ? m_freeform->verticalScrollBar()
                                                              : m_scroll->verticalScrollBar();
    const int scrollBar = shown->isVisible() ? shown->width() : 0;
    // Keeps ten pixels from the corner and clears the scroll bar of the canvas on show. On a board
    // of 1000 by 700, a bar of 200 by 30 beside a scroll bar 15 wide goes to x = 1000 - 200 - 10 -
    // 15 = 775 and y = 700 - 30 - 10 = 660.
    m_zoomBar->setGeometry(width() - size.width() - 10 - scrollBar, height() - size.height() - 10, size.width(),
                           size.height());
    m_zoomBar->raise();
}

// ---- Selection ---------------------------------------------------------------

IdSet CorkboardView::selectedIDs() const
{
    return m_selection.ids;
}

void CorkboardView::setSelection(const CardSelection::State &state)
{
    // Both comparisons must be made before m_selection is overwritten below.
    const bool focusChanged = state.focus != m_selection.focus;
    const bool idsChanged = state.ids != m_selection.ids;
    // Stored before the model is told. setIds() can call back into groupSelectionChanged(), which
    // then finds equal ids and stops; in the other order it would treat the board's own change as
    // one from outside.
    m_selection = state;
    if (idsChanged && m_model.groupSelection().ids() != state.ids)
        m_model.groupSelection().setIds(state.ids);
    // A state that differs only in its anchor is kept without a layout.
    if (idsChanged || focusChanged)
        scheduleRelayout();
    // A newly focused card comes into view.
    if (focusChanged && state.focus)
        scrollToCard(*state.focus);
}

void CorkboardView::selectCard(const QUuid &id, CardSelection::ClickKind kind)
{
    takeKeyboardFocus();
    // The new state is worked out from the old one, the clicked card and the order of the cards.
    // It has to be stored before syncEditorSelection(), which reads the ids from m_selection.
    setSelection(CardSelection::click(m_selection, id, shownCardIDs(), kind));
    syncEditorSelection();
}

void CorkboardView::moveKeyFocus(qint64 step, bool extend)
{
    setSelection(CardSelection::step(m_selection, step, shownCardIDs(), extend));
    syncEditorSelection();
}

void CorkboardView::selectCards(const IdSet &ids)
{
    // Replaces the ids and leaves anchor and focus alone, so nothing scrolls. Unlike selectCard(),
    // it does not pass the selection on to the editor.
    CardSelection::State state = m_selection;
    state.ids = ids;
    setSelection(state);
}

void CorkboardView::clearGridSelection()
{
    setSelection(CardSelection::cleared(m_selection));
    takeKeyboardFocus();
}

void CorkboardView::syncEditorSelection()
{
    // A board that fills the window changes the editor's selection when a card is opened, not when
    // one is selected.
    if (!m_options.besideEditor)
        return;
    // An id whose item is gone counts as no document.
    const auto isDocument = [this](const QUuid &id) {
        const std::optional<BinderItem> item = m_model.itemWithID(id);
        return item && !item->isFolder;
    };
    // The decision is made here in one go, lock included, and comes back as two independent
    // optional results: a selection for the model and a document for the owner. Either can be
    // absent.
    const CardSelection::EditorHandOff handOff = CardSelection::editorHandOff(
        m_selection.ids, m_model.editorSelection(), m_options.editorSelectionLocked, isDocument);
    if (handOff.editorSelection)
        m_model.setEditorSelection(*handOff.editorSelection);
    if (handOff.document && m_options.onDocumentSelected)
        m_options.onDocumentSelected(*handOff.document);
}

QWidget *CorkboardView::keyboardTarget() const
{
    // Both tests are needed. The freeform canvas lives on, hidden, after a change back to cards,
    // and isFreeform() can turn true before the canvas has been built.
    if (m_freeform && isFreeform())
        return m_freeform;
    return m_canvas;
}

void CorkboardView::takeKeyboardFocus()
{
    QWidget *target = keyboardTarget();
    // An open text field on the card canvas keeps the keyboard; taking it away would end the
    // typing.
    if (!target->hasFocus() && !m_canvas->isEditingText())
        target->setFocus(Qt::MouseFocusReason);
}

// ---- Opening and entering ----------------------------------------------------

void CorkboardView::openCard(const BinderItem &item)
{
    // Beside the editor a folder is entered on the board, while a document goes to the owner's
    // callback. The lock stops documents alone, so folders can still be browsed while it is on.
    if (m_options.besideEditor) {
        if (item.isFolder) {
            enterContainer(item);
            return;
        }
        if (m_options.editorSelectionLocked)
            return;
        if (m_options.onDocumentSelected)
            m_options.onDocumentSelected(item.id);
        m_model.revealSelectionInBinder();
        return;
    }
    // On a full board the selection is changed before the editor is shown, so the editor comes up
    // with the chosen document. A folder needs no more than the selection.
    m_model.setEditorSelection({item.id});
    if (item.isFolder)
        return;
    if (m_options.showEditor)
        m_options.showEditor();
    m_model.revealSelectionInBinder();
}

void CorkboardView::enterContainer(const BinderItem &item)
{
    // A document with children can be entered like a folder, and an empty folder can be entered
    // too. What is refused is a document with nothing under it.
    if (!item.isFolder && item.children.isEmpty())
        return;
    // The board just reports the id here; its own container changes when setContainerID() is
    // called.
    if (m_options.besideEditor) {
        if (m_options.onContainerEntered)
            m_options.onContainerEntered(item.id);
        return;
    }
    // Raised ahead of the selection change it is meant for; set afterwards, it would come too late
    // for that change and remain for a later one.
    m_model.setStayInGroupViewOnce(true);
    m_model.setEditorSelection({item.id});
}

void CorkboardView::showParentContainer()
{
    const BinderItem container = containerItem();
    if (container.id == m_model.root().id)
        return;
    const std::optional<ItemLocation> location = m_model.locateItem(container.id);
    // Going up ends below the root. With a chapter inside a part inside the root, the chapter's
    // board leads to the part, but from the part nothing happens.
    if (!location || location->parentID == m_model.root().id)
        return;
    if (m_options.besideEditor) {
        if (m_options.onContainerEntered)
            m_options.onContainerEntered(location->parentID);
    } else {
        m_model.setStayInGroupViewOnce(true);
        m_model.setEditorSelection({location->parentID});
    }
    // The folder just left becomes the selected and focused card of its parent, so Ctrl+Down leads
    // straight back into it. The state is assigned without setSelection(), which would measure the
    // card for scrolling at once, before the parent's cards are laid out.
    CardSelection::State state;
    state.ids = {container.id};
    state.anchor = container.id;
    state.focus = container.id;
    m_model.groupSelection().setIds(state.ids);
    m_selection = state;
    scheduleRelayout();
    QPointer<CorkboardView> self(this);
    const QUuid id = container.id;
    // Queued behind the layout requested above, so the card is looked up among the cards of the
    // parent.
    QTimer::singleShot(0, this, [self, id] {
        if (self)
            self->scrollToCard(id);
    });
}

void CorkboardView::openSelectedCard(bool shiftHeld)
{
    // With none or several cards selected there is no single card to open.
    if (m_selection.ids.size() != 1)
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(*m_selection.ids.cbegin());
    if (!item)
        return;
    // Shift decides for a document that has children: with it the board shows those children,
    // without it the document opens. Folders go to openCard() either way.
    if (shiftHeld && !item->isFolder && !item->children.isEmpty()) {
        enterContainer(*item);
        return;
    }
    openCard(*item);
}

// ---- Creating ----------------------------------------------------------------

std::optional<QUuid> CorkboardView::firstSelectedID() const
{
    // This is the model's primary selection and not the board's own m_selection. The creating
    // methods read it before and after an operation and take a changed id for the new item, so
    // they depend on the operation selecting what it adds.
    return m_model.primarySelectionID();
}

void CorkboardView::runLater(std::function<void()> step)
{
    QPointer<CorkboardView> self(this);
    // The step is dropped when the board is gone by the time the timer fires, which is what lets
    // callers capture a bare this.
    QTimer::singleShot(0, this, [self, step = std::move(step)] {
        if (self)
            step();
    });
}

void CorkboardView::newCard(bool folder)
{
    // Creating an item changes the editor's selection, and without the hold a board that follows
    // the current folder could leave the one the card was added to.
    const Hold hold(*this);
    BinderOperations *operations = m_options.operations;
    if (!operations)
        return;
    // Must be read before the operation; finishNewItem() compares against it to tell whether
    // something was created.
    const std::optional<QUuid> before = firstSelectedID();
    const std::optional<QUuid> parent = newItemParentID();
    if (!parent) {
        if (folder)
            operations->addFolder(std::nullopt);
        else
            operations->createDocument(std::nullopt, QStringLiteral("md"));
    } else {
        operations->addItem(*parent, folder, QStringLiteral("md"));
    }
    finishNewItem(before);
}

bool CorkboardView::canCreateFolder() const
{
    const std::optional<QUuid> parent = newItemParentID();
    if (!parent)
        return true;
    // Below the top level the answer depends on the parent, so it is asked of the same placement
    // rules that other moves in the binder can use.
    return BinderPlacement::canHoldFolder(m_model.root(), parent);
}

void CorkboardView::newDocumentAfterCard(const BinderItem &card)
{
    const Hold hold(*this);
    if (!m_options.operations)
        return;
    const std::optional<QUuid> before = firstSelectedID();
    m_options.operations->addNewDocument(card.id, QStringLiteral("md"));
    finishNewItem(before);
}

void CorkboardView::newFolderInside(const BinderItem &card)
{
    // The new folder becomes a child of the card. Unless the card is itself the shown container,
    // placeNewCard() does not find it among the container's children and stores no position.
    const Hold hold(*this);
    if (!m_options.operations)
        return;
    const std::optional<QUuid> before = firstSelectedID();
    m_options.operations->addItem(card.id, true, QStringLiteral("md"));
    finishNewItem(before);
}

void CorkboardView::newDocumentFromTemplate(const BinderItem &templateItem)
{
    const Hold hold(*this);
    const std::optional<QUuid> before = firstSelectedID();
    ProjectTemplates::NewDocumentSettings settings{m_model.manuscriptTitle(), m_model.authors(), {}};
    // Works on the model directly, so it needs no BinderOperations. The new item is still
    // recognised through the primary selection, as for the other creating methods.
    ProjectTemplates::newDocumentFromTemplate(m_model, templateItem.id, newItemParentID(), settings);
    finishNewItem(before);
}

void CorkboardView::newChildOfSelectedCard(const QUuid &parent)
{
    const Hold hold(*this);
    if (!m_options.operations)
        return;
    m_options.operations->addItem(parent, false, QStringLiteral("md"));
    const std::optional<QUuid> added = firstSelectedID();
    // Compared with the parent, which is the selected card, so a selection still resting on it
    // means that no child was added. finishNewItem() is not used here: a child of a card gets no
    // place on the shown board.
    if (!added || *added == parent)
        return;
    setSelection(CardSelection::State{{*added}, *added, *added});
    const QUuid id = *added;
    runLater([this, id] { beginInlineRename(id); });
}

void CorkboardView::finishNewItem(const std::optional<QUuid> &before)
{
    const std::optional<QUuid> added = firstSelectedID();
    // An unchanged primary selection means nothing was created, so no card is placed or selected
    // and no rename begins.
    if (!added || added == before)
        return;
    placeNewCard(*added);
    setSelection(CardSelection::State{{*added}, *added, *added});
    renameOnceShown(*added);
}

void CorkboardView::renameOnceShown(const QUuid &id)
{
    runLater([this, id] {
        // The card must be on the canvas before its title can be edited, so the layout runs first
        // and not through the timer.
        relayout();
        beginInlineRename(id);
    });
}

void CorkboardView::placeNewCard(const QUuid &id)
{
    // On the freeform board a new child of the shown folder goes where the
    // next new object goes; elsewhere it is simply the next card.
    if (!isFreeform() || m_model.projectURL().isEmpty())
        return;
    // Fetched after the item was created, so the copy of the children includes it. An item that
    // went elsewhere in the tree keeps its position untouched.
    const BinderItem container = containerItem();
    if (std::none_of(container.children.cbegin(), container.children.cend(),
                     [&id](const BinderItem &child) { return child.id == id; }))
        return;
    BoardEditing &editing = ProjectBoardSession::of(m_model).editing();
    editing.setOnBoard(IdSet{id}, container.id);
    const QPointF at = editing.boardCascadePosition(container.id);
    // Card positions are stored without the scale. A place at (300, 150) with a scale of 1.5 is
    // kept as (200, 100), so a later change of scale moves the card in proportion.
    commitCardPosition(id, at / cardScale());
}

void CorkboardView::beginInlineRename(const QUuid &id)
{
    // With shared requests the board does not open the field itself: the signal comes back through
    // renameRequestsChanged(), which does so if the card is shown there, and otherwise the request
    // stays for another view.
    if (RenameRequests *requests = m_options.renameRequests) {
        requests->inlineRenameID = id;
        emit requests->changed();
        return;
    }
    m_canvas->beginTitleEdit(id);
}

void CorkboardView::beginInlineSynopsis(const QUuid &id)
{
    if (RenameRequests *requests = m_options.renameRequests) {
        requests->inlineSynopsisID = id;
        emit requests->changed();
        return;
    }
    m_canvas->beginSynopsisEdit(id);
}

// ---- Acting on cards ---------------------------------------------------------

void CorkboardView::setCompileInclusion(const BinderItem &clicked, const QList<QUuid> &targets)
{
    // The targets take the opposite of the clicked card's value and are not toggled one by one. If
    // the clicked card is included and two others are mixed, all three end up excluded.
    ItemEdits::applyAll(m_model, targets, ItemEdits::setIncludeInCompile(!clicked.includeInCompile));
}

void CorkboardView::copyMarkdownLinks(bool several, const QList<QUuid> &targets, const QString &clickedLink)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(several ? BinderTargets::markdownLinks(m_model, targets) : clickedLink);
    }
}

void CorkboardView::showInFiles(const BinderItem &item)
{
    ItemLocations::revealInFinder(m_model, item.id);
}

void CorkboardView::openInDefaultApp(const BinderItem &item)
{
    const QString path = m_model.fileURL(item);
    if (path.isEmpty())
        return;
    // A callback from the owner replaces the desktop's own way of opening the file.
    if (m_options.openExternally)
        m_options.openExternally(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Gives code elsewhere the same protection as the methods here, since Hold is defined in this file
// and cannot be created outside it. The hold ends when the edit returns or throws.
void CorkboardView::holdingFolder(const std::function<void()> &edit)
{
    const Hold hold(*this);
    edit();
}

// Expects a position with the scale already divided out, as placeNewCard() passes it. The manifest
// is written right after the change, provided the model has that service; otherwise the position
// stays in memory.
void CorkboardView::commitCardPosition(const QUuid &card, const QPointF &position)
{
    m_model.mutateItem(card, [position](BinderItem &item) {
        item.boardX = position.x();
        item.boardY = position.y();
    });
    if (m_model.services().writeManifest)
        m_model.services().writeManifest();
}

void CorkboardView::moveToTopLevel(const QList<QUuid> &targets)
{
    // One hold spans the whole loop, so the container stays put from the first move to the last.
    // Items are moved in the order given, with no parent meaning the top level.
    const Hold hold(*this);
    if (!m_options.operations)
        return;
    for (const QUuid &id : targets)
        m_options.operations->moveItemsToParent(id, std::nullopt);
}

void CorkboardView::moveIntoFolder(const QUuid &destination, const QList<QUuid> &targets)
{
    const Hold hold(*this);
    if (!m_options.operations)
        return;
    for (const QUuid &id : targets)
        m_options.operations->moveItemsToParent(id, destination);
}

void CorkboardView::trashCards(bool several, const QList<QUuid> &targets, const BinderItem &clicked)
{
    const Hold hold(*this);
    if (!m_options.operations)
        return;
    // Several cards go in a single call as a set. For one card the clicked item counts and the
    // targets are not consulted.
    if (several)
        m_options.operations->deleteItems(IdSet(targets.cbegin(), targets.cend()));
    else
        m_options.operations->moveToTrash(clicked.id, false);
}

void CorkboardView::unpinCards(const QList<QUuid> &targets)
{
    // An empty set would mean every card of the board.
    if (targets.isEmpty() || m_model.projectURL().isEmpty())
        return;
    // The container's id goes along, so the positions are cleared for the board on show.
    ProjectBoardSession::of(m_model).editing().clearBoardPositions(IdSet(targets.cbegin(), targets.cend()),
                                                                   containerItem().id);
}

void CorkboardView::removeCardsFromBoard(const QList<QUuid> &targets)
{
    if (targets.isEmpty() || m_model.projectURL().isEmpty())
        return;
    ProjectBoardSession::of(m_model).editing().clearOnBoard(IdSet(targets.cbegin(), targets.cend()));
}

void CorkboardView::convertToBoardNotes(const QList<QUuid> &documents)
{
    if (documents.isEmpty() || m_model.projectURL().isEmpty())
        return;
    // The board the cards stand on now; a title or a note being typed is
    // kept before the cards go.
    const QUuid board = containerItem().id;
    if (m_freeform)
        m_freeform->commitEdit();
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    runLater([this, documents, board] {
        // The project is tested again, because it may have been closed between the request and
        // this later turn.
        if (m_model.projectURL().isEmpty())
            return;
        BoardEditing &editing = ProjectBoardSession::of(m_model).editing();
        std::optional<QUuid> last;
        for (const QUuid &id : documents) {
            // Each document leaves the selection before it is converted, so the selection does not
            // keep the id of an item that is about to go.
            m_model.groupSelection().setIds(m_model.groupSelection().ids() - IdSet{id});
            if (const std::optional<BoardItem> note = editing.convertDocumentToNote(id, board))
                last = note->id;
        }
        // Of several new notes the last one made is selected. A conversion that yields no note is
        // passed over, and when none succeeds the selected objects stay as they are.
        if (last && m_freeform)
            m_freeform->setSelectedObjects({*last});
    });
}

void CorkboardView::applyMetadata(const QList<QUuid> &targets, const std::function<void(BinderItem &)> &edit)
{
    ItemEdits::applyAll(m_model, targets, edit);
}

void CorkboardView::applySectionType(const QList<QUuid> &targets, const QString &sectionType)
{
    // Targets the placement rules refuse are left as they were while the rest still change: of
    // three cards with one refused, two are edited.
    QList<QUuid> accepted;
    for (const QUuid &id : targets) {
        if (BinderPlacement::acceptsSectionRole(m_model, sectionType, id))
            accepted.append(id);
    }
    ItemEdits::applyAll(m_model, accepted, ItemEdits::setSectionType(sectionType));
}

QList<QUuid> CorkboardView::metadataTargetIDs(const QUuid &card) const
{
    const IdSet &selection = m_model.groupSelection().ids();
    // A card inside a selection of several stands for the whole selection, returned in tree order.
    // With A, B and C selected, a menu on B gives those three, while a menu on D gives D alone.
    if (selection.size() > 1 && selection.contains(card))
        return m_model.itemsInTreeOrder(selection);
    return {card};
}

// ---- Arrangement and size ----------------------------------------------------

void CorkboardView::configureAttachMenu(AttachmentMenuView &view)
{
    // Each route reads the shown container and the next object's place when
    // it runs, so a board that moved on sends the attachment where it is now.
    QPointer<CorkboardView> self(this);
    // Shared by the three routes below and copied into the callbacks the menu keeps. It holds the
    // board by QPointer, because the menu may still call after the board is gone.
    const auto place = [self](const std::function<void(BoardEditing &, const QUuid &, QPointF)> &add) {
        if (!self || self->m_model.projectURL().isEmpty())
            return;
        BoardEditing &editing = ProjectBoardSession::of(self->m_model).editing();
        const QUuid board = self->containerItem().id;
        // Once the freeform commands exist they choose the place; before that the board's cascade
        // position is used. The function runs before this call returns, so the routes may capture
        // their file or link by reference.
        add(editing, board,
            self->m_commands ? self->m_commands->nextObjectPosition() : editing.boardCascadePosition(board));
    };
    // The callback is stored in the view it uses, so it refers to it weakly and tests it before
    // asking for a file.
    QPointer<AttachmentMenuView> menu(&view);
    view.onChooseFile = [place, menu] {
        if (!menu || !menu->pickFile)
            return;
        // The picker may stay open for a long time. Afterwards the menu is not touched again, and
        // place() checks the board and the project anew before adding the file.
        const QString file = menu->pickFile(menu->window(), tr("Add Photo or Attachment"), {});
        if (file.isEmpty())
            return;
        place([&file](BoardEditing &editing, const QUuid &board, QPointF at) {
            editing.addAttachmentToBoard(file, board, at.x(), at.y());
        });
    };
    view.onPickedFile = [place](const QString &copy) {
        place([&copy](BoardEditing &editing, const QUuid &board, QPointF at) {
            editing.addFileToBoard(copy, board, at.x(), at.y());
        });
    };
    view.onAddLink = [place](const QString &typed) {
        place([&typed](BoardEditing &editing, const QUuid &board, QPointF at) {
            editing.addWebLinkToBoard(typed, board, at.x(), at.y());
        });
    };
    if (m_attachMenu != &view)
        m_attachMenu = &view;
}

void CorkboardView::showAttachMenu(const std::optional<QPoint> &at)
{
    if (m_attachMenu)
        m_attachMenu->showAttachMenu(at);
}

void CorkboardView::setArrangement(const QString &value)
{
    // No layout is asked for here: the preference's own signal brings it about through
    // preferenceChanged(), which also scrolls back to the focused card.
    m_prefs.setString(QLatin1String(Keys::arrange), CorkboardRules::storedArrangement(value));
    if (m_options.showCorkboard)
        m_options.showCorkboard();
}

void CorkboardView::toggleTrackOrientation()
{
    m_prefs.setBool(QLatin1String(Keys::tracksVertical), !tracksVertical());
}

void CorkboardView::setCardScale(double scale)
{
    m_prefs.setDouble(QLatin1String(Keys::cardScale),
                      std::clamp(scale, CorkboardRules::cardScaleMin, CorkboardRules::cardScaleMax));
}

void CorkboardView::resetCardScale()
{
    m_prefs.setDouble(QLatin1String(Keys::cardScale), 1.0);
}

void CorkboardView::setBoardZoom(double zoom)
{
    // The zoom stays between 0.4 and 2.0, so a request for 3.0 stores 2.0 and one for 0.1 stores
    // 0.4.
    m_prefs.setDouble(QLatin1String(Keys::boardZoom), std::clamp(zoom, 0.4, 2.0));
}

void CorkboardView::resetBoardZoom()
{
    m_prefs.setDouble(QLatin1String(Keys::boardZoom), 1.0);
}

void CorkboardView::boardZoomRequested(const QVariant &object)
{
    // Only a board showing the freeform arrangement, and only the one in
    // the window that has the keyboard when several boards are open.
    if (!isFreeform() || !m_commands || !isVisible() || !window()->isActiveWindow()
        || !NotificationBus::instance().isFor(&m_model, true))
        return;
    // A step other than in, out or fit is ignored.
    const QString step = object.toString();
    if (step == u"in" || step == u"out")
        m_commands->zoomStep(step == u"in");
    else if (step == u"fit")
        m_commands->zoomToFit();
}

// ---- Keys --------------------------------------------------------------------

bool CorkboardView::isEditingText() const
{
    // Renaming in another view counts too, so that Delete, Escape or the arrows typed into that
    // field do not act on the cards.
    return m_canvas->isEditingText()
           || (m_options.renameRequests && m_options.renameRequests->isInlineRenaming);
}

// True means the key was used up, false leaves it to whoever else may want it. The router's
// callback depends on this: it moves the keyboard to the board only after a true.
bool CorkboardView::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool editing = isEditingText();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Tested before editing, so a new card can be made in the middle of typing. Ctrl+Shift
        // needs exactly one selected card to receive the child; otherwise it makes a plain new
        // card like Ctrl alone.
        if (ctrl) {
            if (shift && m_selection.ids.size() == 1)
                newChildOfSelectedCard(*m_selection.ids.cbegin());
            else
                newCard(false);
            return true;
        }
        if (editing)
            return false;
        // With none or several selected the key does nothing, yet it still counts as used.
        if (m_selection.ids.size() == 1) {
            if (shift)
                beginInlineSynopsis(*m_selection.ids.cbegin());
            else
                beginInlineRename(*m_selection.ids.cbegin());
        }
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (editing || modifiers != Qt::NoModifier)
            return false;
        if (isFreeform() && !m_model.projectURL().isEmpty()) {
            // The board's objects go first; cards leave the board, their
            // documents stay in the binder.
            BoardEditing &boardEditing = ProjectBoardSession::of(m_model).editing();
            const QUuid board = containerItem().id;
            if (m_freeform && !m_freeform->selectedObjects().isEmpty()) {
                // Copied before the selection is cleared, because the loop below needs the ids.
                // Clearing first means no object is still selected when it is removed.
                const IdSet objects = m_freeform->selectedObjects();
                m_freeform->setSelectedObjects({});
                // Opened before the first removal and alive until the return, so the removals fall
                // within one named step of the board's history.
                const BoardHistory::Step step(ProjectBoardSession::of(m_model).history(), board, tr("Delete"));
                for (const QUuid &object : objects)
                    boardEditing.removeBoardItems(object, board, false);
                return true;
            }
            if (m_selection.ids.isEmpty())
                return false;
            boardEditing.clearOnBoard(m_selection.ids);
            return true;
        }
        if (m_selection.ids.isEmpty() || !m_options.operations)
            return false;
        {
            // The inner block ends the hold as soon as the deletion is done. Ids whose items no
            // longer exist are filtered out first.
            const Hold hold(*this);
            m_options.operations->deleteItems(m_model.existingItemIDs(m_selection.ids));
        }
        return true;
    case Qt::Key_Escape:
        if (editing)
            return false;
        setSelection(CardSelection::cleared(m_selection));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Ctrl with Left or Right has no meaning on the board and is passed on, unlike Ctrl with
        // Up or Down.
        if (editing || ctrl)
            return false;
        moveKeyFocus(key == Qt::Key_Left ? -1 : 1, shift);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (editing)
            return false;
        // Ctrl turns the vertical keys into moves between levels: Up shows the parent folder, Down
        // opens the selected card.
        if (ctrl) {
            if (key == Qt::Key_Up)
                showParentContainer();
            else
                openSelectedCard(shift);
            return true;
        }
        // Up and Down are steps through the same flat list as Left and Right. With four columns,
        // Down from the third card asks for a step of 4 and so aims at the seventh, straight below
        // it; in the tracks it asks for the next card.
        const qint64 row = isTracks() ? 1 : gridColumns();
        moveKeyFocus(key == Qt::Key_Up ? -row : row, shift);
        return true;
    }
    default:
        return false;
    }
}

// ---- Scrolling ---------------------------------------------------------------

std::optional<QRectF> CorkboardView::cardScrollRect(const QUuid &id) const
{
    const BinderItem container = containerItem();
    int index = -1;
    for (int i = 0; i < container.children.size(); ++i) {
        if (container.children.at(i).id == id) {
            index = i;
            break;
        }
    }
    // A card outside the shown container has no place to scroll to, and scrollToCard() then drops
    // the request.
    if (index < 0)
        return std::nullopt;
    const double scale = cardScale();
    if (isTracks()) {
        const CardCanvas::Card *card = nullptr;
        // Lane and slot are known to the canvas alone, so they are read from the cards it last
        // laid out. Should an id occur more than once, the last match counts.
        for (const CardCanvas::Card &shown : m_canvas->cards()) {
            if (shown.item.id == id)
                card = &shown;
        }
        // The canvas has not laid out this card yet, so there is nothing to measure.
        if (!card)
            return std::nullopt;
        // The lane and slot the card is drawn in.
        if (tracksVertical())
            return CardScroll::pipelineRect(card->lane, card->slot, scale);
        return CardScroll::horizontalRect(card->lane, index, scale);
    }
    return CardScroll::gridRect(index, gridColumns(), m_canvas->cardWidth(), scale);
}

void CorkboardView::scrollToCard(const QUuid &id)
{
    const std::optional<QRectF> rect = cardScrollRect(id);
    if (!rect)
        return;
    // A newer request replaces one still waiting, and the raised tick marks it as not yet served.
    m_scrollRect = rect;
    ++m_scrollTick;
    QPointer<CorkboardView> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->serveScrollRequest();
    });
}

void CorkboardView::serveScrollRequest()
{
    // Both relayout() and the timer in scrollToCard() come here, and taking the tick lets
    // whichever is first do the scrolling. Later layouts find it taken and leave the bars alone,
    // so a resize does not pull the board back to an old card. The rectangle is tested first, so
    // no tick is taken without one.
    if (!m_scrollRect || !m_servedTicks.take(m_scrollTick))
        return;
    QScrollBar *horizontal = m_scroll->horizontalScrollBar();
    QScrollBar *vertical = m_scroll->verticalScrollBar();
    // The scroll values are the canvas coordinates of the viewport's top left corner, which puts
    // this rectangle in the same coordinates as the card's.
    const QRectF visible(horizontal->value(), vertical->value(), m_scroll->viewport()->width(),
                         m_scroll->viewport()->height());
    const std::optional<QPointF> origin =
        CardScroll::scrollOrigin(*m_scrollRect, visible, QSizeF(m_canvas->size()), false);
    // No origin means that the bars stay where they are.
    if (!origin)
        return;
    // Rounded, not cut off: 99.6 becomes 100 where a plain conversion would give 99.
    horizontal->setValue(int(std::round(origin->x())));
    vertical->setValue(int(std::round(origin->y())));
}

} // namespace velto
