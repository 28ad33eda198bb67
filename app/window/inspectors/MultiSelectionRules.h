#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

namespace velto {

class ProjectModel;

// Label, status and section type of several binder items at once. The
// items are named by identifier and looked up again for every question
// and every write, so a binder changed in between is read as it is now.
namespace MultiSelectionRules {

// The picker value meaning "the items differ": U+2063 then "mixed"; no
// real label, status or section type equals it.
const QString &mixedTag();

enum class Field { label, status, sectionType };

// The items of `ids` that are in the binder, in the order of `ids`.
QList<BinderItem> foundItems(ProjectModel &model, const QList<QUuid> &ids);
// The one value every found item has (possibly ""), else the mixed tag
// (also when none was found).
QString commonValue(const QList<BinderItem> &found, Field field);

struct PickerEntry {
    QString title;
    QString tag;
    QString swatch; // a label colour name for the entry's swatch, or ""
    friend bool operator==(const PickerEntry &, const PickerEntry &) = default;
};

// "Mixed" first only while the common value is the mixed tag, then "None"
// and the seven colours titled by `labelName`.
QList<PickerEntry> labelEntries(const QString &common, const std::function<QString(const QString &)> &labelName);
QList<PickerEntry> statusEntries(const QString &common, const QStringList &statusOptions);
// "Section (default)" then the section types; "Container" (shown as
// "Container (No Heading)") only when no found item is a non-container.
QList<PickerEntry> sectionTypeEntries(const QString &common, const QList<BinderItem> &found);
bool isContainer(const BinderItem &item);

// Whether the Section Type row shows: some item of `ids` has the compile
// role (asked in order, stopping at the first; answers cached by the model).
bool showsSectionType(ProjectModel &model, const QList<QUuid> &ids);

// Stores `chosen` through `setter` into every item of `ids` (one manifest
// write per item found); the mixed tag changes nothing.
void applyToSelection(ProjectModel &model, const QList<QUuid> &ids, const QString &chosen,
                      const std::function<void(BinderItem &, const QString &)> &setter);
// Stores the section type into the eligible items (compile role, or a
// document in Templates); "Container" skips an item that is not one.
void setSectionType(ProjectModel &model, const QList<QUuid> &ids, const QString &chosen);

} // namespace MultiSelectionRules

} // namespace velto
