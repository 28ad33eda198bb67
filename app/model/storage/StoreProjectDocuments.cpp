/*
 * Forwards the project model's document calls to the window's DocumentStore, which is held by
 * reference and must outlive this object.
 */
#include "app/model/storage/StoreProjectDocuments.h"

#include "app/model/storage/DocumentStore.h"

namespace velto {

std::optional<QString> StoreProjectDocuments::text(const QUuid &id) const
{
    return m_store.text(id);
}

bool StoreProjectDocuments::isOpen(const QUuid &id) const
{
    return m_store.document(id) != nullptr;
}

// Unlike text(), this goes through openDocument, so asking for the text may open the document.
QString StoreProjectDocuments::openDocumentText(const QUuid &id, const QString &path)
{
    return m_store.openDocument(id, path)->text();
}

bool StoreProjectDocuments::editText(const QUuid &id, const QString &path, const QString &text)
{
    BinderTextDocument *document = m_store.openDocument(id, path);
    document->editText(text);
    // The text is read back, so the answer is true only when the document now holds exactly what
    // was asked for.
    return document->text() == text;
}

void StoreProjectDocuments::saveAllAndWait()
{
    m_store.saveAllAndWait();
}

bool StoreProjectDocuments::hasUnsavedChanges() const
{
    return m_store.hasUnsavedChanges();
}

QList<QUuid> StoreProjectDocuments::openIDs() const
{
    return m_store.openIDs();
}

} // namespace velto
