#include "VeltoCore/model/HeldItems.h"

#include <utility>

namespace velto {

HeldItems HeldItems::of(const QList<BinderItem> &items)
{
    // The values become the children of a holder of their own; only their
    // top level is listed, not what lies below them.
    HeldItems held;
    auto holder = std::make_shared<BinderItem>();
    holder->children = items;
    held.m_places.reserve(items.size());
    for (const BinderItem &item : std::as_const(holder->children))
        held.m_places.append(&item);
    held.m_holder = std::move(holder);
    return held;
}

QList<BinderItem> HeldItems::toList() const
{
    QList<BinderItem> items;
    items.reserve(m_places.size());
    for (const BinderItem *item : m_places)
        items.append(*item);
    return items;
}

} // namespace velto
