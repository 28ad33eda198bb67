// A headless sync client for the crash tests: it opens a working copy in a
// sync folder, starts sync, makes edits the way the program does (the file
// first, then the change queued) and says on standard output which edits
// were acknowledged, that is queued:
//
//   velto-sync-test-client --folder DIR --base URL --project ID --key KEY
//                          --run NAME --edits N --seed S [--document PATH]
//                          [--documents-only | --binder-only] [--hold] [--hold-manifests]
//                          [--time-scale X]
//
//   "ack doc <id>"    a line "<id>" was appended to the document and queued
//   "ack item <id>"   a binder item "<id>" was added to the manifest and queued
//   "held manifest"   with --hold-manifests: the server's manifest was
//                     handed over, and is kept untaken (as by a window
//                     whose merge of it has not ended)
//   "synced"          everything queued has reached the server (after the
//                     edits; the program then ends, unless --hold keeps
//                     it running, and syncing, until it is killed; held,
//                     it says so once no pull is left queued behind its
//                     last push)
//
// The test kills it (SIGKILL) at random moments and starts it again on the
// same folder: whatever it acknowledged must reach the server once.
#include "HeadlessHost.h"

#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/SyncTask.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <cstdio>
#include <memory>

using namespace velto;

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString argument(const QStringList &arguments, const QString &name, const QString &fallback = QString())
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

// The manifest with one more item, titled with the edit's mark.
QByteArray withItem(const QByteArray &manifest, const QString &mark)
{
    QJsonObject object = QJsonDocument::fromJson(manifest).object();
    QJsonArray items = object.value(QStringLiteral("items")).toArray();
    const QUuid id = QUuid::createUuidV5(QUuid(QStringLiteral("{6f1c7a52-3d1e-4b0a-9a55-7c4e2d9b0f76}")), mark);
    QJsonObject item = synctest::documentItem(id.toString(QUuid::WithoutBraces).toUpper(), mark, QString());
    item.remove(QStringLiteral("fileName"));
    items.append(item);
    object.insert(QStringLiteral("items"), items);
    return QJsonDocument(object).toJson();
}

// Passes the keys of what this client wrote, the document's and the
// manifest's, once. A sweep that read the server's state while the last
// push was on its way queues its pull of that document behind the push
// (the keys go first come, first served); once these pulls are through,
// that pull has run too, and nothing of this program's is left to touch
// the working copy that another program may then open.
Task<void> settle(ServerSyncMonitor &monitor, QString document, std::shared_ptr<bool> done)
{
    co_await monitor.pullDocument(document);
    co_await monitor.pullManifest();
    *done = true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString folder = argument(arguments, QStringLiteral("--folder"));
    const QString run = argument(arguments, QStringLiteral("--run"), QStringLiteral("r"));
    const int edits = argument(arguments, QStringLiteral("--edits"), QStringLiteral("0")).toInt();
    const QString document = argument(arguments, QStringLiteral("--document"), QStringLiteral("Draft/Chapter.md"));
    const bool documentsOnly = arguments.contains(QStringLiteral("--documents-only"));
    const bool binderOnly = arguments.contains(QStringLiteral("--binder-only"));
    const bool hold = arguments.contains(QStringLiteral("--hold"));
    // The engine's pauses (retries, sweeps) shortened, as the tests do.
    SyncTasks::setTimeScale(argument(arguments, QStringLiteral("--time-scale"), QStringLiteral("1")).toDouble());
    QRandomGenerator random(argument(arguments, QStringLiteral("--seed"), QStringLiteral("1")).toUInt());
    const auto split = ServerProjectLink::splitBase(QUrl(argument(arguments, QStringLiteral("--base"))));
    const ServerProjectLink link(split.origin, argument(arguments, QStringLiteral("--project")),
                                 argument(arguments, QStringLiteral("--key")), split.basePath);

    synctest::HeadlessHost host(folder);
    host.holdManifests = arguments.contains(QStringLiteral("--hold-manifests"));
    host.manifestHeld = [] { say(QStringLiteral("held manifest")); };
    std::shared_ptr<ServerSyncCoordinator> coordinator =
        ServerSyncCoordinator::create(link, std::nullopt, folder, host, run, QStringLiteral("#10B981"));
    host.attach(coordinator);
    coordinator->start();

    int made = 0;
    QTimer editTimer;
    editTimer.setSingleShot(true);
    QObject::connect(&editTimer, &QTimer::timeout, [&] {
        const QString id = QStringLiteral("%1-%2").arg(run).arg(made);
        if (binderOnly || (!documentsOnly && random.bounded(3) == 0)) {
            host.editManifest(withItem(host.manifest(), id));
            say(QStringLiteral("ack item ") + id);
        } else {
            const QString text = host.localText(document).value_or(QString());
            host.editDocument(document, text + id + u'\n');
            say(QStringLiteral("ack doc ") + id);
        }
        if (++made < edits)
            editTimer.start(int(random.bounded(40)));
    });
    // Edits begin once the first sync has brought the project in, as a
    // writer opens a project before writing in it.
    bool editing = false;
    bool settling = false;
    bool settled = false;
    auto settledFlag = std::make_shared<bool>(false);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!editing && coordinator->phase().kind == ServerSyncPhase::Kind::synced) {
            editing = true;
            if (edits > 0)
                editTimer.start(int(random.bounded(40)));
        }
        if (!editing || made < edits)
            return;
        const bool synced = !coordinator->pendingOutbox() && !coordinator->pushWorkerRunning()
                            && coordinator->phase().kind == ServerSyncPhase::Kind::synced;
        if (!synced)
            return;
        // Held, it stays running: first every pull still queued behind the
        // last push has run, then the synced state is checked again.
        if (hold && !settled) {
            if (!settling) {
                settling = true;
                settle(coordinator->monitor(), document, settledFlag).start();
            }
            if (!*settledFlag)
                return;
            settled = true;
            return;
        }
        // Said once the record too is as the engine left it.
        coordinator->flushOutboxRecord();
        say(QStringLiteral("synced"));
        if (hold) {
            watch.stop();
            return;
        }
        coordinator->stop();
        QTimer::singleShot(100, &app, &QCoreApplication::quit);
        watch.stop();
    });
    watch.start(20);
    const int status = app.exec();
    coordinator.reset();
    return status;
}
