/*
 * Keeps secrets in a hash guarded by a mutex. A call reads or changes the hash before it returns,
 * on the calling thread; just the answer travels through deliver() to the caller's context.
 */
#include "VeltoCore/cloud/SecretStore.h"

#include "VeltoCore/cloud/CloudNetwork.h"

#include <QMutexLocker>

namespace velto {

namespace {

QString slot(const QString &service, const QString &account)
{
    // The separator keeps pairs apart: without it "ab" + "c" and "a" + "bc" would both become
    // "abc" and share one secret.
    return service + QChar(u'\0') + account;
}

} // namespace

void MemorySecretStore::read(const QString &service, const QString &account, QObject *context, ReadDone done)
{
    // Copied now, so a write made before the answer is delivered does not change it.
    const std::optional<QByteArray> secret = peek(service, account);
    CloudNetworkSession::deliver(CloudNetworkSession::makeGuard(context), [done, secret] { done(secret); });
}

void MemorySecretStore::write(const QString &service, const QString &account, const QByteArray &secret,
                              QObject *context, WriteDone done)
{
    {
        // The lock ends with this block, so the mutex is not held while the answer is delivered.
        QMutexLocker lock(&m_mutex);
        m_secrets.insert(slot(service, account), secret);
    }
    if (done)
        CloudNetworkSession::deliver(CloudNetworkSession::makeGuard(context), [done] { done(true); });
}

void MemorySecretStore::remove(const QString &service, const QString &account, QObject *context, WriteDone done)
{
    {
        QMutexLocker lock(&m_mutex);
        m_secrets.remove(slot(service, account));
    }
    if (done)
        CloudNetworkSession::deliver(CloudNetworkSession::makeGuard(context), [done] { done(true); });
}

std::optional<QByteArray> MemorySecretStore::peek(const QString &service, const QString &account) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_secrets.constFind(slot(service, account));
    if (it == m_secrets.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace velto
