/*
 * Gives each test a complete AssistantService whose surroundings it can inspect and change.
 * AssistantBench fills the service's dependencies from its own members, lets an optional Tweak
 * alter them, and then moves them into the service, so later changes have to go through what is
 * still shared: prefs, keyring and the Desktop record. The service answers through callbacks;
 * storeKey and send wait for these, so tests read as straight-line code. NoKeyring can take the
 * place of the default keyring to exercise failed reads and writes.
 */
#pragma once

// What the assistant's tests share: a service over a store in memory and a
// keyring in memory, pointed at the loopback stand-in, with short time
// limits; waiting for an answer; fake command-line agents.

#include "FakeAIServer.h"
#include "tests/app/support/WaitUntil.h"

#include "VeltoCore/cloud/SecretStore.h"
#include "app/model/assist/AssistantSecrets.h"
#include "app/model/assist/AssistantService.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace velto::testing {

// A keyring that takes nothing, as a desktop without one.
class NoKeyring final : public SecretStore {
public:
    void read(const QString &, const QString &, QObject *context, ReadDone done) override
    {
        // Queued rather than called directly, so the caller has returned before done runs, as with
        // a keyring that answers later. Qt drops the call if context is destroyed first.
        QMetaObject::invokeMethod(context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
    }
    void write(const QString &, const QString &, const QByteArray &, QObject *context, WriteDone done) override
    {
        // Reports failure, not silence, so a caller waiting for the write to finish does get an
        // answer. An empty done is accepted.
        QMetaObject::invokeMethod(context, [done] { if (done) done(false); }, Qt::QueuedConnection);
    }
    void remove(const QString &, const QString &, QObject *context, WriteDone done) override
    {
        QMetaObject::invokeMethod(context, [done] { if (done) done(false); }, Qt::QueuedConnection);
    }
};

// An executable shell script.
inline QString writeExecutable(const QString &path, const QByteArray &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A null string tells the caller that no script was written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write("#!/bin/sh\n" + body);
    // Closing flushes the script to disk and gives up the write handle; Linux refuses to execute a
    // file that is still open for writing.
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

struct AssistantBench {
    QTemporaryDir temp;
    Preferences prefs{QString()};
    std::shared_ptr<MemorySecretStore> keyring = std::make_shared<MemorySecretStore>();
    // Declared after prefs, whose address it is given, and so destroyed before it.
    std::unique_ptr<AssistantService> service;

    // `server`: the stand-in the cloud hosts point at (none: unreachable).
    using Tweak = std::function<void(AssistantService::Dependencies &)>;

    explicit AssistantBench(const FakeAIServer *server = nullptr, std::shared_ptr<SecretStore> secrets = {},
                            const Tweak &tweak = {})
    {
        prefs.set(Prefs::aiEnabled, true);
        AssistantService::Dependencies dependencies;
        dependencies.preferences = &prefs;
        dependencies.secrets = secrets ? secrets : keyring;
        const QUrl host = server ? server->url() : QUrl(u"http://127.0.0.1:9"_qs);
        dependencies.hosts = AssistantHosts{host, host, host};
        dependencies.limits.cloudMs = 5000;
        dependencies.limits.localMs = 2000;
        dependencies.limits.modelListMs = 5000;
        dependencies.limits.agent = AgentRun::Limits{5000, 300, 2000};
        dependencies.agents.home = temp.filePath(u"home"_qs);
        dependencies.agents.loginShell = QString();
        dependencies.agents.path = u"/usr/bin:/bin"_qs;
        dependencies.agents.sandboxed = false;
        dependencies.agents.workspace = temp.filePath(u"workspace"_qs);
        QDir().mkpath(dependencies.agents.home);
        QDir().mkpath(dependencies.agents.workspace);
        desktop = std::make_shared<Desktop>();
        // The lambdas hold their own reference to the Desktop instead of capturing the bench, so
        // the record lives as long as the service can call them.
        std::shared_ptr<Desktop> seen = desktop;
        dependencies.desktop.hasHandler = [seen](const QString &, QObject *context, std::function<void(bool)> done) {
            // Read when the question is asked, not when the queued answer is delivered, so a test
            // must set handled before it starts the hand-off.
            const bool handled = seen->handled;
            QMetaObject::invokeMethod(context, [done, handled] { done(handled); }, Qt::QueuedConnection);
        };
        // Records the link and reports success without launching anything.
        dependencies.desktop.open = [seen](const QUrl &url) {
            seen->opened.append(url);
            return true;
        };
        dependencies.desktop.copyToClipboard = [seen](const QString &text) { seen->clipboard = text; };
        // Runs after every default is set, so a tweak can override any of them, and before the
        // move, after which dependencies no longer holds them.
        if (tweak)
            tweak(dependencies);
        service = std::make_unique<AssistantService>(std::move(dependencies));
    }

    // The desktop the hand-off sees.
    struct Desktop {
        bool handled = false;
        QList<QUrl> opened;
        QString clipboard;
    };
    std::shared_ptr<Desktop> desktop;

    void storeKey(const QString &account, const QString &key)
    {
        bool done = false;
        service->secrets().write(account, key, service.get(), [&done](bool) { done = true; });
        // Returns once the write has answered or after 5 seconds; whether the key was accepted is
        // not reported.
        waitUntil([&] { return done; }, 5000);
    }

    // Sends and waits for the answer.
    AIReply send(const QString &system = u"Be brief."_qs, const QString &user = u"Hello?"_qs, int maxTokens = 1500)
    {
        std::optional<AIReply> answer;
        QObject owner;
        service->send(system, user, maxTokens, &owner, [&answer](const AIReply &reply) { answer = reply; });
        // 30 seconds is far above the 5 and 2 second limits set for cloud and local requests, so a
        // timeout normally arrives as the service's own failure. "no answer" means that the
        // callback did not come at all.
        waitUntil([&] { return answer.has_value(); }, 30000);
        return answer.value_or(AIReply::failure(AIError::of(AIError::Kind::other, u"no answer"_qs)));
    }
};

} // namespace velto::testing
