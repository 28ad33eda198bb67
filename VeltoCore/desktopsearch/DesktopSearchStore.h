#pragma once

#include "VeltoCore/desktopsearch/DesktopSearchItems.h"
#include "VeltoCore/foundation/Result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The index the desktop's search reads: one file per project in a private
// folder of the writer's data ("Velto/DesktopSearch"), holding the project's
// item and its documents' items. Linux has no system index a program can
// hand items to, so the program keeps its own and a small search provider
// serves it to GNOME Shell and KRunner. The writing side changes one
// project's file at a time; the reading side finds what matches.
namespace velto::DesktopSearch {

QString defaultFolder();

// The writing side, used from one thread at a time.
class Store {
public:
    explicit Store(QString folder = defaultFolder());
    QString folder() const { return m_folder; }

    // Adds or replaces `items` of the project of `domain` and removes the
    // items of `removed`; the file is written whole, atomically, private to
    // the writer.
    Status apply(const QString &domain, const QList<Item> &items, const QStringList &removed);
    // Forgets a project and all of its items.
    Status removeDomain(const QString &domain);
    // Forgets every project.
    Status removeAll();
    // The items of one project as stored.
    QList<Item> items(const QString &domain);

    // The file that holds a project's items.
    QString fileOf(const QString &domain) const;

private:
    QHash<QString, Item> &loaded(const QString &domain);

    QString m_folder;
    QHash<QString, QHash<QString, Item>> m_projects;
};

// The reading side: every stored item, read again only from the files that
// changed since the last call.
class Reader {
public:
    explicit Reader(QString folder = defaultFolder());
    const QList<Item> &items();

private:
    struct Loaded {
        QDateTime modified;
        qint64 size = -1;
        QList<Item> items;
    };
    QString m_folder;
    QHash<QString, Loaded> m_files;
    QList<Item> m_items;
};

// The identifiers of the items that hold every term (case-insensitive) in
// their title, keywords or text: title matches first, at most `limit`.
QStringList find(const QList<Item> &items, const QStringList &terms, qsizetype limit);

} // namespace velto::DesktopSearch
