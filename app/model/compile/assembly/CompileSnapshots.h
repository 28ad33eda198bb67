#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// A snapshot of each compiled document after a successful compile, so the
// writer can see later exactly what went out. Snapshots are taken only when
// the compiled texts changed since the last compile that took them (a
// digest per project path in the preferences). The model's forms run on
// the main thread; a compile plans there, takes the snapshots on its worker
// from the texts it compiled, and records the digest back there.
namespace CompileSnapshots {

inline constexpr auto snapshotOnCompileKey = "snapshotOnCompile";
inline constexpr auto lastCompiledHashPrefix = "lastCompiledHash.";

// "lastCompiledHash." + the project folder's path.
QString compiledHashKey(const ProjectModel &model);
// Two lower-case hexadecimal digits per byte, in order.
QStringList hexByteStrings(const QByteArray &bytes);
// The SHA-256 of the texts joined with U+0001, in lower-case hexadecimal.
QString compiledStateDigest(const QStringList &texts);
// "Compiled to <output> — <date and time>" in the writer's locale.
QString snapshotLabel(const QString &outputName, const QDateTime &when);

// The documents a compile of the selection (or of the manuscript) wrote, in
// binder order: no folders, resources, bibliographies or metadata, nothing
// in the Trash; with a selection the selected items and everything below
// them, else what is included in compile outside the special folders.
QList<BinderItem> compiledDocuments(ProjectModel &model, const std::optional<IdSet> &selection);
// The same over a copy of the binder; any thread.
QList<BinderItem> compiledDocuments(const BinderItem &root, const std::optional<IdSet> &selection);

// What taking the snapshots needs from the window: none when
// "snapshotOnCompile" is off or the project has no folder.
struct Plan {
    QString projectFolder;
    QString recordedDigest;
    QString label;
    QDateTime now;
};
std::optional<Plan> plan(ProjectModel &model, const QString &outputName);
// Takes the snapshots of the documents' texts (as `textOf` gives them)
// unless they are the recorded ones. Any thread.
struct Taken {
    int written = 0;
    // To record when at least one was written.
    QString digest;
};
Taken take(const Plan &plan, const QList<BinderItem> &documents, const std::function<QString(const QUuid &)> &textOf);
// Stores the digest of the texts just taken.
void record(ProjectModel &model, const QString &digest);

// Takes the snapshots when "snapshotOnCompile" is not off and the compiled
// texts changed; returns how many were written. A document whose snapshot
// cannot be written is skipped; the digest is stored only when at least one
// was written.
int snapshotCompiledDocuments(ProjectModel &model, const QString &outputName,
                              const std::optional<IdSet> &selection);

} // namespace CompileSnapshots

} // namespace velto
