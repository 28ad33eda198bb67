#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/BinderIndex.h"

#include <QStringList>

// What the project model derives from a whole binder when it takes a new
// one: where each item sits, and the titles a wiki link may name. Made from
// a copy of the binder on a worker before the model holds it, so that
// taking a binder of tens of thousands of items in walks and sorts none of
// it on the window's thread. Plain values; reads only the tree it is given.
namespace velto {

struct BinderListing {
    BinderIndex::Locations index;
    QStringList wikiTitles;

    static BinderListing of(const BinderItem &root);
};

} // namespace velto
