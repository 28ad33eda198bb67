#include "app/shell/DocumentWindowFactory.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/model/desktopsearch/DesktopSearchIndexer.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/replace/ReplaceUndo.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/composition/CompositionState.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/journal/InboxCapture.h"
#include "app/model/journal/JournalEntries.h"
#include "app/model/projects/RecentProjects.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/model/spelling/SpellingLanguage.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/navigation/graph/GraphWindow.h"
#include "app/shell/CloudShell.h"
#include "app/shell/DesktopOpening.h"
#include "app/shell/KeyedWindows.h"
#include "app/shell/WindowConfigurator.h"
#include "app/shell/WindowManager.h"
#include "app/shell/menus/AlertConfirmationPrompt.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/ContentCommands.h"
#include "app/shell/menus/ModelCommands.h"
#include "app/window/RootWindow.h"
#include "app/window/content/ProjectContentView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

namespace velto {

DocumentWindowFactory::DocumentWindowFactory(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

DocumentWindowFactory::~DocumentWindowFactory() = default;

RootWindow *DocumentWindowFactory::openWindow(const std::optional<QString> &path)
{
    auto *window = new RootWindow(path, m_settings.contentFactory, m_settings.sheets);
    m_windows << window;
    wire(*window);
    window->show();
    return window;
}

void DocumentWindowFactory::wire(RootWindow &window)
{
    ProjectModel &model = window.model();
    Preferences &preferences = m_settings.preferences ? *m_settings.preferences : Preferences::shared();
    model.setPreferences(&preferences);
    new WindowConfigurator(window, preferences, m_manager);
    // Automatic backups: daily while the project is open, and when it closes.
    window.storage().windowServices().enableBackups({});
    wireCommands(window, preferences);
    // Bookmarks and board links open in the desktop's applications.
    DesktopOpening::install(model, window);
    // A compiled book declares the project's spelling language, from the
    // dictionaries the spell checker found (never waited for here).
    model.services().bookLanguage = [guarded = QPointer<ProjectModel>(&model)] {
        if (!guarded)
            return QString();
        const std::optional<QStringList> installed =
            SpellChecker::isLoaded() ? std::optional(SpellChecker::shared().dictionaries()) : std::nullopt;
        return SpellingLanguage::bookLanguage(guarded->preferences(),
                                              SpellingLanguage::scopeOf(*guarded, QUuid()).project, installed,
                                              QLocale::system().name());
    };

    // The hooks hold the model and the storage, not the window: they may be
    // reached while the window is being destroyed.
    QPointer<ProjectModel> weakModel(&model);
    QPointer<ProjectStorage> storage(&window.storage());
    QPointer<WindowManager> manager(m_manager);
    model.services().unregisterFromWindowManager = [manager, weakModel] {
        if (manager && weakModel)
            manager->unregisterModel(*weakModel);
    };
    // The binder's status says what is true: saving while something is
    // unsaved, saved once it is written, recomputed while in front.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, &window, [storage](Qt::ApplicationState state) {
            if (storage)
                storage->windowServices().setApplicationActive(state == Qt::ApplicationActive);
        });
    }
    connect(&window, &RootWindow::comingOnScreen, this, [manager, weakModel, storage] {
        if (storage)
            storage->windowServices().startStatusUpdates(QGuiApplication::applicationState() == Qt::ApplicationActive);
        if (!manager || !weakModel)
            return;
        manager->registerModel(*weakModel, [storage](bool atQuit) {
            if (storage)
                storage->closeWindow(atQuit);
        });
    });
    connect(&window, &RootWindow::closedWithoutHandler, this, [manager, weakModel] {
        if (manager && weakModel)
            manager->unregisterModel(*weakModel);
    });

    // A folder the window opens goes to the front of the projects to
    // reopen and of the recent projects.
    auto previous = std::make_shared<QString>(model.projectURL());
    connect(&model, &ProjectModel::published, this,
            [manager, weakModel, previous, prefs = &preferences](const QString &name) {
                if (name != QStringLiteral("projectURL") || !weakModel)
                    return;
                const QString folder = weakModel->projectURL();
                if (!folder.isEmpty()) {
                    DesktopSearchIndexer::shared().watch(*weakModel);
                    RecentProjects::rememberRecentProject(*prefs, folder);
                    if (manager)
                        manager->rememberOpenedProject(folder, *previous);
                }
                *previous = folder;
            });

    QWidget *self = &window;
    connect(&window, &RootWindow::closing, this, [this, self] {
        const bool last = std::none_of(m_windows.begin(), m_windows.end(), [&](const QPointer<QWidget> &other) {
            return other && other != self && other->isVisible();
        });
        if (!last)
            return;
        emit lastWindowClosing();
        // Told once the window is off the screen, never from inside its
        // closing.
        QTimer::singleShot(0, this, [this] {
            const bool none = std::none_of(m_windows.begin(), m_windows.end(),
                                           [](const QPointer<QWidget> &other) { return other && other->isVisible(); });
            if (none)
                emit allWindowsClosed();
        });
    });
    connect(&window, &QObject::destroyed, this, [this](QObject *gone) {
        m_windows.removeIf([gone](const QPointer<QWidget> &other) { return other.isNull() || other == gone; });
    });
}

void DocumentWindowFactory::setKeyedWindows(KeyedWindows *keyed)
{
    m_keyed = keyed;
}

void DocumentWindowFactory::wireCommands(RootWindow &window, Preferences &preferences)
{
    // The window's binder edits, shared by its menus and its binder: one
    // undo stack and one confirmation for permanent deletions per window.
    // They live with the window's storage, which goes before the model.
    auto *prompt = new AlertConfirmationPrompt(&window);
    auto *binder = new BinderOperations(window.model(), new QUndoStack(&window.storage()), prompt, &window.storage());
    // Replace in Project is undone on the same stack.
    ProjectUndo::attach(window.model(), binder->undoStack());
    connect(binder, &QObject::destroyed, [prompt] { delete prompt; });
    ProjectBoardSession::of(window.model()).attachBinder(*binder);

    // Document snapshots and conflict copies of the window's project: the
    // model's snapshot service (Take Snapshot, restores, change tracking)
    // goes through them.
    auto *snapshots = new DocumentSnapshots(window.model(), &window.storage());
    snapshots->installServices();
    // While the project syncs, its snapshots are exchanged with the server.
    QPointer<ProjectModel> snapshotModel(&window.model());
    connect(&window.model(), &ProjectModel::published, snapshots, [snapshots, snapshotModel](const QString &name) {
        if (name == u"serverSync" && snapshotModel)
            snapshots->setServer(snapshotModel->syncHost().snapshotServer());
    });
    auto *conflicts = new ConflictCopies(window.model(), *snapshots, &window.storage());

    auto *commands = new CommandController(window, &window.model(), preferences, {m_settings.quit});
    commands->setCompositionState(&CompositionState::of(window.model()));
    ModelCommandContext context;
    context.window = &window;
    context.sheets = m_settings.sheets;
    context.windows = m_manager;
    context.binder = binder;
    context.keyedWindows = m_keyed;
    context.conflicts = conflicts;
    QPointer<ProjectStorage> storage(&window.storage());
    context.syncNow = [storage] {
        if (storage)
            storage->windowServices().syncNow();
    };
    registerModelCommands(*commands, context);
    // The project's journal: Today's Journal Entry, the journal panel and
    // quick capture reach it; an entry opened and left untouched goes again
    // when the writer moves elsewhere.
    auto *journal = new JournalEntries(window.model(), *binder, nullptr, &window.storage());
    QPointer<ProjectModel> journalModel(&window.model());
    connect(&window.model(), &ProjectModel::published, journal, [journal, journalModel](const QString &name) {
        if (name == u"editorSelection" && journalModel)
            journal->discardPendingEmptyJournalEntry(journalModel->primarySelectionID());
    });
    // Captures made while no project was open go into the first project
    // that opens.
    connect(&window, &RootWindow::contentReady, journal, [journalModel] {
        if (journalModel)
            InboxCapture::importPendingCaptures(*journalModel);
    });
    commands->registerHandler(
        CommandId::TodaysJournalEntry, [journal] { journal->openJournalEntry(QDateTime::currentDateTime()); },
        [journalModel] { return journalModel && !journalModel->isSingleFile(); });
    // The project's link graph, in a window of its own.
    QPointer<ProjectModel> graphModel(&window.model());
    commands->registerHandler(CommandId::GraphView, [graphModel] {
        if (graphModel)
            GraphWindow::open(*graphModel);
    });
    // Shared projects, moving a project to the cloud and its progress.
    CloudShell::wireWindow(*commands, window, m_manager);
    // The layout and its editor are made when a project opens in the
    // window; their commands follow each time the content is replaced.
    QPointer<RootWindow> root(&window);
    connect(&window, &RootWindow::contentReady, commands, [commands, root] {
        if (!root)
            return;
        if (auto *content = qobject_cast<ProjectContentView *>(root->content()))
            ContentCommands::registerAll(*commands, *content);
    });
}

QList<RootWindow *> DocumentWindowFactory::rootWindows() const
{
    QList<RootWindow *> list;
    for (const QPointer<QWidget> &window : m_windows) {
        if (auto *root = qobject_cast<RootWindow *>(window.data()))
            list << root;
    }
    return list;
}

QList<QObject *> DocumentWindowFactory::windows() const
{
    QList<QObject *> list;
    for (RootWindow *window : rootWindows()) {
        if (window->isVisible())
            list << window;
    }
    return list;
}

QObject *DocumentWindowFactory::activeWindow() const
{
    QWidget *active = QApplication::activeWindow();
    // A sheet or alert over a window counts as its window.
    while (active && !qobject_cast<RootWindow *>(active))
        active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
    return active;
}

void DocumentWindowFactory::bringToFront(QObject *object)
{
    auto *window = qobject_cast<RootWindow *>(object);
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void DocumentWindowFactory::close(QObject *object)
{
    if (auto *window = qobject_cast<RootWindow *>(object))
        window->close();
}

void DocumentWindowFactory::setWindowManager(WindowManager *windows)
{
    m_manager = windows;
}

} // namespace velto
