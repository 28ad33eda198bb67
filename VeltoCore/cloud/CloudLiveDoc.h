#pragma once

#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/live/LiveDoc.h"

#include <QString>

#include <optional>

// What opening a live document (LiveDoc::open) takes from the cloud
// clients, so a caller opens one from a project's link alone.
namespace velto::CloudLiveDoc {

// The parts of the project's link that opening reads.
LiveDocLink linkOf(const ServerProjectLink &link);

// The account's cookie for the server (CloudSessionRelay: only for the
// origin of the signed-in account), and for an encrypted session the
// server's copy of a document: GET …/doc through a project client made for
// the link and the passcode with a new client identifier, opened with the
// project's key. The copy is handed to the session on the network thread,
// where the sessions and the cloud clients live.
LiveDocServices servicesFor(const ServerProjectLink &link, const std::optional<QString> &password);

} // namespace velto::CloudLiveDoc
