/*
 * Turns a project's path into preference keys and keeps the paired layout and the board's width
 * under them. The caller builds a key first and hands it to the store and read methods. The two
 * families have separate prefixes and order lists, and a write to an entry is followed by a touch
 * of its family's list with the shared capacity.
 */
#include "app/window/state/PairedLayoutMemory.h"

#include "app/model/core/Preferences.h"
#include "app/window/state/BoundedKeys.h"
#include "app/window/state/PairedSplitGeometry.h"

#include <QDir>
#include <QJsonObject>
#include <QUrl>
#include <cmath>

namespace velto {

namespace {

QString standardisedProjectPath(const QString &projectPath)
{
    // A file URL or a plain path, with "." and ".." resolved.
    const QUrl url(projectPath);
    const QString path = url.isLocalFile() ? url.toLocalFile() : projectPath;
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

} // namespace

std::optional<QString> PairedLayoutMemory::layoutKey(const QString &projectPath)
{
    const QString path = standardisedProjectPath(projectPath);
    if (path.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(layoutPrefix) + path;
}

QString PairedLayoutMemory::widthKey(const QString &projectPath, const QString &projectName)
{
    const QString path = standardisedProjectPath(projectPath);
    return QString::fromLatin1(widthPrefix) + (path.isEmpty() ? projectName : path);
}

QJsonValue PairedLayoutMemory::storedLayout(const std::optional<QString> &key) const
{
    return key ? m_prefs.value(*key) : QJsonValue();
}

void PairedLayoutMemory::storeLayout(const std::optional<QString> &key, bool pairedShown,
                                     const PairedLayoutState &state)
{
    if (!key)
        return;
    if (!pairedShown) {
        if (m_prefs.contains(*key)) {
            m_prefs.remove(*key);
            BoundedKeys::forget(m_prefs, QString::fromLatin1(layoutOrderKey), *key);
        }
        return;
    }
    QJsonObject dictionary;
    const QMap<QString, QString> entries = state.toDictionary();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        dictionary.insert(it.key(), it.value());
    // An unchanged layout is neither written nor touched, so its place in the order list dates
    // from its last real change.
    if (m_prefs.value(*key) == QJsonValue(dictionary))
        return;
    m_prefs.setValue(*key, dictionary);
    BoundedKeys::touch(m_prefs, QString::fromLatin1(layoutPrefix), QString::fromLatin1(layoutOrderKey), *key,
                       capacity);
}

double PairedLayoutMemory::storedWidth(const QString &key, double cardScale) const
{
    // A missing entry reads as 0 and ends like a negative or non-finite one: at the board's
    // minimum, 320 at scale 1.
    const double stored = m_prefs.doubleValue(key, 0);
    if (stored > 0 && std::isfinite(stored))
        return stored;
    return PairedSplitGeometry::boardMinimumWidth(cardScale);
}

void PairedLayoutMemory::storeWidth(const QString &key, const QList<double> &weights, double available)
{
    if (weights.isEmpty())
        return;
    // Weights 0.4 and 0.6 over 1000 pixels store 400.
    const double width = weights.first() * available;
    if (!std::isfinite(width))
        return;
    m_prefs.setDouble(key, width);
    BoundedKeys::touch(m_prefs, QString::fromLatin1(widthPrefix), QString::fromLatin1(widthOrderKey), key, capacity);
}

} // namespace velto
