// Renaming items (links and board cards follow), turning documents into
// folders and back, converting a document's file between Markdown and
// Typst, and the notes and synopsis fields edited as the writer types.
#include "app/model/binder/BinderOperations.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/model/OutlineText.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/links/LinkRewriting.h"
#include "app/model/links/WikiLinkResolver.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto {

namespace {

bool isNeverADocument(const BinderItem &item)
{
    return item.isResearchFolder() || item.isTemplatesFolder() || item.isTrashFolder()
           || item.isBibliographyFolder();
}

// The file name with its extension replaced (a folder part stays).
QString withExtension(const QString &fileName, const QString &extension)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot > slash + 1 ? fileName.left(dot) : fileName;
    return stem + u'.' + extension;
}

} // namespace

void BinderOperations::renameItem(const QUuid &id, const QString &title)
{
    if (m_model.refusesChanges())
        return;
    // Only spaces and tabs: a line break the writer typed stays.
    const QString newTitle = OutlineText::trimmedSpacesAndTabs(title).toString();
    if (newTitle.isEmpty())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    // A single file has no manifest to keep a title in: its title is its
    // file's name, so the file itself takes the new name.
    if (m_model.isSingleFile()) {
        if (!item || item->isFolder || item->title == newTitle)
            return;
        if (m_model.services().renameSingleFile)
            m_model.services().renameSingleFile(newTitle);
        else
            m_model.presentError(QCoreApplication::translate("BinderRenaming", "“%1” could not be renamed: this window cannot rename its file.")
                                     .arg(item->title));
        return;
    }
    if (!item)
        return;
    // The folders the program finds by their English title keep it: the
    // top-level special ones take no other name, and the name a window
    // shows for one (in the writer's language) is its English title.
    if (item->isFolder && BinderPlacement::isSpecialFolder(*item) && BinderItem::isFixedRootFolder(m_model.root(), id))
        return;
    const QString stored = ShownNames::typedBinderTitle(*item, m_model.root(), newTitle);
    if (stored == item->title)
        return;
    const QString oldTitle = item->title;
    m_model.mutateItem(id, [&](BinderItem &node) { node.title = stored; });
    if (!item->isResource)
        LinkRewriting::rewriteLinksAfterRename(m_model, oldTitle, stored);
    if (m_boardHooks.retitleCards)
        m_boardHooks.retitleCards(id, stored);
    writeManifest();
}

void BinderOperations::convertItemKind(const QUuid &id, bool makeFolder)
{
    if (m_model.refusesChanges())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item || item->isFolder == makeFolder || item->isResource)
        return;
    if (item->isFolder && isNeverADocument(*item))
        return;
    if (BinderPlacement::isFixedFolder(m_model.root(), id))
        return;
    if (makeFolder || item->fileName) {
        // A document made a folder keeps its file and text for the way back.
        m_model.mutateItem(id, [&](BinderItem &node) { node.isFolder = makeFolder; });
    } else {
        if (m_model.projectURL().isEmpty())
            return;
        const QString name = NewDocumentFiles::uniqueFileName(m_model, item->title, id, QStringLiteral("md"), true);
        NewDocumentFiles::writeNewText(QString(), QDir(draftDirectory()).filePath(name));
        m_model.mutateItem(id, [&](BinderItem &node) {
            node.fileName = name;
            node.isFolder = false;
        });
    }
    m_model.forgetItemCaches(id);
    m_model.editTicker().bump();
    writeManifest();
}

void BinderOperations::convertDocumentFormat(const QUuid &id, bool toTypst)
{
    if (m_model.refusesChanges())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item || item->isFolder || item->isResource || !item->fileName)
        return;
    const QString source = m_model.fileURL(*item);
    if (source.isEmpty())
        return;
    const QString extension = toTypst ? QStringLiteral("typ") : QStringLiteral("md");
    if (QFileInfo(*item->fileName).suffix().toLower() == extension)
        return;
    const QString newName = withExtension(*item->fileName, extension);
    const QString destination = QFileInfo(source).dir().filePath(QFileInfo(newName).fileName());

    const auto fail = [&](const QString &reason) {
        m_model.presentError(QCoreApplication::translate("BinderRenaming", "Could not convert %1: %2").arg(Unicode::quotedName(item->title), reason));
    };
    // Under the folder's write lock, so no other writer puts the file back
    // at its old name while it moves.
    auto lock = DocumentWriteLock::acquire(source);
    if (!lock) {
        fail(lock.error());
        return;
    }
    if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink()) {
        fail(QCoreApplication::translate("BinderRenaming", "A file named %1 already exists.").arg(Unicode::quotedName(QFileInfo(destination).fileName())));
        return;
    }
    QFile file(source);
    if (!file.rename(destination)) {
        fail(file.errorString());
        return;
    }
    lock.value().release();

    m_model.documents().setFileURL(id, destination);
    m_model.mutateItem(id, [&](BinderItem &node) { node.fileName = newName; });
    m_model.forgetItemCaches(id);
    m_model.editTicker().bump();
    writeManifest();
}

QString BinderOperations::notes(const QUuid &id)
{
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    return item ? item->notes : QString();
}

QString BinderOperations::synopsis(const QUuid &id)
{
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    return item ? item->synopsis : QString();
}

void BinderOperations::setNotes(const QUuid &id, const QString &text)
{
    if (m_model.refusesChanges())
        return;
    setTextField(id, text, &BinderItem::notes);
}

void BinderOperations::setSynopsis(const QUuid &id, const QString &text)
{
    if (m_model.refusesChanges())
        return;
    setTextField(id, text, &BinderItem::synopsis);
}

void BinderOperations::setTextField(const QUuid &id, const QString &text, QString BinderItem::*field)
{
    if (m_model.mutateItem(id, [&](BinderItem &node) { node.*field = text; }))
        scheduleManifestSave();
}

} // namespace velto
