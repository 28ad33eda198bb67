#pragma once

#include "app/model/compile/trust/ProjectToolTrust.h"

#include <QString>
#include <QStringList>

// The pandoc arguments a compile or preview adds for what it may use of the
// project's own tool settings (ProjectToolTrust::approvedSettings): the data
// folder, the defaults file, the Lua filters (built-in ones from the
// program, the project's own confined to its folder) and the extra
// arguments. Relative paths resolve inside the project folder; files that do
// not exist there are left out. Defaults files are handed over prepared
// (PandocConfiguration::prepareDefaultsFile).
namespace velto::ProjectToolArguments {

QStringList pandocArguments(const ApprovedToolSettings &approved, const QString &projectFolder, bool forPreview);

} // namespace velto::ProjectToolArguments
