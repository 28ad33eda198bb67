#pragma once

#include "app/model/review/WordReview.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// Where a Word review's comments and tracked changes go in the project, and
// what they do there, worked out on copies of the documents' texts: each
// comment becomes an inline comment on the passage it quotes (its replies
// added to it), each change a CriticMarkup suggestion with its author's
// tag; what the documents already hold (an earlier import of the same
// file) is counted and not written twice; what cannot be placed gets an
// Import Summary entry with why. Comments are placed first, one after the
// other, so later ones are found in texts that hold the earlier ones; the
// suggestions of a document are written together at the end. Pure: runs on
// a worker over the texts it is given.
namespace velto::PassageLocating {
class PassageIndex;
class ProjectionCache;
}

namespace velto::WordReviewPlacement {

struct Document {
    QUuid id;
    QString title;
    QString text;
};

struct Options {
    // Word-level changes (the "trackChangeWordLevel" preference).
    bool wordLevel = true;
    // The date of comments and replies that carry none.
    QDateTime now;
    // A passage and its replacement written as review markup (the window's
    // sentence diff).
    std::function<QString(const QString &oldText, const QString &newText, bool wordLevel)> changeMarkup;
    // Asked between items; a set flag stops the run, which then changes
    // nothing.
    const std::atomic_bool *cancelled = nullptr;
    // Items done out of all, now and then.
    std::function<void(qsizetype done, qsizetype total)> progress;
    // Comments that follow one another onto the same passage are gathered
    // and written after its last comment at once, and a comment imported
    // before is looked up among the passage's comments; off, each is placed
    // alone and the passage's comments are read again for every one (the
    // same texts, far slower for thousands on one passage).
    bool gatherPiledComments = true;
    // The passage index of the documents given, made beforehand (while the
    // Word file is converted); none, and the run makes it.
    std::shared_ptr<const PassageLocating::PassageIndex> passages;
    // What the run reads of the documents given, read beforehand likewise;
    // the run goes on with a copy (whose indexes it keeps writing into),
    // so one is handed to one run only.
    std::shared_ptr<const PassageLocating::ProjectionCache> cache;
};

enum class Outcome { added, alreadyPresent, notImported };

// What became of one comment or change of the review.
struct Item {
    bool isComment = true;
    qsizetype index = 0; // in the review's comments or changes
    Outcome outcome = Outcome::notImported;
    // The document the passage was found in, when it was found.
    std::optional<QUuid> document;
    int repliesAdded = 0;
    // The Import Summary entry of an item not imported.
    QString entry;
};

struct Counts {
    int comments = 0;
    int replies = 0;
    int suggestions = 0;
    int commentsPresent = 0;
    int changesPresent = 0;
    int notImported = 0;
};

struct Placement {
    // The documents the review changes, with their new texts, in the order
    // of the documents given.
    QList<Document> changed;
    QList<Item> items;
    bool cancelled = false;

    Counts counts() const;
    // The summary entries, comments first, in the order the items were met.
    QStringList summaryEntries() const;
};

Placement place(const QList<Document> &documents, const WordReview::Result &review, const Options &options);

// The reasons a comment or change is not imported, as the summary and the
// closing message give them.
QString commentNotFoundReason();
QString commentNotAttachedReason();
// A comment (and its replies) that the Word file holds on no passage.
QString commentOffPassageReason();
QString changeNotFoundReason();
QString changeThroughMarkupReason();
QString changeOverlapReason();

} // namespace velto::WordReviewPlacement
