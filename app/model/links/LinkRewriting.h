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
// repairs "/"-separated link paths that no longer resolve. Open documents
// change in memory through the model (unsaved edits kept); closed files
// are rewritten in their own encoding under the document write lock. Every
// binder document takes part, those in the Trash included. Main thread.
namespace LinkRewriting {

// A text transform: the new text, or nothing when it is unchanged.
using Transform = std::function<std::optional<QString>(const QString &text)>;

struct Outcome {
    bool changed = false;  // some document got a new text
    QStringList failures;  // a sentence per file that could not be rewritten
};

// Applies `transform` to every binder document whose text contains `needle`
// (every text when the needle is empty).
Outcome rewriteLinksInFiles(ProjectModel &model, const QString &needle, const Transform &transform);

// After a document's title changed from `oldTitle` to `newTitle`: nothing
// when the old title is blank, differs only in letter case, or still names a
// live item. Bumps the edit ticker and shows a notice when links changed;
// files that could not be rewritten are reported in the error alert.
void rewriteLinksAfterRename(ProjectModel &model, const QString &oldTitle, const QString &newTitle);
std::optional<QString> renameWikiLinks(const QString &text, const QString &oldTitle, const QString &newTitle);

// After the item (and the documents below it) moved in the binder.
void rewriteLinksAfterMove(ProjectModel &model, const QUuid &id);
// `movedTitles` are the moved documents' titles in lower case.
std::optional<QString> relinkMovedWikiLinks(ProjectModel &model, const WikiLinkResolver &resolver,
                                            const QString &text, const QSet<QString> &movedTitles,
                                            const QList<BinderItem> &moved);
std::optional<QString> movedLinkTarget(ProjectModel &model, const WikiLinkResolver &resolver,
                                       const QString &target, const QSet<QString> &movedTitles,
                                       const QList<BinderItem> &moved);

} // namespace LinkRewriting
} // namespace velto
