#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// What the project's boards need of the cloud service while a project is
// linked: resource uploads and downloads, the remembered state of uploaded
// files and the sync folder that keeps the agreed board copy. The sync
// engine implements it; tests use a fake. Completions run on the main
// thread, possibly after the call returned.
class BoardServer {
public:
    virtual ~BoardServer() = default;

    // The linked project's sync folder (empty when it has none).
    virtual QString syncFolder() const = 0;
    // Uploads `bytes` as the resource at `path`; `done(true)` when the
    // server took them.
    virtual void queueResourceWrite(const QString &path, const QByteArray &bytes,
                                    std::function<void(bool uploaded)> done) = 0;
    // Remembers that the server's copy of `path` holds `bytes`.
    virtual void noteResourceHash(const QString &path, const QByteArray &bytes) = 0;
    // Asks the server to send the file at `path` into the project folder.
    virtual void pullResource(const QString &path) = 0;
    // Downloads the resource at `path`; none when it failed or is absent.
    virtual void downloadResource(const QString &path,
                                  std::function<void(std::optional<QByteArray> bytes)> done) = 0;
    // The modification date recorded when `path` was last uploaded.
    virtual std::optional<QDateTime> uploadedModification(const QString &path) const = 0;
    // Records `date` for `path` after an upload, or uploads again when the
    // file at `filePath` changed meanwhile.
    virtual void initializeResourceBaseline(const QString &path, const QString &filePath, const QDateTime &date) = 0;
};

} // namespace velto
