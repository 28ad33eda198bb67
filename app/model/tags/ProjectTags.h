#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The tags of a project: the stored tags of binder items and the inline
// "#tags" of document texts, indexed tag to documents, and renamed
// everywhere at once. Documents in the Trash, folders and resources carry
// none; Typst, metadata and bibliography documents only stored ones. The
// index is rebuilt after an edit or a change of the binder, rescanning only
// the texts that changed since they were last read. Main thread.
class ProjectTags final : public QObject {
    Q_OBJECT
public:
    explicit ProjectTags(ProjectModel &model, QObject *parent = nullptr);

    // Display name (the first written form met in binder order) to the
    // documents that carry the tag.
    QHash<QString, QList<QUuid>> buildTagIndex();
    QSet<QUuid> documentsWithTag(const QString &tag);
    void addTag(const QString &tag, const QUuid &item);
    void removeTag(const QString &tag, const QUuid &item);
    void renameTag(const QString &oldTag, const QString &newName);

    // How many texts were scanned for inline tags (tests).
    int scans() const { return m_scans; }

    // Removes every stored tag equal to `tag` ignoring case; the list goes
    // when nothing is left.
    static void tagsRemoving(BinderItem &item, const QString &tag);

private:
    QList<BinderItem> taggedDocuments() const;
    QStringList inlineTagsOf(const BinderItem &item);

    ProjectModel &m_model;
    // The inline tags of each document with what they were read from: the
    // open document's text, or the closed file's size and time.
    struct InlineEntry {
        QString text;
        QString fileStamp;
        QStringList tags;
    };
    QHash<QUuid, InlineEntry> m_inline;
    struct Cached {
        quint64 tick = 0;
        quint64 structure = 0;
        QHash<QString, QList<QUuid>> tags;
    };
    std::optional<Cached> m_cached;
    int m_scans = 0;
};

} // namespace velto
