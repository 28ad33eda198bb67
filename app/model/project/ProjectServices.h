#pragma once

#include "app/model/project/ClosingCheck.h"
#include "app/model/project/ProjectTypes.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <optional>

namespace velto {

// One saved state of a document in the project's snapshot store.
struct SnapshotInfo {
    QUuid id;
    QDateTime date;
    QString label;
};

// The services of other parts of the application that the project model
// calls. Each is optional: an unset service does nothing (or answers
// nothing), which is what a window without that feature does. The
// application wires the real ones; tests watch them.
struct ProjectServices {
    // Manifest persistence.
    std::function<void()> scheduleManifestSave;
    std::function<void()> writeManifest;
    // Returns once every manifest write given so far is on disk.
    std::function<void()> settleManifestWrites;

    // The window's binder edits with their placement rules, link repair and
    // undo steps; unset, the model's plain forms of these commands run.
    std::function<void(const QUuid &item, int step)> moveUpOrDown;
    std::function<void(const QUuid &item)> indentItem;
    std::function<void(const QUuid &item)> outdentItem;

    // Snapshots of a document's text.
    std::function<std::optional<SnapshotInfo>(const QUuid &item, const QString &label, const QString &text)>
        takeSnapshot;
    std::function<QList<SnapshotInfo>(const QUuid &item)> snapshots;
    std::function<std::optional<QString>(const SnapshotInfo &snapshot, const QUuid &item)> snapshotText;

    // Review: revision marks and comments kept beside the text.
    std::function<bool(const QUuid &item)> hasRevisionMarks;
    std::function<void(const QUuid &item, qint64 location, qint64 removed, qint64 inserted)> recordRevisionMark;
    std::function<void()> saveRevisionMarks;
    std::function<bool(const QUuid &item)> hasSidecarComments;
    std::function<void(const QUuid &item)> reanchorSidecarComments;
    std::function<void()> refreshExportChangedIDs;
    // The author name stamped on changes.
    std::function<QString()> collaboratorName;
    // The language a compiled book of the project declares ("en-US"): its
    // spelling language (SpellingLanguage::bookLanguage); none set or
    // empty: the book names none.
    std::function<QString()> bookLanguage;
    // Review markup that turns `oldText` into `newText`.
    std::function<QString(const QString &oldText, const QString &newText, bool wordLevel)> sentenceDiff;

    // Bibliography.
    std::function<void()> scheduleBibliographyReload;

    // Editing locks.
    std::function<void(const QUuid &item)> noteLocalEditForLocks;

    // Cloud service and live co-editing of a linked project.
    std::function<void()> updateLiveDocumentSession;
    std::function<void()> stopLiveDocumentSession;
    std::function<bool(const QString &relativePath)> isLiveDocumentPath;
    std::function<bool()> hasLiveCursors;
    std::function<void(qint64 location, qint64 removed, qint64 inserted)> shiftLiveCursors;
    // `change`: where the text changed, when it is known.
    std::function<void(const QString &text, const QUuid &item, const std::optional<ChangedRange> &change)> sendLiveEdit;
    // Shows a collaborator's change of the document in its editors as the
    // edits it is (positions in `before`, one after the other; the inserted
    // text is that of `after` at each edit's place), the writer's caret and
    // selection staying before text inserted right at them; the editors
    // publish the result. False when no editor could take them so.
    std::function<bool(const QUuid &item, const QString &before, const QString &after,
                       const QList<ChangedRange> &changes)>
        applyRemoteTextEdits;
    std::function<void(const QUuid &item)> scheduleServerPush;
    std::function<void(const QUuid &item, const QString &text)> documentWritten;
    std::function<void()> flushPendingServerPushes;

    // Window and desktop.
    // A single-file window's file takes a new name on disk (its title is
    // the file's name) and is opened again under it; a refusal or failure
    // is told in the window's alert.
    std::function<void(const QString &name)> renameSingleFile;
    std::function<void()> beep;
    // Opens an http, https or mailto address in its application.
    std::function<void(const QString &address)> openAddress;
    // Shows a file or folder in the file manager without running it.
    std::function<void(const QString &path)> revealPath;
    // Opens a local file or folder in its default application once the
    // writer has agreed; never handed a program or a desktop entry.
    std::function<void(const QString &path)> openLocalPath;
    std::function<QPointF()> pointerLocation;
    std::function<void(const QString &projectOrFile)> applySavedWindowFrame;
    std::function<void()> unregisterFromWindowManager;
    // Closing without losing a word (ProjectStorage): every write handed
    // over at once, then whether the window may go; giving up on a disk
    // that does not answer.
    std::function<void()> startClosing;
    std::function<ClosingCheck()> closingCheck;
    std::function<void()> giveUpOnDisk;

    // Wiki links followed from an editor (title, source document).
    std::function<void(const QString &title, const std::optional<QUuid> &source)> openWikilink;
    // Pasted images and rich text handed over by an editor.
    std::function<void(const QVariant &object)> pasteImage;
    std::function<void(const QVariant &object)> pasteRichText;

    // Document store events that belong to other features.
    std::function<void(const QUuid &item)> externalChange;
    std::function<void(const QUuid &item)> cloudConflictPreserved;
    std::function<void(const QUuid &item, const QString &a, const QString &b)> conflictArchived;
};

} // namespace velto
