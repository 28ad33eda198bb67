#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;
class WikiLinkResolver;

// Keeps wiki links designating a document when it is renamed or moved: a
// rename rewrites every link path component naming the old title, a move
// repairs "/"-separated link paths that no longer resolve. Every binder
// document takes part, those in the Trash included.
//
// Open documents change in memory, through the model (unsaved edits kept),
// found from the model's list of them: a move's at once, a rename's once
// the queue has found that no live item keeps the old title. Closed files
// are found in the binder, read and rewritten on one background queue, in
// the order the edits were made, each in its own encoding under the
// document write lock, so an edit in a binder of 100,000 items returns at
// once; when the queue has done an edit's files, the main thread bumps the
// edit ticker and shows the notice, and names the files that could not be
// rewritten in the error alert.
namespace LinkRewriting {

// A text transform: the new text, or nothing when it is unchanged. Called on
// the main thread and on the background queue: it must not touch the model.
using Transform = std::function<std::optional<QString>(const QString &text)>;

struct Outcome {
    bool changed = false;  // some document got a new text
    QStringList failures;  // a sentence per file that could not be rewritten
};

// Applies `transform` to every binder document whose text contains `needle`
// (every text when the needle is empty); `finished` runs on the main thread
// once the closed files are done too (not when the model is gone or holds
// another project by then).
void rewriteLinksInFiles(ProjectModel &model, const QString &needle, const Transform &transform,
                         const std::function<void(const Outcome &)> &finished);

// After a document's title changed from `oldTitle` to `newTitle`: nothing
// when the old title is blank, differs only in letter case, or still names a
// live item.
// The last is asked on the queue, over the binder as it was at the rename.
void rewriteLinksAfterRename(ProjectModel &model, const QString &oldTitle, const QString &newTitle);
std::optional<QString> renameWikiLinks(const QString &text, const QString &oldTitle, const QString &newTitle);

// After the item (and the documents below it) moved in the binder.
void rewriteLinksAfterMove(ProjectModel &model, const QUuid &id);

// A moved document as the move transform sees it: its title, and the title
// of its parent (none at the top level).
struct MovedDocument {
    QString title;
    std::optional<QString> parentTitle;
};
std::optional<QString> relinkMovedWikiLinks(const WikiLinkResolver &resolver, const QString &text,
                                            const QList<MovedDocument> &moved);
std::optional<QString> movedLinkTarget(const WikiLinkResolver &resolver, const QString &target,
                                       const QList<MovedDocument> &moved);

// Blocks until the background queue is empty (closing a window, tests);
// the main-thread follow-ups run when the event loop next turns.
void waitForBackgroundRewrites();
// Edits whose follow-up has not run yet.
int pendingRewrites();

} // namespace LinkRewriting
} // namespace velto
