/*
 * Builds an item index and a wiki title list from a single binder and keeps the tree the titles
 * came from.
 */
#include "app/model/project/BinderListing.h"

#include "app/model/project/ProjectModel.h"

namespace velto {

BinderListing BinderListing::of(const BinderItem &root)
{
    BinderListing listing;
    listing.index = BinderIndex::build(root);
    listing.wikiTitles = ProjectModel::wikiLinkTitlesOf(root);
    listing.titled = root;
    return listing;
}

BinderListing BinderListing::ofOpened(const BinderItem &root)
{
    BinderListing listing;
    listing.index = BinderIndex::build(root);
    listing.titled = root;
    // Changes the copy only, before its titles are listed; the index still describes root.
    ProjectModel::placeStandardFolders(listing.titled);
    listing.wikiTitles = ProjectModel::wikiLinkTitlesOf(listing.titled);
    return listing;
}

} // namespace velto
