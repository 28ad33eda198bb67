#include "app/model/compile/trust/ProjectToolArguments.h"

#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"

#include <QDir>
#include <QFileInfo>

namespace velto::ProjectToolArguments {

namespace {

// An absolute path as given, a relative one inside the project folder.
std::optional<QString> projectPath(const QString &entry, const QString &projectFolder, PathGuard::Access access)
{
    if (entry.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(entry))
        return entry;
    if (projectFolder.isEmpty())
        return std::nullopt;
    const Result<QString> inside = PathGuard::confine(projectFolder, entry, access);
    if (!inside)
        return std::nullopt;
    return *inside;
}

} // namespace

QStringList pandocArguments(const ApprovedToolSettings &approved, const QString &projectFolder, bool forPreview)
{
    QStringList arguments;
    if (const auto folder = projectPath(approved.pandocDataDir, projectFolder, PathGuard::Access::Folder))
        arguments += {QStringLiteral("--data-dir"), *folder};
    const QString &defaults = forPreview ? approved.previewDefaults : approved.compileDefaults;
    if (const auto file = projectPath(defaults, projectFolder, PathGuard::Access::ReadFile))
        arguments += {QStringLiteral("--defaults"), *file};
    ProjectLuaFilters filters;
    filters.setBuiltInResolver([](const QString &entry) { return BuiltInLuaFilters::url(entry); });
    for (const QString &filter : filters.resolvedPaths(approved.luaFilters, projectFolder))
        arguments += {QStringLiteral("--lua-filter"), filter};
    arguments += approved.extraArguments;
    return arguments;
}

} // namespace velto::ProjectToolArguments
