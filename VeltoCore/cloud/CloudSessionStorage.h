#pragma once

#include "VeltoCore/cloud/CloudRecords.h"
#include "VeltoCore/cloud/SecretStore.h"

#include <QMutex>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// Where the signed-in session outlives the process. Loading is asynchronous
// (a keyring answers later); saving and clearing take effect in the order
// they were asked for and may report when done. Failures are never
// reported: a later load simply finds nothing, or the older session.
namespace velto {

class CloudSessionStorage {
public:
    virtual ~CloudSessionStorage() = default;

    using Loaded = std::function<void(std::optional<CloudSession>)>;
    virtual void load(QObject *context, Loaded done) = 0;
    virtual void save(const CloudSession &session, QObject *context = nullptr, std::function<void()> done = {}) = 0;
    virtual void clear(QObject *context = nullptr, std::function<void()> done = {}) = 0;
};

// The session for the life of the process.
class MemoryCloudSessionStorage final : public CloudSessionStorage {
public:
    void load(QObject *context, Loaded done) override;
    void save(const CloudSession &session, QObject *context = nullptr, std::function<void()> done = {}) override;
    void clear(QObject *context = nullptr, std::function<void()> done = {}) override;
    std::optional<CloudSession> current() const;

private:
    mutable QMutex m_mutex;
    std::optional<CloudSession> m_session;
};

// The session as JSON in one keyring item: service "velto-cloud-account",
// account "session".
class KeychainCloudSessionStorage final : public CloudSessionStorage {
public:
    explicit KeychainCloudSessionStorage(std::shared_ptr<SecretStore> secrets);

    static inline const QString service = QStringLiteral("velto-cloud-account");
    static inline const QString account = QStringLiteral("session");

    void load(QObject *context, Loaded done) override;
    void save(const CloudSession &session, QObject *context = nullptr, std::function<void()> done = {}) override;
    void clear(QObject *context = nullptr, std::function<void()> done = {}) override;

private:
    std::shared_ptr<SecretStore> m_secrets;
};

} // namespace velto
