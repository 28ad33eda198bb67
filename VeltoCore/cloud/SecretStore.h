#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Secrets (the cloud session, project keys and passcodes) by service and
// account. Every operation is asynchronous: its result reaches `done` on
// the context's thread, never while the caller waits, and operations on one
// store take effect in the order they were asked for. A failure is no
// error the writer sees: a read gives nothing, a write or removal false.
namespace velto {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    using ReadDone = std::function<void(std::optional<QByteArray>)>;
    using WriteDone = std::function<void(bool)>;

    virtual void read(const QString &service, const QString &account, QObject *context, ReadDone done) = 0;
    virtual void write(const QString &service, const QString &account, const QByteArray &secret, QObject *context,
                       WriteDone done) = 0;
    virtual void remove(const QString &service, const QString &account, QObject *context, WriteDone done) = 0;
};

// Kept for the life of the process only (tests, and a program without a
// keyring).
class MemorySecretStore final : public SecretStore {
public:
    void read(const QString &service, const QString &account, QObject *context, ReadDone done) override;
    void write(const QString &service, const QString &account, const QByteArray &secret, QObject *context,
               WriteDone done) override;
    void remove(const QString &service, const QString &account, QObject *context, WriteDone done) override;

    // What it holds, for tests.
    std::optional<QByteArray> peek(const QString &service, const QString &account) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_secrets; // service + U+0000 + account
};

// The desktop keyring through QtKeychain on the Secret Service (or KWallet).
// Its plain-text fallback stays off: without a keyring nothing is kept.
// The jobs run one after another on the cloud network thread.
class KeyringSecretStore final : public SecretStore {
public:
    KeyringSecretStore();
    ~KeyringSecretStore() override;

    void read(const QString &service, const QString &account, QObject *context, ReadDone done) override;
    void write(const QString &service, const QString &account, const QByteArray &secret, QObject *context,
               WriteDone done) override;
    void remove(const QString &service, const QString &account, QObject *context, WriteDone done) override;

    struct Queue;

private:
    std::shared_ptr<Queue> m_queue;
};

// A keyring that answers on the session bus may still keep nothing
// (gnome-keyring holding only its "session" collection, a wallet that
// refuses): it is probed once, with the write of a throwaway item, when the
// store is made. Until the probe answers every operation waits, in order;
// then they go to the keyring, or, when the write failed, to this run's
// memory, as where no keyring runs at all.
class ProbedSecretStore final : public SecretStore {
public:
    static constexpr auto probeService = "velto-keyring-probe";
    static constexpr auto probeAccount = "probe";
    enum class Outcome { probing, keyring, memory };

    // `keptInMemory` is called on the context's thread when the keyring
    // kept nothing.
    ProbedSecretStore(std::shared_ptr<SecretStore> keyring, QObject *context, std::function<void()> keptInMemory);
    ~ProbedSecretStore() override;

    void read(const QString &service, const QString &account, QObject *context, ReadDone done) override;
    void write(const QString &service, const QString &account, const QByteArray &secret, QObject *context,
               WriteDone done) override;
    void remove(const QString &service, const QString &account, QObject *context, WriteDone done) override;

    Outcome outcome() const;

    struct Shared;

private:
    void route(std::function<void(SecretStore &)> operation);
    std::shared_ptr<Shared> m_shared;
};

} // namespace velto
