/*
 * Turns the remembered project paths into what a row of the welcome window shows: a name, an
 * extension tag and a short location. The stored list is read and shortened through
 * RecentProjects, except that clearing removes the whole preference.
 */
#include "app/model/welcome/WelcomeRecents.h"

#include "app/model/core/Preferences.h"
#include "app/model/projects/RecentProjects.h"

#include <QDir>
#include <QFileInfo>

namespace velto::WelcomeRecents {

int windowWidth(bool hasRecents)
{
    return hasRecents ? widthWithRecents : widthWithoutRecents;
}

QStringList recents(const Preferences &prefs)
{
    return RecentProjects::recentProjectPaths(prefs);
}

void forget(Preferences &prefs, const QString &folder)
{
    RecentProjects::forgetRecentProject(prefs, folder);
}

void clear(Preferences &prefs)
{
    prefs.remove(QStringLiteral("recentProjectPaths"));
}

QString displayName(const QString &folder)
{
    // cleanPath drops a trailing slash, which would otherwise leave fileName() empty.
    const QFileInfo info(QDir::cleanPath(folder));
    const QString name = info.fileName();
    const QString suffix = info.suffix();
    // "Novel.velto" gives 11 - 5 - 1 = 5 characters, "Novel". A name that is all extension, such
    // as ".velto", is kept whole instead of becoming empty.
    return suffix.isEmpty() || suffix.size() == name.size() - 1 ? name : name.left(name.size() - suffix.size() - 1);
}

QString extensionTag(const QString &folder)
{
    const QString suffix = QFileInfo(QDir::cleanPath(folder)).suffix();
    if (suffix.isEmpty() || suffix == QLatin1String("velto"))
        return QString();
    return suffix.toUpper();
}

QString locationText(const QString &folder, const QString &homePath)
{
    const QString parent = QFileInfo(QDir::cleanPath(folder)).absolutePath();
    const QString home = QDir::cleanPath(homePath);
    QString text;
    // The added slash keeps "/home/ab" from counting as inside "/home/a".
    if (!home.isEmpty() && parent.startsWith(home + u'/'))
        text = parent.mid(home.size() + 1);
    else if (!home.isEmpty() && parent == home)
        text = QStringLiteral("~");
    else
        text = parent;
    QStringList pieces = text.split(u'/', Qt::SkipEmptyParts);
    if (pieces.size() > 2)
        pieces = pieces.mid(pieces.size() - 2);
    return pieces.join(QStringLiteral(" \u203A "));
}

} // namespace velto::WelcomeRecents
