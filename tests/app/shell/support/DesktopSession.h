#pragma once

// A private desktop for end-to-end tests of the real program: an Xvfb
// server on a display number no one else holds, a small window manager on
// it (focus, activation and stacking behave as on a writer's desktop), a
// private home, configuration and runtime folder for the program, and the
// X tools that look at its windows and type into them as a person would.
//
// One session per test; nothing is shared with another test or another
// process on the machine:
//
//     DesktopSession session;
//     ASSERT_TRUE(session.start()) << session.failure().toStdString();
//     ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}));
//     const std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample$"));
//     ASSERT_TRUE(window);
//     session.typeInto(*window, QStringLiteral("New words"));     // real key events
//     session.pressKeys(*window, QStringLiteral("ctrl+s"));       // xdotool's key names
//     session.clickAt(*window, QPoint(400, 300));                 // window coordinates
//     EXPECT_EQ(session.terminateProgram(), 0);                   // SIGTERM, as a logout
//     session.programOutput();                                    // all it wrote to stdout and stderr
//
// EndToEndFixture (EndToEndFixture.h) wraps this with a copy of the sample
// project, and ProjectFiles.h reads what the program wrote back from disk.
//
// Every time limit here counts only the time the session's processes were
// not kept waiting for a processor or the disk (WorkDeadline.h): on a
// starved machine the X server, the window manager, the program and the X
// tools run late, and a limit is there only for one that hangs.

#include "tests/app/support/ProcessFinished.h"
#include "tests/app/support/WorkDeadline.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace velto::testing {

class DesktopSession {
public:
    // Why the session cannot run here (a missing tool), or nothing.
    // scripts/install-deps installs all of them.
    static std::optional<QString> missingTool()
    {
        for (const char *tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "xdpyinfo", "xclip"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QString::fromLatin1(tool) + QStringLiteral(" is not installed (scripts/install-deps installs it)");
        }
        return std::nullopt;
    }

    DesktopSession() = default;
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    ~DesktopSession()
    {
        stopProgram();
        stop(m_windowManager);
        stop(m_server);
        releaseDisplayLock();
    }

    // Starts the X server, waits until it accepts connections, then starts
    // the window manager and waits until it manages the screen. On false,
    // failure() says what went wrong.
    bool start(const QSize &screen = QSize(1600, 1000))
    {
        if (!m_home.isValid())
            return fail(QStringLiteral("no temporary folder for the session's home"));
        // -displayfd: the server takes the first display number whose
        // sockets it can create (atomically: a number another server holds
        // is skipped, and the log says "server already running" for each
        // one skipped) and writes it once it listens. -noreset: the server does not reset, dropping new
        // connections for a moment, each time its last client leaves. -r
        // and a repeat delay of a minute (the keyboard extension keeps its
        // own): no key repeats by itself. A typist starved of time on a
        // loaded machine can hold a key down past the usual delay, and the
        // key then arrives two or three times (seen as "555" for one "5").
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"),
                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                               QStringLiteral("-r"), QStringLiteral("-ardelay"), QStringLiteral("60000")});
        m_server.setStandardErrorFile(logPath(QStringLiteral("xvfb.log")));
        m_server.start();
        if (!started(m_server, 5000))
            return fail(QStringLiteral("Xvfb did not start"));
        // Generous deadlines: on a loaded machine the server's start and
        // its keyboard map take seconds.
        WorkDeadline deadline(60000);
        QByteArray number;
        while (!number.endsWith('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (!number.endsWith('\n'))
            return fail(QStringLiteral("Xvfb named no display within a minute: ") + serverLog());
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        takeDisplayLock(number.trimmed());

        if (!waitFor([this] { return run(QStringLiteral("xdpyinfo"), {}).has_value(); }, 60000))
            return fail(QStringLiteral("display %1 accepts no connection").arg(m_display));
        return startWindowManager();
    }

    QString failure() const { return m_failure; }
    QString display() const { return m_display; }
    // What the X server wrote, without the lines of the display numbers it
    // skipped because other servers held them (expected on a shared
    // machine, and no fault of this session).
    QString serverLog() const
    {
        QStringList lines = QString::fromLocal8Bit(readFile(logPath(QStringLiteral("xvfb.log")))).split(u'\n');
        lines.removeIf([](const QString &line) {
            return line.startsWith(QLatin1String("_XSERVTransSocketUNIXCreateListener: ...SocketCreateListener() failed"))
                   || line.startsWith(QLatin1String("_XSERVTransMakeAllCOTSServerListeners: server already running"));
        });
        return lines.join(u'\n');
    }
    // What the window manager wrote: with its focus decisions (it runs with
    // their log on), to tell why the keyboard went where it went.
    QString windowManagerLog() const { return QString::fromLocal8Bit(readFile(logPath(QStringLiteral("openbox.log")))); }

    // All the X server knows of a window, to name the client that made it:
    // its properties and attributes, and whether it is the window
    // manager's own (the one it gives the keyboard when it focuses nothing).
    QString describeWindow(const QString &windowId) const
    {
        const QString own = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                .value_or(QString());
        bool ok = false;
        const qulonglong id = windowId.toULongLong(&ok, 0);
        static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
        const QRegularExpressionMatch ownId = hex.match(own);
        QString description;
        if (ok && ownId.hasMatch() && ownId.captured().toULongLong(nullptr, 16) == id)
            description = QStringLiteral("the window manager's own window, focused when it focuses no window\n");
        description += run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId}).value_or(QStringLiteral("(xprop: gone)\n"));
        description += run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId, QStringLiteral("-all")})
                           .value_or(QStringLiteral("(xwininfo: gone)\n"));
        return description;
    }
    // Every window on the screen, as a tree.
    QString windowTree() const
    {
        return run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}).value_or(QString());
    }

    // The program's home; its XDG folders and runtime folder are inside.
    QString home() const { return m_home.path(); }

    // The environment of the program under test: this display, and a home,
    // configuration, data, cache, state and runtime folder of its own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString folder = QDir(home()).filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            environment.insert(QString::fromLatin1(name), folder);
        }
        // A program that was set up before: the one-time writing-style
        // question is answered (its own tests remove this file).
        const QString preferences = QDir(home()).filePath(QStringLiteral("XDG_CONFIG_HOME/Velto/Writer/preferences.json"));
        if (!QFileInfo::exists(preferences)) {
            QDir().mkpath(QFileInfo(preferences).path());
            QFile file(preferences);
            if (file.open(QIODevice::WriteOnly))
                file.write("{\n    \"writingPresetAsked\": true\n}\n");
        }
        const QString runtime = QDir(home()).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Without a session bus the toolkit's first menu bar would have the
        // bus library start one by forking, and a forked child of a
        // sanitizer build can hang on a lock another thread held, so the
        // window never shows. A bus address that is not there fails at once.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + QDir(runtime).filePath(QStringLiteral("no-session-bus")));
        // Leak reports from the X and font libraries would fail the exit code.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return environment;
    }

    // Starts the program under test; `extra` adds to or overrides its
    // environment. What it writes to stdout and stderr is kept for
    // programOutput().
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &extra = QProcessEnvironment())
    {
        QProcessEnvironment environment = this->environment();
        for (const QString &name : extra.keys())
            environment.insert(name, extra.value(name));
        m_program.setProcessEnvironment(environment);
        m_program.setProgram(program);
        m_program.setArguments(arguments);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.setStandardOutputFile(logPath(QStringLiteral("program.log")), QIODevice::Append);
        m_program.start();
        return started(m_program, 10000);
    }
    QProcess &program() { return m_program; }

    // Everything the program (and any second launch) wrote to its standard
    // output and error so far.
    QString programOutput() const { return QString::fromLocal8Bit(readFile(logPath(QStringLiteral("program.log")))); }

    // Runs a second launch of a program to its end; answers its exit code.
    int runToEnd(const QString &program, const QStringList &arguments, int timeoutMs = 20000)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(logPath(QStringLiteral("program.log")), QIODevice::Append);
        process.start(program, arguments);
        if (!finished(process, timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The output of an X tool run on this display, or nothing when it
    // failed or did not end in time.
    std::optional<QString> run(const QString &tool, const QStringList &arguments, int timeoutMs = 10000) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("HOME"), home());
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        if (!finished(process, timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return std::nullopt;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // The identifiers of the visible windows whose name matches the regular
    // expression (xdotool's syntax).
    QStringList visibleWindows(const QString &namePattern) const
    {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), namePattern})
            .value_or(QString())
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // Waits for a menu of the program to be open on the screen (a menu
    // bar's title clicked): keys pressed before it shows go to the window
    // under it, as Down and Return into the text.
    bool waitForMenu(int timeoutMs = 30000) const
    {
        return waitFor(
            [&] {
                for (const QString &id : visibleWindows(QStringLiteral(".*"))) {
                    const QString type = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                                             .value_or(QString());
                    if ((type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"))
                         || type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_POPUP_MENU")))
                        && run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                               .value_or(QString())
                               .contains(QStringLiteral("Map State: IsViewable")))
                        return true;
                }
                return false;
            },
            timeoutMs);
    }

    // Waits for a window with that name to be mapped and viewable (generous:
    // a sanitizer build starts slowly on a loaded machine).
    std::optional<QString> waitForWindow(const QString &namePattern, int timeoutMs = 60000) const
    {
        std::optional<QString> shown;
        waitFor(
            [&] {
                for (const QString &id : visibleWindows(namePattern)) {
                    if (run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                            .value_or(QString())
                            .contains(QStringLiteral("Map State: IsViewable"))) {
                        shown = id;
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return shown;
    }

    // A window's size as the X server has it (its client area), or nothing
    // when it is gone.
    std::optional<QSize> windowSize(const QString &windowId) const
    {
        const std::optional<QString> info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
        if (!info)
            return std::nullopt;
        static const QRegularExpression width(QStringLiteral("Width: (\\d+)"));
        static const QRegularExpression height(QStringLiteral("Height: (\\d+)"));
        const QRegularExpressionMatch w = width.match(*info);
        const QRegularExpressionMatch h = height.match(*info);
        if (!w.hasMatch() || !h.hasMatch())
            return std::nullopt;
        return QSize(w.captured(1).toInt(), h.captured(1).toInt());
    }

    // Asks the window manager to give the window this size, as a writer
    // dragging its edge does (the program may hold it to its minimum).
    bool resizeWindow(const QString &windowId, const QSize &size) const
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), windowId, QString::number(size.width()),
                                               QString::number(size.height())})
            .has_value();
    }

    // The title of a window, or nothing when it is gone.
    std::optional<QString> windowName(const QString &windowId) const
    {
        const std::optional<QString> name = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId});
        return name ? std::optional<QString>(name->trimmed()) : std::nullopt;
    }

    // Asks the window manager to activate the window (raise it and give it
    // the keyboard focus), and waits until it is the active window.
    bool activate(const QString &windowId) const
    {
        // On a heavily loaded machine the window manager can miss one
        // hand-over of the focus while a popup or sheet of the program is
        // still going away: one more try once the program is quiet again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId}))
                return true;
            waitForQuiet();
        }
        return false;
    }

    // Activates the window and types the text into whatever has the focus
    // there, key by key through the X test extension, as a writer's keyboard
    // would.
    bool typeInto(const QString &windowId, const QString &text) const
    {
        if (!activate(windowId))
            return false;
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("25"), QStringLiteral("--"), text},
                   60000 + 100 * int(text.size()))
            .has_value();
    }

    // Activates the window and presses a key combination there, with
    // xdotool's names ("ctrl+q", "Return", "shift+Tab", "ctrl+backslash").
    bool pressKeys(const QString &windowId, const QString &keys) const
    {
        if (!activate(windowId))
            return false;
        return run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys})
            .has_value();
    }

    // Lets go of keys on the X server. A window that closes on a key's
    // press (Ctrl+Q) makes xdotool fail before it lets go; the held keys
    // would repeat into the next program started on this display.
    bool releaseKeys(const QString &keys) const
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), keys}).has_value();
    }

    // Activates the window and presses key combinations one after another,
    // as pressKeys does for one.
    bool pressKeys(const QString &windowId, const QStringList &keys) const
    {
        if (!activate(windowId))
            return false;
        return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys)
            .has_value();
    }

    // The text the program last put on the clipboard (Edit > Copy), or
    // nothing when no one offers text there.
    std::optional<QString> clipboardText() const
    {
        return run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    }

    // Waits until the program has used no processor time for a moment and
    // its main thread sleeps, so that layouts and deferred steps started by
    // the last input are done (a click is placed by where things are on
    // screen). A program kept from a processor or waiting on the disk uses
    // none either, but its main thread is then ready to run or in the
    // disk's wait, not asleep. Answers false when it stays busy until the
    // time runs out.
    bool waitForQuiet(int timeoutMs = 20000) const
    {
        // Its processor time in ticks, and whether its main thread is ready
        // to run or waits on the disk.
        const auto look = [this]() -> std::optional<std::pair<qint64, bool>> {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(m_program.processId()));
            if (m_program.processId() <= 0 || !stat.open(QIODevice::ReadOnly))
                return std::nullopt;
            // Fields after the command name, which may hold spaces: state is
            // the first, utime and stime the 12th and 13th.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 13)
                return std::nullopt;
            const bool held = fields.at(0) == "R" || fields.at(0) == "D";
            return std::pair{fields.at(11).toLongLong() + fields.at(12).toLongLong(), held};
        };
        WorkDeadline deadline(timeoutMs);
        std::optional<std::pair<qint64, bool>> last = look();
        int quietSamples = 0;
        while (last && !deadline.hasExpired()) {
            QThread::msleep(150);
            const std::optional<std::pair<qint64, bool>> now = look();
            if (!now)
                return false;
            quietSamples = now->first - last->first <= 1 && !now->second ? quietSamples + 1 : 0;
            if (quietSamples >= 2)
                return true;
            last = now;
        }
        return false;
    }

    // Activates the window and clicks the left button at a point given in
    // the window's own coordinates, once the program is quiet.
    bool clickAt(const QString &windowId, const QPoint &point) const
    {
        if (!activate(windowId))
            return false;
        waitForQuiet();
        return moveTo(windowId, point)
            && run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")}).has_value();
    }

    // Puts the pointer on a point given in the window's own coordinates and
    // waits until the X server has it there. xdotool's own wait (--sync)
    // waits for the pointer to leave where it was: a pointer already on the
    // spot (a second click there) held it for 15 s, past the time a tool
    // gets here, so that move is left out.
    bool moveTo(const QString &windowId, const QPoint &point) const
    {
        const std::optional<QPoint> origin = windowOrigin(windowId);
        if (!origin)
            return false;
        const QPoint spot = *origin + point;
        if (pointer() == spot)
            return true;
        return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                               QString::number(spot.x()), QString::number(spot.y())})
            .has_value();
    }

    // Where the pointer is on the screen, or nothing when it cannot be asked.
    std::optional<QPoint> pointer() const
    {
        const std::optional<QString> shell =
            run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
        if (!shell)
            return std::nullopt;
        static const QRegularExpression x(QStringLiteral("^X=(-?\\d+)$"), QRegularExpression::MultilineOption);
        static const QRegularExpression y(QStringLiteral("^Y=(-?\\d+)$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch left = x.match(*shell);
        const QRegularExpressionMatch top = y.match(*shell);
        if (!left.hasMatch() || !top.hasMatch())
            return std::nullopt;
        return QPoint(left.captured(1).toInt(), top.captured(1).toInt());
    }

    // Where a window's client area starts on the screen, or nothing when it
    // is gone.
    std::optional<QPoint> windowOrigin(const QString &windowId) const
    {
        const std::optional<QString> info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
        if (!info)
            return std::nullopt;
        static const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)"));
        static const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s*(-?\\d+)"));
        const QRegularExpressionMatch left = x.match(*info);
        const QRegularExpressionMatch top = y.match(*info);
        if (!left.hasMatch() || !top.hasMatch())
            return std::nullopt;
        return QPoint(left.captured(1).toInt(), top.captured(1).toInt());
    }

    // A picture of the whole screen as a PNG, to look at when a test fails.
    bool saveScreenshot(const QString &path) const
    {
        return run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}, 30000)
            .has_value();
    }

    // Sends SIGTERM, as a desktop logout does; answers the exit code, or -1
    // when the program did not end in time or crashed.
    int terminateProgram(int timeoutMs = 30000)
    {
        m_program.terminate();
        if (!finished(m_program, timeoutMs))
            return -1;
        return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
    }

private:
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString logPath(const QString &name) const { return QDir(home()).filePath(name); }

    bool fail(const QString &why)
    {
        m_failure = why;
        return false;
    }

    template <class Done> static bool waitFor(Done done, int timeoutMs)
    {
        WorkDeadline deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Waits for a process just started to run (false when it could not
    // start, or did not in time).
    static bool started(QProcess &process, int timeoutMs)
    {
        WorkDeadline deadline(timeoutMs);
        while (!process.waitForStarted(100)) {
            if (process.state() != QProcess::Starting || deadline.hasExpired())
                return process.state() == QProcess::Running;
        }
        return true;
    }

    // Waits for a process to end (false when it did not in time).
    static bool finished(QProcess &process, int timeoutMs) { return processFinished(process, timeoutMs); }

    // Openbox with its usual focus and mouse behaviour but no key bindings
    // of its own, so that every shortcut a test presses reaches the program.
    bool startWindowManager()
    {
        const QString config = logPath(QStringLiteral("openbox-rc.xml"));
        QByteArray rc = readFile(QStringLiteral("/etc/xdg/openbox/rc.xml"));
        static const QRegularExpression keyboard(QStringLiteral("<keyboard>.*</keyboard>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        rc = QString::fromUtf8(rc).replace(keyboard, QStringLiteral("<keyboard></keyboard>")).toUtf8();
        if (rc.isEmpty())
            rc = "<?xml version=\"1.0\"?><openbox_config xmlns=\"http://openbox.org/3.4/rc\"/>\n";
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(rc) != rc.size())
            return fail(QStringLiteral("could not write the window manager's configuration"));
        file.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("HOME"), home());
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.setProgram(QStringLiteral("openbox"));
        m_windowManager.setArguments({QStringLiteral("--sm-disable"), QStringLiteral("--debug-focus"),
                                      QStringLiteral("--config-file"), config});
        m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
        m_windowManager.setStandardOutputFile(logPath(QStringLiteral("openbox.log")));
        m_windowManager.start();
        if (!started(m_windowManager, 5000))
            return fail(QStringLiteral("openbox did not start"));
        // A window manager that follows the desktop conventions announces
        // itself on the root window once it manages the screen.
        const bool managing = waitFor(
            [this] {
                return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .value_or(QString())
                    .contains(QStringLiteral("window id"));
            },
            15000);
        if (!managing)
            return fail(QStringLiteral("openbox did not take the screen: ")
                        + QString::fromLocal8Bit(readFile(logPath(QStringLiteral("openbox.log")))));
        return true;
    }

    // A server started with -displayfd writes no lock file, so programs
    // that look for a free display by the lock files (xvfb-run -a, a server
    // started on a number of its own) would take this one and fail on its
    // sockets. The lock is written as the X servers write theirs (the
    // server's process id in ten columns), never over one that exists: a
    // server that finds it after this one has gone sees a dead process and
    // takes the number.
    void takeDisplayLock(const QByteArray &number)
    {
        const QByteArray path = "/tmp/.X" + number + "-lock";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (fd < 0)
            return;
        const QByteArray pid = QByteArray::number(m_server.processId()).rightJustified(10, ' ') + '\n';
        const bool written = ::write(fd, pid.constData(), size_t(pid.size())) == pid.size();
        ::close(fd);
        if (written)
            m_lock = {QString::fromLatin1(path), pid};
        else
            ::unlink(path.constData());
    }

    void releaseDisplayLock()
    {
        // Only the lock this session wrote, naming its own server.
        if (!m_lock.first.isEmpty() && readFile(m_lock.first) == m_lock.second)
            QFile::remove(m_lock.first);
        m_lock = {};
    }

    void stopProgram()
    {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.kill();
        m_program.waitForFinished(5000);
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_program;
    QString m_display;
    std::pair<QString, QByteArray> m_lock; // the display's lock file and what this session wrote in it
    QString m_failure;
};

} // namespace velto::testing
