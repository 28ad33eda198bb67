/*
 * Builds the binder panel, with its list of rows, saved searches and toolbar, and keeps it in step
 * with the project model in both directions. A selection made in the list goes out through
 * writeSelectionToModel(), and one made elsewhere comes back through published() and
 * showSelectionFromModel(), with flags that stop the two from answering each other. Renames from
 * clicks, keys, menus and new items meet in startRename() and end in finishRename(). The list and
 * its delegate share m_state, which the handlers here fill before asking for a repaint. Several
 * steps wait for a later turn of the event loop, so that rows, menus or the window have settled
 * first.
 */
#include "app/binder/BinderSidebar.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/ArrowKeyRouter.h"
#include "app/binder/BibliographyMenu.h"
#include "app/binder/BinderDialogs.h"
#include "app/binder/BinderDragDrop.h"
#include "app/binder/BinderDropRules.h"
#include "app/binder/BinderKeys.h"
#include "app/binder/BinderListView.h"
#include "app/binder/BinderMenus.h"
#include "app/binder/BinderRowDelegate.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderRows.h"
#include "app/binder/BinderTrace.h"
#include "app/binder/CiteKeyNamingDialog.h"
#include "app/binder/CollectionsPane.h"
#include "app/binder/ResearchFilePanel.h"
#include "app/binder/ToolbarIcons.h"
#include "app/model/analysis/FigureProvenance.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/ItemFileRename.h"
#include "app/model/binder/ResearchFileActions.h"
#include "app/model/binder/TextRecognition.h"
#include "app/model/cloud/NotDownloadedFiles.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/watch/ResearchReconcile.h"
#include "app/panels/PanelStyle.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velto {

namespace {

// The preference keys that change how rows look; the constructor's handler ignores the others.
// readSettings() reads these same three, so a new row setting has to be added in both places.
const QStringList rowSettings = {QStringLiteral("binderDensity"), QStringLiteral("panelTextSize"),
                                 QStringLiteral("showFileExtensions")};

// Spaces and tabs at both ends; line breaks stay.
QString trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Separator_Space takes in the no-break space as well as the ordinary one, while a tab is a
    // control character and has to be named. A text of nothing but blanks brings start up to end,
    // and the result is empty.
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// The symbol a toolbar button shows, drawn again when the palette changes.
constexpr const char *toolbarSymbolProperty = "toolbarSymbol";

QToolButton *toolButton(QWidget *parent, const QString &symbol, const QString &help)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    // tintToolbar() finds the buttons to draw again by this property and passes over those without
    // it. The button has no text, so the help also serves as its name for screen readers.
    button->setProperty(toolbarSymbolProperty, symbol);
    button->setIcon(ToolbarIcons::icon(symbol, PanelStyle::secondary(parent->palette())));
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

} // namespace

BinderSidebar::BinderSidebar(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    BinderTrace::initialise(&m_model.preferences());
    // Read before the list and the delegate are made, since both are given m_state.
    readSettings();
    m_rows = std::make_unique<BinderRowModel>(m_model);
    // The operations are handed over as a function rather than a reference, because
    // setOperations() may replace them after construction. The hooks below do the same for the
    // menus.
    m_dragDrop = std::make_unique<BinderDragDrop>(m_model, [this]() -> BinderOperations & { return operations(); });
    BinderMenus::Hooks hooks;
    hooks.operations = [this]() -> BinderOperations & { return operations(); };
    hooks.createThenRename = [this](const std::function<void()> &create) { createThenRename(create); };
    hooks.startRename = [this](const QUuid &id, const QString &text) { startRename(id, text); };
    hooks.importResearchFiles = [this](const std::optional<QUuid> &anchor) { importResearchFiles(anchor); };
    hooks.renameFileOnDisk = [this](const QUuid &id, const QString &fileName) { renameFileOnDisk(id, fileName); };
    hooks.newBibliographyFile = [this] { BibliographyMenu::newBibliographyFile(m_model, windowBibliography()); };
    hooks.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    hooks.openExternally = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // A window bibliography decides by itself, even when it is empty; the reference count is asked
    // when there is none. m_references is tested because buildToolbar() makes it later than this
    // hook, and a count not yet known is taken as 0.
    hooks.hasReferences = [this] {
        if (const ProjectBibliography *bibliography = windowBibliography())
            return !bibliography->entries().isEmpty();
        return m_references && m_references->count().value_or(0) > 0;
    };
    hooks.nameByCitationKey = [this](const QUuid &id) { nameByCitationKey(id); };
    hooks.convertToPNG = [this](const QUuid &id) { convertToPNG(id); };
    hooks.recognizeText = [this](const QUuid &id) { TextRecognition::start(m_model, id); };
    hooks.showNewResearchFiles = [this] { showNewResearchFiles(); };
    m_menus = std::make_unique<BinderMenus>(m_model, std::move(hooks));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_list = new BinderListView(m_model, *m_rows, m_state, *m_dragDrop, this);
    m_delegate = new BinderRowDelegate(m_model, m_state, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->keyHandler = [this](QKeyEvent *event) { return handleKey(event); };
    m_list->renameRequested = [this](const QUuid &id) {
        // A moment later, so that a press turning into a drag, or a click
        // elsewhere, cancels it.
        QTimer::singleShot(200, this, [this, id] {
            // The item is looked up again after the 200 ms, as it may have been removed or
            // deselected meanwhile, and its title may have changed.
            const std::optional<BinderItem> item = m_model.itemWithID(id);
            if ((QGuiApplication::mouseButtons() & Qt::LeftButton) || isRenaming() ||
                !m_model.editorSelection().contains(id) || !item) {
                qCDebug(BinderTrace::events()) << "rename skipped (button down, already renaming, or selection changed)";
                return;
            }
            startRename(id, item->title);
        });
    };
    layout->addWidget(m_list, 1);
    // Arrow keys that reach no widget using them walk the rows after a
    // click in the binder; Shift+Tab elsewhere comes back here.
    QPointer<BinderListView> routed = m_list;
    m_arrowToken = ArrowKeyRouter::shared().registerTarget(
        this, ArrowKeyRouter::Kind::binder,
        [this, routed](QKeyEvent *event) {
            // While a rename field is open the key is declined, so arrows do not move the
            // selection away from the text being typed.
            if (!routed || isRenaming())
                return false;
            routed->setFocus(Qt::OtherFocusReason);
            // The list gets a new event with the same key, modifiers, text and repeat count, and
            // the answer true reports the original as used. Focus moves first, so that the keys
            // that follow reach the list directly.
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                           ushort(event->count()));
            QCoreApplication::sendEvent(routed, &copy);
            return true;
        },
        [routed] {
            if (routed && routed->isVisible() && !routed->hasFocus())
                routed->setFocus(Qt::OtherFocusReason);
        });

    m_collections = new CollectionsPane(m_model, this);
    connect(m_collections, &CollectionsPane::applyRequested, this, &BinderSidebar::applySavedSearch);
    layout->addWidget(m_collections);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(PanelStyle::separator(palette()).name(QColor::HexArgb)));
    layout->addWidget(divider);
    auto *bar = new QWidget(this);
    buildToolbar(bar);
    layout->addWidget(bar);

    // The connection is to the selection model the list has now. Setting another item model on the
    // list would give it a new one, and this line would have to run again.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BinderSidebar::writeSelectionToModel);
    // The signal comes after the row model has lowered its refreshing flag, so the selection lost
    // by rows that moved can be put back from the project model.
    connect(m_rows.get(), &BinderRowModel::rowsRefreshed, this, &BinderSidebar::showSelectionFromModel);
    connect(m_delegate, &BinderRowDelegate::renameFinished, this, &BinderSidebar::finishRename);
    connect(m_list, &QWidget::customContextMenuRequested, this, &BinderSidebar::showContextMenu);
    connect(&m_model, &ProjectModel::published, this, &BinderSidebar::published);
    QTimer::singleShot(0, this, &BinderSidebar::askAboutOutsideBibliographies);
    connect(&m_model.preferences(), &Preferences::valueChanged, this, [this](const QString &key) {
        if (!rowSettings.contains(key))
            return;
        readSettings();
        // Resetting an item view drops its selection without a selectionChanged signal, so the
        // project model keeps its own and the next line can show it again.
        m_list->reset();
        showSelectionFromModel();
    });

    QPointer<BinderListView> list = m_list;
    // The window's focus widget is asked, not the application's, so the answer holds while the
    // window is inactive. A line edit inside the list, such as the rename field, does not count as
    // the binder having focus. The function holds a guarded pointer to the list and is cleared in
    // the destructor.
    m_model.binderOwnsFocus = [list] {
        if (!list || !list->isVisible())
            return false;
        const QWidget *focus = list->window() ? list->window()->focusWidget() : nullptr;
        return focus == list || (focus && list->isAncestorOf(focus) && !qobject_cast<const QLineEdit *>(focus));
    };
    // A row's review count follows the project's edit tick (an open
    // document's comments are counted again once typing pauses): the rows
    // are drawn again with it, so a comment typed, or one an assistant wrote
    // into an open document, shows without the pointer passing over it.
    connect(&m_model.editTicker(), &EditTicker::tickChanged, this, [this] {
        if (m_list)
            m_list->viewport()->update();
    });
    // Documents changed since the last export carry a clock.
    ExportBadges &badges = ProjectReview::of(m_model).exportBadges();
    // Taken once by hand, since the signal below tells of later changes only. The stale figures
    // further down follow the same pattern.
    m_state.exportChanged = badges.exportChangedIDs();
    connect(&badges, &ExportBadges::exportChangedIDsChanged, this, [this, &badges] {
        m_state.exportChanged = badges.exportChangedIDs();
        if (m_list)
            m_list->viewport()->update();
    });
    // Figures drawn by a script whose text or data changed since are marked.
    FigureStaleness &staleness = FigureStaleness::of(m_model);
    m_state.staleFigures = staleness.staleFigureFiles();
    connect(&staleness, &FigureStaleness::changed, this, [this, &staleness] {
        m_state.staleFigures = staleness.staleFigureFiles();
        if (m_list)
            m_list->viewport()->update();
    });
    // The project model was filled before this panel began to listen, so the first selection and
    // the first state of the expand button are fetched here.
    showSelectionFromModel();
    updateExpandControl();
}

BinderSidebar::~BinderSidebar()
{
    // The router and the project model both hold functions that reach into this panel, so they are
    // released before anything is taken down.
    ArrowKeyRouter::shared().unregisterTarget(m_arrowToken);
    m_model.binderOwnsFocus = nullptr;
    // With a field still open, finishRename() may not get its turn; without this the shared flag
    // would go on saying that a rename is under way.
    if (m_renameRequests && m_renamingID) {
        m_renameRequests->isInlineRenaming = false;
        emit m_renameRequests->changed();
    }
    // The list and its delegate go before the rows they show.
    delete m_list;
    // QWidget would delete the list with its other children, but only after this class's members,
    // the row model among them, were gone. Handlers that test m_list leave early once it is null.
    m_list = nullptr;
}

void BinderSidebar::setOperations(BinderOperations *operations)
{
    m_operations = operations;
    // The storage is reached through the operations' parent, so this is the first moment at which
    // the placeholders can be followed.
    followCloudPlaceholders();
}

// Null when no operations were set or their parent is not a ProjectStorage. Callers then go
// without the checked manifest write and without marks for placeholders.
ProjectStorage *BinderSidebar::windowStorage() const
{
    // The window's binder operations belong to its storage.
    return m_operations ? qobject_cast<ProjectStorage *>(m_operations->parent()) : nullptr;
}

void BinderSidebar::followCloudPlaceholders()
{
    ProjectStorage *storage = windowStorage();
    if (!storage)
        return;
    QPointer<NotDownloadedFiles> files = &storage->windowServices().notDownloadedFiles();
    // Serves both the first reading and later changes. The guarded pointer is tested because the
    // storage's services may go before this panel does.
    const auto take = [this, files] {
        if (!files || !m_list)
            return;
        m_state.notDownloaded = files->notDownloadedIDs();
        m_list->viewport()->update();
    };
    take();
    connect(files, &NotDownloadedFiles::notDownloadedIDsChanged, this, take);
}

BinderOperations &BinderSidebar::operations()
{
    if (m_operations)
        return *m_operations;
    // Without operations from the window, a set of its own is made on first use, with a prompt
    // that asks through dialogs over this panel. It is kept for later calls, but operations from
    // the window take precedence as soon as they are set.
    if (!m_ownOperations) {
        m_ownPrompt = std::make_unique<DialogConfirmationPrompt>(this);
        m_ownOperations = std::make_unique<BinderOperations>(m_model, nullptr, m_ownPrompt.get());
    }
    return *m_ownOperations;
}

void BinderSidebar::setRenameRequests(RenameRequests *requests)
{
    // Cuts the connection to the previous object, so that a request made there can no longer open
    // a field here.
    if (m_renameRequests)
        disconnect(m_renameRequests, nullptr, this, nullptr);
    m_renameRequests = requests;
    if (!requests)
        return;
    connect(requests, &RenameRequests::changed, this, [this] {
        if (!m_renameRequests || !m_renameRequests->binderRenameID)
            return;
        const QUuid id = *m_renameRequests->binderRenameID;
        const std::optional<BinderItem> item = m_model.itemWithID(id);
        if (!item)
            return;
        // Cleared before the rename starts, because startRename() emits changed() on this same
        // object and so calls this handler again. With the id still set, it would start the same
        // rename a second time.
        m_renameRequests->binderRenameID.reset();
        startRename(id, item->title);
    });
}

void BinderSidebar::readSettings()
{
    const Preferences &prefs = m_model.preferences();
    // The second argument of these reads is the value used when the setting is absent: comfortable
    // rows, medium text, and extensions hidden. fromSettings() copes with unknown strings by
    // itself.
    m_state.metrics = BinderRowMetrics::fromSettings(prefs.stringValue(QStringLiteral("binderDensity"),
                                                                       QStringLiteral("comfortable")),
                                                     prefs.stringValue(QStringLiteral("panelTextSize"),
                                                                       QStringLiteral("medium")));
    m_state.showFileExtensions = prefs.boolValue(QStringLiteral("showFileExtensions"), false);
}

void BinderSidebar::buildToolbar(QWidget *bar)
{
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);

    auto *newButton = toolButton(bar, QStringLiteral("plus"),
                                 tr("New document (Ctrl+N) — click the arrow for child documents, folders, and "
                                    "templates"));
    newButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto *newMenu = new QMenu(newButton);
    // The menu is filled afresh whenever it opens, so its entries match the selection and
    // templates of that moment. The bibliography menu below works the same way.
    connect(newMenu, &QMenu::aboutToShow, this, [this, newMenu] {
        newMenu->clear();
        m_menus->fillNewMenu(*newMenu);
    });
    newButton->setMenu(newMenu);
    connect(newButton, &QToolButton::clicked, this,
            [this] { createThenRename([this] { m_menus->newDocument(QStringLiteral("md")); }); });
    row->addWidget(newButton);

    auto *importButton = toolButton(bar, QStringLiteral("tray.and.arrow.down"),
                                    tr("Import research files (figures, PDFs, data…)"));
    connect(importButton, &QToolButton::clicked, this, [this] {
        // The anchor is worked out at the click, from the selection as it is then.
        importResearchFiles(BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection()));
    });
    row->addWidget(importButton);

    m_expandButton = toolButton(bar, QStringLiteral("rectangle.expand.vertical"), QString());
    m_expandButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto *expandMenu = new QMenu(m_expandButton);
    connect(expandMenu->addAction(tr("Expand All")), &QAction::triggered, this, [this] { m_model.expandAllFolders(); });
    connect(expandMenu->addAction(tr("Collapse All")), &QAction::triggered, this,
            [this] { m_model.collapseAllFolders(); });
    m_expandButton->setMenu(expandMenu);
    // Uses the same test as updateExpandControl(), so a click does what the icon and tooltip
    // announce.
    connect(m_expandButton, &QToolButton::clicked, this, [this] {
        if (BinderRows::allOpen(m_model.root(), m_model.expandedFolders()))
            m_model.collapseAllFolders();
        else
            m_model.expandAllFolders();
    });
    row->addWidget(m_expandButton);

    m_corkboardButton = toolButton(bar, QStringLiteral("rectangle.split.2x1"), tr("Show the corkboard beside the editor"));
    m_corkboardButton->setCheckable(true);
    m_corkboardButton->setChecked(m_model.groupViewMode() == u"corkboardEditor");
    connect(m_corkboardButton, &QToolButton::toggled, this, [this](bool on) {
        const QString mode = on ? QStringLiteral("corkboardEditor") : QStringLiteral("editor");
        // Comparing first ends the circle between button and model: a mode that already matches is
        // not set again.
        if (m_model.groupViewMode() != mode)
            m_model.setGroupViewMode(mode);
    });
    row->addWidget(m_corkboardButton);
    row->addStretch(1);

    m_references = new ReferenceCount(m_model, this);
    // The face starts as if there were no references; updateBibliographyFace() replaces it when a
    // count arrives.
    m_bibliographyButton = toolButton(bar, BibliographyMenu::faceSymbol(0), BibliographyMenu::helpText(0));
    m_bibliographyButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto *bibliographyMenu = new QMenu(m_bibliographyButton);
    connect(bibliographyMenu, &QMenu::aboutToShow, this, [this, bibliographyMenu] {
        bibliographyMenu->clear();
        fillBibliographyMenu(*bibliographyMenu);
    });
    m_bibliographyButton->setMenu(bibliographyMenu);
    connect(m_bibliographyButton, &QToolButton::clicked, this,
            [this] { BibliographyMenu::openBibliographyFolder(m_model, windowBibliography()); });
    row->addWidget(m_bibliographyButton);
    // Connected before the first refresh() below, so that a count which arrives at once is not
    // missed.
    connect(m_references, &ReferenceCount::countChanged, this, &BinderSidebar::updateBibliographyFace);
    connect(&m_model.editTicker(), &EditTicker::tickChanged, m_references, &ReferenceCount::refresh);
    m_references->refresh();
}

void BinderSidebar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Light to dark and back: the symbols were drawn in the old palette's
    // colours (dark on a dark bar).
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        tintToolbar();
}

void BinderSidebar::tintToolbar()
{
    for (QToolButton *button : findChildren<QToolButton *>()) {
        const QString symbol = button->property(toolbarSymbolProperty).toString();
        // The expand and bibliography buttons are left out because their symbols follow the
        // current state, while the property still holds the one they were created with. The calls
        // after the loop redraw those two.
        if (!symbol.isEmpty() && button != m_expandButton && button != m_bibliographyButton)
            button->setIcon(ToolbarIcons::icon(symbol, PanelStyle::secondary(palette())));
    }
    updateExpandControl();
    // Both are made late in buildToolbar(), and a palette change may arrive before that.
    // updateExpandControl() has the same kind of test for its own button.
    if (m_bibliographyButton && m_references)
        updateBibliographyFace();
}

void BinderSidebar::updateBibliographyFace()
{
    // A count not yet known shows as 0. The symbol depends on the number of attached files as
    // well, so this has to run after files are attached or detached, even when the count stays the
    // same.
    const qsizetype count = m_references->count().value_or(0);
    const qsizetype attached = BibliographyMenu::attachedFiles(m_model).size();
    m_bibliographyButton->setIcon(
        ToolbarIcons::icon(BibliographyMenu::faceSymbol(count, attached), PanelStyle::secondary(palette())));
    m_bibliographyButton->setToolTip(BibliographyMenu::helpText(count));
    m_bibliographyButton->setAccessibleName(BibliographyMenu::helpText(count));
}

// Found through QObject ownership, as a direct child of the project model. It is looked up on
// every call and not stored, so callers have to expect null until one has been made.
ProjectBibliography *BinderSidebar::windowBibliography() const
{
    // The window's bibliography, once an editor or a references view made it.
    return m_model.findChild<ProjectBibliography *>(QString(), Qt::FindDirectChildrenOnly);
}

void BinderSidebar::presentReferenceSearch(bool doi)
{
    m_model.sheets().present(doi ? ProjectSheet::DOILookup : ProjectSheet::ZoteroSearch);
}

void BinderSidebar::fillBibliographyMenu(QMenu &menu)
{
    connect(menu.addAction(tr("New Bibliography File")), &QAction::triggered, this,
            [this] { BibliographyMenu::newBibliographyFile(m_model, windowBibliography()); });
    connect(menu.addAction(tr("Open Bibliography Folder")), &QAction::triggered, this,
            [this] { BibliographyMenu::openBibliographyFolder(m_model, windowBibliography()); });
    menu.addSeparator();
    connect(menu.addAction(tr("Refresh Reference List")), &QAction::triggered, this, [this] { referencesChanged(); });
    menu.addSeparator();
    connect(menu.addAction(tr("Reference from DOI…")), &QAction::triggered, this,
            [this] { presentReferenceSearch(true); });
    connect(menu.addAction(tr("Reference from Zotero…")), &QAction::triggered, this,
            [this] { presentReferenceSearch(false); });
    menu.addSeparator();
    connect(menu.addAction(tr("Add External Bibliography Files…")), &QAction::triggered, this, [this] {
        const QStringList files = QFileDialog::getOpenFileNames(this, tr("Add External Bibliography Files"), QString(),
                                                                tr("Bibliographies (*.bib *.json)"));
        // Cancelling the file dialog gives an empty list, and then nothing is attached or
        // reloaded.
        if (!files.isEmpty()) {
            ExternalBibliographies::attach(m_model, files);
            referencesChanged();
        }
    });
    const QStringList attached = BibliographyMenu::attachedFiles(m_model);
    if (!attached.isEmpty())
        menu.addSection(tr("Attached external files"));
    for (const QString &path : attached) {
        const QString name = QFileInfo(path).fileName();
        // An attached file takes two entries: its name, disabled and ticked as a plain label, and
        // below it the action that detaches it. The path is captured by value, because the action
        // runs after this loop has ended.
        QAction *label = menu.addAction(name);
        label->setIcon(ToolbarIcons::icon(QStringLiteral("checkmark.circle.fill"), PanelStyle::accent(palette())));
        label->setEnabled(false);
        connect(menu.addAction(tr("Detach ") + name), &QAction::triggered, this, [this, path] {
            ExternalBibliographies::detach(m_model, path);
            referencesChanged();
        });
    }
    QAction *detachAll = menu.addAction(tr("Detach All External Files"));
    // The entry stays in the menu with nothing attached, but disabled.
    detachAll->setEnabled(!attached.isEmpty());
    connect(detachAll, &QAction::triggered, this, [this] {
        ExternalBibliographies::detachAll(m_model);
        referencesChanged();
    });
}

void BinderSidebar::askAboutOutsideBibliographies()
{
    const QStringList waiting = ExternalBibliographies::awaitingApproval(m_model);
    // Asked once per list of files in this window; "Not Now" leaves them unread.
    if (waiting.isEmpty() || waiting == m_askedOutsideBibliographies)
        return;
    // Noted before the question opens, because a dialog runs its own event loop: a second call
    // posted meanwhile finds the same list and leaves. The whole list is compared, so when one
    // more file is waiting, the question comes again and names them all.
    m_askedOutsideBibliographies = waiting;
    bool read = false;
    // When this function is set, it answers in place of the message box.
    if (askToReadOutsideBibliographies) {
        read = askToReadOutsideBibliographies(waiting);
    } else {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setWindowModality(Qt::WindowModal);
        box.setText(tr("Read bibliography files from outside this project?"));
        box.setInformativeText(tr("The project lists files that were not chosen on this computer:\n\n%1\n\n"
                                  "Read them only if you trust where the project came from.")
                                   .arg(waiting.join(u'\n')));
        QPushButton *yes = box.addButton(tr("Read Files"), QMessageBox::AcceptRole);
        box.addButton(tr("Not Now"), QMessageBox::RejectRole);
        box.exec();
        // Just the one button means yes; closing the box in another way counts as "Not Now".
        read = box.clickedButton() == yes;
    }
    if (read) {
        // Approves the list that was shown, not one fetched again, so a file that joined while the
        // question was open is not approved unseen.
        ExternalBibliographies::approve(m_model, waiting);
        referencesChanged();
    }
}

void BinderSidebar::referencesChanged()
{
    // The window's bibliography, if there is one, reloads before the count and the button are
    // brought up to date.
    if (ProjectBibliography *bibliography = windowBibliography())
        bibliography->reloadNow();
    m_references->recount();
    // Called directly rather than left to countChanged, since attaching a file without references
    // can change the symbol while the count stays equal.
    updateBibliographyFace();
}

void BinderSidebar::updateExpandControl()
{
    if (!m_expandButton)
        return;
    // Special folders do not enter into this. With no item that can open, the answer is false and
    // the button offers to expand.
    const bool expanded = BinderRows::allOpen(m_model.root(), m_model.expandedFolders());
    m_expandButton->setIcon(ToolbarIcons::icon(expanded ? QStringLiteral("rectangle.compress.vertical")
                                                        : QStringLiteral("rectangle.expand.vertical"),
                                               PanelStyle::secondary(palette())));
    m_expandButton->setToolTip(expanded ? tr("Collapse all (Ctrl+Alt+←)")
                                        : tr("Expand all draft sections (Ctrl+Alt+→) — special folders stay closed"));
}

void BinderSidebar::setCorkboardOffered(bool offered)
{
    m_corkboardButton->setVisible(offered);
}

void BinderSidebar::published(const QString &name)
{
    if (name == u"editorSelection") {
        showSelectionFromModel();
    } else if (name == u"groupViewMode") {
        // setChecked() would emit toggled, whose handler writes the mode to the project model. The
        // model is the source of this change, so the signal is held back.
        const QSignalBlocker blocker(m_corkboardButton);
        m_corkboardButton->setChecked(m_model.groupViewMode() == u"corkboardEditor");
    } else if (name == u"expandedFolders" || name == u"root") {
        // Either change can turn the answer round: a new closed folder in the tree makes a fully
        // open binder count as not fully open.
        updateExpandControl();
    }
    // A separate test, not another branch of the chain above, because "root" has to update both
    // the expand button and the references.
    if (name == u"root" || name == u"projectURL" || name == u"externalBibliographies")
        m_references->refresh();
    if (name == u"projectURL" || name == u"externalBibliographies") {
        // Asked once the window has settled, not in the middle of the opening.
        QTimer::singleShot(0, this, &BinderSidebar::askAboutOutsideBibliographies);
    }
}

void BinderSidebar::showSelectionFromModel()
{
    if (!m_list)
        return;
    const IdSet &selection = m_model.editorSelection();
    QItemSelection rows;
    for (const QUuid &id : selection) {
        // An item inside a closed folder has no row and is left out of what the list shows, though
        // it stays in the project model's selection.
        const QModelIndex index = m_rows->indexOf(id);
        if (index.isValid())
            rows.select(index, index);
    }
    // select() emits selectionChanged at once, and writeSelectionToModel() must not answer it.
    // With A visible and B in a closed folder, the list can show A alone; writing that back would
    // drop B from the project model's selection.
    m_syncingSelection = true;
    QItemSelectionModel *model = m_list->selectionModel();
    if (QItemSelection(model->selection()) != rows)
        model->select(rows, QItemSelectionModel::ClearAndSelect);
    const std::optional<QUuid> anchor = BinderDropRules::anchorOf(m_model.root(), selection);
    if (anchor) {
        const QModelIndex index = m_rows->indexOf(*anchor);
        // NoUpdate moves the current row, from which the arrow keys start, without touching the
        // selection just made.
        if (index.isValid() && model->currentIndex() != index)
            model->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // A selection made elsewhere (the editor, the outline, a key) is
        // brought into view; the list's own clicks are left where they are.
        if (index.isValid() && !m_listWroteSelection)
            m_list->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
    m_syncingSelection = false;
}

void BinderSidebar::writeSelectionToModel()
{
    // Rows that move are taken out of the list and put back: the list
    // forgets them, the model's selection stays and is shown again once
    // the rows are in place.
    if (m_syncingSelection || m_rows->isRefreshing())
        return;
    IdSet ids;
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        ids.insert(m_rows->flatRow(index.row()).item.id);
    if (BinderTrace::enabled())
        BinderTrace::line(QStringLiteral("listWrite sel=") + BinderTrace::ids(ids) + QStringLiteral(" model=") +
                          BinderTrace::ids(m_model.editorSelection()) + QStringLiteral(" dragSel=") +
                          BinderTrace::ids(m_dragDrop->dragSelection()));
    // Equal sets are not written, so a change in the list that leaves the same items selected
    // publishes nothing.
    if (ids == m_model.editorSelection())
        return;
    // Setting the selection comes back through published() to showSelectionFromModel(), which
    // reads this flag and leaves the scroll position alone.
    m_listWroteSelection = true;
    m_model.setEditorSelection(ids);
    m_listWroteSelection = false;
}

bool BinderSidebar::isRenaming() const
{
    // The id alone is not enough: startRename() sets it before the list opens the field, so the
    // list is asked whether one is really open.
    return m_renamingID.has_value() && m_list && m_list->isRenaming();
}

void BinderSidebar::startRename(const QUuid &id, const QString &text)
{
    // A window opened with a View link renames nothing: no field opens.
    if (m_model.refusesChanges())
        return;
    // The row model gathers changes until the next turn of the event loop; applying them now gives
    // an item that was just created its row. An item still without a row, inside a closed folder
    // for instance, is not renamed.
    m_rows->refresh();
    const QModelIndex index = m_rows->indexOf(id);
    if (!index.isValid())
        return;
    if (isRenaming())
        m_list->setFocus(); // the open field ends with what was typed
    qCDebug(BinderTrace::events()).noquote() << "opening rename field for" << BinderTrace::shortID(id);
    // Set after the earlier field has been closed, because that ends in finishRename(), which
    // clears m_renamingID and would wipe the new id too.
    m_renamingID = id;
    // The field starts from the name the row shows.
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    // A text equal to the stored title is swapped for the name shown in the row; a different text
    // is taken as the caller gave it.
    m_delegate->setRenameText(item && text == item->title ? ShownNames::binderTitle(*item, m_model.root()) : text);
    m_list->scrollTo(index);
    m_list->edit(index);
    // The text is needed while edit() creates the field. Taking it back afterwards keeps it from
    // turning up in a field opened for another row.
    m_delegate->setRenameText(QString());
    if (m_renameRequests) {
        m_renameRequests->isInlineRenaming = true;
        emit m_renameRequests->changed();
    }
}

void BinderSidebar::createThenRename(const std::function<void()> &create)
{
    // `create` returns nothing, so a new item is recognised by the anchor of the selection having
    // moved. When creation was cancelled or failed and the selection stayed put, no field opens.
    const std::optional<QUuid> before = BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection());
    create();
    const std::optional<QUuid> after = BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection());
    if (!after || after == before)
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(*after);
    if (!item)
        return;
    // One turn later, so that the list first shows the new row.
    const QUuid id = *after;
    const QString title = item->title;
    // The id and title are copied into the call, as the item they came from is a local that ends
    // here. startRename() looks the row up again by id.
    QTimer::singleShot(0, this, [this, id, title] { startRename(id, title); });
}

void BinderSidebar::renameFileOnDisk(const QUuid &id, const QString &fileName)
{
    // "Research/a.pdf" gives "a.pdf". Without a slash lastIndexOf() answers -1, so mid(0) keeps
    // the whole name.
    const QString current = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    // The item is found again by its id when the writer answers: the row
    // may be gone by then, and so may the item.
    QTimer::singleShot(0, this, [this, id, current] {
        const std::optional<QString> typed =
            askDiskFileName ? askDiskFileName(current) : BinderDialogs::askDiskFileName(this, current);
        // No value means the writer cancelled, and the file keeps its name.
        if (!typed)
            return;
        ItemFileRename::Hooks hooks;
        // The window's manifest persistence tells whether the write reached
        // the disk, so a failed one undoes the rename.
        if (ProjectStorage *storage = windowStorage())
            hooks.writeManifest = ItemFileRename::checkedManifestWrite(storage->manifestPersistence());
        ItemFileRename::renameItemFile(m_model, id, *typed, hooks);
    });
}

void BinderSidebar::nameByCitationKey(const QUuid &id)
{
    // Asked one turn later, after the menu has closed; the item is found
    // again by its id when the writer answers.
    QTimer::singleShot(0, this, [this, id] {
        const std::optional<BinderItem> item = m_model.itemWithID(id);
        if (!item)
            return;
        // The references as the window holds them, else read now (the same
        // sources the references view loads).
        const ProjectBibliography *bibliography = windowBibliography();
        // Without a window bibliography the sources are read here and now, before the dialog
        // opens.
        const QList<BibEntry> references = bibliography
                                               ? bibliography->entries()
                                               : BibliographySources::read(BibliographySources::plan(m_model));
        std::optional<QString> name;
        // When this function is set, it supplies the name and neither the dialog nor the reading
        // of the PDF takes place.
        if (askCitationKeyName) {
            name = askCitationKeyName(item->title, item->fileName, references);
        } else {
            CiteKeyNamingDialog dialog(item->title, item->fileName, references, this);
            // A PDF's own title, author and first page are read on the pool
            // and ranked in when they come.
            const QString file = m_model.fileURL(*item);
            if (QFileInfo(file).suffix().toLower() == u"pdf") {
                // The dialog lives on this function's stack and may be closed before the pool has
                // read the file. The guarded pointer is null by then, and the late hint is
                // dropped.
                QPointer<CiteKeyNamingDialog> shown(&dialog);
                BackgroundWork::start([shown, file] {
                    const QString extra = CiteKeyNaming::pdfHint(file);
                    // Widgets may be touched on the main thread alone, so the hint is queued
                    // there. qApp is the receiver because it outlasts both the dialog and this
                    // panel.
                    QMetaObject::invokeMethod(
                        qApp, [shown, extra] {
                            if (shown)
                                shown->addToHint(extra);
                        },
                        Qt::QueuedConnection);
                });
            }
            // Accepting the dialog is not enough: without a chosen key there is no name, and the
            // file stays as it is.
            if (dialog.exec() == QDialog::Accepted && dialog.chosenKey())
                name = dialog.proposedName();
        }
        if (!name)
            return;
        ItemFileRename::Hooks hooks;
        if (ProjectStorage *storage = windowStorage())
            hooks.writeManifest = ItemFileRename::checkedManifestWrite(storage->manifestPersistence());
        ItemFileRename::renameItemFile(m_model, id, *name, hooks);
    });
}

// The message is for a run that changed nothing, which would otherwise look as if the command had
// not worked.
void BinderSidebar::showNewResearchFiles()
{
    // What was added or relinked last becomes the selection.
    if (ResearchReconcile::run(m_model, true).count() == 0)
        m_model.presentError(tr("Research is already up to date — every file on disk is listed in the binder."));
}

void BinderSidebar::convertToPNG(const QUuid &id)
{
    // Without a window storage the writeManifest hook stays unset, as it does in the two renames
    // above.
    ImageConversion::Hooks hooks;
    // The window's manifest persistence tells whether the write reached the
    // disk, so a failed one leaves the old file in place.
    if (ProjectStorage *storage = windowStorage())
        hooks.writeManifest = ItemFileRename::checkedManifestWrite(storage->manifestPersistence());
    ImageConversion::convertToPNG(m_model, id, hooks);
}

void BinderSidebar::finishRename(const QUuid &id, const QString &text, bool changed)
{
    qCDebug(BinderTrace::events()).noquote() << "field closed (changed:" << (changed ? "yes)" : "no)");
    // A field closed without a change skips the rename, but the clean-up below still runs, so the
    // shared flag is lowered in both cases.
    if (changed)
        operations().renameItem(id, text);
    m_renamingID.reset();
    if (m_renameRequests) {
        m_renameRequests->isInlineRenaming = false;
        emit m_renameRequests->changed();
    }
    // The item may have been removed while its field was open, and an id without an item must not
    // become the selection. Otherwise the renamed item becomes the whole selection, whatever was
    // selected before.
    if (m_model.itemWithID(id))
        m_model.setEditorSelection({id});
}

bool BinderSidebar::handleKey(QKeyEvent *event)
{
    // BinderKeys decides what the key means, and is told whether a field is open; this switch
    // carries out the actions that need the panel. The result tells the list whether the key was
    // used.
    const BinderKeys::Outcome outcome =
        BinderKeys::handle(m_model, operations(), event->key(), event->modifiers(), isRenaming());
    switch (outcome.action) {
    case BinderKeys::Action::ignored:
        return false;
    case BinderKeys::Action::handled:
        return true;
    case BinderKeys::Action::rename:
        // A rename outcome has to carry an item, as does the one for a child document below, since
        // both are dereferenced. A new document may come without one, and its empty anchor is
        // passed on as it is.
        if (const std::optional<BinderItem> item = m_model.itemWithID(*outcome.item))
            startRename(item->id, item->title);
        return true;
    case BinderKeys::Action::newDocument: {
        const std::optional<QUuid> anchor = outcome.item;
        // Goes through createThenRename(), so that the new document's title can be typed straight
        // away.
        createThenRename([this, anchor] { operations().addNewDocument(anchor, QStringLiteral("md")); });
        return true;
    }
    case BinderKeys::Action::newChildDocument: {
        const QUuid anchor = *outcome.item;
        createThenRename([this, anchor] { operations().addItem(anchor, false, QStringLiteral("md")); });
        return true;
    }
    case BinderKeys::Action::focusGroupView:
        // The outline or corkboard beside the binder, else the editor.
        return focusGroupView ? focusGroupView() : ArrowKeyRouter::shared().focusGroupView(this);
    }
    return false;
}

void BinderSidebar::showContextMenu(const QPoint &at)
{
    const QModelIndex index = m_list->indexAt(at);
    if (!index.isValid())
        return;
    // A copy, not a reference: exec() runs an event loop, and a refresh during it may replace the
    // rows while the menu is open.
    const BinderItem item = m_rows->flatRow(index.row()).item;
    QMenu menu(this);
    m_menus->fillContextMenu(menu, item);
    // For a scrolling view the requested position is in the coordinates of its viewport, so it is
    // mapped from there and not from the list itself.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

void BinderSidebar::importResearchFiles(const std::optional<QUuid> &anchor)
{
    const QStringList files = ResearchFilePanel::chooseFiles(this);
    if (!files.isEmpty())
        ResearchImport::importResearchFiles(m_model, files, anchor);
}

void BinderSidebar::toggleSearch(bool searching)
{
    // `searching` is the state before the click: true ends the search and empties the query, false
    // asks for the search to open.
    if (searching) {
        m_model.setSearchQuery(QString());
        emit searchDismissed();
    } else {
        emit searchRequested();
    }
}

void BinderSidebar::applySavedSearch(const SavedSearch &search)
{
    // The query is in place before the signal goes out, so whoever opens the search finds it
    // already filled.
    m_model.setSearchQuery(search.query);
    emit searchRequested();
}

void BinderSidebar::fillSearchMenu(QMenu &menu)
{
    const QList<SavedSearch> searches = m_model.savedSearches();
    if (searches.isEmpty()) {
        menu.addAction(tr("No saved searches"))->setEnabled(false);
    } else {
        for (const SavedSearch &search : searches)
            connect(menu.addAction(search.name), &QAction::triggered, this, [this, search] { applySavedSearch(search); });
    }
    menu.addSeparator();
    QAction *save = menu.addAction(tr("Save Current Search"));
    // A query of nothing but spaces and tabs cannot be saved. Line breaks are not trimmed, so one
    // of those alone would still enable the entry.
    save->setEnabled(!trimSpaces(m_model.searchQuery()).isEmpty());
    connect(save, &QAction::triggered, this, [this] { m_model.saveCurrentSearch(); });
    // Without saved searches there is nothing to rename or remove, so the two submenus are left
    // out.
    if (searches.isEmpty())
        return;
    QMenu *rename = menu.addMenu(tr("Rename"));
    QMenu *remove = menu.addMenu(tr("Remove"));
    for (const SavedSearch &search : searches) {
        // The search is captured by value, since the action runs after the local list is gone. No
        // answer from the dialog leaves the name as it was.
        connect(rename->addAction(search.name), &QAction::triggered, this, [this, search] {
            if (const std::optional<QString> name = BinderDialogs::askCollectionName(this, search.name))
                m_model.renameSavedSearch(search.id, *name);
        });
        const QUuid id = search.id;
        connect(remove->addAction(search.name), &QAction::triggered, this, [this, id] { m_model.deleteSavedSearch(id); });
    }
}

} // namespace velto
