/*
 * Stores the signed-in session either in memory behind a mutex or as JSON through a SecretStore,
 * and reports back through callbacks tied to a context object. The memory form changes its value
 * at once and delivers the callback afterwards. The keyring form hands both the work and the
 * callback to the store.
 */
#include "VeltoCore/cloud/CloudSessionStorage.h"

#include "VeltoCore/cloud/CloudNetwork.h"

#include <QMutexLocker>

namespace velto {

namespace {

void reportDone(QObject *context, const std::function<void()> &done)
{
    if (done)
        CloudNetworkSession::deliver(CloudNetworkSession::makeGuard(context), done);
}

} // namespace

void MemoryCloudSessionStorage::load(QObject *context, Loaded done)
{
    // The session is copied now, so a save() made before delivery does not change what `done`
    // receives.
    const std::optional<CloudSession> session = current();
    CloudNetworkSession::deliver(CloudNetworkSession::makeGuard(context), [done, session] { done(session); });
}

void MemoryCloudSessionStorage::save(const CloudSession &session, QObject *context, std::function<void()> done)
{
    {
        // The lock ends with this block, so a callback that uses this storage again does not meet
        // a mutex already held.
        QMutexLocker lock(&m_mutex);
        m_session = session;
    }
    reportDone(context, done);
}

void MemoryCloudSessionStorage::clear(QObject *context, std::function<void()> done)
{
    {
        QMutexLocker lock(&m_mutex);
        m_session.reset();
    }
    reportDone(context, done);
}

std::optional<CloudSession> MemoryCloudSessionStorage::current() const
{
    QMutexLocker lock(&m_mutex);
    return m_session;
}

KeychainCloudSessionStorage::KeychainCloudSessionStorage(std::shared_ptr<SecretStore> secrets)
    : m_secrets(std::move(secrets))
{
}

void KeychainCloudSessionStorage::load(QObject *context, Loaded done)
{
    m_secrets->read(service, account, context, [done](std::optional<QByteArray> bytes) {
        // Called without a check, unlike in save() and clear(), so load() needs a callback.
        done(bytes ? CloudSession::fromJson(*bytes) : std::nullopt);
    });
}

void KeychainCloudSessionStorage::save(const CloudSession &session, QObject *context, std::function<void()> done)
{
    // The success flag is dropped: `done` means the write has ended, not that it worked.
    m_secrets->write(service, account, session.toJson(), context, [done](bool) {
        if (done)
            done();
    });
}

void KeychainCloudSessionStorage::clear(QObject *context, std::function<void()> done)
{
    m_secrets->remove(service, account, context, [done](bool) {
        if (done)
            done();
    });
}

} // namespace velto
