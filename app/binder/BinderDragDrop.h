#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDropRules.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

class QMimeData;

namespace velto {

class BinderOperations;
class ProjectModel;

// Drags out of and drops onto one binder. Own rows travel as a private
// type that carries every dragged row (and as plain text naming the row
// that was picked up, for other programs); files from outside arrive as
// file links and are copied into Research. The drag under way is this
// binder's own only while it lasts: rows dragged from another window are
// refused.
class BinderDragDrop {
public:
    static const QString &rowsMimeType(); // "application/x-velto-binder-rows"

    BinderDragDrop(ProjectModel &model, std::function<BinderOperations &()> operations);

    // Starts a drag of `row`: the whole selection when the row belongs to
    // it, else the row alone. The caller owns the returned data. None when
    // no row of it may move: the standard folders and the draft folder
    // stay; any other row goes, one in the Trash too (out of it).
    QMimeData *beginDrag(const QUuid &row);
    // The drag ended (dropped, or not); clears its state.
    void endDrag();
    bool ownDragActive() const { return m_ownDragActive; }
    const std::optional<IdSet> &dragSelection() const { return m_dragSelection; }

    // The rows the data names, in its order (invalid entries skipped).
    static QList<QUuid> rowsIn(const QMimeData &data);
    static QStringList localFilesIn(const QMimeData &data);
    static bool carriesFiles(const QMimeData &data);
    static bool carriesRows(const QMimeData &data);

    // Whether `target` takes the data at the zones given; `copy` when the
    // copy modifier (Alt) is held.
    bool accepts(const QMimeData &data, const BinderItem &target, const BinderDropRules::Zones &zones, bool copy);

    // Applies a drop; false when it was refused.
    bool drop(const QMimeData &data, const BinderItem &target, const BinderDropRules::Zones &zones, bool copy);

private:
    BinderDropRules::Drag describe(const QMimeData &data, bool copy) const;

    ProjectModel &m_model;
    std::function<BinderOperations &()> m_operations;
    std::optional<IdSet> m_dragSelection;
    bool m_ownDragActive = false;
};

} // namespace velto
