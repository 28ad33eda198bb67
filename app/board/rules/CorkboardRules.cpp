/*
 * Answers the corkboard's questions about arrangement, cards, parent of new items and subtitle
 * from the arguments alone, keeping nothing between calls. A board beside the editor is neither
 * freeform nor tracks unless freeform is forced, which leaves the grid. The isRoot and freeform
 * flags are taken as given and not checked against the container.
 */
#include "app/board/rules/CorkboardRules.h"

#include "app/model/project/ShownNames.h"
#include "app/model/board/BoardLayouts.h"

#include <QCoreApplication>

namespace velto::CorkboardRules {

bool isFreeform(bool forceFreeform, bool besideEditor, const QString &arrangeRaw)
{
    return forceFreeform || (!besideEditor && arrangeRaw == u"freeform");
}

bool isTracks(bool besideEditor, const QString &arrangeRaw)
{
    return !besideEditor && (arrangeRaw == u"label" || arrangeRaw == u"status");
}

bool isStatusTracks(const QString &arrangeRaw)
{
    // Unlike isTracks, this ignores whether the board stands beside the editor, so "status"
    // answers true there too.
    return arrangeRaw == u"status";
}

QString storedArrangement(const QString &requested)
{
    if (requested == u"label" || requested == u"status")
        return requested;
    // "freeform" lands here as well and comes back as "grid".
    return QStringLiteral("grid");
}

bool isSpecialRootFolder(const BinderItem &child)
{
    return BoardLayouts::isSpecialRootFolder(child);
}

QList<BinderItem> placedCards(const BinderItem &container, bool isRoot)
{
    QList<BinderItem> cards;
    for (const BinderItem &child : container.children) {
        // The exclusion holds at the root only; a folder of the same title deeper down is kept if
        // it is on the board.
        if (child.onBoard && !(isRoot && isSpecialRootFolder(child)))
            cards.append(child);
    }
    return cards;
}

QList<QUuid> shownCardIDs(const BinderItem &container, bool isRoot, bool freeform)
{
    QList<QUuid> ids;
    if (freeform) {
        for (const BinderItem &card : placedCards(container, isRoot))
            ids.append(card.id);
        return ids;
    }
    ids.reserve(container.children.size());
    for (const BinderItem &child : container.children)
        ids.append(child.id);
    // No filter on board placement here, so the root's special folders are listed too.
    return ids;
}

QList<QUuid> placeAllIDs(const BinderItem &container, bool isRoot)
{
    QList<QUuid> ids;
    for (const BinderItem &child : BoardLayouts::boardChildren(container, isRoot))
        ids.append(child.id);
    return ids;
}

std::optional<QUuid> newItemParentID(const QUuid &containerID, const QUuid &rootID)
{
    if (containerID == rootID)
        return std::nullopt;
    return containerID;
}

QString subtitle(const BinderItem &container, const BinderItem &root, bool isRoot, bool freeform)
{
    if (!isRoot)
        return ShownNames::binderTitle(container, root);
    return freeform ? QCoreApplication::translate("Corkboard", "Canvas")
                    : QCoreApplication::translate("Corkboard", "Corkboard");
}

} // namespace velto::CorkboardRules
