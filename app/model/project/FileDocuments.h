#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectDocuments.h"

#include <QHash>
#include <QSet>

namespace velto {

// A plain store of open documents backed by their files: it reads a file
// through the core's text decoding when a document is first opened, keeps
// the edited text in memory and writes it back on saveAllAndWait with the
// safe writer every other writer uses (atomic, permissions kept, never
// through a link). It watches nothing. The model uses it until the application installs the
// window's document store; tests use it to watch what the model does.
class FileDocuments final : public ProjectDocuments {
public:
    std::optional<QString> text(const QUuid &id) const override;
    bool isOpen(const QUuid &id) const override;
    std::optional<QString> refusal(const QUuid &id) const override;
    QString openDocumentText(const QUuid &id, const QString &path) override;
    bool editText(const QUuid &id, const QString &path, const QString &text) override;
    void setFileURL(const QUuid &id, const QString &path) override;
    void close(const QUuid &id) override { m_documents.remove(id); }
    std::optional<QString> keepText(const QUuid &id, const QString &text) override;
    void saveNow(const QUuid &id) override;
    void saveAllAndWait() override;
    bool hasUnsavedChanges() const override;
    QList<QUuid> openIDs() const override;

    // How many times a file was read to open a document.
    int fileReads() const { return m_fileReads; }
    // Makes edits of the item refuse, as for a file still downloading.
    void setUnavailable(const QUuid &id, bool unavailable);

private:
    struct Document {
        QString path;
        QString text;
        bool dirty = false;
        // The file is there but could not be read: never written over.
        std::optional<QString> refusal;
    };
    Document &open(const QUuid &id, const QString &path);
    static void write(Document &document);

    IdTable<Document> m_documents;
    IdSet m_unavailable;
    int m_fileReads = 0;
};

// The text of a file through the core's decoding (UTF-8, UTF-16 with a
// byte-order mark, Latin-1); nothing when it cannot be read.
std::optional<QString> readTextFile(const QString &path);

} // namespace velto
