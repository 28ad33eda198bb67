#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace velto {

class BinderItem;

// The binder's items by the file names they give, so that a changed file's
// path finds the items whose names may stand for it. A plain name is kept
// as written; the few paths it may stand for are worked out from the
// looked-up path instead, so making the table cleans no path per item.
// Names that are not plain (absolute, with "." or ".." or empty parts) keep
// their candidate paths, as the project's path rule gives them.
class ItemFileTable
{
public:
    ItemFileTable(const BinderItem &root, const QString &projectFolder);
    // The table for `paths` alone (clean absolute paths): candidatesFor
    // answers as the whole table does for those, and the names that stand
    // for none of them are not kept, so a batch of a few changed files
    // costs one walk of the binder, not a table of all its names.
    ItemFileTable(const BinderItem &root, const QString &projectFolder, const QStringList &paths);

    // The items whose names may stand for `path` (a clean absolute path),
    // later ones in tree order first.
    QList<QUuid> candidatesFor(const QString &path) const;

private:
    struct Entry {
        qsizetype order = 0;
        QUuid id;
        bool isResource = false;
    };

    QString m_folder;
    QString m_prefix; // the clean project folder with a trailing "/"
    QMultiHash<QString, Entry> m_byName;
    QMultiHash<QString, Entry> m_byPath;

    // Every name, or those that may stand for `paths`.
    void fill(const BinderItem &root, const QStringList *paths);
    // The names that may stand for a path: itself inside the project, or
    // without the folder a bare name is looked for in.
    QStringList namesFor(const QString &path) const;
};

} // namespace velto
