// The real program under a private X server: no GL driver is loaded, at
// launch or with the web engine, and the first opening of the preview
// keeps the writer's window as it is. A web view that needed GL
// composition made Qt build the whole window again (a new X window), which
// froze it a quarter of a second or more; the web view now paints in the
// window's own backing store.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <unistd.h>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int previewPatience = 60000;

// The parent of a process, or 0 when it is gone.
qint64 parentProcessOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // After the command name (which may hold spaces): the state, then the parent.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// Whether a web page's renderer process runs under the program: the web
// view was made and its page is on its way.
bool pageRendererRunsUnder(qint64 program)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!command.open(QIODevice::ReadOnly) || !command.readAll().contains("--type=renderer"))
            continue;
        for (qint64 up = parentProcessOf(pid), hops = 0; up > 1 && hops < 8; up = parentProcessOf(up), ++hops) {
            if (up == program)
                return true;
        }
    }
    return false;
}

// Whether any of the web engine's helper processes runs under the program:
// the engine has started.
bool webEngineHelperRunsUnder(qint64 program)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && parentProcessOf(pid) == program) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (command.open(QIODevice::ReadOnly) && command.readAll().contains("QtWebEngineProcess"))
                return true;
        }
    }
    return false;
}

// Whether a GL driver is loaded into the process (Mesa's DRI drivers and
// the compiler its software rasteriser brings).
bool glDriverLoadedIn(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("_dri.so") || mapped.contains("libGLX_mesa") || mapped.contains("libEGL_mesa")
        || mapped.contains("libLLVM");
}

class PreviewOpensInPlaceEndToEndTest : public EndToEndFixture {};

// The GL driver (software GL here, about 50 MB) is never loaded: the web
// views paint in software and the engine draws with GL disabled. Looked for
// before the first window shows, once the engine has started ahead of the
// preview, and while the preview shows its page.
TEST_F(PreviewOpensInPlaceEndToEndTest, NoGLDriverIsLoadedAtLaunchOrWithTheWebEngine)
{
    QProcessEnvironment extra;
    if (geteuid() == 0)
        extra.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}, extra));
    const qint64 program = session.program().processId();
    // Each look at the process comes before the look for its window, so the
    // last one was taken before the window was seen.
    bool loadedBeforeTheWindow = false;
    std::optional<QString> window;
    QDeadlineTimer deadline(previewPatience);
    while (!window && !deadline.hasExpired() && session.program().state() == QProcess::Running) {
        loadedBeforeTheWindow = glDriverLoadedIn(program);
        const QStringList shown = session.visibleWindows(QStringLiteral("^Sample$"));
        if (!shown.isEmpty())
            window = shown.first();
        else
            QThread::msleep(20);
    }
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    EXPECT_FALSE(loadedBeforeTheWindow) << "the GL driver was loaded before the first window showed";

    // The engine starts on its own a while after the window shows (its
    // helper processes then run under the program).
    QDeadlineTimer engineDeadline(previewPatience);
    while (!webEngineHelperRunsUnder(program) && !engineDeadline.hasExpired())
        QThread::msleep(100);
    ASSERT_TRUE(webEngineHelperRunsUnder(program)) << "the web engine never started ahead of the preview";
    session.waitForQuiet();
    EXPECT_FALSE(glDriverLoadedIn(program)) << "the GL driver was loaded when the web engine started";

    // The preview still shows its page, and the engine says nothing about GL.
    ASSERT_TRUE(session.clickAt(*window, editorSpot));
    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+alt+p")));
    QDeadlineTimer previewDeadline(previewPatience);
    while (!pageRendererRunsUnder(program) && !previewDeadline.hasExpired())
        QThread::msleep(100);
    ASSERT_TRUE(pageRendererRunsUnder(program)) << "the preview's page never started";
    session.waitForQuiet();
    EXPECT_FALSE(glDriverLoadedIn(program)) << "the GL driver was loaded when the preview showed";
    EXPECT_EQ(session.terminateProgram(), 0);
    const QString output = session.programOutput();
    EXPECT_FALSE(output.contains(QStringLiteral("GL"), Qt::CaseSensitive)) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("graphics backend"))) << output.toStdString();
}

TEST_F(PreviewOpensInPlaceEndToEndTest, TheFirstPreviewOpensInTheWindowTheWriterHas)
{
    QProcessEnvironment extra;
    // As root (CI), the web engine starts only with its sandbox off.
    if (geteuid() == 0)
        extra.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}, extra));
    const std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample$"));
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.waitForQuiet());
    ASSERT_FALSE(pageRendererRunsUnder(session.program().processId())) << "a page was made before the preview opened";

    ASSERT_TRUE(session.clickAt(*window, editorSpot));
    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+alt+p")));
    QDeadlineTimer deadline(previewPatience);
    while (!pageRendererRunsUnder(session.program().processId()) && !deadline.hasExpired())
        QThread::msleep(100);
    ASSERT_TRUE(pageRendererRunsUnder(session.program().processId())) << "the preview's page never started";
    // The window changes, if at all, as the web view first shows, before its
    // page has a renderer; the page is left to settle in before looking.
    session.waitForQuiet();

    EXPECT_EQ(session.visibleWindows(QStringLiteral("^Sample$")), QStringList{*window})
        << "the window was made again when the preview first showed";
    EXPECT_EQ(session.terminateProgram(), 0);
}

} // namespace
} // namespace velto::testing
