#include "app/shell/VeltoApplication.h"

#include "app/panels/alerts/AlertKeyGuard.h"

#include "app/model/assist/AssistantService.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/core/Preferences.h"
#include "app/model/mcp/VeltoLocalMCPServer.h"
#include "app/model/projects/PanelFolders.h"
#include "app/model/settings/InterfaceLanguage.h"
#include "app/model/settings/TemporaryStorage.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/settings/AppearanceController.h"
#include "app/panels/WindowKeys.h"
#include "app/settings/MenuCheckStyle.h"
#include "app/shell/AppIcon.h"
#include "app/shell/AppTermination.h"
#include "app/shell/ShellLog.h"
#include "app/shell/TerminationSignals.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/RecoveryCopies.h"
#include "app/model/storage/WriteLane.h"
#include "app/shell/DocumentWindowFactory.h"
#include "app/shell/FilePanels.h"
#include "app/shell/KeyedWindows.h"
#include "app/shell/LaunchReopen.h"
#include "app/shell/WelcomeContent.h"
#include "app/shell/WindowManager.h"
#include "app/shell/ScreenFitting.h"
#include "app/shell/menus/MenuKeyboard.h"
#include "app/window/RootWindow.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace velto {

VeltoApplication::VeltoApplication(QObject *parent) : VeltoApplication(Environment{}, parent) {}

VeltoApplication::VeltoApplication(Environment environment, QObject *parent)
    : QObject(parent),
      m_environment(std::move(environment)),
      m_preferences(m_environment.preferences ? m_environment.preferences : &Preferences::shared()),
      m_runtime(m_environment.runtime ? m_environment.runtime : &StorageRuntime::system())
{
    DocumentWindowFactory::Settings settings;
    settings.preferences = m_preferences;
    settings.sheets = &m_sheets;
    settings.quit = [this] { quit(); };
    m_windows = new DocumentWindowFactory(settings, this);
    m_windowManager = new WindowManager(*m_preferences, *m_windows, *m_runtime, this);
    m_windows->setWindowManager(m_windowManager);
    m_panels = std::make_unique<FilePanels>(*m_windowManager, *m_preferences);
    m_content = std::make_unique<ShellContentFactory>(*m_panels);
    m_windows->setContentFactory(m_content.get());
    m_windowManager->setOpenWindowAction([this](const std::optional<QString> &path) { m_windows->openWindow(path); });
    VeltoLocalMCPServer::Dependencies mcp;
    mcp.preferences = m_preferences;
    mcp.secrets = &AssistantService::shared().secrets();
    mcp.openProjects = [manager = m_windowManager] { return manager->openProjectModels(); };
    m_localMCP = new VeltoLocalMCPServer(mcp, this);
    VeltoLocalMCPServer::setShared(m_localMCP);

    UrlOpening::Dialogs dialogs = standardDialogs();
    if (m_environment.dialogs.warn)
        dialogs.warn = m_environment.dialogs.warn;
    if (m_environment.dialogs.inform)
        dialogs.inform = m_environment.dialogs.inform;
    if (m_environment.dialogs.chooseTemplateDestination)
        dialogs.chooseTemplateDestination = m_environment.dialogs.chooseTemplateDestination;
    m_windowManager->setRefusalHandler([warn = dialogs.warn](const QString &sentence) {
        warn(tr("Couldn’t Open"), sentence);
    });
    m_warn = dialogs.warn;
    m_urls = new UrlOpening(*m_windowManager, dialogs, this);
    m_reopen = new LaunchReopen(*m_windowManager, *m_preferences, *m_runtime, this);
    m_icon = new AppIconController(*m_preferences, this);
    // Light or dark by the writer's choice, or the desktop's colours.
    m_appearance = new AppearanceController(*m_preferences, this);
    // Check marks in menus that read in the dark palette too.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && !dynamic_cast<MenuCheckStyle *>(QApplication::style()))
        QApplication::setStyle(new MenuCheckStyle);
    m_keyed = new KeyedWindows(this);
    m_windows->setKeyedWindows(m_keyed);
    // Menus by keyboard, no Alt-typed characters, and windows that fit
    // their screen, in every window.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(new MenuKeyboard(this));
        application->installEventFilter(new ScreenFitting(this));
    }
    // Every window opens showing where the keys go.
    WindowKeys::markFocusOnOpening();

    // Closing the last window quits; its project stays in the remembered
    // list so that the next launch reopens it. With quick capture in the
    // tray the program stays, and the window closes as any other does.
    const auto stays = [this] { return m_staysWithoutWindows && m_staysWithoutWindows(); };
    connect(m_windows, &DocumentWindowFactory::lastWindowClosing, this, [this, stays] {
        if (!stays())
            m_windowManager->markTerminating();
    });
    connect(m_windows, &DocumentWindowFactory::allWindowsClosed, this, [this, stays] {
        if (m_launched && !stays())
            quit();
    });
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
#ifndef QT_NO_SESSIONMANAGER
        connect(gui, &QGuiApplication::commitDataRequest, this, [this] { commitData(); });
#endif
        connect(gui, &QCoreApplication::aboutToQuit, this, [this] { quit(); });
    }
}

VeltoApplication::~VeltoApplication()
{
    // Windows still open close the ordinary way (their models write on the
    // way out), without quitting again.
    m_windows->disconnect(this);
    m_quitting = true;
    // The endpoint ends with the program, before the windows it serves.
    delete m_localMCP;
    m_localMCP = nullptr;
    for (RootWindow *window : m_windows->rootWindows()) {
        // The program goes now: the window closes without asking (its
        // storage keeps what it can on the way out).
        window->setClosingConfirmed(true);
        window->close();
        delete window;
    }
}

UrlOpening::Dialogs VeltoApplication::standardDialogs()
{
    UrlOpening::Dialogs dialogs;
    const auto parentWindow = [this]() -> QWidget * { return qobject_cast<QWidget *>(m_windows->activeWindow()); };
    dialogs.warn = [parentWindow](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parentWindow());
        box.setTextFormat(Qt::PlainText);
        AlertKeyGuard::install(box);
        box.exec();
    };
    dialogs.inform = [parentWindow](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parentWindow());
        box.setTextFormat(Qt::PlainText);
        AlertKeyGuard::install(box);
        box.exec();
    };
    dialogs.chooseTemplateDestination = [parentWindow](const QString &proposed) -> std::optional<QString> {
        QFileDialog dialog(parentWindow(), tr("Create a Project from Template"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setLabelText(QFileDialog::Accept, tr("Create Project"));
        dialog.setNameFilter(tr("Velto projects (*.velto)"));
        dialog.setDefaultSuffix(QStringLiteral("velto"));
        // A project is a folder: the panel must not offer to replace it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDirectory(PanelFolders::forNewProject());
        dialog.selectFile(proposed);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    return dialogs;
}

void VeltoApplication::setProjectContentFactory(ContentViewFactory *factory)
{
    m_content->setProjectContent(factory);
}

void VeltoApplication::resetOpeningLayoutOnce()
{
    const QString key = QString::fromUtf16(layoutResetKey);
    if (m_preferences->boolValue(key, false))
        return;
    m_preferences->setBool(QStringLiteral("showInspector"), false);
    m_preferences->setBool(QStringLiteral("showPreview"), false);
    m_preferences->setBool(key, true);
}

void VeltoApplication::launch(const LaunchRequest &request, bool suppressReopen)
{
    if (m_launched)
        return;
    resetOpeningLayoutOnce();
    InterfaceLanguage::applyAtLaunch(*QCoreApplication::instance(), *m_preferences);
    m_appearance->apply();
    m_icon->applyIcon();
    // The automatic clean-up: the program's own temporary files of 30 days
    // and more, off the main thread, once the first window is up. Not during
    // start-up: the first menu bar may start the session bus, which forks,
    // and a worker busy allocating at that moment can leave the child stuck.
    QTimer::singleShot(std::chrono::seconds(10), this, [] {
        BackgroundWork::start([locations = StorageLocations::current()] {
            TemporaryStorage::cleanUpStale(locations, QDateTime::currentDateTimeUtc());
        });
    });
    m_urls->open(request.targets);
    m_launched = true;
    // Ended while what the launch named was opening (a termination signal
    // while its alert was up): nothing more opens.
    if (m_quitting)
        return;
    ConverterInputs::removeTemporaryBibliographies();
    // A launch that names what to open opens only that: had it failed (a
    // project whose velto.json cannot be read), the projects of the last
    // session would open in its place and the window saying why would go.
    const bool reopening = m_reopen->start(suppressReopen || !request.targets.isEmpty());
    if (!reopening && m_windows->windows().isEmpty())
        m_windowManager->focusEmptyWindow();
    // A preferences file that could not be read was moved aside (or left
    // alone): the writer hears of it once, at the launch that found it.
    if (const QString problem = m_preferences->readProblem(); !problem.isEmpty())
        m_warn(tr("Preferences Not Restored"), problem);
    // Text that no disk took when the program last ended waits in memory
    // until the writer logs out: said at each start while it is there.
    if (const QStringList inMemory = RecoveryCopies::keptInMemory(); !inMemory.isEmpty())
        m_warn(tr("Unsaved Text Kept in Memory"),
               tr("When Velto Writer last ended, text that no disk would take was kept in memory, where it stays "
                  "only until you log out: %n file(s) in %1. Copy them somewhere safe now.",
                  nullptr, int(inMemory.size()))
                   .arg(QDir::toNativeSeparators(RecoveryCopies::inMemoryFolder())));
}

void VeltoApplication::handleRequest(const LaunchRequest &request)
{
    if (m_quitting)
        return;
    if (!request.targets.isEmpty()) {
        m_urls->open(request.targets);
        return;
    }
    // Launched again without paths: the writer wants to see the program.
    if (QObject *active = m_windows->activeWindow()) {
        m_windows->bringToFront(active);
    } else if (const QList<QObject *> open = m_windows->windows(); !open.isEmpty()) {
        m_windows->bringToFront(open.last());
    } else {
        m_windowManager->focusEmptyWindow();
    }
}

void VeltoApplication::quit()
{
    quitWithin(m_environment.backupWaitMs);
}

void VeltoApplication::quitWithin(int backupWaitMs)
{
    if (m_quitting)
        return;
    if (!m_quitConfirmed && !confirmQuitting())
        return;
    m_quitting = true;
    for (RootWindow *window : m_windows->rootWindows())
        window->setClosingConfirmed(true);
    AppTermination::flushForTermination(*m_windowManager, backupWaitMs);
    // Closing keeps each window's frame; the projects stay remembered.
    for (RootWindow *window : m_windows->rootWindows())
        window->close();
    m_flushedForQuit = true;
    endEventLoops();
}

bool VeltoApplication::confirmQuitting()
{
    QObject::disconnect(m_quitAnswer);
    for (RootWindow *window : m_windows->rootWindows()) {
        if (window->isClosingConfirmed() || window->confirmClosing(true))
            continue;
        // Asked in that window: its answer quits (or asks the next window).
        QPointer<RootWindow> asking(window);
        m_quitAnswer = connect(window, &RootWindow::closingConfirmed, this, [this, asking] {
            QObject::disconnect(m_quitAnswer);
            quit();
        });
        return false;
    }
    return true;
}

void VeltoApplication::saveForSignal()
{
    const QList<RootWindow *> windows = m_windows->rootWindows();
    for (RootWindow *window : windows)
        window->storage().startClosing();
    // On a machine short of processors or of memory the writing thread
    // waits its turn, and for the pages of its program and the disk, far
    // longer than it writes; counted on the wall clock, that wait left the
    // text unsaved (kept only for the next start to bring back). The wait
    // leaves it out, up to the cap.
    QElapsedTimer waited;
    waited.start();
    EndingClock clock;
    clock.observe(0, EndingClock::threadsNow());
    const auto spent = [&] {
        clock.observe(waited.elapsed(), EndingClock::threadsNow());
        return clock.isSpent(waited.elapsed(), m_environment.signalWriteWaitMs, m_environment.signalWriteCapMs);
    };
    for (RootWindow *window : windows) {
        WriteLane &lane = window->storage().writeLane();
        while (!lane.waitUntil([&lane] { return lane.pending() == 0; }, 100) && !lane.isAbandoned() && !spent()) {
        }
    }
    for (RootWindow *window : windows) {
        const ClosingCheck check = window->storage().closingCheck();
        if (check.state == ClosingCheck::State::ready)
            continue;
        window->storage().giveUpOnDisk();
        qCWarning(shelllog::shell(), "Ended by a signal before %s could be saved: its text was kept where it could be (%s)",
                  qUtf8Printable(check.titles.join(QStringLiteral(", "))),
                  qUtf8Printable(QDir::toNativeSeparators(RecoveryCopies::inMemoryFolder())));
    }
    m_quitConfirmed = true;
}

void VeltoApplication::terminate()
{
    if (!m_quitting) {
        saveForSignal();
        quitWithin(std::min(m_environment.backupWaitMs, AppTermination::signalledBackupWaitMs));
    }
    else if (m_flushedForQuit)
        endEventLoops();
}

void VeltoApplication::endEventLoops()
{
    if (m_environment.exitEventLoop) {
        m_environment.exitEventLoop();
        return;
    }
    // Every loop ends, a dialog's nested one too: QCoreApplication::quit()
    // only asks, and a window that cannot close then (a modal dialog open
    // over it) keeps the program running with nothing left to save.
    QCoreApplication::exit(0);
}

void VeltoApplication::commitData()
{
    AppTermination::commitData(*m_windowManager);
}

void VeltoApplication::setStaysWithoutWindows(std::function<bool()> stays)
{
    m_staysWithoutWindows = std::move(stays);
}

void VeltoApplication::staysWithoutWindowsChanged()
{
    if (m_quitting || !m_launched || (m_staysWithoutWindows && m_staysWithoutWindows()))
        return;
    const QList<QObject *> open = m_windows->windows();
    const bool shown = std::any_of(open.cbegin(), open.cend(), [](QObject *window) {
        auto *widget = qobject_cast<QWidget *>(window);
        return widget && widget->isVisible();
    });
    if (!shown)
        m_windowManager->focusEmptyWindow();
}

} // namespace velto
