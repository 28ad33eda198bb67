#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// The tag operations beside the project model's own tag index
// (`ProjectModel::buildTagIndex`, `ProjectModel::addTag`): which documents
// carry a tag, removing a stored tag, and renaming a tag everywhere at once,
// in stored tags and in the text of every document outside the Trash.
// Typst, metadata and bibliography documents keep their texts. Main thread.
class ProjectTags final : public QObject {
    Q_OBJECT
public:
    explicit ProjectTags(ProjectModel &model, QObject *parent = nullptr);

    // The documents whose stored or inline tags hold `tag` ("#Revise" and
    // "revise" alike), from the model's index.
    IdSet documentsWithTag(const QString &tag);
    void removeTag(const QString &tag, const QUuid &item);
    void renameTag(const QString &oldTag, const QString &newName);

    // Removes every stored tag equal to `tag` ignoring case; the list goes
    // when nothing is left.
    static void tagsRemoving(BinderItem &item, const QString &tag);

private:
    QList<BinderItem> taggedDocuments() const;

    ProjectModel &m_model;
};

} // namespace velto
