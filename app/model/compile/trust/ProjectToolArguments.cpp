#include "app/model/compile/trust/ProjectToolArguments.h"

#include "app/model/compile/trust/ProjectToolFiles.h"
#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/history/BuiltInLuaFilters.h"

namespace velto::ProjectToolArguments {

QStringList pandocArguments(const ApprovedToolSettings &approved, const QString &projectFolder, bool forPreview)
{
    QStringList arguments;
    if (const auto folder = ProjectToolFiles::resolve(approved.pandocDataDir, projectFolder, true))
        arguments += {QStringLiteral("--data-dir"), *folder};
    const QString &defaults = forPreview ? approved.previewDefaults : approved.compileDefaults;
    if (const auto file = ProjectToolFiles::resolve(defaults, projectFolder))
        arguments += {QStringLiteral("--defaults"), *file};
    ProjectLuaFilters filters;
    filters.setBuiltInResolver([](const QString &entry) { return BuiltInLuaFilters::url(entry); });
    for (const QString &filter : filters.resolvedPaths(approved.luaFilters, projectFolder))
        arguments += {QStringLiteral("--lua-filter"), filter};
    arguments += approved.extraArguments;
    return arguments;
}

} // namespace velto::ProjectToolArguments
