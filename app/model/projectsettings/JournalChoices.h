#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The choices of the journal settings: the binder folders entries can live
// in, the documents a new entry can start from, the folder layouts and the
// entry title formats.
namespace velto::JournalChoices {

struct Choice {
    QString value; // what is stored ("" for the automatic choice)
    QString label;
    friend bool operator==(const Choice &, const Choice &) = default;
};

// Every folder below the root's children in binder order, parents first,
// labelled by its path ("Chapters ▸ Notes"); folders titled exactly "Trash"
// or "Templates" are left out with everything inside them.
QList<Choice> locations(const QList<BinderItem> &rootChildren);

// The documents under the first top-level folder titled "Templates": no
// folders, resources, Lua filters or anything inside "Lua Filters".
QList<Choice> templates(const QList<BinderItem> &rootChildren);

// The folder layouts, "Single folder" ("") first.
const QList<Choice> &groupings();

// The five title patterns, each shown as `now` formatted with it.
QList<Choice> titleFormats(const QDateTime &now);

} // namespace velto::JournalChoices
