#pragma once

#include "app/model/projectsettings/ProjectSettingsDraft.h"

namespace velto {

class ProjectModel;
struct ProjectToolSettings;

// Loading the settings sheet's working copy from a project window's model
// and saving it back: every setting assigned, then one manifest write.
namespace ProjectSettingsSaving {

ProjectSettingsDraft load(const ProjectModel &model);

// Assigns every setting of the draft (also the unchanged ones), then writes
// the manifest once. The tool settings a compile runs (commands, arguments,
// filters, defaults files, data folder) were typed or seen by the writer in
// the sheet: when they changed, or `toolFilesEdited` says a defaults file or
// filter was written from the sheet, the project is trusted for exactly
// these settings and files (ProjectToolTrust::recordWriterEdit).
void save(ProjectModel &model, const ProjectSettingsDraft &draft, bool toolFilesEdited);

// The tool settings the draft would store, as the trust gate sees them.
ProjectToolSettings toolSettings(const ProjectSettingsDraft &draft);

} // namespace ProjectSettingsSaving
} // namespace velto
