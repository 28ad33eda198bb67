/*
 * Shows what a PairedLayout decides. User actions and model changes go into m_layout, which reads
 * the model through Binder; apply() then hands the resulting group, document and locks to the
 * board, the outline, the header and the editor row, and stores the state. Work that must wait for
 * the current change to finish runs from a zero timer and ends in another apply(). The editor row
 * is on loan between adoptEditor() and releaseEditor(), so m_panes can be null at other times.
 */
#include "app/window/content/PairedColumn.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/split/ResizableSplitView.h"
#include "app/window/content/DocumentHeader.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/state/BoardHeaderRules.h"
#include "app/window/state/PairedSplitGeometry.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {


// The paired layout's view of the window's model.
class PairedColumn::Binder final : public PairedBinder {
public:
    Binder(ProjectModel &model, std::function<bool()> shown) : m_model(model), m_shown(std::move(shown)) {}

    std::optional<Item> item(const QUuid &id) const override
    {
        // The root is answered from root() itself, so a layout showing the whole project does not
        // depend on itemWithID() finding the root.
        const std::optional<BinderItem> found = id == m_model.root().id ? std::optional<BinderItem>(m_model.root())
                                                                        : m_model.itemWithID(id);
        if (!found)
            return std::nullopt;
        return describe(*found);
    }
    QList<Item> children(const QUuid &id) const override
    {
        const std::optional<BinderItem> found = id == m_model.root().id ? std::optional<BinderItem>(m_model.root())
                                                                        : m_model.itemWithID(id);
        // An unknown id gives an empty list, the same answer as an item without children.
        QList<Item> list;
        if (found) {
            for (const BinderItem &child : found->children)
                list.append(describe(child));
        }
        return list;
    }
    std::optional<QUuid> parent(const QUuid &id) const override
    {
        const std::optional<ItemLocation> location = m_model.locateItem(id);
        return location ? std::optional<QUuid>(location->parentID) : std::nullopt;
    }
    QUuid rootID() const override { return m_model.root().id; }
    bool isInTrash(const QUuid &id) const override { return m_model.isInTrash(id); }
    QUuid currentFolder() const override { return m_model.currentFolder().id; }
    std::optional<QUuid> primarySelection() const override { return m_model.primarySelectionID(); }
    QList<QUuid> editorSelection() const override { return m_model.itemsInTreeOrder(m_model.editorSelection()); }
    void setEditorSelection(const QList<QUuid> &ids) override
    {
        m_model.setEditorSelection(IdSet(ids.cbegin(), ids.cend()));
    }
    IdSet cardSelection() const override { return m_model.groupSelection().ids(); }
    void setCardSelection(const IdSet &ids) override
    {
        // Writes on a difference only, so handing back the selection already in place does not set
        // it again.
        if (m_model.groupSelection().ids() != ids)
            m_model.groupSelection().setIds(ids);
    }
    bool pairedModeShown() const override { return m_shown && m_shown(); }

private:
    static Item describe(const BinderItem &item)
    {
        return Item{item.id, item.isFolder, item.isResource, item.isBib(), !item.children.isEmpty()};
    }

    ProjectModel &m_model;
    std::function<bool()> m_shown;
};

// Members initialise in declaration order, and that order matters here: m_hooks must be filled
// before m_binder copies pairedModeShown from it, and m_binder must exist before m_layout is built
// on it.
PairedColumn::PairedColumn(ProjectModel &model, Preferences &prefs, CorkboardViewOptions boardOptions,
                           BoardHeader::Rename rename, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefs(prefs), m_hooks(std::move(hooks)),
      m_binder(std::make_unique<Binder>(model, m_hooks.pairedModeShown)),
      m_layout(std::make_unique<PairedLayout>(*m_binder)), m_memory(prefs)
{
    setObjectName(QStringLiteral("pairedColumn"));
    m_boardPane = new QWidget(this);
    m_boardPane->setObjectName(QStringLiteral("pairedBoardPane"));
    m_header = new BoardHeader(model, std::move(rename), m_boardPane);
    m_header->openAncestor = [this](const QUuid &id) { enter(id); };

    // The board's and the outline's callbacks hold this guarded pointer, so a call that comes
    // after the column is gone does nothing.
    QPointer<PairedColumn> self(this);
    boardOptions.prefs = &prefs;
    boardOptions.besideEditor = true;
    boardOptions.onDocumentSelected = [self](const QUuid &id) {
        if (self)
            self->showDocumentFromBoard(id);
    };
    boardOptions.onContainerEntered = [self](const QUuid &id) {
        if (self)
            self->enter(id);
    };
    boardOptions.showEditor = m_hooks.showEditor;
    boardOptions.showCorkboard = m_hooks.showCorkboard;
    m_boardStack = new QStackedWidget(m_boardPane);
    m_board = new CorkboardView(model, std::move(boardOptions), m_boardStack);
    m_boardStack->addWidget(m_board);
    auto *column = tightColumn(m_boardPane);
    column->addWidget(m_header);
    column->addWidget(m_boardStack, 1);
    m_switcher = new BoardSwitcher(*m_board, bool(m_hooks.createOutline), m_boardPane);
    m_switcher->onPaneChosen = [this](bool outline) { setShowsOutline(outline); };
    m_switcher->onLockToggled = [this] { toggleOutlineRootLock(); };
    m_switcher->raise();

    m_editorSide = new QWidget(this);
    m_editorSide->setObjectName(QStringLiteral("pairedEditorSide"));
    tightColumn(m_editorSide);

    // Made without a parent, because adoptEditor() puts it into the editor row's header. If no row
    // ever takes it, the destructor frees it.
    m_lock = new QToolButton;
    m_lock->setAutoRaise(true);
    m_lock->setFixedSize(26, 22);
    m_lock->setObjectName(QStringLiteral("pairedEditorLock"));
    connect(m_lock, &QToolButton::clicked, this, &PairedColumn::toggleEditorLock);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The switcher belongs to no layout, so the pane's resize and show events are what trigger its
    // placement.
    m_boardPane->installEventFilter(this);
    prefs.observe(QString::fromLatin1(CorkboardRules::Keys::cardScale), this, [this] { reseedSplit(); });
    // Has to follow the creation of the row layout: this first call makes m_split and adds it to
    // that layout.
    reseedSplit();
}

PairedColumn::~PairedColumn()
{
    // The lock button lives in the editor's header, which may outlive us.
    if (m_lock && !m_lock->parent())
        delete m_lock;
}

// Null, or the row already held, is ignored. The closing apply() gives a newly arrived row the
// layout's document.
void PairedColumn::adoptEditor(EditorPaneRow *panes)
{
    if (!panes || m_panes == panes)
        return;
    m_panes = panes;
    panes->setParent(m_editorSide);
    m_editorSide->layout()->addWidget(panes);
    panes->show();
    // A row that comes back with the lock button still in its header does not get it added a
    // second time.
    if (m_lock->parent() != panes->header())
        panes->header()->addAccessory(m_lock);
    m_lock->show();
    apply();
}

// Returns null when no row is held. The returned row still has m_editorSide as its parent, so the
// caller has to put it under its new one, as showModeView() does.
EditorPaneRow *PairedColumn::releaseEditor()
{
    EditorPaneRow *panes = m_panes;
    // Cleared before followSelection(), so that an apply() from here on no longer puts a paired
    // document into the row.
    m_panes = nullptr;
    if (panes) {
        m_editorSide->layout()->removeWidget(panes);
        panes->followSelection();
        m_lock->hide();
    }
    return panes;
}

// The layout changes at once and is shown at once; a sync it returns runs later and is followed by
// its own apply().
void PairedColumn::enter(const std::optional<QUuid> &id)
{
    queue(m_layout->enter(id));
    apply();
}

bool PairedColumn::restore()
{
    const std::optional<QString> key = PairedLayoutMemory::layoutKey(m_model.projectURL());
    if (!m_layout->restore(m_memory.storedLayout(key)))
        return false;
    apply();
    return true;
}

void PairedColumn::leave()
{
    m_layout->leave();
    // The state is read after the layout's own leave(), so the locks it released are stored as
    // released. The flag is false here, where store() passes true.
    m_memory.storeLayout(PairedLayoutMemory::layoutKey(m_model.projectURL()), false, m_layout->state());
}

void PairedColumn::primarySelectionChanged(const std::optional<QUuid> &primary)
{
    queue(m_layout->primarySelectionChanged(primary));
    apply();
}

void PairedColumn::editorSelectionChanged()
{
    QPointer<PairedColumn> self(this);
    // Deferred so that the layout reads the editor selection after the current change has been
    // handled, not in the middle of it.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_layout->followEditorSelection();
        self->apply();
    });
}

void PairedColumn::structureChanged()
{
    // The layout may still name items that were moved or removed, so it is repaired before apply()
    // passes its ids to the views.
    m_layout->repair();
    apply();
}

void PairedColumn::showDocumentFromBoard(const QUuid &id)
{
    m_layout->showDocumentFromBoard(id);
    apply();
}

void PairedColumn::toggleEditorLock()
{
    m_layout->toggleEditorLock();
    apply();
}

// The outline is made on the first switch to it and then kept as a second page of the stack, its
// choices going through the same two methods as the board's.
void PairedColumn::setShowsOutline(bool outline)
{
    if (outline && !m_outline && m_hooks.createOutline) {
        QPointer<PairedColumn> self(this);
        OutlineViewOptions options;
        options.titleOnly = true;
        options.containerID = m_layout->boardContainerID();
        options.onDocumentSelected = [self](const QUuid &id) {
            if (self)
                self->showDocumentFromBoard(id);
        };
        options.onContainerEntered = [self](const QUuid &id) {
            if (self)
                self->enter(id);
        };
        m_outline = m_hooks.createOutline(std::move(options), m_boardStack);
        if (m_outline)
            m_boardStack->addWidget(m_outline);
    }
    // With no hook, or a hook that returned null, the call ends before the layout is told, so the
    // board stays in front.
    if (outline && !m_outline)
        return;
    m_layout->setShowsOutline(outline);
    m_boardStack->setCurrentWidget(outline ? static_cast<QWidget *>(m_outline.data()) : m_board);
    apply();
}

void PairedColumn::toggleOutlineRootLock()
{
    m_layout->toggleOutlineRootLock();
    apply();
}

// Runs the follow-up step of a layout change on a later pass of the event loop; an empty optional
// means there is none. The step is copied into the callback because the caller's value is gone by
// then.
void PairedColumn::queue(const std::optional<PairedSync> &sync)
{
    if (!sync)
        return;
    QPointer<PairedColumn> self(this);
    const PairedSync pending = *sync;
    QTimer::singleShot(0, this, [self, pending] {
        if (!self)
            return;
        self->m_layout->runSync(pending);
        self->apply();
    });
}

// Pushes the whole state each time, so callers need not work out what changed. Whatever alters
// m_layout has to call this afterwards, or the views and the stored layout fall behind.
void PairedColumn::apply()
{
    m_board->setContainerID(m_layout->boardContainerID());
    m_board->setEditorSelectionLocked(m_layout->editorLocked());
    if (m_outline)
        m_outline->setContainerID(m_layout->boardContainerID());
    m_switcher->showState(m_layout->showsOutline(), m_layout->outlineRootLocked());
    placeSwitcher();
    const std::optional<QUuid> group = m_layout->boardContainerID();
    // The second argument says whether the group still exists, with the root counted as existing.
    // When the project's name is to be shown, the header gets no id instead of the group's.
    const bool named = BoardHeaderRules::pairedHeaderShowsProjectName(
        group, group && (m_model.itemWithID(*group) || *group == m_model.root().id), m_model.root().id);
    m_header->showContainer(named ? std::nullopt : group);
    if (m_panes)
        m_panes->showPairedDocument(m_layout->editorDocumentID());
    updateLockButton();
    reseedSplit();
    store();
}

// Without the check, an apply() from a timer queued before the mode ended would mark the layout as
// shown again, over what leave() had stored.
void PairedColumn::store()
{
    if (!m_hooks.pairedModeShown || !m_hooks.pairedModeShown())
        return;
    m_memory.storeLayout(PairedLayoutMemory::layoutKey(m_model.projectURL()), true, m_layout->state());
}

void PairedColumn::updateLockButton()
{
    const std::optional<QUuid> document = m_layout->editorDocumentID();
    const std::optional<BinderItem> item = document ? m_model.itemWithID(*document) : std::nullopt;
    // Hidden when no row is held or the document cannot be found; the icon and texts are still set
    // then, with an empty title.
    m_lock->setVisible(item.has_value() && m_panes);
    const BoardHeaderRules::LockButton face =
        BoardHeaderRules::editorLockButton(m_layout->editorLocked(), item ? item->title : QString());
    const bool locked = m_layout->editorLocked();
    m_lock->setIcon(padlockIcon(locked, locked ? PanelStyle::accent(palette()) : PanelStyle::secondary(palette())));
    m_lock->setIconSize(QSize(16, 16));
    m_lock->setToolTip(face.help);
    m_lock->setAccessibleName(face.accessibleName);
}

// Runs on each resize, each apply() and each change of card scale. The minimum width and the
// available width are refreshed every time, but the divider is moved only when the split's
// identity changes, so the writer's own placing survives the other calls.
void PairedColumn::reseedSplit()
{
    const double scale = m_board->cardScale();
    const QString widthKey = PairedLayoutMemory::widthKey(m_model.projectURL(), m_model.projectName());
    const QUuid container = m_layout->boardContainerID().value_or(m_model.root().id);
    // A width of 0, possible before the first layout pass, is passed on as 1.
    const PairedSplitGeometry::OuterSplit outer = PairedSplitGeometry::outerSplit(
        std::max(1, width()), m_memory.storedWidth(widthKey, scale), scale, container);
    setMinimumWidth(int(PairedSplitGeometry::areaMinimumWidth(scale)));
    // Kept for the weightsChanged handler, which needs the width the weights refer to when it
    // stores them.
    m_splitAvailable = outer.available;
    if (!m_split) {
        m_split = new ResizableSplitView({m_boardPane, m_editorSide}, outer.weights, outer.minimums,
                                         int(PairedSplitGeometry::handle), this);
        m_split->setObjectName(QStringLiteral("pairedSplit"));
        // Qualified because PairedColumn::layout() hides QWidget's and returns the PairedLayout.
        QWidget::layout()->addWidget(m_split);
        connect(m_split, &ResizableSplitView::weightsChanged, this, [this](const QList<double> &weights) {
            // The key is worked out at the time of the drag, so a project that has since moved or
            // been renamed stores under its present key.
            m_memory.storeWidth(PairedLayoutMemory::widthKey(m_model.projectURL(), m_model.projectName()), weights,
                                m_splitAvailable);
        });
        m_splitIdentity = outer.identity;
        return;
    }
    if (outer.identity != m_splitIdentity) {
        m_splitIdentity = outer.identity;
        m_split->setInitialWeights(outer.weights);
    }
}

void PairedColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reseedSplit();
}

// The events are watched, not consumed: they go on to the board pane as usual.
bool PairedColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_boardPane && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeSwitcher();
    return QWidget::eventFilter(watched, event);
}

void PairedColumn::placeSwitcher()
{
    // The switcher floats over the board's bottom edge.
    const QSize size = m_switcher->sizeHint();
    // Centred, 10 pixels above the bottom: in a pane of 300 by 600, a switcher of 120 by 28 lands
    // at x = 90 and y = 562.
    m_switcher->setGeometry((m_boardPane->width() - size.width()) / 2, m_boardPane->height() - size.height() - 10,
                            size.width(), size.height());
    m_switcher->raise();
}

} // namespace velto
