/*
 * Reduces one field of several binder items to a single picker value, builds the picker's entries
 * around it and stores the choice in every item. The mixed tag ties the steps together:
 * commonValue() returns it when the items differ, the entry lists then offer "Mixed", and the
 * storing functions ignore it. Items are read as copies, so changes go through the model by
 * identifier and not through the list from foundItems().
 */
#include "app/window/inspectors/MultiSelectionRules.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/ItemEdits.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace velto::MultiSelectionRules {

namespace {

// The reference points into `item` and is good only as long as that item lives.
const QString &fieldOf(const BinderItem &item, Field field)
{
    switch (field) {
    case Field::label:
        return item.label;
    case Field::status:
        return item.status;
    case Field::sectionType:
        break;
    }
    return item.sectionType;
}

// "Mixed" while the items differ, then the entry for "nothing set".
QList<PickerEntry> leadingEntries(const QString &common, const QString &noneTitle)
{
    // The entry for nothing set has an empty tag, so it is the one that matches when the common
    // value is "". "Mixed" is left out once the items agree.
    QList<PickerEntry> entries;
    if (common == mixedTag())
        entries.append({QCoreApplication::translate("MultiSelectionRules", "Mixed"), mixedTag(), {}});
    entries.append({noneTitle, QString(), {}});
    return entries;
}

} // namespace

const QString &mixedTag()
{
    static const QString tag = QStringLiteral("\u2063mixed");
    return tag;
}

QList<BinderItem> foundItems(ProjectModel &model, const QList<QUuid> &ids)
{
    QList<BinderItem> found;
    for (const QUuid &id : ids) {
        // An identifier no longer in the model is passed over, so the result can be shorter than
        // `ids`.
        if (std::optional<BinderItem> item = model.itemWithID(id))
            found.append(std::move(*item));
    }
    return found;
}

QString commonValue(const QList<BinderItem> &found, Field field)
{
    // The set folds equal values: "red" and "red" leave one and give "red", while "red" and ""
    // leave two and give the mixed tag. No items leave none, which gives the mixed tag too.
    QSet<QString> values;
    for (const BinderItem &item : found)
        values.insert(fieldOf(item, field));
    return values.size() == 1 ? *values.constBegin() : mixedTag();
}

QList<PickerEntry> labelEntries(const QString &common, const std::function<QString(const QString &)> &labelName)
{
    // The colour name serves as tag and swatch whatever the title says; without a `labelName`
    // function it is the title as well.
    QList<PickerEntry> entries = leadingEntries(common, QCoreApplication::translate("MultiSelectionRules", "None"));
    for (const QString &colour : BinderItem::labelOptions())
        entries.append({labelName ? labelName(colour) : colour, colour, colour});
    return entries;
}

QList<PickerEntry> statusEntries(const QString &common, const QStringList &statusOptions)
{
    QList<PickerEntry> entries = leadingEntries(common, QCoreApplication::translate("MultiSelectionRules", "None"));
    // The title is the shown name, but the tag keeps the status as given, since the tag is what
    // gets stored.
    for (const QString &status : statusOptions)
        entries.append({ShownNames::status(status), status, {}});
    return entries;
}

bool isContainer(const BinderItem &item) { return item.isFolder || !item.children.isEmpty(); }

QList<PickerEntry> sectionTypeEntries(const QString &common, const QList<BinderItem> &found)
{
    QList<PickerEntry> entries = leadingEntries(common, QCoreApplication::translate("MultiSelectionRules", "Section (default)"));
    // One item that is neither a folder nor a parent of others withdraws the container entry. With
    // no items at all the test holds, and the entry is offered.
    const bool containerOffered =
        std::all_of(found.cbegin(), found.cend(), [](const BinderItem &item) { return isContainer(item); });
    for (const QString &type : BinderItem::sectionTypeOptions()) {
        // Compared in lower case, while the tag keeps the spelling of the option.
        const bool container = type.toLower() == QLatin1String("container");
        if (container && !containerOffered)
            continue;
        entries.append({container ? QCoreApplication::translate("MultiSelectionRules", "Container (No Heading)") : ShownNames::sectionType(type), type, {}});
    }
    return entries;
}

bool showsSectionType(ProjectModel &model, const QList<QUuid> &ids)
{
    return std::any_of(ids.cbegin(), ids.cend(), [&model](const QUuid &id) { return model.cachedCompileRole(id); });
}

void applyToSelection(ProjectModel &model, const QList<QUuid> &ids, const QString &chosen,
                      const std::function<void(BinderItem &, const QString &)> &setter)
{
    // An empty choice is let through: it is the tag of the "None" entry and reaches the setter
    // like any other value.
    if (chosen == mixedTag() || !setter)
        return;
    for (const QUuid &id : ids)
        ItemEdits::apply(model, id, [&](BinderItem &item) { setter(item, chosen); });
}

void setSectionType(ProjectModel &model, const QList<QUuid> &ids, const QString &chosen)
{
    if (chosen == mixedTag())
        return;
    // Only the mixed tag is stopped here; which items may take the type is decided for each one in
    // setSectionRole().
    for (const QUuid &id : ids)
        BinderPlacement::setSectionRole(model, chosen, id);
}

} // namespace velto::MultiSelectionRules
