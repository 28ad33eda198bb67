/*
 * Runs each keyring read, write and removal as a QtKeychain job, one at a time, from a queue that
 * belongs to the store. An operation makes a guard for its caller's context and pushes a step; the
 * step starts a job, and the job's finished handler passes the answer to deliver() and then calls
 * finished(), which starts the next step. A handler that left out finished() would stall
 * everything queued behind it.
 */
#include "VeltoCore/cloud/SecretStore.h"

#include "VeltoCore/cloud/CloudNetwork.h"

#include <qt6keychain/keychain.h>

#include <deque>

namespace velto {

// The jobs waiting for the keyring, touched only on the network thread:
// one runs at a time, so a save and a following removal cannot cross.
struct KeyringSecretStore::Queue {
    using Step = std::function<void(std::function<void()> finished)>;
    std::deque<Step> waiting;
    bool running = false;

    // The lambdas hold the queue by shared_ptr, so steps already pushed still run after the store
    // itself is destroyed.
    static void push(const std::shared_ptr<Queue> &queue, Step step)
    {
        CloudNetworkSession::runOnNetworkThread([queue, step = std::move(step)] {
            queue->waiting.push_back(step);
            runNext(queue);
        });
    }

    static void runNext(const std::shared_ptr<Queue> &queue)
    {
        // A push during a running job only queues its step. With A, B and C pushed in turn, A
        // starts at once; A's finished() clears `running` and starts B, and B's starts C.
        if (queue->running || queue->waiting.empty())
            return;
        queue->running = true;
        // Taken out of the deque before it is called: a step that finished at once would re-enter
        // runNext(), which pops the front itself.
        Step step = std::move(queue->waiting.front());
        queue->waiting.pop_front();
        step([queue] {
            queue->running = false;
            runNext(queue);
        });
    }
};

namespace {

template <typename JobType>
JobType *keyringJob(const QString &service, const QString &account)
{
    auto *job = new JobType(service);
    // The job deletes itself after it has finished, so nothing here owns it and its pointer must
    // not be kept.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

} // namespace

KeyringSecretStore::KeyringSecretStore() : m_queue(std::make_shared<Queue>()) {}

KeyringSecretStore::~KeyringSecretStore() = default;

void KeyringSecretStore::read(const QString &service, const QString &account, QObject *context, ReadDone done)
{
    // Made during the caller's call, because the step runs later, when the context may already be
    // gone.
    auto guard = CloudNetworkSession::makeGuard(context);
    Queue::push(m_queue, [service, account, guard, done](std::function<void()> finished) {
        auto *job = keyringJob<QKeychain::ReadPasswordJob>(service, account);
        QObject::connect(job, &QKeychain::Job::finished, [guard, done, finished](QKeychain::Job *ended) {
            std::optional<QByteArray> secret;
            // Any error, a missing entry included, leaves `secret` as nullopt; a stored empty
            // secret is still a value.
            if (ended->error() == QKeychain::NoError)
                secret = static_cast<QKeychain::ReadPasswordJob *>(ended)->binaryData();
            CloudNetworkSession::deliver(guard, [done, secret] { done(secret); });
            finished();
        });
        job->start();
    });
}

void KeyringSecretStore::write(const QString &service, const QString &account, const QByteArray &secret,
                               QObject *context, WriteDone done)
{
    auto guard = CloudNetworkSession::makeGuard(context);
    Queue::push(m_queue, [service, account, secret, guard, done](std::function<void()> finished) {
        auto *job = keyringJob<QKeychain::WritePasswordJob>(service, account);
        job->setBinaryData(secret);
        QObject::connect(job, &QKeychain::Job::finished, [guard, done, finished](QKeychain::Job *ended) {
            const bool ok = ended->error() == QKeychain::NoError;
            // `done` may be empty, but finished() below must be called either way.
            if (done)
                CloudNetworkSession::deliver(guard, [done, ok] { done(ok); });
            finished();
        });
        job->start();
    });
}

void KeyringSecretStore::remove(const QString &service, const QString &account, QObject *context, WriteDone done)
{
    auto guard = CloudNetworkSession::makeGuard(context);
    Queue::push(m_queue, [service, account, guard, done](std::function<void()> finished) {
        auto *job = keyringJob<QKeychain::DeletePasswordJob>(service, account);
        QObject::connect(job, &QKeychain::Job::finished, [guard, done, finished](QKeychain::Job *ended) {
            // A secret that was not there is removed all the same.
            const bool ok = ended->error() == QKeychain::NoError || ended->error() == QKeychain::EntryNotFound;
            if (done)
                CloudNetworkSession::deliver(guard, [done, ok] { done(ok); });
            finished();
        });
        job->start();
    });
}

} // namespace velto
