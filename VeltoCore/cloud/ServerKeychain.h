#pragma once

#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The secrets of linked projects in the keyring: the key text under
// service "velto-server", the project passcode under "velto-server-pass",
// both under the account "host[-p<port>]-<projectID>". The keyring on this
// system has no synchronised copy, so each secret is one item.
namespace velto::ServerKeychain {

inline const QString keyService = QStringLiteral("velto-server");
inline const QString passwordService = QStringLiteral("velto-server-pass");

QString account(const ServerProjectLink &link);
// The earlier form without the port part. Readers look there only when the
// link's explicit port is its scheme's default one, so a side file naming
// another port of the same host never obtains that host's key.
QString legacyAccount(const ServerProjectLink &link);
bool mayUseLegacyAccount(const ServerProjectLink &link);

void storeKey(SecretStore &store, const QString &keyText, const ServerProjectLink &link);
void storePassword(SecretStore &store, const QString &password, const ServerProjectLink &link);

using Loaded = std::function<void(std::optional<QString>)>;
// The text under one account; data that is not UTF-8 counts as nothing.
void load(SecretStore &store, const QString &service, const QString &account, QObject *context, Loaded done);
// The link's key text (or passcode): the current account, then the legacy
// one where allowed.
void loadKey(SecretStore &store, const ServerProjectLink &link, QObject *context, Loaded done);
void loadPassword(SecretStore &store, const ServerProjectLink &link, QObject *context, Loaded done);

void deleteKey(SecretStore &store, const QString &account);
void deletePassword(SecretStore &store, const QString &account);

} // namespace velto::ServerKeychain
