#include "app/model/project/BinderListing.h"

#include "app/model/project/ProjectModel.h"

namespace velto {

BinderListing BinderListing::of(const BinderItem &root)
{
    BinderListing listing;
    listing.index = BinderIndex::build(root);
    listing.wikiTitles = ProjectModel::wikiLinkTitlesOf(root);
    return listing;
}

} // namespace velto
