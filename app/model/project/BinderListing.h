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
    // The binder the titles were listed from.
    BinderItem titled;

    static BinderListing of(const BinderItem &root);
    // For a binder an opening adopts: its index as it is, and its titles
    // once the opening has added the standard folders it lacks.
    static BinderListing ofOpened(const BinderItem &root);
};

} // namespace velto
