/*
 * Packs dragged rows into mime data, and turns data dropped on a row into a file import or a move
 * or copy of rows. beginDrag records the dragged set, accepts and drop judge it through the same
 * description, and endDrag forgets it. Files win over rows when the data holds both. The recorded
 * set must last until a drop has worked out its rows, and the active flag is what marks a drag as
 * begun here.
 */
#include "app/binder/BinderDragDrop.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDropActions.h"
#include "app/binder/BinderTrace.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/core/ItemDragFormat.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchImport.h"

#include <algorithm>

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace velto {

namespace {

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

const QString &BinderDragDrop::rowsMimeType()
{
    return ItemDragFormat::binderRows();
}

BinderDragDrop::BinderDragDrop(ProjectModel &model, std::function<BinderOperations &()> operations)
    : m_model(model), m_operations(std::move(operations))
{
}

QMimeData *BinderDragDrop::beginDrag(const QUuid &row)
{
    const IdSet &selection = m_model.editorSelection();
    // The set holds at least `row`. With A and B selected, dragging A takes both, while dragging C
    // takes C alone and leaves the selection as it was.
    const IdSet source = selection.contains(row) ? selection : IdSet{row};
    const BinderItem &root = m_model.root();
    // One movable row is enough to start; fixed folders in a mixed selection are left out later by
    // BinderDropRules. Returning before the state is set keeps a refused drag from counting as
    // active.
    if (std::all_of(source.cbegin(), source.cend(),
                    [&root](const QUuid &id) { return BinderPlacement::isFixedFolder(root, id); }))
        return nullptr;
    m_dragSelection = source;
    m_ownDragActive = true;
    if (BinderTrace::enabled())
        BinderTrace::line(QStringLiteral("dragItem row=") + BinderTrace::shortID(row) + QStringLiteral(" source=") +
                          BinderTrace::ids(source));

    QStringList lines;
    for (const QUuid &id : m_model.itemsInTreeOrder(source))
        lines.append(uuidText(id));
    auto *data = new QMimeData;
    data->setData(rowsMimeType(), lines.join(u'\n').toUtf8());
    data->setText(uuidText(row));
    return data;
}

void BinderDragDrop::endDrag()
{
    m_dragSelection.reset();
    m_ownDragActive = false;
}

QList<QUuid> BinderDragDrop::rowsIn(const QMimeData &data)
{
    QList<QUuid> rows;
    // Plain text is the fallback when the private type is absent. Lines that are no valid UUID
    // parse to a null id and are skipped, and a repeated id keeps its first position.
    const QString text = data.hasFormat(rowsMimeType()) ? QString::fromUtf8(data.data(rowsMimeType())) : data.text();
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QUuid id(line.trimmed());
        if (!id.isNull() && !rows.contains(id))
            rows.append(id);
    }
    return rows;
}

QStringList BinderDragDrop::localFilesIn(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url.toLocalFile());
    }
    return files;
}

bool BinderDragDrop::carriesFiles(const QMimeData &data)
{
    return !localFilesIn(data).isEmpty();
}

bool BinderDragDrop::carriesRows(const QMimeData &data)
{
    // Any text qualifies here, even text without ids; the active flag is what turns foreign text
    // away.
    return data.hasFormat(rowsMimeType()) || data.hasText();
}

BinderDropRules::Drag BinderDragDrop::describe(const QMimeData &data, bool copy) const
{
    BinderDropRules::Drag drag;
    drag.fileImport = carriesFiles(data);
    drag.hasOwnRows = !drag.fileImport && carriesRows(data);
    drag.ownDragActive = m_ownDragActive;
    drag.sources = m_dragSelection;
    drag.copy = copy && !drag.fileImport;
    return drag;
}

bool BinderDragDrop::accepts(const QMimeData &data, const BinderItem &target, const BinderDropRules::Zones &zones,
                             bool copy)
{
    return BinderDropRules::accepts(m_model, target, describe(data, copy), zones);
}

bool BinderDragDrop::drop(const QMimeData &data, const BinderItem &target, const BinderDropRules::Zones &zones,
                          bool copy)
{
    const BinderDropRules::Drag drag = describe(data, copy);
    if (drag.fileImport) {
        if (!BinderDropRules::accepts(m_model, target, drag, zones))
            return false;
        ResearchImport::importResearchFiles(m_model, localFilesIn(data), target.id);
        return true;
    }
    if (!drag.hasOwnRows || !drag.ownDragActive || !BinderDropRules::accepts(m_model, target, drag, zones)) {
        endDrag();
        return false;
    }

    // Has to be read before endDrag clears it. Besides the rows, this set decides the anchor that
    // is reopened after the drop.
    const IdSet effective = m_dragSelection.value_or(m_model.editorSelection());
    const QList<QUuid> dragged = BinderDropRules::draggedIDs(rowsIn(data), m_dragSelection, effective);
    // An empty list is only logged: apply then returns at once, and the drop still counts as
    // handled.
    if (dragged.isEmpty())
        qCInfo(BinderTrace::events()).noquote()
            << "drop on" << BinderTrace::shortID(target.id) << "carried no item ids";
    BinderDropActions::Drop action;
    action.rows = BinderDropRules::topmostInBinderOrder(m_model, dragged, target.id);
    action.target = target.id;
    action.before = zones.before;
    action.after = zones.after;
    action.into = zones.into;
    action.copy = drag.copy;
    action.anchor = BinderDropRules::anchorOf(m_model.root(), effective);
    BinderDropActions::apply(m_model, m_operations(), action);
    endDrag();
    return true;
}

} // namespace velto
