/*
 * Remembers a view mode text per item in the preferences and chooses the mode for a newly selected
 * item. The caller passes the result of remembered to modeForSelection, which does not read the
 * store itself.
 */
#include "app/window/state/ModeMemory.h"

#include "app/model/core/Preferences.h"
#include "app/window/state/BoundedKeys.h"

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
    // Comes after the write, so the entry just stored is the one marked as used.
    BoundedKeys::touch(m_prefs, QString::fromLatin1(keyPrefix), QString::fromLatin1(orderKey), entry, capacity);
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
    // A leaf gets the editor even if a mode was remembered for it.
    if (kind == SelectedItemKind::leaf)
        return QStringLiteral("editor");
    return remembered.value_or(containerDefault(kind));
}

} // namespace ModeSelection

} // namespace velto
