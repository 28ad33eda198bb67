#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BinderShape.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

class QUndoStack;

namespace velto {

class ConfirmationPrompt;
class ProjectModel;

// The binder edits of one project window: creating, renaming, converting,
// moving, indenting, trashing and deleting items, with the placement rules,
// the wiki links that follow renames and moves, the manifest write and one
// undo step per rearrangement on the window's undo stack. Edits change the
// model's binder and never move document files themselves, except the
// Markdown/Typst conversion and permanent deletion (files go to the system
// trash); the manifest write that follows brings files in line with their
// binder places. A refused edit changes nothing and records no step.
//
// Installs the model's move, indent and outdent services while it lives.
// Main thread.
class BinderOperations final : public QObject {
    Q_OBJECT
public:
    // What the project's boards do when items change (the board store
    // installs them; unset, boards are left alone).
    struct BoardHooks {
        // Board objects standing for the item take its new title (boards
        // saved once when any changed).
        std::function<void(const QUuid &item, const QString &title)> retitleCards;
        // Board objects whose file is one of the project-relative names are
        // removed (boards saved once when any changed).
        std::function<void(const QSet<QString> &fileNames)> dropFileObjects;
    };

    // `undoStack` is the window's (none: no undo steps); `prompt` confirms
    // permanent deletions (none: they are declined).
    BinderOperations(ProjectModel &model, QUndoStack *undoStack, ConfirmationPrompt *prompt,
                     QObject *parent = nullptr);
    ~BinderOperations() override;

    void setBoardHooks(BoardHooks hooks) { m_boardHooks = std::move(hooks); }
    // Moves a file to the system trash; QFile::moveToTrash unless replaced.
    void setSystemTrash(std::function<bool(const QString &path)> moveToTrash)
    {
        m_moveToSystemTrash = std::move(moveToTrash);
    }
    QUndoStack *undoStack() const;
    // Shows the folder open in the binder, and remembers that.
    void expandFolder(const QUuid &folder);

    // ---- Creating items ----------------------------------------------------
    static QString newDocumentTitle(ProjectModel &model);
    void insertItem(const BinderItem &item, const std::optional<QUuid> &target);
    void createDocument(const std::optional<QUuid> &target, const QString &extension);
    void addNewDocument(const std::optional<QUuid> &selection, const QString &extension);
    void addItem(const QUuid &parent, bool folder, const QString &extension);
    void addFolder(const std::optional<QUuid> &selection);

    // ---- Renaming and converting ------------------------------------------
    void renameItem(const QUuid &id, const QString &title);
    void convertItemKind(const QUuid &id, bool makeFolder);
    void convertDocumentFormat(const QUuid &id, bool toTypst);
    // The two text fields the inspector, cards and outliner edit as they
    // type: reads of a missing item are empty; a change schedules one
    // manifest save after the burst.
    QString notes(const QUuid &id);
    void setNotes(const QUuid &id, const QString &text);
    QString synopsis(const QUuid &id);
    void setSynopsis(const QUuid &id, const QString &text);

    // ---- Moving items ------------------------------------------------------
    bool moveItemsToParent(const QUuid &id, const std::optional<QUuid> &parent);
    bool dropItems(const QUuid &id, const std::optional<QUuid> &before, const QUuid &parent);
    bool dropOnBinderRoot(const QUuid &id, const QUuid &targetRow);
    void moveOutlineItems(const QUuid &id, const QUuid &targetRow);
    void moveUpOrDown(const QUuid &id, int step);
    void putBack(const QUuid &id);

    // ---- Indent, outdent and the draft folder -----------------------------
    void indentItems(const QUuid &id);
    void outdentItems(const QUuid &id);
    bool canSetAsDraftFolder(const QUuid &id) const;
    void setAsDraftFolder(const QUuid &id);
    void emptyTrash();

    // ---- Trash and permanent deletion --------------------------------------
    void moveToTrash(const QUuid &id, bool skipConfirmation);
    void deleteItems(const IdSet &ids);
    void deletePermanently(const QUuid &id);

    // ---- Undo of structure edits -------------------------------------------
    // Records one step that brings the binder back to `before`, unless the
    // arrangement is unchanged or there is no undo stack.
    void registerStructureUndo(const BinderShape &before, const QString &actionName);
    // Rebuilds the binder in `restore`'s arrangement, leaving items moved or
    // created since `after` was taken where they are now. Returns the shape
    // the binder had before and the one it has after.
    std::pair<BinderShape, BinderShape> applyStructureUndo(const BinderShape &restore, const BinderShape &after);

private:
    BinderShape currentShape() const;
    void commitRoot(const BinderItem &root);
    void writeManifest();
    void scheduleManifestSave();
    void selectOnly(const QUuid &id);
    QString draftDirectory() const;
    void placeNewDocument(BinderItem &item, const QString &title, const QString &extension, const QUuid &parentID);
    // The container an item inserted at `target` goes into (see insertItem).
    QUuid insertionContainer(const std::optional<QUuid> &target);
    bool moveItemsToParentUnrecorded(const QUuid &id, const std::optional<QUuid> &parent);
    bool dropItemsUnrecorded(const QUuid &id, const std::optional<QUuid> &before, const QUuid &parent);
    bool dropOnBinderRootUnrecorded(const QUuid &id, const QUuid &targetRow);
    bool moveUpOrDownUnrecorded(const QUuid &id, int step);
    bool indentUnrecorded(const QUuid &id);
    bool outdentUnrecorded(const QUuid &id);
    void moveIntoTrash(const BinderItem &item, bool holdsBibliography);
    void trashFile(const QString &path);
    void setTextField(const QUuid &id, const QString &text, QString BinderItem::*field);

    ProjectModel &m_model;
    QPointer<QUndoStack> m_undoStack;
    ConfirmationPrompt *m_prompt;
    BoardHooks m_boardHooks;
    std::function<bool(const QString &path)> m_moveToSystemTrash;
    bool m_isBulkDeleting = false;
};

} // namespace velto
