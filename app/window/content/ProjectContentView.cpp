#include "app/window/content/ProjectContentView.h"

#include "app/model/assist/RewriteRequests.h"
#include "app/model/project/StorageNotices.h"
#include "app/window/content/StorageNoticeBar.h"
#include "app/model/core/NotificationBus.h"

#include "app/panels/toast/TransientNoticeView.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/editor/MarkdownEditor.h"
#include "app/model/spelling/SpellingLanguage.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/targets/SprintController.h"
#include "app/binder/ArrowKeyRouter.h"
#include "app/binder/BinderListView.h"
#include "app/binder/BinderSidebar.h"
#include "app/board/view/CorkboardView.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/search/SearchResultsView.h"
#include "app/panels/search/ToolbarSearchField.h"
#include "app/panels/sync/SyncStatusBar.h"
#include "app/panels/targets/SprintPill.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/window/content/BoardPanes.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/PairedColumn.h"
#include "app/window/content/FloatingReferences.h"
#include "app/window/content/ToolbarFade.h"
#include "app/window/content/WindowToolbar.h"
#include "app/singlefile/SingleFileSidebar.h"
#include "app/window/composition/CompositionHost.h"
#include "app/model/composition/CompositionState.h"
#include "app/window/state/EditorPaneSet.h"
#include "app/window/state/PanesFollowWindowWidth.h"
#include "app/window/state/TypingFocusLayout.h"
#include "app/window/state/WindowGeometry.h"
#include "app/window/state/WindowSettings.h"

#include <QPointer>
#include <QScopeGuard>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velto {

namespace {

// The preferences the open editors and the window follow; any other key
// (stored layouts, mode memory, recent files) changes nothing here.
bool concernsWindow(const QString &key)
{
    namespace EK = EditorPreferences::Keys;
    namespace WK = WindowSettings::Keys;
    static const QSet<QString> keys = [] {
        QSet<QString> set;
        for (const char *key :
             {EK::editorFontSize, EK::compositionFontSize, EK::editorZoom, EK::compositionZoom, EK::editorFontFamily,
              EK::editorMonoFontFamily, EK::editorMonoFontSize, EK::editorLineHeight, EK::editorParagraphSpacing,
              EK::lineLengthLimit, EK::markupMode, EK::highlightColor, EK::showHeadingLevelsInGutter,
              EK::spellCheckWhileTyping, EK::autoCorrectSpelling, EK::smartSubstitutions, EK::taskFade,
              EK::taskStrikethrough, EK::editorSpanStyles, WK::previewInWindow, WK::typewriter, WK::focusMode, WK::posHighlight,
              WK::hideMarkup, WK::markupReveal, WK::renderImages, WK::renderCitations, WK::renderMath, WK::styleCheck,
              WK::styleCheckCategories, WK::styleCheckCustomTerms, WK::showRemoteCursors, WK::showRemoteSelections})
            set.insert(QString::fromLatin1(key));
        return set;
    }();
    return keys.contains(key) || SpellingLanguage::isChoiceKey(key);
}

// The model's published values the editors read: a change reaches every
// open editor at once.
bool concernsEditors(const QString &name)
{
    static const QSet<QString> names{QStringLiteral("isTrackingChanges"), QStringLiteral("activeRevisionPass"),
                                     QStringLiteral("searchQuery"), QStringLiteral("projectURL"),
                                     QStringLiteral("root"), QStringLiteral("editorSpanStyles"),
                                     QStringLiteral("serverRole")};
    return names.contains(name);
}

bool windowPlacementAllowed()
{
    // Wayland lets no client place its own window: only the panels clear.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void placeWindow(QWidget *window, const QRectF &frame, bool animate)
{
    const QRect target = frame.toAlignedRect();
    if (!animate || !window->isVisible()) {
        window->setGeometry(target);
        return;
    }
    auto *animation = new QPropertyAnimation(window, "geometry", window);
    animation->setDuration(200);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// The typing-focus layout's view of this window and its model.
class ProjectContentView::TypingFocusWindow final : public TypingFocusHost {
public:
    explicit TypingFocusWindow(ProjectContentView &view) : m_view(view) {}

    bool settingOn() const override { return WindowSettings::focusEditorLayoutWhileTyping(m_view.m_prefs); }
    bool typingQuietly() const override { return m_view.m_model.isTypingQuietly(); }
    bool canvasComposition() const override { return false; }
    bool hasWindow() const override { return m_view.window() && m_view.window() != &m_view; }
    bool isFullScreen() const override { return m_view.window()->isFullScreen(); }
    bool canPlaceWindow() const override { return windowPlacementAllowed(); }
    QRectF windowFrame() const override { return m_view.window()->geometry(); }
    std::optional<QRectF> visibleArea() const override
    {
        QScreen *screen = m_view.window()->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen ? std::optional<QRectF>(screen->availableGeometry()) : std::nullopt;
    }
    QPointF pointer() const override { return QCursor::pos(); }
    PanelFlags panels() const override
    {
        const ProjectModel &model = m_view.m_model;
        return PanelFlags{m_view.m_sidebarShown && model.showBinder(), model.showInspector(), model.showAssistant(),
                          model.showJournal(), model.showReview(), model.showBibliography()};
    }
    LayoutWidths widths() const override
    {
        const ProjectModel &model = m_view.m_model;
        const EditorPaneSet &set = m_view.m_panes->paneSet();
        LayoutWidths widths;
        widths.isSingleFile = model.isSingleFile();
        widths.previewPane = set.previewIsPane();
        widths.hasSplit = set.hasSplit();
        widths.hasThird = set.hasThird();
        widths.paired = m_view.m_modeRaw == QLatin1String("corkboardEditor");
        widths.binderColumnShown = m_view.m_sidebarShown;
        widths.binderColumnWidth = model.binderColumnWidth();
        widths.rightPanelWidth = model.rightPanelWidth();
        return widths;
    }
    void setPanels(const PanelFlags &panels) override
    {
        ProjectModel &model = m_view.m_model;
        if (model.showBinder() != panels.binder)
            m_view.setBinderVisible(panels.binder);
        if (model.showInspector() != panels.inspector)
            model.setShowInspector(panels.inspector);
        if (model.showAssistant() != panels.assistant)
            model.setShowAssistant(panels.assistant);
        if (model.showJournal() != panels.journal)
            model.setShowJournal(panels.journal);
        if (model.showReview() != panels.review)
            model.setShowReview(panels.review);
        if (model.showBibliography() != panels.bibliography)
            model.setShowBibliography(panels.bibliography);
    }
    void setWindowFrame(const QRectF &frame, bool animate) override { placeWindow(m_view.window(), frame, animate); }
    void setLayoutActive(bool active) override
    {
        if (m_view.m_model.isTypingFocusLayoutActive() != active)
            m_view.m_model.setTypingFocusLayoutActive(active);
    }
    void setPointerAnchor(const std::optional<QPointF> &anchor) override
    {
        m_view.m_model.setTypingFocusPointerAnchor(anchor);
    }

private:
    ProjectContentView &m_view;
};

ProjectContentView::ProjectContentView(ProjectModel &model, ProjectContentOptions options, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefs(options.prefs ? *options.prefs : Preferences::shared()),
      m_options(std::move(options)), m_modeMemory(m_prefs)
{
    m_toolbar = new WindowToolbar(model, m_options.availableModes, m_options.availablePanels, this);
    m_toolbarFade =
        new ToolbarFade(*m_toolbar, model, m_prefs, m_options.clock ? *m_options.clock : model.clock());
    m_columns = new QSplitter(Qt::Horizontal, this);
    m_columns->setChildrenCollapsible(false);

    m_sidebar = new QWidget(m_columns);
    m_sidebar->setMinimumWidth(int(WindowWidths::binderMin));
    m_sidebar->setMaximumWidth(int(WindowWidths::binderMax));
    m_sidebarStack = new QStackedWidget(m_sidebar);
    auto *sidebarLayout = tightColumn(m_sidebar);
    // The project search: a field over the binder while the writer searches.
    if (!model.isSingleFile())
        buildSearchHeader(m_sidebar);
    sidebarLayout->addWidget(m_sidebarStack, 1);
    if (m_options.binder)
        m_binder = m_options.binder(model, m_sidebarStack);
    if (m_binder)
        m_sidebarStack->addWidget(m_binder);
    if (auto *binder = qobject_cast<BinderSidebar *>(m_binder)) {
        connect(binder, &BinderSidebar::searchRequested, this, &ProjectContentView::beginSearch);
        connect(binder, &BinderSidebar::searchDismissed, this, &ProjectContentView::endSearch);
        binder->setCorkboardOffered(m_options.availableModes.contains(GroupViewMode::corkboardEditor));
        binder->focusGroupView = [this] { return focusGroupView(); };
    }
    // Whether the edits are saved and synced, at the foot of the binder.
    if (m_options.syncStatus && !model.isSingleFile()) {
        m_syncBar = new SyncStatusBar(*m_options.syncStatus, m_sidebar);
        connect(m_syncBar, &SyncStatusBar::clicked, this, [this] {
            if (m_options.syncNow)
                m_options.syncNow();
        });
        sidebarLayout->addWidget(m_syncBar);
    }

    m_renameRequests = new RenameRequests(this);
    if (auto *binder = qobject_cast<BinderSidebar *>(m_binder))
        binder->setRenameRequests(m_renameRequests);
    auto *detail = new QWidget(m_columns);
    m_modeStack = new QStackedWidget(detail);
    m_panes = new EditorPaneRow(model, m_prefs, m_options.locks, m_options.rename, m_options.clock, m_modeStack);
    m_modeStack->addWidget(m_panes);
    // Shift-Tab at the start of a line hands the keyboard to the binder.
    if (MarkdownEditor *editor = m_panes->editor())
        connect(editor->textView(), &CitationTextView::focusBinderRequested, this, &ProjectContentView::focusBinder);
    m_right = new RightPanelColumn(model, m_options.panels, m_options.availablePanels, detail);
    auto *detailLayout = new QHBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    detailLayout->addWidget(m_modeStack, 1);
    detailLayout->addWidget(m_right);

    m_columns->addWidget(m_sidebar);
    m_columns->addWidget(detail);
    m_columns->setStretchFactor(0, 0);
    m_columns->setStretchFactor(1, 1);
    const int start = int(WindowWidths::binderStartWidth(model.binderColumnWidth()));
    m_columns->setSizes({start, 1000});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    // What happens to the files (a save that fails, a disk that does not
    // answer, a file another program emptied) is said above the text, in a
    // bar that never takes the keyboard.
    m_storageBar = new StorageNoticeBar(StorageNotices::of(model), this);
    layout->addWidget(m_storageBar);
    layout->addWidget(m_columns, 1);
    // The writing room stands in for the whole layout while the window is
    // in the composition (the bar stays above it).
    new CompositionHost(*this, model, m_prefs, *layout, {m_toolbar, m_columns});

    m_widthSettle = m_options.steps();
    m_sidebarSettle = m_options.steps();
    // A running writing sprint floats over the content at its foot.
    new SprintPill(SprintController::shared(), this);
    m_typingHost = std::make_unique<TypingFocusWindow>(*this);
    m_typingFocus = std::make_unique<TypingFocusLayout>(*m_typingHost, m_options.steps());
    // The model's short notices (a snapshot taken, a longer text kept after
    // an outside change) over the window's content, never taking a click.
    (new TransientNoticeView(this))->bind(model);

    connect(&model, &ProjectModel::published, this, &ProjectContentView::published);
    connect(&NotificationBus::instance(), &NotificationBus::rewriteRequested, this,
            &ProjectContentView::openRewriteRequest);
    connect(&m_prefs, &Preferences::valueChanged, this, &ProjectContentView::preferenceChanged);
    connect(&model.remoteTextTicker(), &EditTicker::tickChanged, m_panes, &EditorPaneRow::syncTexts);
    // New keys and summaries reach the open editors as the bibliography loads.
    connect(&ProjectBibliography::of(model), &ProjectBibliography::indexChanged, m_panes,
            &EditorPaneRow::applySettings);
    connect(m_columns, &QSplitter::splitterMoved, this, [this] {
        const double width = m_sidebar->width();
        m_sidebarSettle->schedule([this, width] { sidebarWidthSettled(width); });
    });
    connect(m_toolbar, &WindowToolbar::binderToggled, this, &ProjectContentView::setBinderVisible);
    connect(m_toolbar, &WindowToolbar::modeChosen, this, &ProjectContentView::switchViewMode);
    connect(m_toolbar, &WindowToolbar::compositionRequested, this,
            [this](bool windowed) { CompositionState::of(m_model).toggleComposition(windowed); });

    updateSidebarContent();
    // A mode the model brought along is shown only when its view exists.
    setModeRaw(model.groupViewMode());
    m_sidebarShown = model.showBinder();
    m_sidebar->setVisible(m_sidebarShown && m_sidebarStack->count() > 0);
    m_primary = model.primarySelectionID();
    m_panes->showSelection();
    updateToolbar();
}

ProjectContentView::~ProjectContentView()
{
    // The children go after this object has stopped being one: a focus
    // change their going away causes must not reach it through the model.
    disconnect(&m_model, nullptr, this, nullptr);
}

void ProjectContentView::openRewriteRequest(const QVariant &object)
{
    if (object.metaType() != QMetaType::fromType<RewriteSession>())
        return;
    const RewriteSession session = object.value<RewriteSession>();
    // Every window hears the request; the one holding the editor that asked
    // shows it.
    const auto *editor = qobject_cast<const QWidget *>(session.requester.data());
    if (!editor || (!isAncestorOf(editor) && editor->window() != window()))
        return;
    RewriteRequests::of(m_model).setSession(session);
    m_prefs.set(Prefs::assistantPaneMode, QStringLiteral("rewrite"));
    m_model.setShowAssistant(true);
}

bool ProjectContentView::canSplitEditor() const
{
    return m_model.splitDocID().has_value() || m_panes->shownDocument().has_value();
}

void ProjectContentView::published(const QString &name)
{
    if (name == u"editorSelection") {
        selectionChanged();
    } else if (name == u"root") {
        if (m_paired && m_modeRaw == QLatin1String("corkboardEditor"))
            m_paired->structureChanged();
        m_panes->showSelection();
        m_panes->refreshHeader();
        m_panes->updatePanes();
    } else if (name == u"projectURL") {
        m_panes->forgetIsolation();
    } else if (name == u"splitDocID" || name == u"thirdDocID" || name == u"showPreview") {
        m_panes->updatePanes();
    } else if (name == u"showInspector" || name == u"showAssistant" || name == u"showJournal"
               || name == u"showReview" || name == u"showBibliography" || name == u"rightPanelWidth") {
        m_right->update();
        updateToolbar();
    } else if (name == u"showBinder") {
        syncSidebarVisibility();
    } else if (name == u"searchQuery") {
        updateSidebarContent();
        // The editors mark the search's words while it lasts, and no longer
        // once it is done.
        m_panes->applySettings();
    } else if (name == u"isTypingQuietly") {
        if (m_model.isTypingQuietly())
            m_typingFocus->begin();
        else
            m_typingFocus->end(true);
    } else if (name == u"groupViewMode") {
        // Changed from outside the window (a menu): the window takes it over.
        if (m_model.groupViewMode() != m_modeRaw)
            setModeRaw(m_model.groupViewMode());
    }
    // After the window followed the change (a new selection, a new project).
    if (concernsEditors(name))
        m_panes->applySettings();
}

void ProjectContentView::preferenceChanged(const QString &key)
{
    if (key == QLatin1String(WindowSettings::Keys::focusEditorLayoutWhileTyping)) {
        if (WindowSettings::focusEditorLayoutWhileTyping(m_prefs))
            m_typingFocus->begin();
        else
            m_typingFocus->end(true);
        return;
    }
    if (key == QLatin1String(WindowSettings::Keys::scriveningsForDocuments)) {
        m_panes->showSelection();
        return;
    }
    if (concernsWindow(key))
        m_panes->applySettings();
}

void ProjectContentView::selectionChanged()
{
    const std::optional<QUuid> primary = m_model.primarySelectionID();
    if (primary != m_primary) {
        m_primary = primary;
        primarySelectionChanged(primary);
    }
    if (m_paired && m_modeRaw == QLatin1String("corkboardEditor"))
        m_paired->editorSelectionChanged();
    m_panes->showSelection();
    updateToolbar();
}

void ProjectContentView::primarySelectionChanged(const std::optional<QUuid> &primary)
{
    if (m_modeRaw == QLatin1String("corkboardEditor")) {
        m_model.setStayInGroupViewOnce(false);
        if (m_paired)
            m_paired->primarySelectionChanged(primary);
        return;
    }
    const std::optional<BinderItem> item = primary ? m_model.itemWithID(*primary) : std::nullopt;
    SelectedItemKind kind = SelectedItemKind::missing;
    if (item)
        kind = item->isFolder ? SelectedItemKind::folder
               : item->children.isEmpty() ? SelectedItemKind::leaf
                                          : SelectedItemKind::documentWithChildren;
    const bool stay = item && m_model.stayInGroupViewOnce();
    if (stay)
        m_model.setStayInGroupViewOnce(false);
    const std::optional<QString> mode = ModeSelection::modeForSelection(
        kind, item ? m_modeMemory.remembered(item->id) : std::nullopt, stay);
    if (mode)
        setModeRaw(*mode);
}

void ProjectContentView::switchViewMode(GroupViewMode mode)
{
    setModeRaw(GroupViewModes::rawValue(mode));
}

void ProjectContentView::setModeRaw(const QString &requested)
{
    // A mode whose view this build lacks shows the editor; the model's copy
    // says so too, whoever asked for the mode (a menu, the binder).
    const QString raw = GroupViewModes::offeredRaw(requested, m_options.availableModes);
    const bool changed = raw != m_modeRaw;
    const QString previous = m_modeRaw;
    m_modeRaw = raw;
    if (m_model.groupViewMode() != raw) {
        // The model's copy follows after this update has finished.
        QPointer<ProjectContentView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self && self->m_model.groupViewMode() != self->m_modeRaw)
                    self->m_model.setGroupViewMode(self->m_modeRaw);
            },
            Qt::QueuedConnection);
    }
    if (!changed)
        return;
    showModeView(previous);
    // A fallback is not the writer's choice: what the container remembers
    // stays for a build that has its view.
    if (m_primary && raw == requested) {
        if (const std::optional<BinderItem> item = m_model.itemWithID(*m_primary);
            item && (item->isFolder || !item->children.isEmpty()))
            m_modeMemory.remember(item->id, raw);
    }
    updateToolbar();
}

CorkboardPane &ProjectContentView::ensureCorkboard()
{
    if (!m_corkboard) {
        CorkboardViewOptions board;
        board.prefs = &m_prefs;
        board.operations = m_options.operations;
        board.renameRequests = m_renameRequests;
        QPointer<ProjectContentView> self(this);
        board.showEditor = [self] {
            if (self)
                self->switchViewMode(GroupViewMode::editor);
        };
        board.showCorkboard = [self] {
            if (self)
                self->switchViewMode(GroupViewMode::corkboard);
        };
        m_corkboard = new CorkboardPane(m_model, std::move(board), m_options.rename, m_modeStack);
        m_modeStack->addWidget(m_corkboard);
    }
    return *m_corkboard;
}

PairedColumn &ProjectContentView::ensurePaired()
{
    if (!m_paired) {
        CorkboardViewOptions board;
        board.operations = m_options.operations;
        board.renameRequests = m_renameRequests;
        QPointer<ProjectContentView> self(this);
        PairedColumn::Hooks hooks;
        hooks.pairedModeShown = [self] { return self && self->m_modeRaw == QLatin1String("corkboardEditor"); };
        hooks.showEditor = [self] {
            if (self)
                self->switchViewMode(GroupViewMode::editor);
        };
        hooks.showCorkboard = [self] {
            if (self)
                self->switchViewMode(GroupViewMode::corkboard);
        };
        if (m_options.titleOnlyOutline) {
            hooks.createOutline = [self](OutlineViewOptions options, QWidget *parent) -> OutlineView * {
                return self ? self->m_options.titleOnlyOutline(*self, std::move(options), parent) : nullptr;
            };
        }
        m_paired = new PairedColumn(m_model, m_prefs, std::move(board), m_options.rename, std::move(hooks), m_modeStack);
        m_modeStack->addWidget(m_paired);
    }
    return *m_paired;
}

// Every mode's view lives in one stack; the corkboard beside the editor
// borrows the editor row, which goes back to the stack when that mode ends.
void ProjectContentView::showModeView(const QString &previous)
{
    const bool wasPaired = previous == QLatin1String("corkboardEditor");
    const bool paired = m_modeRaw == QLatin1String("corkboardEditor");
    if (wasPaired && !paired && m_paired) {
        m_paired->leave();
        if (EditorPaneRow *panes = m_paired->releaseEditor()) {
            panes->setParent(m_modeStack);
            m_modeStack->insertWidget(0, panes);
        }
    }
    const GroupViewMode mode = currentGroupViewMode();
    QWidget *shown = m_panes;
    if (m_modeRaw == QLatin1String("corkboard")) {
        shown = &ensureCorkboard();
    } else if (paired) {
        PairedColumn &column = ensurePaired();
        shown = &column;
        if (!wasPaired) {
            m_modeStack->removeWidget(m_panes);
            column.adoptEditor(m_panes);
            column.enter(m_model.primarySelectionID());
        }
    } else if (const auto factory = m_options.groupViews.constFind(mode); factory != m_options.groupViews.cend()) {
        QWidget *view = m_groupViews.value(mode);
        if (!view && (view = (*factory)(*this, m_modeStack))) {
            m_groupViews.insert(mode, view);
            m_modeStack->addWidget(view);
        }
        if (view)
            shown = view;
    }
    if (m_modeStack->currentWidget() != shown)
        m_modeStack->setCurrentWidget(shown);
    if (shown != m_panes && !m_panes->isAncestorOf(focusWidget()))
        shown->setFocus(Qt::OtherFocusReason);
}

void ProjectContentView::buildSearchHeader(QWidget *column)
{
    m_searchHeader = new QWidget(column);
    auto *header = tightColumn(m_searchHeader);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(4);
    row->addWidget(new SymbolLabel(QStringLiteral("magnifyingglass"), PanelStyle::Tone::secondary, 14, m_searchHeader));
    m_searchField = new ToolbarSearchField(m_searchHeader);
    m_searchField->bind(m_model);
    connect(m_searchField, &ToolbarSearchField::cancelled, this, &ProjectContentView::endSearch);
    row->addWidget(m_searchField, 1);
    auto *end = new SymbolButton(QStringLiteral("xmark.circle.fill"), PanelStyle::Tone::secondary, m_searchHeader);
    end->setToolTip(tr("End search"));
    end->setAccessibleName(tr("End search"));
    connect(end, &QToolButton::clicked, this, &ProjectContentView::endSearch);
    row->addWidget(end);
    header->addLayout(row);
    header->addWidget(new Divider(m_searchHeader));
    m_searchHeader->hide();
    column->layout()->addWidget(m_searchHeader);
}

void ProjectContentView::beginSearch()
{
    // A single-file window searches its open files in its own sidebar.
    if (auto *loose = qobject_cast<SingleFileSidebar *>(m_binder)) {
        if (!m_sidebarShown)
            setColumnShown(true);
        loose->startSearch();
        return;
    }
    if (!m_searchHeader)
        return;
    if (!m_sidebarShown)
        setColumnShown(true);
    m_searching = true;
    m_searchHeader->show();
    // Asked again even while searching: the field takes the keyboard back.
    focusFieldWhenInWindow(m_searchField, ToolbarSearchField::focusAttempts);
}

void ProjectContentView::endSearch()
{
    m_searching = false;
    if (!m_model.searchQuery().isEmpty())
        m_model.setSearchQuery(QString());
    if (!m_searchHeader)
        return;
    const bool hadFocus = m_searchField->hasFocus();
    m_searchHeader->hide();
    if (hadFocus)
        m_panes->focusEditorIfNothingHasFocus();
}

void ProjectContentView::focusBinder()
{
    if (!m_binder || !m_sidebar->isVisible() || m_sidebarStack->currentWidget() != m_binder)
        return;
    // The router records the binder as the pane arrows go to next.
    if (ArrowKeyRouter::shared().markBinderClicked(window()))
        return;
    auto *binder = qobject_cast<BinderSidebar *>(m_binder);
    QWidget *target = binder ? static_cast<QWidget *>(binder->listView()) : m_binder;
    target->setFocus(Qt::BacktabFocusReason);
}

bool ProjectContentView::focusGroupView()
{
    // The outline or the corkboard beside the binder, when one shows;
    // else the largest editor.
    if (ArrowKeyRouter::shared().focusFirstGroupView(window()))
        return true;
    QTextEdit *largest = nullptr;
    qint64 largestArea = 0;
    for (QTextEdit *text : m_panes->findChildren<QTextEdit *>()) {
        if (!text->isVisible() || text->focusPolicy() == Qt::NoFocus)
            continue;
        const qint64 area = qint64(text->width()) * text->height();
        if (area > largestArea) {
            largestArea = area;
            largest = text;
        }
    }
    if (!largest)
        return false;
    largest->setFocus(Qt::TabFocusReason);
    return true;
}

QWidget *ProjectContentView::referencesWindow() const
{
    return m_references ? m_references->window() : nullptr;
}

void ProjectContentView::toggleReferencesWindow()
{
    if (!m_references)
        m_references = new FloatingReferences(m_model, window(), this);
    m_references->toggle();
}

void ProjectContentView::updateSidebarContent()
{
    // A single-file window's sidebar shows its matches itself.
    const bool results = SidebarRules::showsSearchResults(m_model.searchQuery())
                         && !qobject_cast<SingleFileSidebar *>(m_binder);
    if (results && !m_searchResults) {
        m_searchResults = new SearchResultsView(m_model, m_sidebarStack);
        m_sidebarStack->addWidget(m_searchResults);
    }
    if (results)
        m_sidebarStack->setCurrentWidget(m_searchResults);
    else if (m_binder)
        m_sidebarStack->setCurrentWidget(m_binder);
    m_sidebar->setVisible(m_sidebarShown && (results || m_binder));
}

void ProjectContentView::setColumnShown(bool shown)
{
    m_sidebarShown = shown;
    m_sidebar->setVisible(shown && m_sidebarStack->count() > 0
                          && (m_binder || SidebarRules::showsSearchResults(m_model.searchQuery())));
    // The writer's hiding or showing of the column is the binder's state.
    if (m_model.showBinder() != shown)
        m_model.setShowBinder(shown);
    updateToolbar();
}

void ProjectContentView::syncSidebarVisibility()
{
    if (m_sidebarShown != m_model.showBinder())
        setColumnShown(m_model.showBinder());
    updateToolbar();
}

void ProjectContentView::setBinderVisible(bool visible)
{
    setColumnShown(visible);
}

void ProjectContentView::toggleBinder()
{
    setBinderVisible(!m_sidebarShown);
}

void ProjectContentView::giveKeyboardToNewDocument(const QUuid &id)
{
    if (m_panes->isVisible() && m_panes->shownDocument() == id) {
        m_panes->editor()->textView()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget *view = m_modeStack->currentWidget();
    if (!view || view == m_panes || !view->isVisible())
        return;
    // The board's card or the outliner's row asks for its title, as their
    // own new items do.
    auto *board = qobject_cast<CorkboardView *>(view);
    if (!board)
        board = view->findChild<CorkboardView *>();
    if (board && board->isVisible()) {
        board->renameOnceShown(id);
        return;
    }
    m_renameRequests->inlineRenameID = id;
    emit m_renameRequests->changed();
}

void ProjectContentView::setInspectorVisible(bool visible)
{
    // The model closes the other right-hand panels and stores the layout.
    m_model.setShowInspector(visible);
}

void ProjectContentView::toggleInspector()
{
    setInspectorVisible(!m_model.showInspector());
}

void ProjectContentView::toggleBibliography()
{
    m_model.setShowBibliography(!m_model.showBibliography());
}

void ProjectContentView::toggleSplitEditor()
{
    // Building or removing a pane moves the editors, and a widget moved
    // hands the keyboard on to the next one in the window (the binder,
    // which took the next letters as a search): the pane typed in keeps
    // it, or the main editor when that pane is gone.
    QPointer<QWidget> typing = window()->focusWidget();
    const bool wasTyping = typing && m_panes->isAncestorOf(typing);
    const auto keepKeyboard = qScopeGuard([this, typing, wasTyping] {
        if (!wasTyping)
            return;
        QWidget *target = typing && typing->isVisible() ? typing.data() : m_panes->editor()->textView();
        if (target && target->isVisible() && window()->focusWidget() != target)
            target->setFocus(Qt::OtherFocusReason);
    });
    if (m_model.splitDocID()) {
        closeSplitEditor();
        return;
    }
    const std::optional<QUuid> shown = m_panes->shownDocument();
    if (!shown)
        return;
    m_model.setSplitDocID(shown);
    fitWindowToPanes();
}

void ProjectContentView::closeSplitEditor()
{
    m_panes->closeSplit();
}

void ProjectContentView::closeThirdPane()
{
    m_panes->closeThird();
}

void ProjectContentView::toggleThirdPane()
{
    if (m_model.thirdDocID()) {
        closeThirdPane();
        return;
    }
    const std::optional<QUuid> shown = m_panes->shownDocument();
    if (!shown)
        return;
    // Both panes start on the shown document when the split was closed.
    if (!m_model.splitDocID())
        m_model.setSplitDocID(shown);
    m_model.setThirdDocID(shown);
    fitWindowToPanes();
}

void ProjectContentView::beginTypingFocus()
{
    m_typingFocus->begin();
}

void ProjectContentView::endTypingFocus()
{
    m_typingFocus->end(true);
}

NarrowWindowInputs ProjectContentView::narrowInputs() const
{
    NarrowWindowInputs inputs;
    inputs.isSingleFile = m_model.isSingleFile();
    inputs.windowSized = m_windowSized;
    inputs.autoHidePanels = WindowSettings::autoHidePanels(m_prefs);
    const EditorPaneSet &set = m_panes->paneSet();
    inputs.showPreview = set.previewIsPane();
    inputs.previewInWindow = false;
    inputs.hasSplit = set.hasSplit();
    inputs.hasThird = set.hasThird();
    inputs.inspectorShown = m_model.showInspector();
    inputs.otherRightPanelShown = m_model.showAssistant() || m_model.showJournal() || m_model.showReview()
                                  || m_model.showBibliography();
    inputs.binderShown = m_sidebarShown;
    return inputs;
}

void ProjectContentView::windowWidthSettled(double width)
{
    // A width the window was given for a column the writer showed or hid
    // is no narrowing or widening of the writer's.
    if (PanesFollowWindowWidth::takeWindowResizedForPanes(m_model)) {
        NarrowWindowRules::widthTakenAsIs(width, narrowInputs(), m_narrow);
        return;
    }
    // The window's width hides or brings back these panels: the window
    // keeps that width for them.
    const PanesFollowWindowWidth followingWidth(m_model);
    apply(NarrowWindowRules::windowWidthSettled(width, narrowInputs(), m_narrow));
}

void ProjectContentView::sidebarWidthSettled(double width)
{
    const NarrowWindowActions actions = NarrowWindowRules::sidebarWidthSettled(width, narrowInputs(), m_narrow);
    apply(actions);
    if (actions.storeBinderWidth)
        m_model.setBinderColumnWidth(width);
}

void ProjectContentView::apply(const NarrowWindowActions &actions)
{
    if (actions.hideInspector)
        setInspectorVisible(false);
    if (actions.showInspector)
        setInspectorVisible(true);
    if (actions.collapseBinder)
        setColumnShown(false);
    if (actions.expandBinder)
        setColumnShown(true);
}

void ProjectContentView::fitWindowToPanes()
{
    QWidget *frameWindow = window();
    if (frameWindow == this || !windowPlacementAllowed())
        return;
    const std::optional<QRectF> area = m_typingHost->visibleArea();
    if (!area)
        return;
    // The panes as they will be once the model's new split is laid out.
    LayoutWidths widths = m_typingHost->widths();
    widths.hasSplit = m_model.splitDocID().has_value();
    widths.hasThird = widths.hasSplit && m_model.thirdDocID().has_value();
    if (const std::optional<QRectF> frame =
            WindowGeometry::fittedFrame(frameWindow->geometry(), *area, m_typingHost->panels(), widths))
        placeWindow(frameWindow, *frame, true);
}

void ProjectContentView::updateToolbar()
{
    m_toolbar->update(currentGroupViewMode());
}

void ProjectContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A paired layout stored for the project comes back with the window.
    if (!m_pairedRestoreTried && m_options.availableModes.contains(GroupViewMode::corkboardEditor)) {
        m_pairedRestoreTried = true;
        if (m_modeRaw != QLatin1String("corkboardEditor") && !m_model.projectURL().isEmpty()) {
            const QString key = PairedLayoutMemory::layoutKey(m_model.projectURL()).value_or(QString());
            if (!key.isEmpty() && m_prefs.value(key).isObject()) {
                setModeRaw(QStringLiteral("corkboardEditor"));
                m_paired->restore();
            }
        }
    }
    // The window has been given its size before its content comes on screen.
    m_windowSized = true;
    m_panes->focusEditorIfNothingHasFocus();
    const double width = this->width();
    m_widthSettle->schedule([this, width] { windowWidthSettled(width); });
}

void ProjectContentView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_widthSettle->cancel();
    m_sidebarSettle->cancel();
    // The content goes away: panels and frame come back at once, and the
    // toolbar with them.
    m_typingFocus->end(false);
    m_toolbarFade->restore();
}

void ProjectContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The writing room narrows the window to its column: the panels it
    // stands in for keep their places for when the room goes.
    if (!isVisible() || CompositionState::of(m_model).isComposition())
        return;
    const double width = this->width();
    m_widthSettle->schedule([this, width] { windowWidthSettled(width); });
}

} // namespace velto
