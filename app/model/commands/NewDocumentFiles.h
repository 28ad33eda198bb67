#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// What every command that makes a new binder document needs: a free file
// name, the new file written safely, and the item placed in the binder.
namespace NewDocumentFiles {

// The title made fit for a file name, as FolderLayout::safeTitle makes it
// (invisible controls dropped, "/" and ":" become "-", trimmed, "Untitled"
// when nothing is left).
QString safeTitle(const QString &title);

// A bare file name for a new item, free among the binder's files and on
// disk in the draft folder: the safe title, "-" and the identifier's first
// four characters (with `alwaysFragment`), then longer forms.
QString uniqueFileName(ProjectModel &model, const QString &title, const QUuid &id, const QString &extension,
                       bool alwaysFragment);

// The path, relative to the project folder, of a new document that becomes
// a child of `parentID`: in the folder the layout gives that place and under
// the name it would choose, free among the binder's files and on disk, so
// the file is made where it stays (nothing is moved, and no document is
// read for links to it, when the manifest is written). Empty for the draft
// folder itself (uniqueFileName names its documents) and when the place
// cannot be reached inside the project.
QString placedPath(ProjectModel &model, const QString &title, const QUuid &id, const QString &extension,
                   const QUuid &parentID);

// The extension of the item's file name; "md" when it has none.
QString extensionOrMarkdown(const BinderItem &item);

// Writes a new text file as UTF-8, atomically, creating its folder; an
// existing file or a link at the path is never replaced.
bool writeNewText(const QString &text, const QString &path);

// A copy of `source` under a new identifier, off the board, with no origin
// and no children.
BinderItem freshCopy(const BinderItem &source, const QUuid &newID);

// Places `item` right after `anchorID` in its parent; at the end of the
// binder when the anchor cannot be found. Invalidates the tree index.
void placeAfter(ProjectModel &model, const QUuid &anchorID, const BinderItem &item);

// Appends `item` as the last child of `parentID` (expanding that folder) when
// it exists, else at the end of the binder. True when it went into the parent.
bool appendInto(ProjectModel &model, const std::optional<QUuid> &parentID, const BinderItem &item);

// After a new item entered the binder: select it alone, save the manifest
// and queue it for the cloud service of a linked project.
void finishNewItem(ProjectModel &model, const QUuid &id);

} // namespace NewDocumentFiles

} // namespace velto
