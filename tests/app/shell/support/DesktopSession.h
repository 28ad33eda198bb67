#pragma once

// A private X display for end-to-end tests: an Xvfb server on a free
// display number, a private home for the program under test, and the X
// tools (xdotool, xwininfo) that look at and drive its windows.

#include <QDeadlineTimer>
#include <QSize>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace velto::testing {

class DesktopSession {
public:
    // Why the session cannot run here (a missing tool), or nothing.
    static std::optional<QString> missingTool()
    {
        for (const QString &tool : {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xwininfo")}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return tool + QStringLiteral(" is not installed");
        }
        return std::nullopt;
    }

    ~DesktopSession()
    {
        stopProgram();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished(3000);
        }
    }

    // Starts Xvfb on the first free display it finds (-displayfd).
    bool start(const QSize &screen = QSize(1600, 1000))
    {
        if (!m_home.isValid())
            return false;
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"),
                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        QByteArray number;
        while (!number.endsWith('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (!number.endsWith('\n'))
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return true;
    }

    QString display() const { return m_display; }
    QString home() const { return m_home.path(); }

    // The environment of the program under test: this display, and a
    // home, configuration, data, cache and runtime folder of its own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString folder = QDir(home()).filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            environment.insert(QString::fromLatin1(name), folder);
        }
        const QString runtime = QDir(home()).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Leak reports from the X and font libraries would fail the exit code.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return environment;
    }

    // Starts the program under test.
    bool startProgram(const QString &program, const QStringList &arguments)
    {
        m_program.setProcessEnvironment(environment());
        m_program.setProgram(program);
        m_program.setArguments(arguments);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start();
        return m_program.waitForStarted(10000);
    }
    QProcess &program() { return m_program; }

    // Runs a second launch of a program to its end; answers its exit code.
    int runToEnd(const QString &program, const QStringList &arguments, int timeoutMs = 20000)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The output of an X tool run on this display.
    QString tool(const QString &name, const QStringList &arguments, int timeoutMs = 5000) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        process.setProcessEnvironment(env);
        process.start(name, arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // The identifiers of the visible windows whose name matches the regular
    // expression (xdotool's syntax).
    QStringList visibleWindows(const QString &namePattern) const
    {
        return tool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), namePattern})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // Waits for a visible window with that name to be mapped (generous: a
    // sanitizer build starts slowly on a loaded machine).
    std::optional<QString> waitForWindow(const QString &namePattern, int timeoutMs = 60000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QStringList found = visibleWindows(namePattern);
            for (const QString &id : found) {
                if (tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                        .contains(QStringLiteral("Map State: IsViewable")))
                    return id;
            }
            QThread::msleep(50);
        }
        return std::nullopt;
    }

    // Gives the window keyboard focus and types the text into it.
    bool typeInto(const QString &windowId, const QString &text) const
    {
        tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
        tool(QStringLiteral("xdotool"),
             {QStringLiteral("type"), QStringLiteral("--window"), windowId, QStringLiteral("--delay"),
              QStringLiteral("25"), text},
             30000);
        return true;
    }

    // Gives the window keyboard focus and presses a key combination there
    // (xdotool's names, such as "ctrl+q"), through the X test extension so
    // that it arrives as a writer's keystroke would.
    bool pressKeys(const QString &windowId, const QString &keys) const
    {
        tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
        return process.waitForFinished(5000) && process.exitCode() == 0;
    }

    // Sends SIGTERM, as a desktop logout does; answers the exit code, or -1
    // when the program did not end in time or crashed.
    int terminateProgram(int timeoutMs = 30000)
    {
        m_program.terminate();
        if (!m_program.waitForFinished(timeoutMs))
            return -1;
        return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
    }

private:
    void stopProgram()
    {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.kill();
        m_program.waitForFinished(5000);
    }

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_program;
    QString m_display;
};

} // namespace velto::testing
