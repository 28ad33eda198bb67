#include "app/model/project/StoreDocuments.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/storage/DocumentStore.h"

namespace velto {

std::shared_ptr<StoreDocuments> StoreDocuments::install(ProjectModel &model, DocumentStore &store)
{
    auto documents = std::make_shared<StoreDocuments>(store);
    model.setDocuments(documents);
    QPointer<ProjectModel> weak(&model);
    store.onExternalChange = [weak](const QUuid &id) {
        if (weak)
            weak->documentChangedExternally(id);
    };
    store.onEdited = [weak](const QUuid &id) {
        if (weak)
            weak->documentEdited(id);
    };
    store.onWritten = [weak](const QUuid &id, const QString &text) {
        if (weak)
            weak->documentWritten(id, text);
    };
    store.onCloudConflictPreserved = [weak](const QUuid &id) {
        if (weak)
            weak->documentCloudConflictPreserved(id);
    };
    store.onConflictArchived = [weak](const QUuid &id, const QString &local, const QString &incoming) {
        if (weak)
            weak->documentConflictArchived(id, local, incoming);
    };
    return documents;
}

std::optional<QString> StoreDocuments::text(const QUuid &id) const
{
    return m_store ? m_store->text(id) : std::nullopt;
}

bool StoreDocuments::isOpen(const QUuid &id) const
{
    return m_store && m_store->document(id) != nullptr;
}

QString StoreDocuments::openDocumentText(const QUuid &id, const QString &path)
{
    if (!m_store)
        return QString();
    BinderTextDocument *document = m_store->openDocument(id, path);
    return document ? document->text() : QString();
}

bool StoreDocuments::editText(const QUuid &id, const QString &path, const QString &text)
{
    if (!m_store)
        return false;
    BinderTextDocument *document = m_store->openDocument(id, path);
    if (!document)
        return false;
    document->editText(text);
    // The document refuses an edit while its file is unavailable.
    return document->text() == text;
}

void StoreDocuments::setFileURL(const QUuid &id, const QString &path)
{
    if (m_store)
        m_store->setFileURL(id, path);
}

void StoreDocuments::close(const QUuid &id)
{
    if (m_store)
        m_store->close(id);
}

void StoreDocuments::saveAllAndWait()
{
    if (m_store)
        m_store->saveAllAndWait();
}

bool StoreDocuments::hasUnsavedChanges() const
{
    return m_store && m_store->hasUnsavedChanges();
}

QList<QUuid> StoreDocuments::openIDs() const
{
    return m_store ? m_store->openIDs() : QList<QUuid>{};
}

} // namespace velto
