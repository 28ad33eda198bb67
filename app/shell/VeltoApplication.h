#pragma once

#include "app/shell/LaunchRequest.h"
#include "app/shell/UrlOpening.h"
#include "app/window/RootWindowSheets.h"

#include <QObject>
#include <functional>
#include <memory>

namespace velto {

class AppIconController;
class AppearanceController;
class ContentViewFactory;
class DocumentWindowFactory;
class FilePanels;
class KeyedWindows;
class LaunchReopen;
class Preferences;
class ShellContentFactory;
class StorageRuntime;
class VeltoLocalMCPServer;
class WindowManager;

// The desktop application: its document windows, what it does when it
// launches (a one-time layout reset, the icon, the paths it was given, the
// projects of the previous run, a word on preferences it could not read)
// and how it quits (every project written to
// disk, however quitting is asked for). Needs a QApplication. Main thread.
class VeltoApplication final : public QObject {
    Q_OBJECT
public:
    struct Environment {
        Preferences *preferences = nullptr; // null: the shared store
        StorageRuntime *runtime = nullptr;  // null: real timers
        // Ends the event loop once everything is written (tests watch it).
        std::function<void()> exitEventLoop;
        // Dialogs of the URL routing (null members: modal message boxes and
        // a save panel).
        UrlOpening::Dialogs dialogs;
        int backupWaitMs = 120 * 1000;
        // How long a termination signal lets the last writes take, of the
        // time the program could run (EndingClock), and the cap on the wall
        // clock for a disk that does not answer.
        int signalWriteWaitMs = 2000;
        int signalWriteCapMs = 20000;
    };

    static constexpr char16_t layoutResetKey[] = u"didResetOpeningLayout_v1";

    explicit VeltoApplication(QObject *parent = nullptr);
    explicit VeltoApplication(Environment environment, QObject *parent = nullptr);
    ~VeltoApplication() override;

    // What launching does, once: `suppressReopen` when the writer held Alt.
    // The last session's projects are reopened only by a launch that names
    // nothing to open.
    void launch(const LaunchRequest &request, bool suppressReopen);
    // A later launch handed over its request.
    void handleRequest(const LaunchRequest &request);
    // Quits: never refused, and every project is written first. Also what
    // closing the last window does.
    void quit();
    // A termination signal (SIGTERM, SIGINT, SIGHUP): quits as Quit does,
    // whatever dialog is open, giving the backups a few seconds only. One
    // that comes after an earlier request wrote everything ends the
    // program's event loops again. A launch still opening its projects
    // opens nothing more.
    void terminate();
    // The desktop session asks for everything to be saved.
    void commitData();
    // While this answers true (quick capture in the tray), closing the last
    // window closes that project only: the program stays, and quits when
    // asked to (Quit, the tray's Quit) after writing everything as Quit
    // does. When it turns false with no window open, a window is shown, so
    // the program never runs unseen.
    void setStaysWithoutWindows(std::function<bool()> stays);
    void staysWithoutWindowsChanged();
    bool isQuitting() const { return m_quitting; }

    // The project layout of every window (the window floor's content view).
    void setProjectContentFactory(ContentViewFactory *factory);
    SheetRegistry &sheets() { return m_sheets; }
    KeyedWindows &keyedWindows() { return *m_keyed; }
    WindowManager &windowManager() { return *m_windowManager; }
    DocumentWindowFactory &windows() { return *m_windows; }
    UrlOpening &urlOpening() { return *m_urls; }
    FilePanels &filePanels() { return *m_panels; }
    Preferences &preferences() { return *m_preferences; }

private:
    void quitWithin(int backupWaitMs);
    void endEventLoops();
    // Asks every window whether it may close without losing a word; false
    // while one asks the writer (its answer quits, or keeps the program).
    bool confirmQuitting();
    // A termination signal leaves no time to ask: each window's last writes
    // get a bounded moment, and what no disk took is kept outside the
    // project or in memory, and said.
    void saveForSignal();
    void resetOpeningLayoutOnce();
    UrlOpening::Dialogs standardDialogs();

    Environment m_environment;
    Preferences *m_preferences;
    StorageRuntime *m_runtime;
    SheetRegistry m_sheets;
    std::unique_ptr<ShellContentFactory> m_content;
    std::unique_ptr<FilePanels> m_panels;
    DocumentWindowFactory *m_windows;
    WindowManager *m_windowManager;
    UrlOpening *m_urls;
    // Warns with a modal message box, or as the environment asks.
    std::function<void(const QString &title, const QString &text)> m_warn;
    LaunchReopen *m_reopen;
    AppearanceController *m_appearance = nullptr;
    AppIconController *m_icon;
    KeyedWindows *m_keyed;
    // The in-app MCP endpoint, off until the writer switches it on.
    VeltoLocalMCPServer *m_localMCP = nullptr;
    bool m_launched = false;
    std::function<bool()> m_staysWithoutWindows;
    bool m_quitting = false;
    // The writer answered every window's question about quitting.
    bool m_quitConfirmed = false;
    QMetaObject::Connection m_quitAnswer;
    // Everything was written for quitting.
    bool m_flushedForQuit = false;
};

} // namespace velto
