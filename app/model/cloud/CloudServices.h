#pragma once

#include "VeltoCore/cloud/CloudAccountStore.h"
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"

#include <QObject>
#include <QString>

#include <memory>

namespace velto {

class CloudCancellation;
class Preferences;

// Tells the cloud views what they show of the secrets' keeping changed:
// the keyring, probed at the start, turned out to keep nothing.
class CloudSecretsStatus final : public QObject {
    Q_OBJECT
signals:
    void keptForThisRunOnly();
};

// The chosen cloud server kept in the writer's preferences under
// "VeltoCloudBaseURL" (absent while the official service is chosen).
class PreferencesCloudServerSetting final : public CloudServerSetting {
public:
    explicit PreferencesCloudServerSetting(Preferences &preferences) : m_preferences(preferences) {}
    std::optional<QString> savedBaseURL() const override;
    void setSavedBaseURL(const std::optional<QString> &value) override;

private:
    Preferences &m_preferences;
};

// What the program's cloud views share: the one account store and the
// store of cloud secrets (the session, project keys and passcodes). The
// secrets live in the desktop keyring (the Secret Service); without one
// they are kept in memory for this run only, never in a file, and the
// account panel says so. A keyring that answers on the bus is probed with a
// write first: one that cannot keep an item counts as none. Main thread.
class CloudServices final {
public:
    struct Setup {
        std::shared_ptr<SecretStore> secrets;      // none: the keyring when one runs
        std::shared_ptr<CloudServerSetting> setting; // none: the preferences
        bool secretsKeptForThisRunOnly = false;    // with `secrets` given
        QString workingCopiesRoot;                 // empty: the user's data folder's
        QString cacheFolder;                       // empty: the default folder
    };

    explicit CloudServices(Setup setup);
    ~CloudServices();

    // The program's services, made on first use from the shared
    // preferences and the keyring (its saved session is restored then).
    static CloudServices &shared();
    // The services once made (by shared() or install()), else none: the
    // windows offer the cloud only in a program that started it, so tests
    // that never start it reach no server.
    static CloudServices *started();
    // Tests install their own (none: the next use makes the program's).
    static void install(std::unique_ptr<CloudServices> services);

    CloudAccountStore &store() { return *m_store; }
    SecretStore &secrets() { return *m_secrets; }
    const std::shared_ptr<SecretStore> &secretsHandle() const { return m_secrets; }
    // No keyring runs, or the one that runs keeps nothing: a sign-in lasts
    // until the program quits.
    bool secretsKeptForThisRunOnly() const { return m_forThisRunOnly; }
    CloudSecretsStatus &secretsStatus() { return *m_status; }
    // What the working-copy functions work with.
    ServerProjectImporter::Environment environment(CloudCancellation *cancel = nullptr) const;

    // Whether a Secret Service (or the desktop's wallet) answers on the
    // session bus, or can be started there.
    static bool keyringAvailable();

private:
    std::unique_ptr<CloudSecretsStatus> m_status = std::make_unique<CloudSecretsStatus>();
    std::shared_ptr<SecretStore> m_secrets;
    bool m_forThisRunOnly = false;
    QString m_root;
    std::unique_ptr<CloudAccountStore> m_store;
};

} // namespace velto
