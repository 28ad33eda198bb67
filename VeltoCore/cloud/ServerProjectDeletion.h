#pragma once

#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Deletes a project on its server for good (with its documents, history and
// share links) through the project's own route, DELETE
// <origin><basePath>/api/p/<id>, with the link's key in "x-velto-key". The
// session cookie goes along only when the project's origin is the signed-in
// account's (CloudSessionRelay).
namespace velto::ServerProjectDeletion {

// `done` gets none on success, else the message to show.
void send(CloudNetworkSession &session, const ServerProjectLink &link, QObject *context,
          std::function<void(std::optional<QString>)> done);

} // namespace velto::ServerProjectDeletion
