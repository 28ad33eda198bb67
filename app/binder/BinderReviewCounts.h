#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/binder/ReviewSideFiles.h"

#include <QHash>
#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// The number of open review items of each binder document, for the capsule
// of its row: the unresolved comments in the document's text (an open
// document's from memory, the others' from their files, kept until that
// text can have changed: the edit tick for open documents, the file's size
// and time for the others, so a repaint reads and parses nothing new), plus
// the unresolved comments and open suggested edits the project keeps for it
// in its side files.
class BinderReviewCounts {
public:
    explicit BinderReviewCounts(ProjectModel &model) : m_model(model) {}

    // 0 for folders and resources.
    int count(const BinderItem &item);
    // The same, as comments (in the text and beside it) and suggested edits.
    ReviewSideFiles::Counts breakdown(const BinderItem &item);

    // Unresolved comments in a text.
    static int openComments(const QString &text);
    // "Comments: 3", "Suggested edits: 1", or both joined with " · ".
    static QString help(int comments, int suggestions = 0);

    ReviewSideFiles::Cache &sideFiles() { return m_sideFiles; }

private:
    struct Entry {
        QString stamp;
        int count = 0;
    };
    QString stampOf(const BinderItem &item, const QString &path) const;
    int inlineCount(const BinderItem &item);

    ProjectModel &m_model;
    IdTable<Entry> m_entries;
    ReviewSideFiles::Cache m_sideFiles;
};

} // namespace velto
