#include "app/shell/OpenProjectList.h"

#include "app/model/core/Preferences.h"
#include "app/shell/PathIdentity.h"

namespace velto::OpenProjectList {

namespace {

QString keyString() { return QString::fromUtf16(key); }

QStringList without(const QStringList &list, const QString &folder)
{
    const QString identity = PathIdentity::canonical(folder);
    QStringList kept;
    for (const QString &entry : list) {
        if (PathIdentity::canonical(entry) != identity)
            kept << entry;
    }
    return kept;
}

} // namespace

QStringList read(const Preferences &preferences)
{
    return preferences.stringList(keyString()).value_or(QStringList{});
}

bool isStored(const Preferences &preferences)
{
    return preferences.stringList(keyString()).has_value();
}

void forget(Preferences &preferences, const QString &folder)
{
    preferences.setStringList(keyString(), without(read(preferences), folder));
}

void remember(Preferences &preferences, const QString &folder, const QString &dropPrevious)
{
    QStringList list = read(preferences);
    if (!dropPrevious.isEmpty() && !PathIdentity::sameLocation(dropPrevious, folder))
        list = without(list, dropPrevious);
    list = without(list, folder);
    list.prepend(PathIdentity::standardized(folder));
    if (list.size() > maximumEntries)
        list = list.mid(0, maximumEntries);
    preferences.setStringList(keyString(), list);
}

} // namespace velto::OpenProjectList
