// The desktop program: one running instance per session; a later launch
// hands its paths to it.
#include "app/model/cloud/CloudServices.h"
#include "app/model/readaloud/SpeechThread.h"
#include "app/preview/web/PreviewEngineWarmup.h"
#include "app/preview/web/PreviewWebEngine.h"
#include "app/shell/IconTheme.h"
#include "app/shell/LaunchRequest.h"
#include "app/shell/ShellLog.h"
#include "app/shell/SingleInstance.h"
#include "app/shell/StandardWindowParts.h"
#include "app/shell/TerminationSignals.h"
#include "app/shell/TextFieldDrops.h"
#include "app/shell/TextFieldPastes.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/capture/QuickCaptureTray.h"
#include "VeltoCore/foundation/ProcessMemory.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build: QtWebEngine's Chromium (the compile window's card
// preview) frees some of its own objects with another size than it made
// them with, which the address sanitizer stops the program for. That check
// is left out; every other one stays.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace {

// Without a display Qt would fail with a plugin error a writer cannot read.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The program's objects, from the single-instance claim to the end of the
// event loop; the application object outlives them.
int runApplication()
{
    // Icons follow the palette: visible on a light and on a dark window.
    velto::IconThemeFollower iconTheme;
    // No text field takes an item's identifier or takes text away from where it was dragged.
    velto::TextFieldDropGuard textFieldDrops;
    velto::TextFieldPasteGuard textFieldPastes;
    // The preview's web engine starts once the first window is up and the
    // writer pauses, so the first opening of the preview does not wait for it.
    velto::PreviewEngineWarmup previewEngineWarmup;

    const velto::LaunchRequest request =
        velto::LaunchRequest::fromArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
    velto::SingleInstance instance;
    switch (instance.claim(request)) {
    case velto::SingleInstance::Role::Handed:
        return 0;
    case velto::SingleInstance::Role::Failed:
        std::fprintf(stderr, "velto: Velto Writer is already running but did not answer.\n");
        return 1;
    case velto::SingleInstance::Role::Primary:
        break;
    }

    // The cloud account: its saved session comes back from the keyring.
    velto::CloudServices::shared();
    velto::TerminationSignals termination;
    velto::VeltoApplication velto;
    // Project and single-file windows, their binder and their sheets.
    velto::StandardWindowParts windowParts(velto);
    // Quick capture in the tray, while the writer has it switched on.
    velto::QuickCaptureTray quickCapture(velto);
    QObject::connect(&instance, &velto::SingleInstance::requestReceived, &velto,
                     &velto::VeltoApplication::handleRequest);
    QObject::connect(&termination, &velto::TerminationSignals::terminationRequested, &velto,
                     [&velto] { velto.terminate(); });

    // Alt held at launch: the previous run's projects stay closed.
    const bool altHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    velto.launch(request, altHeld);
    // A termination signal taken in while the launch was opening its
    // projects (an alert's loop was running) already ended the program's
    // work: no event loop starts after it.
    const int status = velto.isQuitting() ? 0 : QCoreApplication::exec();
    // From here on a termination signal's deadline covers the rest of the end.
    termination.guardTheEnd();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    velto::ProcessMemory::keepFreedBlocksForReuse();
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            std::printf("Usage: velto [PROJECT-FOLDER | FILE.md | velto:// link]...\n"
                        "Opens Velto Writer projects (folders with a velto.json) and Markdown, text and Typst "
                        "files.\nA running Velto Writer takes them in its own windows.\n");
            return 0;
        }
        if (argument == "--version") {
            std::printf("velto %s\n", VELTO_VERSION);
            return 0;
        }
    }
    if (!hasDisplay()) {
        std::fprintf(stderr, "velto: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "run it in a desktop session.\n");
        return 1;
    }
    velto::shelllog::quietByDefault();

    // QtWebEngine (the preview, the compile window's card preview) knows
    // the preview's page scheme, paints in the window's own backing store,
    // and leaves the GL driver unloaded, only when told before start-up.
    velto::PreviewWebEngine::registerScheme();
    velto::PreviewWebEngine::paintInWindowBackingStore();
    velto::PreviewWebEngine::keepGLDriverUnloaded();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("Writer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velto Writer"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velto-writer"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const int status = runApplication();
    // The windows and their projects are closed. The speech thread may still
    // be inside the speech server listing its voices: it ends before the
    // application object and the runtime are torn down around it.
    velto::SpeechThread::endSharedBeforeExit(status);
    return status;
}
