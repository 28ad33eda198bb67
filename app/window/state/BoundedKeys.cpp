/*
 * Caps a family of preference entries by recency, with the order held as a string list in the
 * preferences themselves. A write is followed by touch, which moves the key to the newest end and
 * evicts from the oldest; a removal is followed by forget, which edits the list alone.
 */
#include "app/window/state/BoundedKeys.h"

#include "app/model/core/Preferences.h"

#include <QSet>
#include <QStringList>

namespace velto::BoundedKeys {

void touch(Preferences &prefs, const QString &prefix, const QString &orderKey, const QString &entry, int capacity)
{
    QStringList order = prefs.stringList(orderKey).value_or(QStringList());
    order.removeAll(entry);
    order.append(entry);

    QStringList stored = prefs.keysWithPrefix(prefix);
    if (stored.size() > capacity) {
        // Entries written before the list was kept go first.
        const QSet<QString> ordered(order.cbegin(), order.cend());
        // The loop walks a copy because stored shrinks inside it.
        for (const QString &old : QStringList(stored)) {
            if (stored.size() <= capacity)
                break;
            if (!ordered.contains(old)) {
                prefs.remove(old);
                stored.removeAll(old);
            }
        }
    }
    // With capacity 2 and order a, b, c, a goes.
    while (!order.isEmpty() && (order.size() > capacity || stored.size() > capacity)) {
        const QString oldest = order.takeFirst();
        prefs.remove(oldest);
        stored.removeAll(oldest);
    }
    prefs.setStringList(orderKey, order);
}

void forget(Preferences &prefs, const QString &orderKey, const QString &entry)
{
    std::optional<QStringList> order = prefs.stringList(orderKey);
    // Nothing is written back when the entry was not listed.
    if (order && order->removeAll(entry) > 0)
        prefs.setStringList(orderKey, *order);
}

} // namespace velto::BoundedKeys
