#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/model/project/PlannedTexts.h"
#include "app/model/watch/OwnFileWrites.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// One occurrence of the searched text. Offsets are UTF-16 code units.
// Matches are told apart by their own identifier alone.
struct ReplaceMatch {
    QUuid id;
    QUuid documentID;
    QString documentTitle;
    TextRange range;        // in the searched text
    QString context;        // the occurrence's line, trimmed
    TextRange contextRange; // the occurrence within `context`
    bool enabled = true;
    QString matchedText;    // the occurrence as found, checked again before replacing

    friend bool operator==(const ReplaceMatch &a, const ReplaceMatch &b) { return a.id == b.id; }
};

size_t qHash(const ReplaceMatch &match, size_t seed = 0);

} // namespace velto

// A search can return hundreds of thousands of matches: the list grows by
// moving its memory rather than each match.
Q_DECLARE_TYPEINFO(velto::ReplaceMatch, Q_RELOCATABLE_TYPE);

namespace velto {

// Project-wide find and replace: a literal search (no patterns, no locale,
// optionally ignoring case and limited to whole words) over copies of the
// documents' texts, and the replacement of the matches the writer left on.
namespace ProjectReplace {

struct Source {
    QUuid id;
    QString title;
    QString text;
};

// The project's documents outside the Trash, in binder order, with their
// current texts (open documents from memory); for a background search.
QList<Source> sources(ProjectModel &model);
// The same, planned on the main thread and read on a worker.
QList<PlannedText> plannedSources(ProjectModel &model);
QList<Source> readSources(const QList<PlannedText> &planned);

// Non-overlapping occurrences, sources in order and each in text order.
// Whole words: the code unit on either side is not a letter, mark or digit
// (a surrogate counts as a boundary). Pure; any thread.
QList<ReplaceMatch> findMatches(const QString &search, const QList<Source> &sources, bool caseSensitive,
                                bool wholeWords);

struct Applied {
    QString text;
    qsizetype replaced = 0;
    qsizetype skipped = 0; // matches whose text is no longer where it was found
};

// Replaces the enabled matches of one document, last first, in `text`. A
// match is replaced only where `text` still holds exactly what was found.
// With `suggestedBy` (the writer is suggesting changes) each replacement is
// written as that author's suggestion; a match inside another change or a
// comment, or across a highlight's marks, is skipped.
Applied applyReplaceMatches(const QList<ReplaceMatch> &matches, const QString &replacement, const QString &text,
                            const std::optional<QString> &suggestedBy = std::nullopt);

struct Report {
    qsizetype replaced = 0;
    qsizetype skipped = 0;
    qsizetype documentsChanged = 0; // documents whose text is now different
    QStringList failures; // a sentence per file that could not be rewritten
};

// One document a replace changed, as it was and as it became: for an open
// document its texts (changed through the model), for a file its bytes.
struct Change {
    QUuid id;
    QString path;
    bool open = false;
    QString textBefore;
    QString textAfter;
    QByteArray bytesBefore;
    QByteArray bytesAfter;
    // The file as the replace left it, so that its own write is not taken
    // for another program's.
    std::optional<OwnFileWrites::State> written;
    // For a file: the words of its text before and after, as the program
    // counts a document (worked out on the worker that wrote it).
    int wordsBefore = 0;
    int wordsAfter = 0;
};

// A replace in three steps, so that the long one runs on a worker: the plan
// is made on the main thread (the matches by document, the open documents'
// texts and paths, the closed ones' names), carried out anywhere (their
// files found and confined to the project, a snapshot of every
// document first, "Before Replace in Project" with one date; the files
// rewritten; the open documents' new texts worked out), and finished on the
// main thread (those texts set, comments re-anchored).
struct Plan {
    struct Document {
        QUuid id;
        QString title;
        QString path;
        std::optional<QString> openText;
        QList<ReplaceMatch> matches;
        // Without a path: the name in the binder of a closed document of
        // the project, whose file the worker finds (confining every path
        // cost the main thread a moment per document).
        QString fileName;
    };
    QString projectFolder;
    QString replacement;
    std::optional<QString> suggestedBy;
    QDateTime date;
    QList<Document> documents;
    qsizetype skipped = 0; // matches of documents no longer in the binder
};

struct Outcome {
    Report report;
    QList<Change> changes;
    bool cancelled = false;
};

// What searching again right after `outcome` would find, without reading
// every document again: a document the replace changed is searched in its
// new text, and every other one still holds what it held when `matches`
// (the search the replace worked from, in its order) were found, each match
// ticked as a new search gives it. Nothing when the replace left a document
// it meant to change as it was (stopped, skipped, failed): only a new
// search tells what those hold. Pure; any thread.
std::optional<QList<ReplaceMatch>> matchesAfter(const QList<ReplaceMatch> &matches, const Outcome &outcome,
                                                const QString &search, bool caseSensitive, bool wholeWords);

Plan planReplace(ProjectModel &model, const QList<ReplaceMatch> &matches, const QString &replacement);
// Stops between documents once `cancelled` answers true (what is done
// stays done, and is in the outcome); `progress` goes from 0 to 1.
Outcome carryOut(const Plan &plan, const std::function<bool()> &cancelled = {},
                 const std::function<void(double)> &progress = {});
void finishReplace(ProjectModel &model, Outcome &outcome);
// The folder watcher's echoes of the files a replace (or its undo) wrote,
// taken as soon as they are written: told from the writer's own a moment
// later, a thousand of them would keep the main thread busy once more.
void takeWriteEchoes(ProjectModel &model);

// Applies the enabled matches document by document: open documents through
// the model, closed files rewritten in their own encoding under the document
// write lock; as suggestions while the project tracks changes. Reports what
// was not replaced. All three steps at once, on the main thread.
Report replaceInProject(ProjectModel &model, const QList<ReplaceMatch> &matches, const QString &replacement);

} // namespace ProjectReplace
} // namespace velto
