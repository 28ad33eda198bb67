#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/outliner/OutlineRowRules.h"

#include <QUuid>
#include <functional>

class QMenu;

namespace velto {

class BinderOperations;
class ProjectModel;

// The menus of an outline row: its context menu, and the pull-down menus
// of its Label, Status and Section Type cells. Commands act on the row's
// action targets (the selection when the row is one of several selected);
// the heading flags act on the row alone. Creating commands run once the
// menu has closed and hand the new row to renaming.
class OutlineMenus {
public:
    struct Hooks {
        std::function<BinderOperations &()> operations;
        std::function<void(const BinderItem &item)> open;
        // Unset while the window has no Quick Reference window: no entry.
        std::function<void(const QUuid &id)> openInQuickReference;
        std::function<void(const QUuid &id)> editTitle;
        std::function<void(const QUuid &id)> editSynopsis;
        // Runs a creating step after the menu closed; the step answers the
        // new item, which then becomes the only selected row, renamed.
        std::function<void(std::function<std::optional<QUuid>()> create)> createThenRename;
        std::function<void(const QString &text)> copyText;
    };

    OutlineMenus(ProjectModel &model, Hooks hooks);

    void fillContextMenu(QMenu &menu, const BinderItem &item);
    void fillCellMenu(QMenu &menu, const BinderItem &item, OutlineRowRules::Column column);

    // The row's targets now.
    QList<QUuid> targets(const QUuid &row) const;
    // Sets the writing target of every target (negative stores none); the
    // manifest is written once, after a pause.
    void setTargets(const QUuid &row, qint64 words);

private:
    void fillWritingTargetMenu(QMenu &menu, const QUuid &row);
    std::optional<QUuid> createdAfter(const std::function<void()> &create);

    ProjectModel &m_model;
    Hooks m_hooks;
};

} // namespace velto
