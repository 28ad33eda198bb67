#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// The window's open documents as the project model sees them: the narrow
// face of the document store. The store behind it owns the document
// objects, their autosaves and their file watches.
class ProjectDocuments {
public:
    virtual ~ProjectDocuments() = default;

    // The current text of the item's open document; never reads the disk.
    virtual std::optional<QString> text(const QUuid &id) const = 0;
    virtual bool isOpen(const QUuid &id) const = 0;
    // The item's open document waits for its file from a cloud drive.
    virtual bool isAwaitingDownload(const QUuid &) const { return false; }
    // Why the item's open document is read-only: its file is there but
    // could not be read, or lies outside the project. Such a document takes
    // no edit and its file is never written. Nothing when it is editable or
    // not open.
    virtual std::optional<QString> refusal(const QUuid &) const { return std::nullopt; }
    // Opens the item's document from the file at `path` when it is not
    // open (an unreadable file gives an empty document) and returns its
    // text.
    virtual QString openDocumentText(const QUuid &id, const QString &path) = 0;
    // The item's text for reading only: its open document's text, else the
    // file's text through the core's decoding (empty when unreadable). No
    // document is opened and nothing is watched.
    virtual QString readText(const QUuid &id, const QString &path) const;
    // Keeps `text` of the item's open document where the writer can find it
    // (as a failed save keeps its text), without changing the document: an
    // edit that has nowhere to go, its binder item having been removed
    // meanwhile. A phrase that says where; nothing when the document is not
    // open or no copy could be kept.
    virtual std::optional<QString> keepText(const QUuid &, const QString &) { return std::nullopt; }
    // Applies a whole new text as an edit (opening the document first when
    // needed). False when the document refused it (its file is not
    // available yet).
    virtual bool editText(const QUuid &id, const QString &path, const QString &text) = 0;
    // Points the item's open document at its file's new place after the
    // file was moved or renamed (unsaved edits follow); nothing when closed.
    virtual void setFileURL(const QUuid &id, const QString &path) = 0;
    // Closes the item's document without saving it: its item is gone, and
    // a later save must not bring the file back.
    virtual void close(const QUuid &id) = 0;
    // Writes the item's open document now when it has unsaved changes (the
    // writer left it); nothing when it is not open.
    virtual void saveNow(const QUuid &id) = 0;
    // Writes every document with unsaved changes and returns when done.
    virtual void saveAllAndWait() = 0;
    virtual bool hasUnsavedChanges() const = 0;
    virtual QList<QUuid> openIDs() const = 0;
    // The file at `path` is as an open document last wrote or read it: a
    // change notice for it is the echo of the window's own save.
    virtual bool knowsDiskStateOf(const QString &) const { return false; }
};

} // namespace velto
