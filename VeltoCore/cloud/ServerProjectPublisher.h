#pragma once

#include "VeltoCore/cloud/CloudRecords.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"
#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Turning a local project package into a cloud project: the project is
// made on the service (template "blank"), its manifest, documents and
// resources are sent (sealed by the client in an encrypted project), the
// template's documents the project lacks are removed, and the package
// becomes a linked working copy here. A failure after the project was made
// and before the working copy is installed deletes the project on the
// service again. Blocks: call from a worker thread.
namespace velto::ServerProjectPublisher {

struct Stage {
    enum class Kind { creating, uploadingDocuments, uploadingResources, finishing };
    Kind kind = Kind::creating;
    int done = 0;
    int total = 0;
    friend bool operator==(const Stage &, const Stage &) = default;
};

struct Published {
    QString workingCopy;
    QString container;
    ServerProjectLink link;
    CloudProjectSummary summary;
    QList<ServerResourceTooLarge> skippedResources; // they stay on this computer
};

// A document's server path: its file name, with "Draft/" in front when the
// name holds no "/". Binder order, each item before its children.
QStringList documentPaths(const QList<BinderItem> &items);
// The text form of a new project key: 43 characters of base64url.
QString freshKeyFragment();

// `move`: the package itself becomes the working copy (else a copy does
// and the package stays as it was). `progress` runs on the publishing
// thread between requests.
ServerOutcome<Published> publish(const QString &package, const std::optional<CloudSession> &session,
                                 const QUrl &accountURL, bool encrypted, bool move,
                                 const std::function<void(const Stage &)> &progress,
                                 const ServerProjectImporter::Environment &environment);

} // namespace velto::ServerProjectPublisher
