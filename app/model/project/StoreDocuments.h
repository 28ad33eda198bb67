#pragma once

#include "app/model/project/ProjectDocuments.h"

#include <QDateTime>
#include <QPointer>

namespace velto {

class DocumentStore;
class ProjectModel;

// The window's document store as the project model's documents: reads and
// edits go to the store's document objects, and the store's handlers report
// to the model (held weakly: a report after the model is gone does nothing);
// a save that failed, a file emptied or removed by another program are told
// in the window's storage notices (the bar above the text).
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
    // The bar's sentence while saves keep failing: how often since when.
    static QString stillFailingText(const QString &title, const QString &reason, const std::optional<QString> &keptAt,
                                    int tries, const QDateTime &since);
    // A save landed after failures.
    static QString savedAgainText(const QString &title);
    // A save wrote the file again after another program removed it.
    static QString fileRecreatedText(const QString &title);
    // Another program emptied the file of a document that holds text.
    static QString emptiedText(const QString &title);
    // The notice for an outside change that took much of a document away:
    // where the longer text is kept (relative to the project when inside it).
    static QString longerTextKeptText(const QString &title, const std::optional<QString> &keptAt,
                                      const QString &projectFolder);

private:
    QPointer<DocumentStore> m_store;
};

} // namespace velto
