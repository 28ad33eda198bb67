/*
 * Assembles the outline pane: row model, selection, commands, menus and list are created in the
 * constructor and joined by callbacks. The folder shown is either fixed by the options or follows
 * the editor selection, and a Hold suspends the following while the outline makes its own edits.
 * Publications, preference changes and rebuilt rows arrive as signals, keys through handleKey().
 * Work that must wait for a menu to close or for new rows runs in a later turn of the event loop.
 * While the pane is visible it is registered with the arrow key router.
 */
#include "app/outliner/OutlineView.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/ArrowKeyRouter.h"
#include "app/binder/BinderSymbols.h"
#include "app/binder/DragGuideStore.h"
#include "app/binder/ToolbarIcons.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/ProjectTemplates.h"
#include "app/outliner/OutlineCommands.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineList.h"
#include "app/outliner/OutlineMenus.h"
#include "app/outliner/OutlineRowDelegate.h"
#include "app/outliner/OutlineRowRules.h"
#include "app/outliner/OutlineSelection.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace velto {

namespace {

using Column = OutlineRowRules::Column;

// The New Section bar's symbols: a folder with a plus, a page with a gear.
QIcon barIcon(const QString &name, const QColor &color)
{
    if (name == u"plus")
        return ToolbarIcons::icon(name, color);
    // Painted at twice the size for sharp edges: the pixmap has 32 by 32 pixels, but with the
    // ratio set the painter works in units of 0 to 16.
    const qreal ratio = 2;
    QPixmap pixmap(int(16 * ratio), int(16 * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool folder = name.startsWith(u"folder");
    BinderSymbols::paint(painter, QRectF(1, 2, 12, 12), folder ? QStringLiteral("folder") : QStringLiteral("doc"),
                         color);
    QPen pen(color, 1.4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    if (folder) {
        painter.drawLine(QPointF(12.5, 8.5), QPointF(12.5, 14.5));
        painter.drawLine(QPointF(9.5, 11.5), QPointF(15.5, 11.5));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(12, 11.5), 2.6, 2.6);
        // Six teeth 60 degrees apart, from radius 2.6 to 3.8 around (12, 11.5). The first runs
        // from (14.6, 11.5) to (15.8, 11.5), just inside the 16-unit edge.
        for (int i = 0; i < 6; ++i) {
            const qreal angle = i * M_PI / 3;
            painter.drawLine(QPointF(12 + 2.6 * std::cos(angle), 11.5 + 2.6 * std::sin(angle)),
                             QPointF(12 + 3.8 * std::cos(angle), 11.5 + 3.8 * std::sin(angle)));
        }
    }
    // Painting has to end before the pixmap is copied into the icon, since the painter is still
    // active on it until then.
    painter.end();
    return QIcon(pixmap);
}

QToolButton *barButton(QWidget *parent, const QString &symbol, const QString &text, const QString &help)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(barIcon(symbol, PanelStyle::secondary(parent->palette())));
    button->setToolTip(help);
    // A button without text would have no name for a screen reader, so its help stands in.
    button->setAccessibleName(text.isEmpty() ? help : text);
    if (!text.isEmpty()) {
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

// A null widget gives false, because qobject_cast passes null through; the caller can hand over
// QApplication::focusWidget() unchecked.
bool isText(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget);
}

} // namespace

// The outline's own edits (new sections, drops, keys) keep it on its
// folder although they select what they made or moved.
struct OutlineView::Hold {
    // A counter and not a flag, so that holds can nest: following resumes when the last one is
    // destroyed.
    explicit Hold(OutlineView &view) : m_view(view) { ++m_view.m_hold; }
    ~Hold() { --m_view.m_hold; }
    OutlineView &m_view;
};

OutlineView::OutlineView(ProjectModel &model, OutlineViewOptions options, QWidget *parent)
    : QWidget(parent), m_model(model), m_options(std::move(options))
{
    setObjectName(m_options.titleOnly ? QStringLiteral("titleOnlyOutline") : QStringLiteral("outline"));
    // Built from the folder it will show: a first build from the binder's
    // root would flatten every item of the project for nothing.
    m_items = std::make_unique<OutlineItemModel>(
        model, m_options.titleOnly,
        m_options.containerID ? m_options.containerID : std::optional(OutlineRows::container(model, std::nullopt).id));
    // Keeps references to the store and to the row cache of m_items, so the item model has to be
    // created first.
    m_selection = std::make_unique<OutlineSelection>(model.groupSelection(), m_items->cache());
    m_guide = new DragGuideStore(this);
    m_delegate = new OutlineRowDelegate(model, this);
    m_delegate->setPanelTextSize(model.preferences().stringValue(QStringLiteral("panelTextSize"),
                                                                 QStringLiteral("medium")));

    // Asks the options at each call, so no reference to the operations is kept from construction
    // time.
    const auto operations = [this]() -> BinderOperations & { return m_options.operations(); };
    m_selection->selectionWritten = [this](const IdSet &selection) {
        // The listener is installed in both modes and filters here: in the full outline, or with
        // none or several rows selected, nothing opens. A single selected folder is passed over
        // below.
        if (!m_options.titleOnly || selection.size() != 1)
            return;
        const std::optional<BinderItem> item = m_model.itemWithID(*selection.constBegin());
        if (item && !item->isFolder && m_options.onDocumentSelected)
            m_options.onDocumentSelected(item->id);
    };

    OutlineCommands::Hooks hooks;
    hooks.open = [this](const BinderItem &item) { openItem(item); };
    hooks.focusBinder = [this] { return ArrowKeyRouter::shared().markBinderClicked(window()); };
    hooks.requestRename = [this](const QUuid &id) {
        // Brings the rows up to date first, so that an item created a moment ago has a row for its
        // editor to open in.
        m_items->refresh();
        if (DocumentCommands::canRenameOrMove(m_model, id))
            m_list->editTitle(id);
    };
    hooks.requestSynopsis = [this](const QUuid &id) {
        m_items->refresh();
        m_list->editSynopsis(id);
    };
    // The timer has this widget as its context, so a step still waiting when the outline is
    // destroyed is dropped instead of running on a dead object.
    hooks.later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
    // This copies the std::function, so the listener must have been set before this line. The
    // commands then report to the same listener as the clicks do.
    hooks.selectionWritten = m_selection->selectionWritten;
    m_commands = std::make_unique<OutlineCommands>(model, operations, m_items->cache(), hooks);

    OutlineMenus::Hooks menuHooks;
    menuHooks.operations = operations;
    menuHooks.open = [this](const BinderItem &item) { openItem(item); };
    menuHooks.openInQuickReference = m_options.openInQuickReference;
    // hooks was handed to the commands without a move, so its callbacks are still whole and the
    // menus can share them.
    menuHooks.editTitle = hooks.requestRename;
    menuHooks.editSynopsis = hooks.requestSynopsis;
    menuHooks.createThenRename = [this](std::function<std::optional<QUuid>()> create) {
        createThenRename(std::move(create));
    };
    menuHooks.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    m_menus = std::make_unique<OutlineMenus>(model, std::move(menuHooks));

    auto *layout = tightColumn(this);
    if (!m_options.titleOnly) {
        // The folder outlined, where a desktop window would show a subtitle.
        m_subtitle = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::headline, this);
        m_subtitle->setContentsMargins(16, 8, 16, 4);
        m_subtitle->setTextInteractionFlags(Qt::NoTextInteraction);
        layout->addWidget(m_subtitle);
    }
    m_stack = new QStackedWidget(this);
    m_list = new OutlineList(model, *m_items, *m_selection, *m_guide, *m_delegate, operations, m_stack);
    m_list->setObjectName(QStringLiteral("outlineList"));
    m_empty = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, m_stack);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setText(m_options.titleOnly ? tr("No documents in this section.")
                                         : tr("Nothing to outline — add a section below."));
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_empty);
    layout->addWidget(m_stack, 1);
    // Beside the editor a switcher floats over the pane's bottom edge: the
    // last row stays clear of it.
    if (m_options.titleOnly)
        layout->addSpacing(48);
    if (!m_options.titleOnly) {
        layout->addWidget(new Divider(this));
        buildBar();
        layout->addWidget(m_bar);
    }
    setFocusProxy(m_list);

    QHeaderView *header = m_list->header();
    // The first column takes up the spare width, see applyColumnWidths(); a stretching last
    // section would compete with it and override its stored width.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(40);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont headerFont = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
    headerFont.setWeight(QFont::DemiBold);
    header->setFont(headerFont);
    // Dragging a header edge reports many sizes in a row. Each one restarts this timer, so saving
    // waits until the edge has rested for 300 ms.
    m_widthSave = new QTimer(this);
    m_widthSave->setSingleShot(true);
    m_widthSave->setInterval(300);
    connect(m_widthSave, &QTimer::timeout, this, [this] {
        QHeaderView *columns = m_list->header();
        // Starts at 1, because the first column stretches and has no width of its own to keep.
        // Shapes are looked up by section number, so the model must not have more columns than
        // OutlineRowRules::columns() has entries.
        for (int section = 1; section < m_items->columnCount(); ++section) {
            const OutlineRowRules::ColumnShape &shape = OutlineRowRules::columns().at(section);
            const double width = columns->sectionSize(section);
            if (m_model.preferences().doubleValue(QString::fromLatin1(shape.widthKey), shape.defaultWidth) != width)
                m_model.preferences().setValue(QString::fromLatin1(shape.widthKey), width);
        }
    });
    // Applied before the signal is connected, so the first layout does not count as a resize by
    // the user. m_widthSave already exists here because columnResized() and preferenceChanged()
    // both use it.
    applyColumnWidths();
    connect(header, &QHeaderView::sectionResized, this, &OutlineView::columnResized);

    m_list->keyHandler = [this](QKeyEvent *event) { return handleKey(event); };
    // The item is looked up when the request comes; an id that has left the project opens nothing.
    m_list->openRequested = [this](const QUuid &id) {
        if (const std::optional<BinderItem> item = m_model.itemWithID(id))
            openItem(*item);
    };
    m_list->cellMenuRequested = [this](const QUuid &id, int column, const QRect &cell) {
        showCellMenu(id, column, cell);
    };
    m_list->renamingChanged = [this](bool renaming) { setRenaming(renaming); };
    // The hold lasts as long as the callback, so an editor selection the list's edit sets does not
    // move the outline to another folder.
    m_list->holdingFolder = [this](const std::function<void()> &edit) {
        const Hold hold(*this);
        edit();
    };
    connect(m_list, &QWidget::customContextMenuRequested, this, &OutlineView::showContextMenu);
    connect(m_items.get(), &OutlineItemModel::rowsRebuilt, this, &OutlineView::rowsChanged);
    // Changed data leaves the number of rows alone but may mean a new title, so the call is needed
    // just where a subtitle shows one.
    connect(m_items.get(), &QAbstractItemModel::dataChanged, this, [this] {
        if (m_subtitle)
            rowsChanged();
    });
    connect(&model, &ProjectModel::published, this, &OutlineView::published);
    connect(&model.preferences(), &Preferences::valueChanged, this, &OutlineView::preferenceChanged);
    // The empty test saves a second write when dragFinished() has already cleared the selection
    // after the drop.
    connect(m_guide, &DragGuideStore::dropCompletedChanged, this, [this](bool completed) {
        if (completed && !m_model.groupSelection().ids().isEmpty())
            m_model.groupSelection().setIds({});
    });
    if (m_options.renameRequests)
        connect(m_options.renameRequests, &RenameRequests::changed, this, &OutlineView::renameRequestsChanged);

    if (m_options.containerID)
        m_items->setContainerID(m_options.containerID);
    else
        followEditorSelection();
    // Called directly, since the item model was built with its folder and the step above may have
    // found no change to announce.
    rowsChanged();
    m_list->syncSelection();
    containerChanged();
}

OutlineView::~OutlineView()
{
    ArrowKeyRouter::shared().unregisterTarget(m_arrowToken);
    // The rename requests outlive this view. Without this their isInlineRenaming would stay true,
    // and isTextEditingActive() would hold back keys in an outline that shares them.
    if (m_renaming)
        setRenaming(false);
    // The list and its delegate go before the rows they show.
    delete m_list;
    m_list = nullptr;
}

QUuid OutlineView::containerID() const
{
    return m_items->container().id;
}

void OutlineView::setContainerID(const std::optional<QUuid> &id)
{
    m_options.containerID = id;
    if (id) {
        // Compares the folder shown before and after, not the id asked for, so that setting the
        // same folder again does not prune the selection.
        const QUuid before = containerID();
        m_items->setContainerID(id);
        if (containerID() != before)
            containerChanged();
    } else {
        followEditorSelection();
    }
}

void OutlineView::buildBar()
{
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("newSectionBar"));
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    auto *section = barButton(m_bar, QStringLiteral("plus"), tr("New Section"),
                              tr("New section right after the selection, same level, title ready to type "
                                 "(Ctrl+Return · Ctrl+Shift+Return for a child)"));
    section->setObjectName(QStringLiteral("newSectionButton"));
    connect(section, &QToolButton::clicked, this, [this] {
        const Hold hold(*this);
        m_items->refresh();
        m_commands->newSection(false);
    });
    row->addWidget(section);

    m_folderButton = barButton(m_bar, QStringLiteral("folder.badge.plus"), QString(),
                               tr("New folder (Research and Templates only — nest documents in the draft)"));
    m_folderButton->setObjectName(QStringLiteral("newFolderButton"));
    // The target is worked out at the click and not when the bar is built, so it fits the
    // selection of that moment.
    connect(m_folderButton, &QToolButton::clicked, this, [this] { m_options.operations().addFolder(folderTarget()); });
    row->addWidget(m_folderButton);

    m_templateButton = barButton(m_bar, QStringLiteral("doc.badge.gearshape"), tr("From Template"), tr("From Template"));
    m_templateButton->setObjectName(QStringLiteral("fromTemplateButton"));
    m_templateButton->setPopupMode(QToolButton::InstantPopup);
    auto *templates = new QMenu(m_templateButton);
    // Filled anew at each opening, so templates added, renamed or removed since the last time show
    // correctly.
    connect(templates, &QMenu::aboutToShow, this, [this, templates] {
        templates->clear();
        for (const BinderItem &each : ProjectTemplates::templateDocuments(m_model.root())) {
            QString title = each.title;
            // Qt reads a single ampersand in a menu text as a shortcut mark: "Q&A" becomes "Q&&A"
            // here, which the menu shows as "Q&A".
            title.replace(u'&', QStringLiteral("&&"));
            // Copied, because the loop's reference is gone by the time the action is triggered.
            const QUuid templateID = each.id;
            connect(templates->addAction(title), &QAction::triggered, this, [this, templateID] {
                const ProjectTemplates::NewDocumentSettings settings{m_model.manuscriptTitle(), m_model.authors(), {}};
                ProjectTemplates::newDocumentFromTemplate(m_model, templateID, folderTarget(), settings);
            });
        }
    });
    m_templateButton->setMenu(templates);
    row->addWidget(m_templateButton);
    row->addStretch(1);
    updateBar();
}

// The primary selection wins and is passed on unchecked, even when it is a document; otherwise the
// commands name the parent a new item would get. The answer can be empty, and the callers hand
// that on too.
std::optional<QUuid> OutlineView::folderTarget()
{
    if (const std::optional<QUuid> primary = m_model.primarySelectionID())
        return primary;
    return m_commands->newItemParentID();
}

void OutlineView::updateBar()
{
    // The title-only outline has no bar, yet published() comes here in both modes.
    if (!m_bar)
        return;
    // Whether a folder fits depends on the selection, whether templates exist on the project tree;
    // that is why both publications lead here.
    m_folderButton->setEnabled(BinderPlacement::canAddFolder(m_model, folderTarget()));
    m_templateButton->setVisible(!ProjectTemplates::templateDocuments(m_model.root()).isEmpty());
}

void OutlineView::published(const QString &name)
{
    if (name == u"editorSelection") {
        if (!m_options.containerID)
            followEditorSelection();
        updateBar();
    } else if (name == u"root") {
        // A changed tree moves the outline only when the folder it shows is gone. Ordinary edits
        // leave it where it is, even if the editor selection lies elsewhere.
        if (!m_options.containerID && !m_model.root().find(containerID()))
            followEditorSelection();
        updateBar();
    }
}

void OutlineView::followEditorSelection()
{
    // A change that arrives under a hold is not queued: the outline stays on its folder until an
    // editor selection is published without one.
    if (m_hold > 0)
        return;
    const QUuid before = containerID();
    m_items->setContainerID(OutlineRows::container(m_model, std::nullopt).id);
    if (containerID() != before)
        containerChanged();
}

void OutlineView::containerChanged()
{
    rowsChanged();
    // A turn later: the selection keeps only what lies in the new folder.
    QTimer::singleShot(0, this, [this] {
        // The folder's ids, gathered in place: copying each of thousands
        // of items to learn its id cost more than the outline's first paint.
        const BinderItem &container = m_items->container();
        // The folder itself is kept too, because it may be the group selection although it is no
        // row.
        IdSet keep{container.id};
        // Walks the tree with a list of pointers instead of recursion, so deep nesting costs no
        // call stack. The pointers hold because nothing in the loop changes the tree. The folder
        // is read when the timer fires, so after two quick changes both runs prune to the latest
        // one.
        QList<const BinderItem *> pending{&container};
        while (!pending.isEmpty()) {
            const BinderItem *item = pending.takeLast();
            for (const BinderItem &child : item->children) {
                keep.insert(child.id);
                pending.append(&child);
            }
        }
        m_model.pruneGroupSelection(keep);
    });
}

void OutlineView::rowsChanged()
{
    // An empty folder shows the message page in place of the list. The cast gives both branches
    // one type, as the two widgets are of different classes.
    m_stack->setCurrentWidget(m_items->rowCount() > 0 ? static_cast<QWidget *>(m_list) : m_empty);
    if (m_subtitle) {
        const BinderItem &container = m_items->container();
        // The project's root goes by a fixed word and not by its title; a folder with an empty
        // title is shown as untitled.
        m_subtitle->setText(container.id == m_model.root().id
                                ? tr("Outline")
                                : (container.title.isEmpty() ? tr("Untitled")
                                                             : ShownNames::binderTitle(container, m_model.root())));
    }
}

void OutlineView::applyColumnWidths()
{
    QHeaderView *header = m_list->header();
    // resizeSection() emits sectionResized at once. The flag makes columnResized() ignore that, or
    // the widths just read would start a save.
    m_adjustingColumns = true;
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int section = 1; section < m_items->columnCount(); ++section) {
        const OutlineRowRules::ColumnShape &shape = OutlineRowRules::columns().at(section);
        header->setSectionResizeMode(section, QHeaderView::Interactive);
        const double stored =
            m_model.preferences().doubleValue(QString::fromLatin1(shape.widthKey), shape.defaultWidth);
        // Stored widths are clamped as well, so a value outside the column's limits cannot make it
        // unusable.
        header->resizeSection(section, int(OutlineRowRules::clampedWidth(shape.column, stored)));
    }
    m_adjustingColumns = false;
}

void OutlineView::columnResized(int section, int, int newSize)
{
    // The first column changes its size whenever the window does, so its resizes are not taken for
    // the user's.
    if (m_adjustingColumns || section <= 0 || section >= m_items->columnCount())
        return;
    const OutlineRowRules::ColumnShape &shape = OutlineRowRules::columns().at(section);
    const int clamped = int(OutlineRowRules::clampedWidth(shape.column, newSize));
    // Past a limit the section is set back to it. That raises this signal again from inside the
    // call, which the flag turns away; the save timer is then started once, by the outer call.
    if (clamped != newSize) {
        m_adjustingColumns = true;
        m_list->header()->resizeSection(section, clamped);
        m_adjustingColumns = false;
    }
    m_widthSave->start();
}

void OutlineView::preferenceChanged(const QString &key)
{
    if (key == u"panelTextSize") {
        m_delegate->setPanelTextSize(m_model.preferences().stringValue(key, QStringLiteral("medium")));
        // A new text size can change the row heights, so the list has to lay out its rows again.
        m_list->doItemsLayout();
        return;
    }
    for (const OutlineRowRules::ColumnShape &shape : OutlineRowRules::columns()) {
        // While the save timer runs, the widths on screen are newer than the stored ones, and
        // applying those would undo the user's drag. A shape without a width key is skipped before
        // its null pointer is turned into a string.
        if (shape.widthKey && key == QLatin1String(shape.widthKey) && !m_widthSave->isActive()) {
            applyColumnWidths();
            return;
        }
    }
}

void OutlineView::openItem(const BinderItem &item)
{
    // Beside an editor the outline leaves the editor selection to its owner and just reports:
    // entering a folder and picking a document have separate callbacks, and either may be unset.
    if (m_options.titleOnly) {
        if (item.isFolder) {
            if (m_options.onContainerEntered)
                m_options.onContainerEntered(item.id);
        } else if (m_options.onDocumentSelected) {
            m_options.onDocumentSelected(item.id);
        }
        return;
    }
    m_model.setEditorSelection({item.id});
    // For a folder the new editor selection is all there is to do; showing the editor and
    // revealing the item in the binder are for documents.
    if (item.isFolder)
        return;
    if (m_options.showEditor)
        m_options.showEditor();
    m_model.revealSelectionInBinder();
}

bool OutlineView::isTextEditingActive() const
{
    // The shared flag covers a rename in progress in another view that uses the same requests, not
    // just one in this list.
    if (m_renaming || (m_options.renameRequests && m_options.renameRequests->isInlineRenaming))
        return true;
    // Looks at the focus of the whole application, so typing in a text field outside this pane
    // also counts.
    return m_list->isEditingText() || isText(QApplication::focusWidget());
}

bool OutlineView::handleKey(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Ctrl+Return creates even while a title is being edited.
    if (!(enter && held.testFlag(Qt::ControlModifier)) && isTextEditingActive())
        return false;
    // Combinations with Alt or Meta are declined here, and false tells the list that the key was
    // not used.
    if (held & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The commands work on row positions in the cache, so the rows must match the project before
    // one of them runs.
    m_items->refresh();
    switch (key) {
    // The arrows return before the hold below is taken, so an editor selection they set is still
    // followed. With Shift they are declined.
    case Qt::Key_Right:
        return !held.testFlag(Qt::ShiftModifier) && m_commands->rightArrow();
    case Qt::Key_Left:
        return !held.testFlag(Qt::ShiftModifier) && m_commands->leftArrow();
    default:
        break;
    }
    const Hold hold(*this);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return m_commands->returnKey(held);
    case Qt::Key_Backspace:
    // Deleting needs the bare key; with a modifier held it is declined.
    case Qt::Key_Delete:
        return held == Qt::NoModifier && m_commands->deleteKey();
    case Qt::Key_Tab:
        return m_commands->tab(held.testFlag(Qt::ShiftModifier));
    // Qt usually delivers Shift+Tab as Key_Backtab. The Tab case still reads Shift, so either form
    // ends in tab(true).
    case Qt::Key_Backtab:
        return m_commands->tab(true);
    case Qt::Key_Escape:
        return m_commands->escape();
    default:
        return false;
    }
}

void OutlineView::renameRequestsChanged()
{
    RenameRequests *requests = m_options.renameRequests;
    if (!requests)
        return;
    m_items->refresh();
    // A request for an item that is no row here is left in place, so that another view can answer
    // it.
    if (requests->inlineRenameID && m_items->cache().indexOf(*requests->inlineRenameID) >= 0) {
        // The request is taken out before the editor opens. Opening it leads to setRenaming(),
        // whose signal comes back into this method; with the id still there, the edit would start
        // again.
        const QUuid id = *std::exchange(requests->inlineRenameID, std::nullopt);
        m_list->editTitle(id);
    }
    if (requests->inlineSynopsisID && m_items->cache().indexOf(*requests->inlineSynopsisID) >= 0) {
        const QUuid id = *std::exchange(requests->inlineSynopsisID, std::nullopt);
        m_list->editSynopsis(id);
    }
}

void OutlineView::setRenaming(bool renaming)
{
    m_renaming = renaming;
    // The signal is sent just for a real change. This view listens to it as well, so repeating an
    // unchanged state would only cause needless rounds.
    if (RenameRequests *requests = m_options.renameRequests; requests && requests->isInlineRenaming != renaming) {
        requests->isInlineRenaming = renaming;
        emit requests->changed();
    }
}

void OutlineView::showCellMenu(const QUuid &id, int column, const QRect &cell)
{
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item)
        return;
    QMenu menu(this);
    // The section number is cast straight to a Column, so the order of that enum has to match the
    // order of the model's columns.
    m_menus->fillCellMenu(menu, *item, Column(column));
    // A column may have nothing to offer; an empty menu is not opened.
    if (!menu.isEmpty())
        menu.exec(m_list->viewport()->mapToGlobal(cell.bottomLeft()));
}

void OutlineView::showContextMenu(const QPoint &position)
{
    const QModelIndex index = m_list->indexAt(position);
    if (!index.isValid())
        return;
    // Taken as a copy, because exec() runs its own event loop, in which the rows may be rebuilt
    // while the menu is open.
    const BinderItem item = m_items->entry(index.row()).item;
    QMenu menu(this);
    m_menus->fillContextMenu(menu, item);
    menu.exec(m_list->viewport()->mapToGlobal(position));
}

// Works in two later turns: the first creates and selects the item, the second opens its title for
// editing. If create() answers nothing, both the selection and the title editor are left alone.
void OutlineView::createThenRename(std::function<std::optional<QUuid>()> create)
{
    // After the menu has closed.
    QTimer::singleShot(0, this, [this, create = std::move(create)] {
        std::optional<QUuid> created;
        {
            // The inner block ends the hold as soon as the item exists, so it does not cover the
            // selecting and renaming that follow.
            const Hold hold(*this);
            created = create();
        }
        if (!created)
            return;
        m_model.groupSelection().setIds({*created});
        const QUuid id = *created;
        // Another turn lets what the creation set off settle before the rows are refreshed. The id
        // is captured by value, as the local it came from is gone by then.
        QTimer::singleShot(0, this, [this, id] {
            m_items->refresh();
            if (DocumentCommands::canRenameOrMove(m_model, id))
                m_list->editTitle(id);
        });
    });
}

void OutlineView::registerWithRouter()
{
    // A token means the pane is registered already; a second registration would overwrite it and
    // leave the first with nothing to remove it by.
    if (m_arrowToken)
        return;
    // Turns null when the list is deleted, so the callbacks below can test it instead of using a
    // dangling pointer.
    QPointer<OutlineList> list = m_list;
    m_arrowToken = ArrowKeyRouter::shared().registerTarget(
        this, ArrowKeyRouter::Kind::groupView,
        [this, list](QKeyEvent *event) {
            // False leaves the key to the router: while text is being edited, or while the empty
            // message covers the list, the arrows are not for the rows.
            if (!list || isTextEditingActive() || !list->isVisible())
                return false;
            list->setFocus(Qt::OtherFocusReason);
            // The list gets its own copy, sent at once as if typed there, so it takes the same
            // path through handleKey(). The copy can live on the stack because sendEvent() does
            // not take ownership.
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                           ushort(event->count()));
            QCoreApplication::sendEvent(list, &copy);
            return true;
        },
        [this, list] {
            if (list && list->isVisible() && !list->hasFocus())
                list->setFocus(Qt::OtherFocusReason);
            else if (!list || !list->isVisible())
                setFocus(Qt::OtherFocusReason);
        });
}

void OutlineView::claimKeyFocus()
{
    // Runs 50 ms after the pane was shown, by which time it may be hidden again or show the empty
    // message.
    if (!ArrowKeyRouter::isOnScreen(this) || !m_list->isVisible())
        return;
    const QWidget *focus = QApplication::focusWidget();
    // A widget that uses the arrows itself keeps the focus; the outline does not take it away from
    // someone already at work there.
    if (ArrowKeyRouter::takesArrows(focus))
        return;
    m_list->setFocus(Qt::OtherFocusReason);
}

void OutlineView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_model.isEditorFocused())
        m_model.setEditorFocused(false);
    registerWithRouter();
    // Catches up on changes to the project made while the pane was hidden.
    m_items->refresh();
    QTimer::singleShot(50, this, &OutlineView::claimKeyFocus);
}

void OutlineView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_guide->reset();
    ArrowKeyRouter::shared().unregisterTarget(m_arrowToken);
    // Without this registerWithRouter() would return early at the next showing, and the arrows
    // would no longer reach the list.
    m_arrowToken.reset();
}

bool OutlineView::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_bar) {
        // The icons are pixmaps painted in one colour, so they do not follow the palette and have
        // to be painted again. The section button has no member of its own and is found by its
        // object name.
        const QColor tint = PanelStyle::secondary(palette());
        if (auto *section = m_bar->findChild<QToolButton *>(QStringLiteral("newSectionButton")))
            section->setIcon(barIcon(QStringLiteral("plus"), tint));
        m_folderButton->setIcon(barIcon(QStringLiteral("folder.badge.plus"), tint));
        m_templateButton->setIcon(barIcon(QStringLiteral("doc.badge.gearshape"), tint));
    }
    return QWidget::event(event);
}

} // namespace velto
