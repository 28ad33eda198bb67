#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// Bibliography files outside the binder that a project cites from: BibTeX
// (".bib") and CSL JSON (".json") files anywhere on disk, listed in the
// manifest ("externalBibliographies", or the older single "bibliography").
// Attaching checks each file, remembers the writer's choice in the
// "securityBookmarks" preference and writes the manifest; detaching drops
// it again.
//
// The list travels with the project (sync, shared copies), so what it names
// is read only when it is safe to: a ".bib" or ".json" file no larger than
// the cap, a relative path only inside the project folder, and a file
// outside the project only once this writer chose it on this machine (when
// attaching, or by agreeing when asked: see awaitingApproval). Main thread.
namespace ExternalBibliographies {

// What an outside file may weigh.
inline constexpr qint64 maximumFileBytes = qint64(64) << 20;

// The same file however it is reached: the path cleaned, its links
// resolved (as far as it exists).
QString keyPath(const QString &path);

// The attached files as absolute paths, in list order, one per key path
// (also those that are missing or not allowed yet).
QStringList attachedFiles(const ProjectModel &model);
// How a file is stored in the manifest: relative to the project folder
// when inside it, else absolute.
QString storedPath(const QString &path, const QString &projectFolder);

// The attached files a reload reads: those that may be read, in list order.
QStringList readableFiles(const ProjectModel &model);
// Outside files that exist and may be read once the writer agrees.
QStringList awaitingApproval(const ProjectModel &model);
// The writer agreed: the files are remembered and the bibliography reloads.
void approve(ProjectModel &model, const QStringList &paths);

// Why a chosen file cannot be attached ("name", or "name (not CSL JSON)"),
// or none when it can.
std::optional<QString> refusal(const QString &path);

// Attaches the files that pass the checks (after those already attached,
// without repeats). Announcing, the manifest is written and skipped files
// are told in the window's alert ("Skipped: …" beside new files,
// "Couldn’t attach: …" when nothing was new).
void attach(ProjectModel &model, const QStringList &paths, bool announce = true);
// Detaches every attached file with the path's key path, reloads and
// writes the manifest (also when nothing was attached under it).
void detach(ProjectModel &model, const QString &path);
void detachAll(ProjectModel &model);
// After the project opened (or its manifest changed on disk): the files
// the writer chose get fresh bookmarks, and the bibliography reloads.
void restore(ProjectModel &model);

} // namespace ExternalBibliographies
} // namespace velto
