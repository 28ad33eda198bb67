#include "app/model/mcp/LocalMCPProjects.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/ThreeWayMerge.h"
#include "VeltoCore/mcp/ToolError.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/mcp/WorkspaceFiles.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "app/model/core/Preferences.h"
#include "app/model/mcp/MCPScopes.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/DocumentTextEvents.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <memory>
#include <vector>

namespace velto::LocalMCPProjects {

namespace {

void collectOpenTexts(const QList<BinderItem> &items, const ProjectDocuments &documents, IdTable<QString> &texts)
{
    // Without recursion: a binder may nest thousands of levels deep.
    std::vector<const QList<BinderItem> *> pending{&items};
    while (!pending.empty()) {
        const QList<BinderItem> *level = pending.back();
        pending.pop_back();
        for (const BinderItem &item : *level) {
            if (!item.isFolder) {
                if (std::optional<QString> text = documents.text(item.id))
                    texts.insert(item.id, std::move(*text));
            }
            if (!item.children.isEmpty())
                pending.push_back(&item.children);
        }
    }
}

std::optional<QString> textFromFile(const BinderItem &item, const QString &folder)
{
    const std::optional<QString> url = VeltoMCPWorkspace::documentURL(item, folder);
    if (!url)
        return std::nullopt;
    const WorkspaceFiles::FileContent file = WorkspaceFiles::readRegularFile(*url, VeltoMCPWorkspace::maxDocumentBytes);
    if (!file.ok())
        return std::nullopt;
    return WorkspaceServices::decodeText(file.bytes);
}

} // namespace

QString changedSentence()
{
    return QStringLiteral("The document changed. Read it again before applying the edit.");
}

bool isInsideProject(const QString &path, const QString &projectFolder)
{
    if (path.isEmpty() || projectFolder.isEmpty())
        return false;
    const QString resolved = WorkspaceFiles::resolvedPath(path);
    const QString folder = WorkspaceFiles::resolvedPath(projectFolder);
    return resolved.startsWith(folder + u'/');
}

Snapshot snapshot(ProjectModel &model)
{
    Snapshot taken;
    taken.folder = model.projectURL();
    const QString title = model.manuscriptTitle();
    taken.manifest.title = title.isEmpty() ? model.projectName() : title;
    taken.manifest.items = model.root().children;
    collectOpenTexts(taken.manifest.items, model.documents(), taken.openTexts);
    return taken;
}

QStringList servedScopes(const QStringList &scopes, const QList<ProjectModel *> &open)
{
    QStringList served;
    for (const QString &scope : scopes) {
        bool reachable = QFileInfo::exists(scope);
        for (qsizetype i = 0; !reachable && i < open.size(); ++i)
            reachable = open[i] && !open[i]->projectURL().isEmpty() &&
                        WorkspaceFiles::standardizedPath(open[i]->projectURL()) == scope;
        if (reachable)
            served.append(scope);
    }
    return served;
}

LiveProject liveProject(Snapshot taken, std::function<void(const QUuid &, const QString &, const QString &)> edit)
{
    auto shared = std::make_shared<const Snapshot>(std::move(taken));
    LiveProject live;
    live.manifest = [shared] { return shared->manifest; };
    live.text = [shared](const BinderItem &item) -> std::optional<QString> {
        const auto found = shared->openTexts.constFind(item.id);
        if (found != shared->openTexts.constEnd())
            return *found;
        return textFromFile(item, shared->folder);
    };
    live.update = std::move(edit);
    return live;
}

RequestPlan plan(const Preferences &preferences, const QList<ProjectModel *> &open, const MainThreadCall &onMain)
{
    RequestPlan planned;
    if (!preferences.get(Prefs::veltoMCPLocalAllowEdits))
        planned.arguments.append(QStringLiteral("--read-only"));
    planned.arguments += servedScopes(MCPScopes::projectPaths(preferences), open);
    for (ProjectModel *model : open) {
        if (!model || model->projectURL().isEmpty())
            continue;
        QPointer<ProjectModel> guarded(model);
        auto edit = [guarded, onMain](const QUuid &id, const QString &expected, const QString &newText) {
            std::optional<QString> refusal = changedSentence();
            const bool ran = onMain([&] {
                refusal = guarded ? applyLiveEdit(*guarded, id, expected, newText) : changedSentence();
            });
            if (!ran)
                refusal = changedSentence();
            if (refusal)
                throw ToolError{*refusal};
        };
        planned.live.insert(WorkspaceFiles::resolvedPath(model->projectURL()), liveProject(snapshot(*model), edit));
    }
    return planned;
}

std::optional<QString> applyLiveEdit(ProjectModel &model, const QUuid &id, const QString &expected,
                                     const QString &newText)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || !isInsideProject(model.fileURL(*item), model.projectURL()))
        return changedSentence();
    // The assistant's change is not the writer's to undo.
    const DocumentTextEvents::OutsideEdit outside(model);
    const QString current = model.documentText(id);
    if (current == expected) {
        model.setDocumentText(newText, id);
        return std::nullopt;
    }
    // The writer typed while the assistant worked: both changes stay when
    // they touch different lines.
    const std::optional<QString> merged = ThreeWayMerge::merge(expected, current, newText);
    if (!merged)
        return changedSentence();
    model.setDocumentText(*merged, id);
    return std::nullopt;
}

} // namespace velto::LocalMCPProjects
