/*
 * Assembles the application's windows from parts that do not know each other. The constructor runs
 * once per application and mostly registers factories: one for the content of project windows, one
 * per sheet in the sheet registry, and one per keyed window such as Help or the settings. The
 * factories run later, when a window or sheet is asked for, and find the window's commands,
 * storage and model at that time. Callbacks that may outlast a window or model hold it through a
 * QPointer and check it before use.
 */
#include "app/shell/StandardWindowParts.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QPointer>

#include "app/singlefile/SingleFileSidebar.h"
#include "app/templatepicker/TemplatePickerDialog.h"
#include "app/binder/BinderMenus.h"
#include "app/binder/BinderSidebar.h"
#include "app/compile/CompileDialog.h"
#include "app/compile/CompileLogWindow.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/commands/DesktopReveal.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/navigation/audit/ManuscriptCheckSheet.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/navigation/compare/ManuscriptDiffSheet.h"
#include "app/navigation/figures/FigureBrowserSheet.h"
#include "app/navigation/names/NameIndexSheet.h"
#include "app/navigation/tags/TagIndexSheet.h"
#include "app/navigation/replace/FindReplaceSheet.h"
#include "app/panels/quick/BookmarksSheet.h"
#include "app/panels/quick/CommandPaletteDialog.h"
#include "app/panels/quick/NavigatorDialog.h"
#include "app/panels/quick/QuickOpenDialog.h"
#include "app/panels/references/DOILookupSheet.h"
#include "app/panels/references/ZoteroSearchSheet.h"
#include "app/preview/HelpWindow.h"
#include "app/shell/CloudShell.h"
#include "app/shell/FilePanels.h"
#include "app/shell/KeyedWindows.h"
#include "app/shell/ReviewSheetsRegistration.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/capture/WebCaptureSheet.h"
#include "app/shell/WindowManager.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/PaletteCommands.h"
#include "app/shell/menus/ShortcutList.h"
#include "app/window/RenameProjectAlert.h"
#include "app/window/RootWindow.h"
#include "app/window/RootWindowSheets.h"
#include "app/window/SnapshotNamerAlert.h"
#include "app/compile/CloudCompileDialog.h"
#include "app/window/health/CloudTrashSheet.h"
#include "app/window/health/ProjectHealthSheet.h"
#include "app/window/importing/ImportProgressDialog.h"
#include "app/window/importing/MarkdownImportSheet.h"
#include "app/window/quickref/QuickReferenceWindow.h"
#include "app/window/settings/ProjectSettingsSheet.h"
#include "app/settings/AcknowledgementsView.h"
#include "app/settings/SettingsWindow.h"
#include "app/settings/ToolSetupSheet.h"
#include "app/window/content/ProjectLayoutFactory.h"

namespace velto {

namespace {

// The command controller of a project window: its commands and the
// preferences it reads.
CommandController *windowCommands(QWidget *window)
{
    // Only direct children are searched, so a controller nested deeper in the window is not found.
    // Null for a null window or one without a controller; callers decide what to do without it.
    return window ? window->findChild<CommandController *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A health report button that runs a command of the window while the
// command can act.
HealthHandOver commandHandOver(CommandController &commands, CommandId id)
{
    // The first function tells whether the button can act, the second acts. Both look the
    // controller up through the weak pointer, so once the window's commands are gone the first
    // answers false and the second does nothing.
    QPointer<CommandController> weak(&commands);
    return {[weak, id] {
                const QAction *action = weak ? weak->action(id) : nullptr;
                return action && action->isEnabled();
            },
            [weak, id] {
                if (weak)
                    weak->trigger(id);
            }};
}

// Compares models by address, so it finds the window that shows this very object, not one with an
// equal path. Null when no top-level window shows it, for example after the window was closed and
// deleted.
RootWindow *windowOfModel(const ProjectModel &model)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *root = qobject_cast<RootWindow *>(top); root && &root->model() == &model)
            return root;
    return nullptr;
}

// The sidebar of a single-file window: all open single files as one small
// binder, each brought to the front, revealed or closed through its window.
QWidget *singleFileSidebar(VeltoApplication &application, ProjectModel &model, QWidget *parent)
{
    // The manager is guarded because the sidebar's hooks can be called while the application shuts
    // down its parts; without it the list of files is simply empty. The panels are held by a plain
    // pointer and have to outlive the sidebar.
    QPointer<WindowManager> manager(&application.windowManager());
    FilePanels *panels = &application.filePanels();
    SingleFileSidebar::Hooks hooks;
    hooks.openFiles = [manager] {
        return manager ? manager->singleFileModels() : QList<ProjectModel *>{};
    };
    hooks.onWindowsChanged = [manager](QObject *context, std::function<void()> changed) {
        // The zero timer puts `changed` off until control is back in the event loop, when the
        // change has been made. `context` ends both the connection and a waiting timer call when
        // it is destroyed, so the callback cannot reach a deleted sidebar.
        if (manager)
            // Told before the change: the sidebar looks after it.
            QObject::connect(manager, &WindowManager::aboutToChange, context,
                             [context, changed] { QTimer::singleShot(0, context, changed); });
    };
    hooks.bringToFront = [](ProjectModel &file) {
        // The window is looked up at each call and not stored, since it may have closed since the
        // sidebar last listed its file.
        if (RootWindow *window = windowOfModel(file)) {
            window->show();
            window->raise();
            window->activateWindow();
        }
    };
    hooks.closeWindow = [](ProjectModel &file) {
        if (RootWindow *window = windowOfModel(file))
            window->close();
    };
    // The window is asked for when the button is used, not now: the parent may be placed into
    // another window after the sidebar is made. If the parent is gone, the panel opens without an
    // owner.
    QPointer<QWidget> guardedParent(parent);
    hooks.newFile = [panels, guardedParent] { panels->presentNewFilePanel(guardedParent ? guardedParent->window() : nullptr); };
    hooks.openFile = [panels, guardedParent] {
        panels->presentOpenFilePanel(guardedParent ? guardedParent->window() : nullptr);
    };
    hooks.reveal = [](const QString &path) { DesktopReveal::revealInFileManager(path); };
    return new SingleFileSidebar(model, model.preferences(), std::move(hooks), parent);
}

} // namespace

StandardWindowParts::StandardWindowParts(VeltoApplication &application)
    : m_layout(std::make_unique<ProjectLayoutFactory>([&application](ProjectModel &model, QWidget *parent) -> QWidget * {
          // A single file has no binder of its own, so it leaves here and gets no import progress,
          // quick reference or binder operations.
          if (model.isSingleFile())
              return singleFileSidebar(application, model, parent);
          auto *sidebar = new BinderSidebar(model, parent);
          // The project's imports show their progress, with Cancel.
          if (parent)
              ImportProgressDialog::attach(model, parent->window());
          sidebar->menus().setOpenInQuickReference([&model, sidebar](const QUuid &id) {
              QuickReferenceWindow::open(model, model.preferences(), id, sidebar->window());
          });
          if (auto *root = qobject_cast<RootWindow *>(parent ? parent->window() : nullptr)) {
              // The operations belong to the window's storage and are only lent to the sidebar. A
              // parent outside a RootWindow, or a storage without them, leaves the sidebar as it
              // was built.
              if (auto *operations = root->storage().findChild<BinderOperations *>())
                  sidebar->setOperations(operations);
          }
          return sidebar;
      }))
{
    // The application receives a plain pointer while m_layout keeps ownership, so this object has
    // to live for as long as the application asks for window contents.
    application.setProjectContentFactory(m_layout.get());
    // Help, the tutorial and the release notes: documents shipped with the
    // program, each in a window of its own.
    for (const HelpWindow::Kind &kind : HelpWindow::kinds()) {
        const QString resource = QString::fromLatin1(kind.resource);
        const char *title = kind.title;
        // Help ends with the keyboard shortcuts, read from the menus.
        const QString appendix = resource == u"Help" ? ShortcutList::markdown() : QString();
        application.keyedWindows().add(QString::fromLatin1(kind.identifier), [resource, title, appendix] {
            return new HelpWindow(resource, QCoreApplication::translate("velto::HelpWindow", title), appendix);
        });
    }
    application.sheets().add(ProjectSheet::RenameProject, &RenameProjectAlert::create);
    application.sheets().add(ProjectSheet::SnapshotNamer, &SnapshotNamerAlert::create);
    application.sheets().add(ProjectSheet::QuickOpen, &QuickOpenDialog::create);
    application.sheets().add(ProjectSheet::Bookmarks, &BookmarksSheet::create);
    application.sheets().add(ProjectSheet::CommandPalette, [](ProjectModel &model, QWidget *window) -> QDialog * {
        // The palette lists the window's own commands, as its menus offer them.
        CommandController *commands = windowCommands(window);
        // Without a controller there are no commands to list, so no palette is made.
        if (!commands)
            return nullptr;
        return new CommandPaletteDialog(paletteCommands(*commands, model), commands->preferences(), window);
    });
    application.sheets().add(ProjectSheet::Navigator, [](ProjectModel &model, QWidget *window) -> QDialog * {
        CommandController *commands = windowCommands(window);
        // The navigator needs only the model, so it opens without a controller too and then reads
        // the shared preferences.
        return new NavigatorDialog(model, commands ? commands->preferences() : Preferences::shared(), window);
    });
    application.sheets().add(ProjectSheet::ProjectSettings, &ProjectSettingsSheet::create);
    // "New Project…": the project made from the chosen template opens in a
    // window of its own (or in this one while it is empty).
    QPointer<WindowManager> windowManager(&application.windowManager());
    // The weak pointer is copied into the factory and on into the hook, so choosing a template
    // after the window manager is gone opens nothing.
    application.sheets().add(ProjectSheet::TemplatePicker, [windowManager](ProjectModel &model, QWidget *window) {
        TemplatePickerDialog::Hooks hooks;
        hooks.openProject = [windowManager](const QString &folder) {
            if (windowManager)
                windowManager->openProject(folder);
        };
        hooks.saveToCloud = CloudShell::saveToCloud(window);
        return TemplatePickerDialog::create(model, window, std::move(hooks));
    });
    application.sheets().add(ProjectSheet::MarkdownImport, &MarkdownImportSheet::create);
    application.sheets().add(ProjectSheet::Audit, &ManuscriptCheckSheet::create);
    application.sheets().add(ProjectSheet::FigureBrowser, &FigureBrowserSheet::create);
    application.sheets().add(ProjectSheet::FindReplace, &FindReplaceSheet::create);
    application.sheets().add(ProjectSheet::ManuscriptDiff, &ManuscriptDiffSheet::create);
    application.sheets().add(ProjectSheet::NameIndex, &NameIndexSheet::create);
    application.sheets().add(ProjectSheet::TagIndex, &TagIndexSheet::create);
    application.sheets().add(ProjectSheet::DOILookup, &DOILookupSheet::create);
    application.sheets().add(ProjectSheet::ZoteroSearch, &ZoteroSearchSheet::create);
    application.sheets().add(ProjectSheet::WebCapture, &WebCaptureSheet::create);
    ReviewSheetsRegistration::add(application.sheets());
    // The health report hands over to the sheets the application has.
    const SheetRegistry *sheets = &application.sheets();
    application.sheets().add(ProjectSheet::Compile, [sheets](ProjectModel &model, QWidget *window) {
        // The dialog's callbacks can be called after the project has closed; each one that needs
        // the model checks this pointer first.
        QPointer<ProjectModel> weak(&model);
        CompileDialog::OtherSheets other;
        other.has = [sheets](ProjectSheet sheet) { return sheets->has(sheet); };
        other.make = [sheets, weak](ProjectSheet sheet, QWidget *parent) -> QDialog * {
            // Null both for a sheet nobody registered and for a model that is gone, so the caller
            // has to check the dialog it gets.
            const SheetRegistry::Factory factory = sheets->find(sheet);
            return factory && weak ? factory(*weak, parent) : nullptr;
        };
        other.audit = [weak](TrackedChangeOutput changes, std::function<void(const QList<AuditFinding> &)> done) {
            if (weak)
                ProjectAudit::of(*weak).runBeforeCompile(changes, std::move(done));
            else
                done({});
        };
        return CompileDialog::create(model, window, other);
    });
    application.sheets().add(ProjectSheet::ProjectHealth, [sheets](ProjectModel &model, QWidget *window) {
        ProjectHealthContext context = ProjectHealthSheet::windowContext(window, sheets);
        // Its buttons hand over to the window's commands, as their menu items do.
        if (CommandController *commands = windowCommands(window)) {
            context.browseSnapshots = commandHandOver(*commands, CommandId::BrowseSnapshots);
            context.reviewConflicts = commandHandOver(*commands, CommandId::RecoverSyncedEdits);
        }
        return new ProjectHealthSheet(model, context, window);
    });
    application.sheets().add(ProjectSheet::CloudTrash, [](ProjectModel &model, QWidget *window) -> QDialog * {
        return new CloudTrashSheet(model, window);
    });
    application.sheets().add(ProjectSheet::CloudCompile, [](ProjectModel &model, QWidget *window) -> QDialog * {
        return new CloudCompileDialog(model, window);
    });
    // The outside tools setup, from the Compile menu, the compile window and
    // the project health report.
    application.sheets().add(ProjectSheet::ToolSetup, [](ProjectModel &model, QWidget *window) -> QDialog * {
        // Uses the preferences of the project's model, where the keyed windows below use the
        // application's. The empty second argument means that no quit function is passed.
        return new ToolSetupSheet(SettingsEnvironment::standard(model.preferences(), {}), window);
    });
    // One log of converter runs for the whole program.
    Preferences *preferences = &application.preferences();
    // One settings window for the whole program (Preferences…).
    VeltoApplication *app = &application;
    application.keyedWindows().add(QStringLiteral("settings"), [preferences, app] {
        // The settings window is the one given a way to quit the program; the acknowledgements get
        // an empty function in its place.
        return new SettingsWindow(SettingsEnvironment::standard(*preferences, [app] { app->quit(); }));
    });
    // Help ▸ Compile Tools & Licenses…
    application.keyedWindows().add(QStringLiteral("acknowledgements"), [preferences] {
        return new AcknowledgementsView(SettingsEnvironment::standard(*preferences, {}));
    });
    application.keyedWindows().add(QStringLiteral("compile-log"),
                                   [preferences] { return new CompileLogWindow(*preferences); });
}

// Defined in this file because destroying m_layout needs the complete ProjectLayoutFactory, which
// is included here. A destructor generated where the type is only declared would not compile.
StandardWindowParts::~StandardWindowParts() = default;

} // namespace velto
