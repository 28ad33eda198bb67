#include "app/model/project/StandardFolders.h"

#include "app/model/project/ProjectModel.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace velto::StandardFolders {

namespace {

BinderItem makeStandardFolder(const QUuid &id, const QString &title)
{
    return BinderItem(id, title, true, std::nullopt, false, false, false, QString(), QString(), QString(),
                      QString(), QString(), false, 0, false, false, QString(), QString(), false, false, {});
}

} // namespace

void arrange(QList<BinderItem> &topLevel, const Hooks &hooks)
{
    const auto indexOfFolder = [&topLevel](const QString &title) -> qsizetype {
        for (qsizetype i = 0; i < topLevel.size(); ++i) {
            const BinderItem &item = std::as_const(topLevel).at(i);
            if (item.isFolder && item.title == title)
                return i;
        }
        return -1;
    };
    const std::pair<QString, QUuid> created[] = {
        {QStringLiteral("Research"), BinderItem::canonicalResearchFolderID()},
        {QStringLiteral("Bibliography"), BinderItem::canonicalBibliographyFolderID()},
        {QStringLiteral("Templates"), BinderItem::canonicalTemplatesFolderID()},
    };
    for (const auto &[title, fixedID] : created) {
        if (indexOfFolder(title) >= 0)
            continue;
        // Identifiers stay unique: an item already carrying the fixed
        // identifier (under another title) makes the new folder take a
        // fresh one.
        const bool taken = hooks.taken ? hooks.taken(fixedID) : false;
        topLevel.append(makeStandardFolder(taken ? QUuid::createUuid() : fixedID, title));
        if (hooks.placed)
            hooks.placed(topLevel.size() - 1);
    }
    const QStringList order{QStringLiteral("Research"), QStringLiteral("Bibliography"), QStringLiteral("Templates"),
                            QStringLiteral("Trash")};
    // Already in place when the standard folders that exist are the last
    // top-level items in this order: moving them again would change nothing
    // but the structure number.
    QList<qsizetype> positions;
    for (const QString &title : order) {
        const qsizetype index = indexOfFolder(title);
        if (index >= 0)
            positions.append(index);
    }
    bool inPlace = true;
    for (qsizetype i = 0; i < positions.size(); ++i)
        inPlace = inPlace && positions.at(i) == topLevel.size() - positions.size() + i;
    for (const QString &title : inPlace ? QStringList() : order) {
        const qsizetype index = indexOfFolder(title);
        if (index < 0 || index == topLevel.size() - 1)
            continue;
        topLevel.append(topLevel.takeAt(index));
        if (hooks.placed)
            hooks.placed(index);
    }
    // Read first: a binder whose folders all have their section type is
    // neither copied (writing through a shared tree copies it whole) nor
    // announced as changed on every manifest write.
    for (qsizetype i = 0; i < topLevel.size(); ++i) {
        const BinderItem &top = std::as_const(topLevel)[i];
        if (!top.isFolder || top.isPeripheryFolder() || !ProjectModel::needsHeadingSectionTypes(top.children))
            continue;
        ProjectModel::fillHeadingSectionTypes(topLevel[i].children);
        if (hooks.typed)
            hooks.typed();
    }
}

} // namespace velto::StandardFolders
