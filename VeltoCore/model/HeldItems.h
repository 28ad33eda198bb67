#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>

#include <iterator>
#include <memory>

namespace velto {

// Items of one binder subtree, held as places in one kept copy of it rather
// than as copies of their own: a folder of a hundred thousand documents is
// listed with one pointer per document. The kept copy shares its children
// with the tree it was taken from (QList's implicit sharing) and is never
// written, so the places stay valid however the tree changes afterwards,
// and the list reads the items as they were when it was made. A copy of the
// list shares everything; it may be read from any thread.
class HeldItems {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = BinderItem;
        using difference_type = qsizetype;
        using pointer = const BinderItem *;
        using reference = const BinderItem &;

        const_iterator() = default;
        explicit const_iterator(QList<const BinderItem *>::const_iterator at) : m_at(at) {}
        reference operator*() const { return **m_at; }
        pointer operator->() const { return *m_at; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_at == b.m_at; }
        friend bool operator!=(const const_iterator &a, const const_iterator &b) { return a.m_at != b.m_at; }

    private:
        QList<const BinderItem *>::const_iterator m_at;
    };

    HeldItems() = default;
    // `items` in their order, kept as given (a list of separate values).
    static HeldItems of(const QList<BinderItem> &items);
    // `holder` itself first when `withHolder`, then every item below it in
    // binder order (pre-order) for which `keep(item)` is true.
    template <typename Keep>
    static HeldItems below(const BinderItem &holder, bool withHolder, Keep &&keep);

    qsizetype size() const { return m_places.size(); }
    bool isEmpty() const { return m_places.isEmpty(); }
    const BinderItem &at(qsizetype index) const { return *m_places.at(index); }
    const BinderItem &first() const { return *m_places.first(); }
    const_iterator begin() const { return const_iterator(m_places.cbegin()); }
    const_iterator end() const { return const_iterator(m_places.cend()); }
    // Copies of the items, for a caller that needs values of its own.
    QList<BinderItem> toList() const;

private:
    std::shared_ptr<const BinderItem> m_holder;
    QList<const BinderItem *> m_places;
};

template <typename Keep>
HeldItems HeldItems::below(const BinderItem &holder, bool withHolder, Keep &&keep)
{
    HeldItems held;
    held.m_holder = std::make_shared<const BinderItem>(holder);
    const BinderItem &kept = *held.m_holder;
    // One walk over the kept copy; a place is a pointer, so letting the
    // list grow as it goes costs less than asking `keep` twice per item.
    if (withHolder)
        held.m_places.append(&kept);
    kept.forEachDescendant([&](const BinderItem &item) {
        if (keep(item))
            held.m_places.append(&item);
    });
    return held;
}

} // namespace velto
