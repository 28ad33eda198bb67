#pragma once

#include "VeltoCore/cloud/CloudCancellation.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CompileRecords.h"
#include "VeltoCore/cloud/ServerCall.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/cloud/ServerRecords.h"
#include "VeltoCore/cloud/ServerRequest.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/KeyBox.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

// The client of one cloud project's REST API under
// "<basePath>/api/p/<projectID>". Each operation builds one request (see
// ServerRequest.h for the URL, headers and query encoding) and gives a
// ServerCall to send it from the main thread (then) or a worker (wait).
// Requests of one client may overlap; the client keeps no cache and never
// retries (retrying belongs to the sync engine).
//
// In an end-to-end encrypted project (a link whose key text carries the
// project key) the client seals what it sends and opens what comes back:
// document and snapshot texts, the manifest and resources. Hashes from the
// server are passed on as received, never recomputed from an opened text,
// and no base text or hash is sent with a sealed save (the server could not
// merge ciphertext anyway). The key itself never leaves this computer.
//
// Nothing here logs a URL, a header or a body: keys and passcodes travel
// in headers.
namespace velto {

class ServerAPI {
public:
    using Meta = ServerMeta;
    using ProjectState = ServerProjectState;
    using DocState = ServerDocState;
    using FileState = ServerFileState;
    using Document = ServerDocument;
    using AuthorRun = ServerAuthorRun;
    using SaveOutcome = ServerSaveOutcome;
    using RenameOutcome = ServerRenameOutcome;
    using ManifestSaveOutcome = ServerManifestSaveOutcome;
    using Snapshot = ServerSnapshot;
    using Comment = ServerComment;

    // One file may hold at most 100,000,000 bytes (decimal, with the 36
    // bytes of sealing in an encrypted project); the sentence of an
    // encrypted project names the 512 MiB limit of its sealed resources.
    static constexpr qint64 maxUploadBytes = 100'000'000;
    static constexpr qint64 maxSealedResourceBytes = 536'870'912;
    // File uploads larger than this wait up to 600 s for the server.
    static constexpr qint64 largeUploadBytes = 52'428'800;
    static constexpr int compileTimeoutMs = ServerRequest::longTimeoutMs;

    // The process's one network session for project requests.
    static std::shared_ptr<CloudNetworkSession> defaultSession();
    // A fresh client identifier: a random UUID in upper case.
    static QString newClientID();

    ServerAPI(ServerProjectLink link, std::optional<QString> password, QString clientID,
              std::shared_ptr<CloudNetworkSession> session = defaultSession());

    const ServerProjectLink &link() const { return m_link; }
    const QString &clientID() const { return m_clientID; }
    // The project's key when the link carries a usable one.
    const std::optional<E2EE::Key> &e2eeKey() const { return m_key; }
    std::optional<QString> password() const;
    // Requests built afterwards send the new passcode (or none).
    void setPassword(std::optional<QString> password);

    // Metadata, state and manifest.
    ServerCall<Meta> meta() const;
    ServerCall<ProjectState> state() const;
    // Accepts only 200; the revision from "x-velto-rev", -1 without one.
    ServerCall<ServerManifest> manifest() const;
    // Stores the manifest when the server's revision is still `ifMatch`;
    // otherwise a conflict with the server's manifest and revision.
    ServerCall<ManifestSaveOutcome> saveManifest(const QByteArray &manifest, qint64 ifMatch) const;

    // Documents.
    struct Base {
        QString text;
        QString hash;
    };
    ServerCall<Document> document(const QString &path) const;
    ServerCall<QList<AuthorRun>> authorship(const QString &path) const;
    ServerCall<SaveOutcome> save(const QString &text, const QString &path, const std::optional<Base> &base) const;
    // A first save: stored only while no document exists at the path, else
    // answered as a conflict with the server's text ("If-None-Match: *").
    ServerCall<SaveOutcome> create(const QString &text, const QString &path) const;
    ServerCall<RenameOutcome> renameDocument(const QString &from, const QString &to) const;

    // Files, resources and the project.
    ServerCall<ServerNothing> deleteFiles(const QStringList &relatives) const;
    ServerCall<ServerNothing> moveResource(const QString &from, const QString &to) const;
    ServerCall<ServerNothing> uploadResource(const QByteArray &bytes, const QString &path) const;
    // Refused before anything is sent when the file (with sealing) is over
    // the limit; a plain file is streamed from the disk.
    ServerCall<ServerNothing> uploadResourceFile(const QString &localFile, const QString &path) const;
    ServerCall<QByteArray> downloadResource(const QString &path) const;
    ServerCall<QByteArray> downloadProjectZip() const;
    ServerCall<ServerNothing> deleteProject() const;

    // The time-out of a file upload of that many bytes, in milliseconds.
    static int uploadTimeoutMs(qint64 fileBytes);

    // Server snapshots and the recovery key box.
    ServerCall<QList<Snapshot>> snapshots(const QUuid &item) const;
    ServerCall<Snapshot> takeSnapshot(const QUuid &item, const QString &text, const QString &label,
                                      const std::optional<QUuid> &id = std::nullopt,
                                      const std::optional<QDateTime> &date = std::nullopt,
                                      const std::optional<qint64> &wordCount = std::nullopt) const;
    ServerCall<QString> snapshotText(const QUuid &item, const QString &fileName) const;
    struct StoredKeyBox {
        E2EE::KeyBox box;
        QString hint;
    };
    ServerCall<ServerNothing> putKeyBox(const E2EE::KeyBox &box, const QString &hint) const;
    // None when the project has no key box (404).
    ServerCall<std::optional<StoredKeyBox>> keyBox() const;
    ServerCall<ServerNothing> deleteKeyBox() const;

    // Review comments (never sealed).
    ServerCall<QList<Comment>> comments() const;
    ServerCall<Comment> addComment(const QString &documentID, const QString &quote, qint64 location,
                                   const QString &body, const QString &author) const;
    ServerCall<ServerNothing> patchComment(const QString &id, const std::optional<QString> &body,
                                           const std::optional<bool> &resolved,
                                           const std::optional<qint64> &location) const;
    ServerCall<ServerNothing> removeComment(const QString &id) const;

    // Server compiles of the project's manuscript: one long request, or a
    // job that is polled until it ends (blocking: call from a worker; the
    // progress reports arrive on that worker between polls).
    ServerCall<CompileOutput> compile(const QString &markdown, const cloud::CompileOptions &options) const;
    using CompileProgress = std::function<void(const CompileJobStatus &)>;
    ServerOutcome<CompileOutput> compileViaJob(const QString &markdown, const cloud::CompileOptions &options,
                                               CompileProgress progress, CloudCancellation *cancel = nullptr) const;

    // One request with the project's headers whose answer comes back
    // unjudged (a transport failure still fails).
    ServerCall<HttpAnswer> send(const QByteArray &method, const QString &suffix,
                                const std::optional<QByteArray> &body = std::nullopt, int timeoutMs = 0) const;

private:
    ServerRequest::Identity identity() const;
    template <typename T>
    ServerCall<T> call(ServerRequest::Plan plan, typename ServerCall<T>::Decode decode) const;
    ServerCall<ServerNothing> upload(ServerRequest::Plan plan, const QString &path, qint64 plainBytes) const;
    ServerCall<SaveOutcome> sendSave(const QString &text, const QString &path, const std::optional<Base> &base,
                                     bool onlyNew) const;

    ServerProjectLink m_link;
    QString m_clientID;
    std::optional<E2EE::Key> m_key;
    std::shared_ptr<CloudNetworkSession> m_session;
    mutable QMutex m_mutex;
    std::optional<QString> m_password;
};

template <typename T>
ServerCall<T> ServerAPI::call(ServerRequest::Plan plan, typename ServerCall<T>::Decode decode) const
{
    // The passcode is read now, when the request is made.
    const ServerRequest::Identity who = identity();
    return ServerCall<T>(
        m_session, [who, plan = std::move(plan)] { return ServerRequest::build(who, plan); }, std::move(decode));
}

} // namespace velto
