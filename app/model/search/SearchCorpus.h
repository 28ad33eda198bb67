#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/search/SearchBinder.h"
#include "app/model/watch/OwnFileWrites.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <memory>
#include <optional>

namespace velto {

class ProjectModel;

// What a project search looks at, taken from a project window on the main
// thread without reading any file or walking the binder: the binder (its
// items in binder order, the root excluded, and the files of its documents,
// made on the searching thread), the texts of the open documents (unsaved
// edits included) and the label names.
struct SearchSnapshot {
    using Entry = SearchEntry;
    // When set, `entries` and `files` are made from it on the searching
    // thread; a caller may give them itself instead.
    std::shared_ptr<const SearchBinder> binder;
    QList<Entry> entries;
    // The file of a document (empty: none); an open one is searched in its
    // text in `openTexts` instead.
    IdTable<QString> files;
    IdTable<QString> openTexts;
    QMap<QString, QString> labelNames;

    // `binder` is the window's as SearchBinder::of gives it, which the
    // caller keeps while the binder stays as it is: at each key only the
    // open documents' texts are taken.
    static SearchSnapshot take(ProjectModel &model, const std::shared_ptr<const SearchBinder> &binder);
};

// The texts of a project's documents as a search reads them, kept between
// searches: a file is read again only when its size or modification time
// changed, which one stat per file tells (no date is made of it: a local
// date per file cost more than the search). Inline tags are kept per text. Safe to use from one thread at a
// time (guarded by a lock).
class SearchTextStore {
public:
    // The file's text through the core's decoding; empty when unreadable.
    QString fileText(const QString &path);
    QStringList inlineTags(const QUuid &id, const QString &text);
    void clear();

private:
    struct FileText {
        OwnFileWrites::State state;
        QString text;
    };
    struct Tagged {
        QString text;
        QStringList tags;
    };
    QMutex m_mutex;
    QHash<QString, FileText> m_files;
    IdTable<Tagged> m_tags;
};

// A snapshot with every document's text loaded, on the thread that searches.
class SearchCorpus {
public:
    SearchCorpus(SearchSnapshot snapshot, SearchTextStore &store);

    const QList<SearchSnapshot::Entry> &entries() const { return m_snapshot.entries; }
    // A document's text; empty for folders, resources and unreadable files.
    const QString &text(const QUuid &id) const;
    QString labelName(const QString &color) const;
    // The documents (outside the Trash) whose stored or inline tags hold the
    // tag, compared ignoring case after cleaning it (Tags::normalized; the
    // text as given when that leaves nothing).
    IdSet documentsWithTag(const QString &tag) const;

private:
    void buildTagIndex() const;

    SearchSnapshot m_snapshot;
    SearchTextStore &m_store;
    IdTable<QString> m_texts;
    mutable std::optional<QHash<QString, IdSet>> m_tagIndex;
};

} // namespace velto
