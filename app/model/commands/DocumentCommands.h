#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// Which title field a rename starts in; the views observe it. One call of
// DocumentCommands::beginRename sets at most one of the four targets.
class RenameRequests final : public QObject {
    Q_OBJECT
public:
    explicit RenameRequests(QObject *parent = nullptr) : QObject(parent) {}

    bool isInlineRenaming = false;
    std::optional<QUuid> binderRenameID;  // the binder row becomes a text field
    std::optional<QUuid> inlineRenameID;  // a card or outline row edits its title
    std::optional<QUuid> inlineSynopsisID; // a card or outline row edits its synopsis
    std::optional<QUuid> pendingRenameID; // a folder's title sheet
    std::optional<QUuid> editorRenameID;  // the editor's title field
    QString renameText;

signals:
    void changed();

};

// The document commands of the menus and the command palette.
namespace DocumentCommands {

// The document store's part of reverting.
struct RevertAccess {
    std::function<bool(const QUuid &id)> isDirty;
    // Re-reads the document from its file; false when that failed.
    std::function<bool(const QUuid &id, const QString &path)> revertDocument;
};

// The first non-folder item of the active selection in binder order, else
// the current document.
std::optional<BinderItem> commandTargetItem(ProjectModel &model);
bool canDuplicateSelection(ProjectModel &model);

// A copy titled "<title> copy" right after the document, selected alone.
std::optional<QUuid> duplicateDocument(ProjectModel &model, const QUuid &id);
bool duplicateSelectedDocuments(ProjectModel &model);

// The rest of a document cut at the caret becomes a new document right after it.
void splitDocument(ProjectModel &model, const QUuid &id, const QString &text, const QString &title);

// Throws away unsaved edits by re-reading the file. A failed re-read is
// reported as a failure and leaves the edits in place.
void revertToLastSave(ProjectModel &model, const QUuid &id, const RevertAccess &access);

// Items in the Trash and the top-level standard folders keep their titles.
bool canRenameOrMove(ProjectModel &model, const QUuid &id);
void beginRename(ProjectModel &model, RenameRequests &requests, const std::optional<QUuid> &id);

// Shows the current document (else the project, else the single file) in
// the file manager, through the model's revealPath service.
void revealCurrentInFileManager(ProjectModel &model);
void revealResearchFolder(ProjectModel &model);

} // namespace DocumentCommands

} // namespace velto
