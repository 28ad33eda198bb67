#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/mcp/LiveProject.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class Preferences;
class ProjectModel;

// What one request of the local MCP endpoint may see, and how it reaches the
// projects that are open in windows. Built on the main thread for each
// request from the writer's scopes and the open windows, then handed to a
// worker that runs the workspace: the open projects are served from a copy
// of their binder and of their open documents' texts taken when the request
// arrived (cheap: the texts are shared, not copied), documents that no
// window holds are read from their files on the worker, and an edit is
// carried back to the main thread, where it goes into the open document as
// an edit of the document store, merged with what the writer typed since.
namespace LocalMCPProjects {

// The author of comments and suggestions made over the endpoint.
inline const QString author = QStringLiteral("MCP");

// Runs `work` on the main thread and waits for it; false when it could not
// run there in time (then it never runs). Called from the worker.
using MainThreadCall = std::function<bool(const std::function<void()> &work)>;

struct RequestPlan {
    QStringList arguments;             // "--read-only" unless edits are allowed, then the scopes served
    QMap<QString, LiveProject> live;   // by resolved project folder
};

// A project open in a window as the worker sees it.
struct Snapshot {
    QString folder;                    // the model's project folder
    ProjectManifest manifest;          // title and binder as in memory
    IdTable<QString> openTexts;   // the texts of the documents the window holds
};

Snapshot snapshot(ProjectModel &model);

// The scopes of this request: each stored scope that exists on disk or that
// an open window has open, in stored order.
QStringList servedScopes(const QStringList &scopes, const QList<ProjectModel *> &open);

// The request's arguments and live projects. `applyEdit` carries an edit of
// an open project to the main thread (see applyLiveEdit).
RequestPlan plan(const Preferences &preferences, const QList<ProjectModel *> &open, const MainThreadCall &onMain);

// The live record of one snapshot: reads from the snapshot (or the file for
// a document no window holds) and edits through `edit`, which must throw to
// refuse.
LiveProject liveProject(Snapshot snapshot,
                        std::function<void(const QUuid &, const QString &, const QString &)> edit);

// Puts the workspace's edit into the open document: when the document still
// holds `expected` the new text replaces it; when the writer or another
// request changed it meanwhile, the edit (the one stretch `newText` changed)
// goes in where its passage is now, unless a change reached into the
// passage. Otherwise, or when the item is gone or its file leads outside the
// project, nothing changes and the sentence for the assistant comes back.
// Main thread.
std::optional<QString> applyLiveEdit(ProjectModel &model, const QUuid &id, const QString &expected,
                                     const QString &newText);

// The sentence of a refused live edit.
QString changedSentence();

// Whether the path, links resolved, lies inside the project folder.
bool isInsideProject(const QString &path, const QString &projectFolder);

} // namespace LocalMCPProjects
} // namespace velto
