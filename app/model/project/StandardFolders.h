#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QUuid>
#include <QtGlobal>

#include <functional>

namespace velto::StandardFolders {

// What arranging tells its binder's owner, which keeps an index of it.
struct Hooks {
    // Whether an item of the binder already carries `id`.
    std::function<bool(const QUuid &id)> taken;
    // The top-level items from `from` on changed place (one was made or moved).
    std::function<void(qsizetype from)> placed;
    // Folders below a top-level folder took a section type (fields only:
    // every item stays where it was).
    std::function<void()> typed;
};

// Brings a binder's top level in order: "Research", "Bibliography" and
// "Templates" made where missing (with their fixed identifiers unless an
// item has them already), the standard folders moved last in the order
// Research, Bibliography, Templates, Trash, and every compiled folder
// without a section type below the other top-level folders given
// "Heading". A binder already in order is only read, never written to (a
// list shared with other copies stays shared). Pure; any thread.
void arrange(QList<BinderItem> &topLevel, const Hooks &hooks = {});

} // namespace velto::StandardFolders
