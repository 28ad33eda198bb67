#include "app/window/state/ModeMemory.h"

#include "app/model/core/Preferences.h"

#include <QSet>

namespace velto {

QString ModeMemory::key(const QUuid &id)
{
    return QString::fromLatin1(keyPrefix) + id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> ModeMemory::remembered(const QUuid &id) const
{
    return m_prefs.string(key(id));
}

void ModeMemory::remember(const QUuid &id, const QString &modeRaw)
{
    const QString entry = key(id);
    m_prefs.setString(entry, modeRaw);

    QStringList order = m_prefs.stringList(QString::fromLatin1(orderKey)).value_or(QStringList());
    order.removeAll(entry);
    order.append(entry);

    QStringList stored = m_prefs.keysWithPrefix(QString::fromLatin1(keyPrefix));
    if (stored.size() > capacity) {
        // Entries written before the memory kept its order go first.
        const QSet<QString> ordered(order.cbegin(), order.cend());
        for (const QString &old : std::as_const(stored)) {
            if (stored.size() <= capacity)
                break;
            if (!ordered.contains(old)) {
                m_prefs.remove(old);
                stored.removeAll(old);
            }
        }
    }
    while (!order.isEmpty() && (order.size() > capacity || stored.size() > capacity)) {
        const QString oldest = order.takeFirst();
        m_prefs.remove(oldest);
        stored.removeAll(oldest);
    }
    m_prefs.setStringList(QString::fromLatin1(orderKey), order);
}

namespace ModeSelection {

QString containerDefault(SelectedItemKind kind)
{
    return kind == SelectedItemKind::folder ? QStringLiteral("corkboard") : QStringLiteral("editor");
}

std::optional<QString> modeForSelection(SelectedItemKind kind, const std::optional<QString> &remembered, bool stayOnce)
{
    if (kind == SelectedItemKind::missing || stayOnce)
        return std::nullopt;
    if (kind == SelectedItemKind::leaf)
        return QStringLiteral("editor");
    return remembered.value_or(containerDefault(kind));
}

} // namespace ModeSelection

} // namespace velto
