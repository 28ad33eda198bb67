/*
 * Assembles what a project or single-file window shows: it fills a ProjectContentOptions with
 * services, callbacks and view factories, then moves it into a new ProjectContentView. When the
 * parent sits in a RootWindow, the services and binder edits come from that window's storage;
 * otherwise those options keep their defaults. The outline and canvas factories run later, when a
 * view is asked for, so they hold the window's binder edits by QPointer. The views they make reach
 * back to the content view through callbacks that do nothing once it is gone.
 */
#include "app/window/content/ProjectLayoutFactory.h"

#include "app/binder/BinderDialogs.h"
#include "app/binder/BinderSidebar.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/journal/JournalEntries.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/outliner/OutlineView.h"
#include "app/board/view/CardMenus.h"
#include "app/board/view/CorkboardView.h"
#include "app/window/RootWindow.h"
#include "app/window/quickref/QuickReferenceWindow.h"
#include "app/window/content/BoardPanes.h"

#include <QPointer>
#include <memory>

namespace velto {

namespace {

// The outline mode's view, or the title-only outline beside the editor. It
// edits through the window's binder edits (those of its storage, else the
// binder sidebar's), which share one undo stack with the menus; a window
// with neither gets edits of its own.
OutlineView *createOutline(ProjectContentView &content, QWidget *parent, QPointer<BinderOperations> windowOperations,
                           OutlineViewOptions options = {})
{
    QPointer<ProjectContentView> view(&content);
    // Member order matters here: the operations hold a plain pointer to the prompt, and members
    // are destroyed in reverse, so the prompt outlives them.
    struct OwnOperations {
        std::unique_ptr<DialogConfirmationPrompt> prompt;
        std::unique_ptr<BinderOperations> operations;
    };
    // Shared, because a lambda that captured the unique_ptrs directly could not be copied; each
    // copy of the callback reaches the same pair.
    auto own = std::make_shared<OwnOperations>();
    ProjectModel *model = &content.model();
    // Chooses at each call, not once: the window's edits while they exist, then those of a sidebar
    // found under the view, then a pair made here on first need and kept for later calls. The
    // model is held by plain pointer, so it must outlive this callback.
    options.operations = [windowOperations, view, own, model]() -> BinderOperations & {
        if (windowOperations)
            return *windowOperations;
        if (BinderSidebar *sidebar = view ? view->findChild<BinderSidebar *>() : nullptr)
            return sidebar->operations();
        if (!own->operations) {
            own->prompt = std::make_unique<DialogConfirmationPrompt>(view);
            own->operations = std::make_unique<BinderOperations>(*model, nullptr, own->prompt.get());
        }
        return *own->operations;
    };
    options.showEditor = [view] {
        if (view)
            view->switchViewMode(GroupViewMode::editor);
    };
    // Rename (and a new document's title) asks the row shown here.
    if (!options.renameRequests)
        options.renameRequests = &content.renameRequests();
    // Model, preferences and window are read from the view at the moment a row asks.
    options.openInQuickReference = [view](const QUuid &id) {
        if (view)
            QuickReferenceWindow::open(view->model(), view->preferences(), id, view->window());
    };
    return new OutlineView(content.model(), std::move(options), parent);
}

} // namespace

GroupViewFactory canvasViewFactory(QPointer<BinderOperations> windowOperations)
{
    return [windowOperations](ProjectContentView &content, QWidget *host) -> QWidget * {
        QPointer<ProjectContentView> view(&content);
        CorkboardViewOptions board;
        board.prefs = &content.preferences();
        // Read once, when the pane is made: the board gets null if the window's edits are gone by
        // then. The rename callback below checks again at each call instead.
        board.operations = windowOperations.data();
        board.renameRequests = &content.renameRequests();
        board.forceFreeform = true;
        board.showEditor = [view] {
            if (view)
                view->switchViewMode(GroupViewMode::editor);
        };
        board.showCorkboard = [view] {
            if (view)
                view->switchViewMode(GroupViewMode::corkboard);
        };
        const auto rename = [windowOperations](const QUuid &id, const QString &title) {
            if (windowOperations)
                windowOperations->renameItem(id, title);
        };
        auto *pane = new CorkboardPane(content.model(), std::move(board), rename, host);
        pane->setObjectName(QStringLiteral("canvasPane"));
        return pane;
    };
}

GroupViewFactory outlineViewFactory(QPointer<BinderOperations> windowOperations)
{
    return [windowOperations](ProjectContentView &content, QWidget *host) {
        return createOutline(content, host, windowOperations);
    };
}

QWidget *ProjectLayoutFactory::createProjectContent(ProjectModel &model, QWidget *parent)
{
    ProjectContentOptions options;
    options.binder = m_binder;
    // The window remembers its modes in the application's preferences, the
    // ones its project model was given.
    options.prefs = &model.preferences();
    QPointer<BinderOperations> windowOperations;
    // With no parent, or a parent whose window is not a RootWindow, this block is skipped:
    // windowOperations stays null, so the outline uses the sidebar's edits or its own, and the
    // journal is not offered.
    if (auto *root = qobject_cast<RootWindow *>(parent ? parent->window() : nullptr)) {
        ProjectWindowServices &services = root->storage().windowServices();
        options.locks = &services.editingLocks();
        options.syncStatus = &services.syncStatus();
        QPointer<ProjectWindowServices> weakServices(&services);
        options.syncNow = [weakServices] {
            if (weakServices)
                weakServices->syncNow();
        };
        // Titles change through the window's binder edits (undo, links).
        QPointer<BinderOperations> operations(root->storage().findChild<BinderOperations *>());
        // Kept outside this block because the outline and canvas factories further down need it
        // whether or not the window has storage.
        windowOperations = operations;
        options.rename = [operations](const QUuid &id, const QString &title) {
            if (operations)
                operations->renameItem(id, title);
        };
        options.operations = operations.data();
        // The journal panel reads the window's journal.
        if (!model.isSingleFile()) {
            QPointer<JournalEntries> journal(root->storage().findChild<JournalEntries *>());
            if (journal) {
                // The factory and the list change together. If the list alone offered the journal,
                // choosing it would give a null view, since the default factory holds no journal.
                options.panels = builtRightPanelFactory(journal, operations);
                options.availablePanels = builtRightPanels(true);
            }
        }
    }
    // Cards open their documents in quick reference windows.
    CardMenus::setQuickReferenceOpener([](CorkboardView &board, const QUuid &id) {
        // The lambda captures nothing and finds the content from the board's own window, so one
        // opener can serve the cards of different windows.
        if (auto *content = qobject_cast<ProjectContentView *>(board.window()->findChild<ProjectContentView *>()))
            QuickReferenceWindow::open(board.model(), content->preferences(), id, board.window());
    });
    options.availableModes.append(GroupViewMode::outline);
    options.groupViews.insert(GroupViewMode::outline, outlineViewFactory(windowOperations));
    options.titleOnlyOutline = [windowOperations](ProjectContentView &content, OutlineViewOptions outline,
                                                  QWidget *host) {
        // The caller's options pass through, but createOutline sets the edit, editor and quick
        // reference callbacks over them; rename requests are filled in only when the caller left
        // them unset.
        return createOutline(content, host, windowOperations, std::move(outline));
    };
    // The corkboard, alone and beside the editor, for project windows.
    if (!model.isSingleFile()) {
        // The list starts with the editor, so a project window ends up with editor, outline,
        // corkboard, corkboardEditor and freeform, and a single-file window with editor and
        // outline. The two corkboard modes get no entry in groupViews, unlike outline and
        // freeform.
        options.availableModes.append({GroupViewMode::corkboard, GroupViewMode::corkboardEditor});
        options.availableModes.append(GroupViewMode::freeform);
        options.groupViews.insert(GroupViewMode::freeform, canvasViewFactory(windowOperations));
    }
    return new ProjectContentView(model, std::move(options), parent);
}

QWidget *ProjectLayoutFactory::createWelcomeContent(ProjectModel &, QWidget *)
{
    // Null for every model: this factory makes no welcome view.
    return nullptr;
}

} // namespace velto
