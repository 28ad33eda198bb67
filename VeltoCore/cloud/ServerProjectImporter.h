#pragma once

#include "VeltoCore/cloud/CloudCancellation.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CloudRecords.h"
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/cloud/WorkingCopyOutbox.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// Working copies of cloud projects on this computer, and downloading a
// cloud project into one.
//
// Layout: the root "Velto/ServerProjects" in the user's data folder
// ($XDG_DATA_HOME, usually ~/.local/share); one container per cloud
// project, named by the link's keyring account "host[-p<port>]-<projectID>"
// (the legacy form without the port is still found); in it the package
// "<title>.velto" and the link file ".velto-server-link.json" (server,
// project, base path: never a key or a passcode, which live in the keyring).
// The container is also the sync engine's folder for the project.
//
// Every function blocks on the disk and the keyring: call them from a
// worker thread, never from one that shows a window.
namespace velto::ServerProjectImporter {

// What the functions work with; tests give a root and a store of their own.
struct Environment {
    SecretStore *secrets = nullptr;                 // the keyring
    QString root;                                   // empty: the user's data folder's
    std::shared_ptr<CloudNetworkSession> session;   // empty: ServerAPI::defaultSession()
    CloudCancellation *cancel = nullptr;            // the writer's Cancel
    WorkingCopyOutbox::Probe unsentEdits;           // empty: WorkingCopyOutbox::holdsUnsentEdits
};

// "<data>/Velto/ServerProjects".
QString defaultRoot();
QString rootOf(const Environment &environment);

// The link's container (not created here), or why there is none (no data
// folder, or an identifier that may not name a folder).
Result<QString> container(const ServerProjectLink &link, const Environment &environment);
// A title as a folder name: "/" and ":" become "-", control and format
// characters go, blanks are trimmed, at most 120 characters; "Shared
// Project" when nothing is left.
QString packageName(const std::optional<QString> &title);
// The package of the link's project on this computer: the first folder
// "*.velto" holding "velto.json" in its container (or the legacy one).
std::optional<QString> existingWorkingCopy(const ServerProjectLink &link, const Environment &environment);

// A project-relative path that may be requested, written or sent: not
// empty, not beginning with "/" or "~", no part "..", no NUL, no part ".."
// between backslashes either.
bool isSafeRelativePath(const QString &path);
// The same path with its empty and "." parts dropped, as it lies on disk.
QString diskRelativePath(const QString &path);

// The file names of the binder's resources, in binder order (duplicates
// kept).
QStringList resourcePaths(const QList<BinderItem> &items);

// Where a cloud project of the account's list stands here.
struct CloudProjectPresence {
    enum class Kind { onThisDevice, notDownloaded, needsKey };
    Kind kind = Kind::notDownloaded;
    QString workingCopy;     // onThisDevice
    ServerProjectLink link;  // notDownloaded
    friend bool operator==(const CloudProjectPresence &, const CloudProjectPresence &) = default;
};
CloudProjectPresence presence(const CloudProjectSummary &project, const QUrl &accountURL,
                              const Environment &environment);
// The link of an encrypted project whose key the writer supplied; the key
// text is stored in the keyring.
ServerProjectLink adoptKey(const QString &encKey, const CloudProjectSummary &project, const QUrl &accountURL,
                           const Environment &environment);

// Makes the folder and every missing one above it, each open to the writer
// alone (0700); false when it could not be made.
bool makePrivateFolder(const QString &path);
// The mode of every file a working copy is given: the writer's alone.
inline constexpr int privateFileMode = 0600;

// Writes ".velto-server-link.json" into the folder (failures are not
// reported: the working copy then stays unlinked).
void writeLinkSidecar(const ServerProjectLink &link, const QString &folder);
// The link file beside the working copy, and the key text in the keyring.
void bind(const QString &workingCopy, const ServerProjectLink &link, const Environment &environment);

struct Reconnect {
    ServerProjectLink link;
    QString folder; // the sync folder: the one holding the link file
    std::optional<QString> password;
};
// The link of a working copy: its link file and the key text in the
// keyring, with the passcode if one is stored; none when either is missing.
std::optional<Reconnect> reconnectInfo(const QString &workingCopy, const Environment &environment);

// Removes a working copy with its container and keyring entries. Refused
// (and nothing deleted) unless the working copy is a "*.velto" folder in a
// container directly inside the root, symbolic links resolved; refused
// too while the sync folder holds unsent edits, unless the writer chose to
// discard them (the failure's kind is then unsentEdits).
struct Removal {
    bool discardUnsentEdits = false;
};
ServerOutcome<ServerNothing> removeFromDevice(const QString &workingCopy, const Environment &environment,
                                              Removal removal = {});

// A document as it was downloaded: the text written into the working
// copy and the server's hash of it.
struct DownloadedDocument {
    QString path;
    QString text;
    QString hash;
};

// The manifest as it was downloaded: the bytes written into the working
// copy and the server's revision of them (-1 when it gave none).
struct DownloadedManifest {
    QByteArray bytes;
    qint64 rev = -1;
};

// A downloaded project.
struct Imported {
    QString workingCopy;
    QString container;
    ServerProjectLink link;
    // True when the project already had a working copy here: it was
    // opened as it is, and nothing was downloaded over it.
    bool existing = false;
    // The documents written, for the sync engine to take as what this
    // working copy and the server share (its merge bases).
    QList<DownloadedDocument> documents;
    // The files of the project (documents, resources) whose names this
    // computer's file system cannot hold: left on the server, the rest of
    // the project downloaded.
    QStringList notWritten;
    // The manifest written, for the sync engine to take as the one this
    // working copy and the server agree on (none when nothing was downloaded).
    std::optional<DownloadedManifest> manifest;
};

// The sentence that names the files an import left on the server because
// their names are too long for this computer's file system; empty for none.
QString notWrittenSentence(const QStringList &paths);

// Downloads the link's project into a new working copy: manifest,
// documents, the binder's resources, the board and its pictures, then the
// link file and the keyring entries. Only paths that are safe and lead
// nowhere outside the package through a link are requested and written;
// see below for a file that fails. A project that already has a working copy
// here is never downloaded over: that working copy is returned, linked.
//
// The download counts only when every part arrived whole: a manifest that
// is no manifest, a failed state, document or board request, or a file the
// server lists but does not deliver fails the import with
// incompleteSentence(), links nothing, and removes a package it made, so
// the next opening downloads it anew.
ServerOutcome<Imported> importProject(const ServerProjectLink &link, const std::optional<QString> &password,
                                      const Environment &environment);
QString incompleteSentence();

} // namespace velto::ServerProjectImporter
