#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/storage/BinderTextDocument.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

class QFileSystemWatcher;

namespace velto {

// The open documents of one project window, one per binder item, keyed by
// the item's identifier. Creates documents on demand (placeholders for files
// that cannot be read yet), follows renamed files, watches the files for
// outside changes and reports what its documents do, keyed by item. Main
// thread only.
class DocumentStore final : public QObject {
    Q_OBJECT
public:
    explicit DocumentStore(BinderTextDocument::Environment environment = {}, QObject *parent = nullptr);
    ~DocumentStore() override;

    // The project folder: documents whose path resolves outside it are never
    // read or written. Empty for a window without a project folder.
    void setProjectFolder(const QString &folder);
    QString projectFolder() const { return m_env.confinementRoot; }
    // Watch open files (and their folders) for changes made by others.
    void setWatchingEnabled(bool enabled);

    BinderTextDocument *openDocument(const QUuid &id, const QString &path);
    BinderTextDocument *document(const QUuid &id) const;
    std::optional<QString> text(const QUuid &id) const;
    // Like text(), but nothing while the file is still downloading, and
    // nothing for a placeholder without edits.
    std::optional<QString> currentText(const QUuid &id) const;
    bool isDirty(const QUuid &id) const;
    void setFileURL(const QUuid &id, const QString &path);
    QStringList openFileURLs() const;
    // The file at `path` carries the modification date its open document
    // saw when it last wrote or read it (the echo of its own save).
    bool knowsDiskStateOf(const QString &path) const;
    bool hasUnsavedChanges() const;
    void autosaveDirtyDocuments();
    // Gives every unsaved document to the writer thread and waits for the
    // writes a bounded time (BinderTextDocument::synchronousWaitMs).
    void saveAllAndWait();
    // Turns the event loop (user input stays queued) until no document is
    // being written or `milliseconds` passed; true when none is.
    bool waitForWrites(qint64 milliseconds);
    // Some document's write is on the writer thread now.
    bool isWriting() const;
    // How long the oldest write under way has waited; nothing without one.
    std::optional<qint64> longestWriteWaitMs() const;
    // Documents whose last save failed and whose text is still unsaved, or
    // held back from a file another program emptied.
    QList<QUuid> failingIDs() const;
    // Documents whose unsaved text is kept nowhere: only in this window.
    QList<QUuid> unkeptIDs() const;
    Status revertDocument(const QUuid &id, const QString &path);
    // Keeps the text of every document with unsaved changes where the
    // writer can find it, reporting each through onSaveFailed (closing a
    // window or switching projects after the saves failed). False when
    // some text could be kept nowhere: it is then only in memory.
    // `whereItCan` (the project's disk does not answer, the program is
    // about to end): kept outside the project, in memory as a last resort.
    bool keepUnsavedText(bool whereItCan = false);
    // Keeps `text` for the item's open document (an edit that has no
    // binder item left to go to); where, or nothing.
    std::optional<QString> keepTextOf(const QUuid &id, const QString &text) const;
    // Closes every document; unsaved text is kept first (keepUnsavedText).
    // When some text could be kept nowhere, nothing is closed and the
    // answer is false, unless `evenUnkept` (the window goes whatever
    // happens: the writer chose to lose it).
    bool closeAll(bool evenUnkept = false, bool whereItCan = false);
    // Closes one item's document without saving it (its item was deleted).
    void close(const QUuid &id);
    void checkForExternalChanges();

    QList<QUuid> openIDs() const { return idKeys(m_documents); }
    const QSet<QString> &pendingDownloads() const { return m_pendingDownloads; }

    std::function<void(const QUuid &)> onExternalChange;
    std::function<void(const QUuid &, const QString &local, const QString &incoming)> onConflictArchived;
    std::function<void(const QUuid &)> onCloudConflictPreserved;
    std::function<void(const QUuid &, const QString &written)> onWritten;
    std::function<void(const QUuid &)> onEdited;
    // A document opened with typing its journal brought back.
    std::function<void(const QUuid &)> onRecovered;
    std::function<void(const QUuid &, const SaveFailure &)> onSaveFailed;
    std::function<void(const QUuid &, const std::optional<QString> &keptAt)> onLongerTextKept;
    std::function<void(const QUuid &)> onSaveRecovered;
    std::function<void(const QUuid &)> onFileRecreated;
    std::function<void(const QUuid &)> onEmptiedOutside;
    std::function<void(const QUuid &)> onEmptiedSettled;

private:
    void registerDocument(const QUuid &id, BinderTextDocument *document);
    void startDownloadWait(const QUuid &id, const QString &path);
    void watch(const QString &path);
    void unwatch(const QString &path);
    void fileChanged(const QString &path);
    void folderChanged(const QString &folder);

    BinderTextDocument::Environment m_env;
    IdTable<BinderTextDocument *> m_documents;
    QSet<QString> m_pendingDownloads;
    QFileSystemWatcher *m_watcher = nullptr;
};

} // namespace velto
