// The window's binder edits: shared plumbing, and the undo of structure
// edits (one step per rearrangement, restoring arrangements only, so the
// step stays small and keeps later changes of titles and texts).
#include "app/model/binder/BinderOperations.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/StructureUndoCommand.h"
#include "app/model/links/LinkRewriting.h"
#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QUndoStack>

namespace velto {

BinderOperations::BinderOperations(ProjectModel &model, QUndoStack *undoStack, ConfirmationPrompt *prompt,
                                   QObject *parent)
    : QObject(parent), m_model(model), m_undoStack(undoStack), m_prompt(prompt)
{
    ProjectServices &services = m_model.services();
    services.moveUpOrDown = [this](const QUuid &id, int step) { moveUpOrDown(id, step); };
    services.indentItem = [this](const QUuid &id) { indentItems(id); };
    services.outdentItem = [this](const QUuid &id) { outdentItems(id); };
}

BinderOperations::~BinderOperations()
{
    // Links being rewritten in closed files are finished before the window goes.
    LinkRewriting::waitForBackgroundRewrites();
    ProjectServices &services = m_model.services();
    services.moveUpOrDown = nullptr;
    services.indentItem = nullptr;
    services.outdentItem = nullptr;
}

QUndoStack *BinderOperations::undoStack() const
{
    return m_undoStack.data();
}

BinderShape BinderOperations::currentShape() const
{
    return BinderShape::of(m_model.root());
}

void BinderOperations::commitRoot(const BinderItem &root)
{
    m_model.setRoot(root);
    m_model.invalidateTreeIndex();
}

void BinderOperations::writeManifest()
{
    if (m_model.services().writeManifest)
        m_model.services().writeManifest();
}

void BinderOperations::scheduleManifestSave()
{
    if (m_model.services().scheduleManifestSave)
        m_model.services().scheduleManifestSave();
}

void BinderOperations::expandFolder(const QUuid &folder)
{
    IdSet expanded = m_model.expandedFolders();
    expanded.insert(folder);
    m_model.setExpandedFolders(expanded);
    m_model.saveExpandedFolders();
}

void BinderOperations::selectOnly(const QUuid &id)
{
    m_model.setEditorSelection({id});
}

QString BinderOperations::draftDirectory() const
{
    return QDir(m_model.projectURL()).filePath(m_model.draftFolderName());
}

// ---- Undo of structure edits ------------------------------------------------

void BinderOperations::registerStructureUndo(const BinderShape &before, const QString &actionName)
{
    const BinderShape after = currentShape();
    if (after == before || !m_undoStack)
        return;
    m_undoStack->push(new StructureUndoCommand(this, before, after, actionName));
}

std::pair<BinderShape, BinderShape> BinderOperations::applyStructureUndo(const BinderShape &restore,
                                                                         const BinderShape &after)
{
    const BinderShape current = currentShape();
    const IdTable<QUuid> parentsAfter = after.parentOf();
    const IdTable<QUuid> parentsNow = current.parentOf();
    // Items moved or created since the step was recorded, by edits without a
    // step of their own, stay where they are now.
    IdSet changed;
    for (auto it = parentsNow.cbegin(); it != parentsNow.cend(); ++it) {
        const auto recorded = parentsAfter.constFind(it.key());
        if (recorded == parentsAfter.cend() || *recorded != it.value())
            changed.insert(it.key());
    }
    // With nothing moved since, only the lists the step changed are put
    // back, and the index follows them; otherwise the tree is rebuilt.
    QList<QUuid> lists;
    std::optional<BinderItem> rearranged;
    if (changed.isEmpty())
        rearranged = BinderShape::rearranged(restore, current, parentsNow, m_model.root(), lists);
    if (rearranged)
        m_model.setRootWithChildrenChanged(*rearranged, lists);
    else
        commitRoot(BinderShape::applied(restore, m_model.root(), changed));
    m_model.ensureStandardFolders();

    QList<QUuid> reparented;
    if (rearranged) {
        for (const QUuid &list : std::as_const(lists))
            for (const QUuid &id : restore.order.value(list))
                if (parentsNow.value(id) != list)
                    reparented.append(id);
    } else {
        const IdTable<QUuid> parentsRestored = currentShape().parentOf();
        for (const auto &entry : m_model.root().flattened(0)) {
            const QUuid &id = entry.first.id;
            const auto before = parentsNow.constFind(id);
            if (before == parentsNow.cend() || *before != parentsRestored.value(id))
                reparented.append(id);
        }
    }
    for (const QUuid &id : std::as_const(reparented))
        LinkRewriting::rewriteLinksAfterMove(m_model, id);

    m_model.setStayInGroupViewOnce(true);
    scheduleManifestSave();
    return {current, currentShape()};
}

} // namespace velto
