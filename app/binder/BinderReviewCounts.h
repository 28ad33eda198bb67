#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// The number of open review comments of each binder document, for the
// capsule of its row: counted in the document's text (an open document's
// from memory, the others' from their files) and kept until that text can
// have changed (the edit tick for open documents, the file's size and time
// for the others), so a repaint reads and parses nothing new.
class BinderReviewCounts {
public:
    explicit BinderReviewCounts(ProjectModel &model) : m_model(model) {}

    // 0 for folders and resources.
    int count(const BinderItem &item);

    // Unresolved comments in a text.
    static int openComments(const QString &text);
    // "Comments: 3".
    static QString help(int comments);

private:
    struct Entry {
        QString stamp;
        int count = 0;
    };
    QString stampOf(const BinderItem &item, const QString &path) const;

    ProjectModel &m_model;
    QHash<QUuid, Entry> m_entries;
};

} // namespace velto
