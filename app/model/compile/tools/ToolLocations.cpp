/*
 * Decides which executable stands for each tool by trying sources in a fixed order: the setting,
 * then search folders and bundled copies in the order the preferences ask for. pandoc and Typst
 * share resolveTool, Quarto has a shorter path of its own, and pandoc-crossref depends on pandoc,
 * because it must match the version of the copy pandocPath returns. Files are judged by type and
 * permission; only in a sandbox is a file started to find out whether it runs. No state is kept
 * here, so results follow the settings and the disk, while launch and version answers come from
 * the ToolProbes cache.
 */
#include "app/model/compile/tools/ToolLocations.h"

#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/ToolProbes.h"
#include "app/model/compile/tools/ToolSearchPaths.h"
#include "app/model/core/Preferences.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::PandocService {

namespace {

// Compares the file name without regard to case and does not follow links: "/usr/bin/Mise" is a
// manager, while a link named "pandoc" that leads to mise is not.
bool namesVersionManager(const QString &path)
{
    const QString name = QFileInfo(path).fileName().toLower();
    return name == u"mise" || name == u"pixi";
}

// A file that may run: executable, or in a sandbox one that starts.
bool runnable(const ToolContext &context, const QString &path)
{
    // The cheap permission test goes first, so a process starts only in a sandbox and only for a
    // file that failed it.
    return isExecutableFile(path) || (context.sandboxed && canLaunch(path));
}

// Looks at permissions only and never starts a candidate; the order of the list is the order of
// preference.
std::optional<QString> firstExecutable(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

// pandoc and Typst resolve alike: the setting, the search folders (unless
// the bundled copy is preferred), the bundled copy, and the search folders
// again when the bundled copy was preferred but is missing.
std::optional<QString> resolveTool(const ToolContext &context, const QString &key, const QString &tool)
{
    // A usable setting wins over everything, preferBundledTools included. An unusable one is
    // skipped silently and the search goes on.
    if (const auto stored = storedToolPath(context, key))
        return stored;
    const QStringList candidates = searchCandidates(context, tool);
    if (!context.settings.preferBundledTools) {
        for (const QString &candidate : candidates) {
            if (runnable(context, candidate))
                return candidate;
        }
    }
    if (const auto bundled = bundledToolPath(context, tool))
        return bundled;
    // In a sandbox with preferBundledTools on, a missing bundled copy ends the search here, and
    // the search folders are not tried. Without that preference they were already tried above,
    // with the launch probe.
    if (context.sandboxed)
        return std::nullopt;
    return firstExecutable(candidates);
}

} // namespace

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    // isFile is needed beside isExecutable because folders normally carry the execute permission
    // too. Links are followed, so a link to a program counts and a broken link does not.
    return info.isFile() && info.isExecutable();
}

std::optional<QString> storedToolPath(const ToolContext &context, const QString &key)
{
    const QString stored = context.settings.storedPath(key);
    if (stored.isEmpty() || namesVersionManager(stored))
        return std::nullopt;
    if (runnable(context, stored))
        return stored;
    return std::nullopt;
}

QStringList searchCandidates(const ToolContext &context, const QString &tool)
{
    QStringList candidates;
    QSet<QString> seen;
    for (const QString &folder : context.searchDirectories) {
        // Cleaning the path makes different spellings of a folder equal: "/usr/bin" and
        // "/usr/bin/" both give "/usr/bin/pandoc", listed once at its first position. The disk is
        // not consulted, so the paths need not exist.
        const QString path = QDir::cleanPath(folder + u'/' + tool);
        if (seen.contains(path))
            continue;
        seen.insert(path);
        candidates.append(path);
    }
    return candidates;
}

std::optional<QString> bundledToolPath(const ToolContext &context, const QString &tool)
{
    for (const QString &folder : {context.bundledToolsFolder, context.applicationFolder}) {
        // Without this an empty folder would turn into "/pandoc", a file in the root folder.
        if (folder.isEmpty())
            continue;
        const QString path = folder + u'/' + tool;
        if (isExecutableFile(path))
            return path;
    }
    return std::nullopt;
}

QStringList extraQuartoLocations()
{
    return {QStringLiteral("/opt/quarto/bin/quarto"),
            QStringLiteral("/usr/lib/rstudio/resources/app/bin/quarto/bin/quarto")};
}

std::optional<QString> pandocPath(const ToolContext &context)
{
    return resolveTool(context, QLatin1String(ToolSettings::pandocPathKey), QStringLiteral("pandoc"));
}

// The switch comes before the setting: with Typst off even a valid custom path gives none, and
// "typst" also drops out of availablePDFEngines and typstSource.
std::optional<QString> typstPath(const ToolContext &context)
{
    if (!isTypstEnabled(context))
        return std::nullopt;
    return resolveTool(context, QLatin1String(ToolSettings::typstPathKey), QStringLiteral("typst"));
}

std::optional<QString> quartoPath(const ToolContext &context)
{
    if (!context.settings.enableQuarto)
        return std::nullopt;
    const QStringList candidates = searchCandidates(context, QStringLiteral("quarto")) + extraQuartoLocations();
    // The setting counts only outside a sandbox. Neither it nor the candidates are started, and
    // there is no bundled step for Quarto.
    if (!context.sandboxed && !context.settings.quartoPath.isEmpty() && isExecutableFile(context.settings.quartoPath))
        return context.settings.quartoPath;
    return firstExecutable(candidates);
}

// Works in three stages: a usable path set by hand, then a list of runnable copies in order of
// preference, then the first of these built for the installed pandoc.
std::optional<QString> pandocCrossrefPath(const ToolContext &context)
{
    const QString stored = context.settings.pandocCrossrefPath;
    if (!stored.isEmpty() && !namesVersionManager(stored)) {
        const QFileInfo info(stored);
        // A copy chosen by hand is returned without comparing versions, so the writer can override
        // the pairing.
        if (info.exists() && !info.isDir() && runnable(context, stored))
            return stored;
    }
    const auto pandoc = pandocPath(context);
    // Without a pandoc of known version there is nothing to match, so no copy is chosen.
    if (!pandoc)
        return std::nullopt;
    const QProcessEnvironment environment = toolEnvironment(context);
    const auto version = pandocVersion(*pandoc, environment);
    if (!version)
        return std::nullopt;
    QStringList candidates;
    const QStringList searched = searchCandidates(context, QStringLiteral("pandoc-crossref"));
    // Decides whether the bundled copy goes before or after the searched ones. A sandbox always
    // puts the searched copies first, whatever the preference says.
    const bool bundledFirst = context.settings.preferBundledTools && !context.sandboxed;
    if (!bundledFirst) {
        for (const QString &candidate : searched) {
            if (runnable(context, candidate))
                candidates.append(candidate);
        }
    }
    if (const auto bundled = bundledToolPath(context, QStringLiteral("pandoc-crossref")))
        candidates.append(*bundled);
    if (bundledFirst) {
        for (const QString &candidate : searched) {
            if (isExecutableFile(candidate))
                candidates.append(candidate);
        }
    }
    for (const QString &candidate : std::as_const(candidates)) {
        // version holds a value here, so a copy whose build version is unknown compares unequal
        // and is passed over. With pandoc 3.1.11 the version is "3.1": a copy built with 3.1.8
        // matches, one built with 3.2 does not. The loop stops at the first match, which spares
        // the remaining copies a version run.
        if (crossrefPandocVersion(candidate, environment) == version)
            return candidate;
    }
    return std::nullopt;
}

// Only trims the setting; whether the path exists is not checked.
std::optional<QString> quartoPythonPath(const ToolContext &context)
{
    const QString path = context.settings.quartoPythonPath.trimmed();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QString pdfMainFont(const ToolContext &context)
{
    return trimmedHorizontal(context.settings.pdfMainFont);
}

bool isTypstEnabled(const ToolContext &context) { return context.settings.enableTypst; }

// Order is the point here: a program started by name is taken from the first PATH folder that has
// it, so bundled copies come before system ones and the inherited PATH comes last. Folders may
// appear twice, which changes nothing because the first one wins.
QProcessEnvironment toolEnvironment(const ToolContext &context)
{
    QStringList path;
    for (const QString &folder : {context.bundledToolsFolder, context.applicationFolder}) {
        if (!folder.isEmpty())
            path.append(folder);
    }
    path.append(QStringLiteral("/usr/local/bin"));
    path += VeltoToolSearchPaths::texLiveDirectories(context.home);
    path.append(QStringLiteral("/opt/quarto/bin"));
    path += context.searchDirectories;
    const QString inherited = context.environment.value(QStringLiteral("PATH"));
    // When PATH is not set at all, this fallback keeps the basic system programs within reach.
    path.append(context.environment.contains(QStringLiteral("PATH")) ? inherited : QStringLiteral("/usr/bin:/bin"));
    QProcessEnvironment environment = context.environment;
    environment.insert(QStringLiteral("PATH"), path.join(u':'));
    return environment;
}

QStringList texSearchDirectories(const ToolContext &context)
{
    QStringList folders = VeltoToolSearchPaths::texLiveDirectories(context.home);
    folders += {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")};
    folders += context.searchDirectories;
    return folders;
}

QStringList availablePDFEngines(const ToolContext &context)
{
    static const QStringList engines = {QStringLiteral("xelatex"), QStringLiteral("pdflatex"),
                                        QStringLiteral("lualatex"), QStringLiteral("tectonic")};
    const QStringList folders = texSearchDirectories(context);
    QStringList found;
    for (const QString &engine : engines) {
        bool listed = false;
        // In a sandbox the TeX folders are not looked at, so only engines found by bundledToolPath
        // count there.
        if (!context.sandboxed) {
            for (const QString &folder : folders) {
                if (isExecutableFile(folder + u'/' + engine)) {
                    listed = true;
                    break;
                }
            }
        }
        if (!listed)
            listed = bundledToolPath(context, engine).has_value();
        if (listed)
            found.append(engine);
    }
    // Typst goes through its own resolver, so its switch and custom path apply, and it always ends
    // up last.
    if (typstPath(context))
        found.append(QStringLiteral("typst"));
    return found;
}

namespace {

std::optional<QString> sourceOf(const std::optional<QString> &resolved, const std::optional<QString> &bundled,
                                const QString &stored)
{
    if (!resolved)
        return std::nullopt;
    // Tested before the setting, so a custom path that points at the bundled copy reads "bundled".
    // Paths are compared as text. If the setting is unusable and "/usr/bin/pandoc" was found
    // instead, neither test matches and the answer is "system".
    if (bundled && *bundled == *resolved)
        return QCoreApplication::translate("ToolLocations", "bundled");
    if (*resolved == stored)
        return QCoreApplication::translate("ToolLocations", "custom");
    return QCoreApplication::translate("ToolLocations", "system");
}

} // namespace

std::optional<QString> pandocSource(const ToolContext &context)
{
    return sourceOf(pandocPath(context), bundledToolPath(context, QStringLiteral("pandoc")),
                    context.settings.pandocPath);
}

std::optional<QString> typstSource(const ToolContext &context)
{
    return sourceOf(typstPath(context), bundledToolPath(context, QStringLiteral("typst")), context.settings.typstPath);
}

QString toolName(const QString &settingsKey)
{
    if (settingsKey == QLatin1String(ToolSettings::pandocPathKey))
        return QStringLiteral("pandoc");
    if (settingsKey == QLatin1String(ToolSettings::pandocCrossrefPathKey))
        return QStringLiteral("pandoc-crossref");
    if (settingsKey == QLatin1String(ToolSettings::typstPathKey))
        return QStringLiteral("typst");
    if (settingsKey == QLatin1String(ToolSettings::quartoPathKey))
        return QStringLiteral("quarto");
    return QCoreApplication::translate("ToolLocations", "the requested tool");
}

void clearStaleToolPaths(Preferences &preferences)
{
    static const char *const keys[] = {ToolSettings::pandocPathKey, ToolSettings::pandocCrossrefPathKey,
                                       ToolSettings::typstPathKey, ToolSettings::quartoPathKey,
                                       ToolSettings::defaultCSLKey};
    for (const char *key : keys) {
        const QString stored = preferences.stringValue(QLatin1String(key));
        // Only folders are cleared. A path whose file has vanished stays in the settings, so
        // diagnoseToolPath can still tell the writer about it.
        if (!stored.isEmpty() && QFileInfo(stored).isDir())
            preferences.setString(QLatin1String(key), QString());
    }
}

void prewarmToolPaths(const ToolSettings &settings)
{
    // The settings are captured by value because the work may run after the caller's object is
    // gone. The returned paths are dropped; what remains useful is what the probes cached on the
    // way.
    BackgroundWork::startWaiting([settings] {
        const ToolContext context = ToolContext::current(settings);
        pandocPath(context);
        typstPath(context);
        quartoPath(context);
        availablePDFEngines(context);
    });
}

} // namespace velto::PandocService
