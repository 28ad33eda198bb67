#pragma once

#include "app/model/project/ProjectDocuments.h"

namespace velto {

class DocumentStore;

// The project model's view of the window's documents, served by the
// document store: the store's documents autosave, keep unseen copies and
// take in outside changes.
class StoreProjectDocuments final : public ProjectDocuments {
public:
    explicit StoreProjectDocuments(DocumentStore &store) : m_store(store) {}

    std::optional<QString> text(const QUuid &id) const override;
    bool isOpen(const QUuid &id) const override;
    QString openDocumentText(const QUuid &id, const QString &path) override;
    bool editText(const QUuid &id, const QString &path, const QString &text) override;
    void saveAllAndWait() override;
    bool hasUnsavedChanges() const override;
    QList<QUuid> openIDs() const override;

private:
    DocumentStore &m_store;
};

} // namespace velto
