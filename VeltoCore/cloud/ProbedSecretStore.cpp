/*
 * Writes a probe item to the keyring and, by the result, settles where the operations go for the
 * life of the store. The constructor starts the probe; read, write and remove wrap themselves as
 * functions of a target store and pass through route(), which queues them until the outcome is
 * known and calls them directly afterwards. Answers come back to the network thread first and are
 * then delivered to the caller's context.
 */
#include "VeltoCore/cloud/SecretStore.h"

#include "VeltoCore/cloud/CloudNetwork.h"

#include <atomic>
#include <deque>

namespace velto {

// Touched on the network thread only, but for the outcome, which anyone
// may read.
struct ProbedSecretStore::Shared {
    std::shared_ptr<SecretStore> keyring;
    MemorySecretStore memory;
    // Atomic because outcome() reads it on the caller's thread while the network thread sets it.
    std::atomic<Outcome> outcome{Outcome::probing};
    std::deque<std::function<void(SecretStore &)>> waiting;

    // Gives memory while still probing, so it may be asked only once the outcome is settled.
    SecretStore &target() { return outcome == Outcome::keyring ? *keyring : static_cast<SecretStore &>(memory); }
};

ProbedSecretStore::ProbedSecretStore(std::shared_ptr<SecretStore> keyring, QObject *context,
                                     std::function<void()> keptInMemory)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->keyring = std::move(keyring);
    const std::shared_ptr<CloudNetworkSession::Delivery> told = CloudNetworkSession::makeGuard(context);
    // The lambdas capture this pointer and not `this`, so the probe and the waiting operations can
    // complete after the store is destroyed.
    const std::shared_ptr<Shared> shared = m_shared;
    CloudNetworkSession::runOnNetworkThread([shared, told, keptInMemory] {
        QObject *here = CloudNetworkSession::networkThreadContext();
        shared->keyring->write(
            QString::fromLatin1(probeService), QString::fromLatin1(probeAccount), QByteArrayLiteral("probe"), here,
            [shared, told, keptInMemory, here](bool kept) {
                // The probe item's removal is asked for ahead of the waiting operations; its
                // result is not looked at, hence the empty callback.
                if (kept)
                    shared->keyring->remove(QString::fromLatin1(probeService), QString::fromLatin1(probeAccount), here, {});
                // Must be set before the loop, since target() chooses by it.
                shared->outcome = kept ? Outcome::keyring : Outcome::memory;
                // What waited goes in the order it came.
                while (!shared->waiting.empty()) {
                    std::function<void(SecretStore &)> next = std::move(shared->waiting.front());
                    shared->waiting.pop_front();
                    next(shared->target());
                }
                if (!kept && keptInMemory)
                    CloudNetworkSession::deliver(told, keptInMemory);
            });
    });
}

ProbedSecretStore::~ProbedSecretStore() = default;

ProbedSecretStore::Outcome ProbedSecretStore::outcome() const
{
    return m_shared->outcome;
}

void ProbedSecretStore::route(std::function<void(SecretStore &)> operation)
{
    const std::shared_ptr<Shared> shared = m_shared;
    CloudNetworkSession::runOnNetworkThread([shared, operation = std::move(operation)]() mutable {
        // This check and the draining of the queue both happen on the network thread, so an
        // operation cannot be queued after the drain and be left there.
        if (shared->outcome == Outcome::probing)
            shared->waiting.push_back(std::move(operation));
        else
            operation(shared->target());
    });
}

// Each operation runs on the network thread, and its answer is handed to the
// caller's context as the stores hand theirs.
void ProbedSecretStore::read(const QString &service, const QString &account, QObject *context, ReadDone done)
{
    // Made before routing, as the operation may wait for the probe while the caller's context goes
    // away.
    const auto guard = CloudNetworkSession::makeGuard(context);
    route([service, account, guard, done](SecretStore &target) {
        target.read(service, account, CloudNetworkSession::networkThreadContext(),
                    [guard, done](std::optional<QByteArray> secret) {
                        CloudNetworkSession::deliver(guard, [done, secret] { done(secret); });
                    });
    });
}

void ProbedSecretStore::write(const QString &service, const QString &account, const QByteArray &secret,
                              QObject *context, WriteDone done)
{
    const auto guard = CloudNetworkSession::makeGuard(context);
    route([service, account, secret, guard, done](SecretStore &target) {
        // The target gets a callback even when the caller gave none, so the test for an empty
        // `done` has to be made inside it.
        target.write(service, account, secret, CloudNetworkSession::networkThreadContext(), [guard, done](bool ok) {
            if (done)
                CloudNetworkSession::deliver(guard, [done, ok] { done(ok); });
        });
    });
}

void ProbedSecretStore::remove(const QString &service, const QString &account, QObject *context, WriteDone done)
{
    const auto guard = CloudNetworkSession::makeGuard(context);
    route([service, account, guard, done](SecretStore &target) {
        target.remove(service, account, CloudNetworkSession::networkThreadContext(), [guard, done](bool ok) {
            if (done)
                CloudNetworkSession::deliver(guard, [done, ok] { done(ok); });
        });
    });
}

} // namespace velto
