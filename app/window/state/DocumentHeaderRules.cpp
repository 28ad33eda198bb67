/*
 * Works out the title header's texts, size and badges from a binder item, without touching widgets
 * or keeping state. The heading test feeds the first badge, and the texts come translated.
 */
#include "app/window/state/DocumentHeaderRules.h"

#include "app/model/binder/BinderRowPreview.h"
#include "app/model/project/ShownNames.h"

#include <algorithm>

#include <QCoreApplication>

namespace velto::DocumentHeaderRules {

bool hasNoHeading(const BinderItem &item)
{
    // Lowercased first, so "Text" and "CONTAINER" match too.
    const QString type = item.sectionType.toLower();
    return type == u"text" || type == u"container";
}

double titleSize(double editorFontSize)
{
    // A 12-point editor font gives 13.8, raised to 14; 20 points give 23.
    return std::max(editorFontSize * 1.15, 14.0);
}

QString shownTitle(const BinderItem &item, const BinderItem &root)
{
    return BinderRowPreview::isUntitledDocument(item) ? QStringLiteral(" ") : ShownNames::binderTitle(item, root);
}

QString titleHelp(bool canRename)
{
    return canRename ? QCoreApplication::translate("DocumentHeaderRules", "Double-click to rename (Ctrl+R)") : QString();
}

QList<Badge> badges(const BinderItem &item)
{
    QList<Badge> list;
    // The conditions are independent, so an item can carry all three badges. Capitals are applied
    // after the section type is filled in, so its name is capitalised too.
    if (hasNoHeading(item))
        list.append({QCoreApplication::translate("DocumentHeaderRules", "%1 · no heading").arg(ShownNames::sectionType(item.sectionType)).toUpper(), BadgeTone::secondary});
    if (item.unnumberedHeading)
        list.append({QCoreApplication::translate("DocumentHeaderRules", "Unnumbered").toUpper(), BadgeTone::orange});
    if (item.unlistedHeading)
        list.append({QCoreApplication::translate("DocumentHeaderRules", "Unlisted").toUpper(), BadgeTone::purple});
    return list;
}

bool showsMetadataStrip(const BinderItem &item)
{
    return item.isMetadata();
}

} // namespace velto::DocumentHeaderRules
