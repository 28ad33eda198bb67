#pragma once

// A writer of a cloud project in the real program, for the end-to-end tests
// of live co-editing: a desktop of its own, the program on it and the
// working copy its share link made, and a keyring that outlives the program
// (a program killed and started again finds its project's keys there).

#include "tests/app/shell/support/DesktopSession.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/cloud/support/CloudTestServer.h"

#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerProjectPublisher.h"
#include "app/model/storage/TypingJournal.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QUrl>

#include <iostream>
#include <optional>
#include <thread>

namespace velto::testing {

// One writer: a desktop, the program, its working copy.
struct Writer {
    DesktopSession session;
    std::optional<QString> window;

    // The first chapter's file in the working copy the share link made.
    QString chapterFile() const
    {
        QDirIterator found(session.home() + QStringLiteral("/XDG_DATA_HOME/Velto/ServerProjects"),
                           {QStringLiteral("Arrival*.md")}, QDir::Files, QDirIterator::Subdirectories);
        // The folder layout names it after its title; the newest file is
        // the one it has now.
        QString newest;
        QDateTime newestTime;
        while (found.hasNext()) {
            const QFileInfo file(found.next());
            if (file.dir().dirName() == u"Draft" && (newest.isEmpty() || file.lastModified() > newestTime)) {
                newest = file.filePath();
                newestTime = file.lastModified();
            }
        }
        return newest;
    }
    // Its path on the server.
    QString chapterPath() const { return QStringLiteral("Draft/") + QFileInfo(chapterFile()).fileName(); }
    QString chapterText() const
    {
        QFile file(chapterFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // What the program's document holds of the chapter, as far as its disk
    // tells: the typing journal (what was typed since the last save, written
    // every half second), else the saved file.
    QString heldText() const
    {
        const QString file = chapterFile();
        const std::optional<TypingJournal::Contents> journal =
            TypingJournal::read(session.home() + QStringLiteral("/XDG_STATE_HOME/Velto/Typing"), file);
        return journal ? journal->text : chapterText();
    }
};

// A session bus with an unlocked Secret Service of a writer's own, which
// outlives the writer's program: the project keys it keeps there are found
// again when the program starts after a kill.
struct Keyring {
    QProcess bus;
    QString address;

    ~Keyring()
    {
        bus.terminate();
        if (!bus.waitForFinished(3000))
            bus.kill();
        bus.waitForFinished(3000);
    }
    bool start(const DesktopSession &session)
    {
        const QString socket = QDir(session.home()).filePath(QStringLiteral("keyring-bus"));
        address = QStringLiteral("unix:path=") + socket;
        bus.setProcessEnvironment(session.environment());
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + address});
        if (!bus.waitForStarted(5000) || !cloudtest::waitUntil([&] { return QFileInfo::exists(socket); }, 10000))
            return false;
        // The daemon keeps its collections and its control socket under the
        // session's own home and runtime folder. Given no home it takes the
        // account's real one, whose login keyring every other run on the
        // machine loads and saves too: one run's save drops another's
        // items, and a restarted program finds no key for its project.
        // Nothing on the desktop is asked to make a keyring.
        QProcessEnvironment daemon = session.environment();
        daemon.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        daemon.remove(QStringLiteral("DISPLAY"));
        QProcess keyring;
        keyring.setProcessEnvironment(daemon);
        keyring.start(QStringLiteral("gnome-keyring-daemon"), {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!keyring.waitForStarted(5000))
            return false;
        keyring.write("velto-test");
        keyring.closeWriteChannel();
        return keyring.waitForFinished(15000) && keyring.exitCode() == 0;
    }
    // What the program needs to use it (and, asked for, its store log,
    // as a program that opened a share link gives it).
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment;
        if (qEnvironmentVariableIsSet("VELTO_E2E_STORE_LOG"))
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.velto.writer.store.debug=true"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // The desktop libraries the keyring brings keep caches for the
        // whole process; their leaks are not this program's.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:intercept_tls_get_addr=0"));
        return environment;
    }
};

// The sample goes up as a cloud project (by the publisher the window's
// Move to Velto Cloud uses), from a copy in `folder`; its share link, for
// any writer. Opened once by `opener`'s program first, the sample's files
// take the names the folder layout gives them, so no window renames them
// while the writers type.
inline std::optional<ServerProjectLink> publishSampleProject(Writer &opener, const QString &folder, const QUrl &server,
                                                             bool encrypted)
{
    const QString package = QDir(folder).filePath(QStringLiteral("Sample.velto"));
    if (!copySampleProject(package))
        return std::nullopt;
    const auto failed = [](const char *step) {
        std::cerr << "publishing the sample: " << step << std::endl;
        return std::nullopt;
    };
    if (!opener.session.startProgram(QStringLiteral(VELTO_BINARY), {package}))
        return failed("the program did not start");
    if (!opener.session.waitForWindow(QStringLiteral("^Sample"), 60000))
        return failed("no window in 60 s");
    if (!cloudtest::waitUntil([&] { return !QFileInfo::exists(package + QStringLiteral("/Draft/01-arrival.md")); },
                              30000))
        return failed("the chapter kept its old file name for 30 s");
    if (const int code = opener.session.terminateProgram(); code != 0) {
        std::cerr << "publishing the sample: the program ended with " << code << std::endl;
        return std::nullopt;
    }
    MemorySecretStore secrets;
    ServerProjectImporter::Environment environment;
    environment.secrets = &secrets;
    environment.root = QDir(folder).filePath(QStringLiteral("publisher"));
    std::optional<ServerProjectLink> link;
    std::thread worker([&] {
        const auto published =
            ServerProjectPublisher::publish(package, std::nullopt, server, encrypted, false, {}, environment);
        if (published)
            link = published->link;
        else
            std::cerr << "publishing failed: " << published.failure().description().toStdString() << std::endl;
    });
    worker.join();
    return link;
}

// The writer opens the share link; the window of the working copy shows
// the first chapter. `extra`: more of the program's environment.
inline bool joinProject(Writer &writer, const ServerProjectLink &link, const QProcessEnvironment &extra = {})
{
    QProcessEnvironment rules = extra;
    if (qEnvironmentVariableIsSet("VELTO_E2E_STORE_LOG"))
        rules.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.velto.writer.store.debug=true"));
    if (!writer.session.startProgram(QStringLiteral(VELTO_BINARY), {link.shareURL().toString()}, rules)) {
        std::cerr << "joining on " << writer.session.display().toStdString() << ": the program did not start" << std::endl;
        return false;
    }
    writer.window = writer.session.waitForWindow(QStringLiteral("^The Dark Light"), 60000);
    if (!writer.window) {
        std::cerr << "joining on " << writer.session.display().toStdString() << ": no window in 60 s" << std::endl;
        return false;
    }
    if (!writer.session.waitForQuiet(30000)) {
        std::cerr << "joining on " << writer.session.display().toStdString() << ": still busy after 30 s" << std::endl;
        return false;
    }
    return true;
}

} // namespace velto::testing
