/*
 * Turns approved tool settings into one pandoc argument list, adding an option and its value only
 * for what resolves.
 */
#include "app/model/compile/trust/ProjectToolArguments.h"

#include "app/model/bibliography/PandocConfiguration.h"
#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/history/BuiltInLuaFilters.h"

namespace velto::ProjectToolArguments {

QStringList pandocArguments(const ApprovedToolSettings &approved, const QString &projectFolder, bool forPreview)
{
    QStringList arguments;
    if (const auto folder = PandocConfiguration::resolvedPandocDataDir(approved, projectFolder))
        arguments += {QStringLiteral("--data-dir"), *folder};
    // Preview and compile have separate defaults files; one is never used in place of the other
    // here.
    const auto defaults = forPreview ? PandocConfiguration::previewDefaultsFile(approved, projectFolder)
                                     : PandocConfiguration::compileDefaultsPathFile(approved, projectFolder);
    if (defaults)
        arguments += {QStringLiteral("--defaults"), *defaults};
    ProjectLuaFilters filters;
    // The resolver has to be set before the paths are resolved, so that built-in entries can be
    // found. Pandoc runs filters in the order given, so the resolved order is kept.
    filters.setBuiltInResolver([](const QString &entry) { return BuiltInLuaFilters::url(entry); });
    for (const QString &filter : filters.resolvedPaths(approved.luaFilters, projectFolder))
        arguments += {QStringLiteral("--lua-filter"), filter};
    arguments += approved.extraArguments;
    return arguments;
}

} // namespace velto::ProjectToolArguments
