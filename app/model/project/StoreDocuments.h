#pragma once

#include "app/model/project/ProjectDocuments.h"

#include <QPointer>

namespace velto {

class DocumentStore;
class ProjectModel;

// The window's document store as the project model's documents: reads and
// edits go to the store's document objects, and the store's handlers report
// to the model (held weakly: a report after the model is gone does nothing);
// a save that failed is shown in the window's alert.
class StoreDocuments final : public ProjectDocuments {
public:
    explicit StoreDocuments(DocumentStore &store);

    // Makes `store` the model's documents and installs its handlers.
    static std::shared_ptr<StoreDocuments> install(ProjectModel &model, DocumentStore &store);

    std::optional<QString> text(const QUuid &id) const override;
    bool isOpen(const QUuid &id) const override;
    bool isAwaitingDownload(const QUuid &id) const override;
    std::optional<QString> refusal(const QUuid &id) const override;
    QString openDocumentText(const QUuid &id, const QString &path) override;
    QString readText(const QUuid &id, const QString &path) const override;
    std::optional<QString> keepText(const QUuid &id, const QString &text) override;
    bool editText(const QUuid &id, const QString &path, const QString &text) override;
    void setFileURL(const QUuid &id, const QString &path) override;
    void close(const QUuid &id) override;
    void saveNow(const QUuid &id) override;
    void saveAllAndWait() override;
    bool hasUnsavedChanges() const override;
    QList<QUuid> openIDs() const override;
    bool knowsDiskStateOf(const QString &path) const override;

    // The alert for a save that failed: which document, why, and where its
    // text was kept.
    static QString saveFailureText(const QString &title, const QString &reason,
                                   const std::optional<QString> &keptAt);
    // The notice for an outside change that took much of a document away:
    // where the longer text is kept (relative to the project when inside it).
    static QString longerTextKeptText(const QString &title, const std::optional<QString> &keptAt,
                                      const QString &projectFolder);

private:
    QPointer<DocumentStore> m_store;
};

} // namespace velto
