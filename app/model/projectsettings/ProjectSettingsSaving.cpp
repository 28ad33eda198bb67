/*
 * Moves the settings between a project's model and the draft. `save` works on copies of the
 * manifest: it applies the settings, carries renamed statuses over to the item tree, records trust
 * for changed tools and finally asks for the manifest to be written, so that the write comes after
 * all the other changes.
 */
#include "app/model/projectsettings/ProjectSettingsSaving.h"

#include "app/model/compile/trust/ProjectToolSettings.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "app/model/project/ProjectModel.h"

namespace velto::ProjectSettingsSaving {

namespace {

// Gives every item whose status was renamed in the sheet its new name;
// answers whether any item changed.
bool renameStatuses(BinderItem &item, const QMap<QString, QString> &renames)
{
    bool changed = false;
    // Each item is looked up once, by its old status, so swapping two names (A → B, B → A) works
    // and renames do not chain.
    const auto it = renames.constFind(item.status);
    if (it != renames.constEnd()) {
        item.status = *it;
        changed = true;
    }
    for (BinderItem &child : item.children)
        changed = renameStatuses(child, renames) || changed;
    return changed;
}

} // namespace

ProjectSettingsDraft load(const ProjectModel &model)
{
    return ProjectSettingsDraft::load(model.currentManifest(), SpanStyles::loadStyles(model.preferences()));
}

void save(ProjectModel &model, const ProjectSettingsDraft &draft, bool toolFilesEdited)
{
    // The untouched copy is needed below to tell whether the tool settings changed.
    const ProjectManifest before = model.currentManifest();
    ProjectManifest manifest = before;
    draft.applyTo(manifest);
    model.applyManifestSettings(manifest);
    const QMap<QString, QString> renames = draft.statusRenames();
    if (!renames.isEmpty()) {
        BinderItem root = model.root();
        // The tree is a copy, set back only if an item really carried a renamed status.
        if (renameStatuses(root, renames)) {
            model.setRoot(root);
            model.invalidateTreeIndex();
        }
    }
    const ProjectToolSettings tools = ProjectToolSettings::fromManifest(manifest);
    const bool toolsChanged = tools != ProjectToolSettings::fromManifest(before);
    if (!model.projectURL().isEmpty() && (toolsChanged || toolFilesEdited) && !tools.needsNoTrust()) {
        ProjectToolTrust trust(model.preferences());
        trust.recordWriterEdit(model.projectURL(), tools);
    }
    if (model.services().writeManifest)
        model.services().writeManifest();
}

ProjectToolSettings toolSettings(const ProjectSettingsDraft &draft)
{
    ProjectManifest manifest;
    draft.applyTo(manifest);
    return ProjectToolSettings::fromManifest(manifest);
}

} // namespace velto::ProjectSettingsSaving
