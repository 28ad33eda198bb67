#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class SecretStore;

// The assistant's API keys in the desktop keyring, one item per account
// ("anthropic-api-key", "local-api-key", …) of the service "velto-ai".
// Keys never reach the preferences, a file or a log; without a keyring
// nothing is stored and a write reports false. Asynchronous like the
// keyring itself: answers arrive on the context's thread, never while the
// caller waits. Main thread.
class AssistantSecrets final : public QObject {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("velto-ai");

    explicit AssistantSecrets(std::shared_ptr<SecretStore> store, QObject *parent = nullptr);
    ~AssistantSecrets() override;

    // The stored key; nothing when none is stored, it is empty or not UTF-8.
    void read(const QString &account, QObject *context, std::function<void(std::optional<QString>)> done);
    // Replaces the key (an empty value removes it). `done` (may be empty)
    // gets whether the keyring took the change.
    void write(const QString &account, const QString &value, QObject *context = nullptr,
               std::function<void(bool stored)> done = {});

signals:
    // A key was written or removed through this object.
    void changed(const QString &account);

private:
    std::shared_ptr<SecretStore> m_store;
};

} // namespace velto
