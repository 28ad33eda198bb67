#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QUuid>

namespace velto {

// The review records a project keeps beside its documents rather than in
// their text: older comments in ".velto-comments.json" and suggested edits
// in ".velto-suggestions.json", counted per document for the binder's review
// capsule. Read only, and read as the review model reads them (a comments
// file with one record out of form counts as empty; a suggestion record out
// of form is passed over alone).
namespace ReviewSideFiles {

QString commentsFileName();    // ".velto-comments.json"
QString suggestionsFileName(); // ".velto-suggestions.json"

// Unresolved side-file comments per document.
IdTable<int> openComments(const QByteArray &json);
// Open suggestions (state "open", not deleted) per document.
IdTable<int> openSuggestions(const QByteArray &json);

struct Counts {
    int comments = 0;
    int suggestions = 0;
};

// The counts of one project folder, read again only when a side file's
// size or time changed, and looked at no more than once a second, so a
// repaint of many rows stats nothing. Main thread.
class Cache {
public:
    Counts counts(const QString &projectFolder, const QUuid &document);
    // How long a look at the files stays good; 0 looks every time (tests).
    int checkIntervalMilliseconds = 1000;

private:
    struct File {
        QString stamp;
        IdTable<int> counts;
    };
    void refresh(const QString &projectFolder);

    QString m_folder;
    QElapsedTimer m_checked;
    File m_comments;
    File m_suggestions;
};

} // namespace ReviewSideFiles
} // namespace velto
