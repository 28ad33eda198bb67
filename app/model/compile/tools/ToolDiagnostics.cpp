/*
 * Turns tool lookup into text for the writer, using the resolvers of ToolLocations and the launch
 * probes of ToolProbes. diagnosticsReport goes through the tools one at a time: the setting with
 * its diagnosis from diagnoseToolPath, the candidates through pathProbeLines, then the path the
 * resolver picks through reportedPath. The only state kept here is the constant font list, but a
 * report fills the shared probe cache, so later canLaunch calls for the same paths answer at once.
 * crossrefStatus is separate from the report and compares the outcome of pairing with what lies on
 * disk.
 */
#include "app/model/compile/tools/ToolDiagnostics.h"

#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolProbes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto::PandocService {

namespace {

QString boolText(bool value)
{
    return value ? QCoreApplication::translate("ToolDiagnostics", "true") : QCoreApplication::translate("ToolDiagnostics", "false");
}

} // namespace

// Runs from the most specific cause to the least, and the first match decides the message. Nothing
// is changed: the resolvers apply their own tests to the same setting and pass over an unusable
// one.
std::optional<QString> diagnoseToolPath(const ToolContext &context, const QString &settingsKey)
{
    const QString stored = context.settings.storedPath(settingsKey);
    if (stored.isEmpty())
        return std::nullopt;
    const QString name = QFileInfo(stored).fileName();
    // Must come before the executable test: a manager such as "/usr/bin/mise" is itself an
    // executable program and would otherwise count as a usable pandoc. Only the file name is
    // looked at, so a shim at ".../mise/shims/pandoc" gets past this check.
    if (name.toLower() == u"mise" || name.toLower() == u"pixi")
        return QCoreApplication::translate("ToolDiagnostics", "This points to the %1 manager, not the %2 executable. Clear this path or choose the tool shim in "
                 "~/.local/share/mise/shims or binary in ~/.pixi/bin.")
            .arg(name, toolName(settingsKey));
    if (isExecutableFile(stored))
        return std::nullopt;
    // In a sandbox a missing execute permission does not settle the matter, so the file is started
    // once before it is called unusable. Outside a sandbox no process is started here.
    if (context.sandboxed && canLaunch(stored))
        return std::nullopt;
    const QFileInfo info(stored);
    // From here on the path is known to be unusable, and only the reason is open. Folders are
    // sorted out first because exists() is true for them too, and they would get the advice about
    // making a file executable.
    if (info.isDir())
        return QCoreApplication::translate("ToolDiagnostics", "This is a folder, not the %1 executable. Choose the program file itself.").arg(toolName(settingsKey));
    if (info.exists())
        return QCoreApplication::translate("ToolDiagnostics", "The file exists but can't be run — it is not an executable program. Choose the %1 program itself, "
                 "or make the file executable.")
            .arg(toolName(settingsKey));
    return QCoreApplication::translate("ToolDiagnostics", "The saved path no longer exists (%1) — the tool may have been updated or moved. Choose… it again.")
        .arg(stored);
}

// Tells "no pandoc-crossref at all" (false) from "a copy is there but was not chosen" (true). The
// order matters: the later tests only look for a file, so they would also be true for a copy that
// pairs well.
bool crossrefStatus(const ToolContext &context)
{
    if (pandocCrossrefPath(context))
        return false;
    // A path set by hand ends the check even when it is unusable; that case belongs to
    // diagnoseToolPath.
    if (!context.settings.pandocCrossrefPath.isEmpty())
        return false;
    if (bundledToolPath(context, QStringLiteral("pandoc-crossref")))
        return true;
    for (const QString &candidate : searchCandidates(context, QStringLiteral("pandoc-crossref"))) {
        if (isExecutableFile(candidate))
            return true;
    }
    return false;
}

// Appends exactly two lines and leaves earlier ones alone. A missing tool under the label
// "candidate" gives "  candidate: /usr/bin/typst" and then "    exists=false readable=false
// executable=false runs=-".
void pathProbeLines(const QString &label, const QString &path, QStringList &lines)
{
    const QFileInfo info(path);
    lines.append(QStringLiteral("  ") + QCoreApplication::translate("ToolDiagnostics", "%1: %2").arg(label, path));
    // The dash means "not tried" and stays for folders and for missing or unreadable files;
    // "false" means that the probe ran and failed.
    QString runs = QStringLiteral("-");
    if (info.isFile() && info.isReadable()) {
        // canLaunch has to come first, since it stores the reason that launchFailureReason then
        // reads. A timeout shows as "runs=false (timeout)".
        runs = boolText(canLaunch(path));
        if (const auto reason = launchFailureReason(path))
            runs += QStringLiteral(" (") + *reason + u')';
    }
    lines.append(QStringLiteral("    ")
                 + QCoreApplication::translate("ToolDiagnostics", "exists=%1 readable=%2 executable=%3 runs=%4")
                       .arg(boolText(info.exists()), boolText(info.isReadable()), boolText(info.isExecutable()), runs));
}

QString reportedPath(const ToolContext &context, const QString &tool)
{
    std::optional<QString> path;
    if (tool == u"pandoc")
        path = pandocPath(context);
    else if (tool == u"pandoc-crossref")
        path = pandocCrossrefPath(context);
    else if (tool == u"typst")
        path = typstPath(context);
    else if (tool == u"quarto")
        path = quartoPath(context);
    else
        return QStringLiteral("?");
    return path.value_or(QCoreApplication::translate("ToolDiagnostics", "none found"));
}

// Can block for a while: each path not yet in the probe cache may take up to the two seconds
// canLaunch allows, one after another.
QString diagnosticsReport(const ToolContext &context)
{
    QStringList lines = {QCoreApplication::translate("ToolDiagnostics", "Velto Writer tool diagnostics"),
                         QCoreApplication::translate("ToolDiagnostics", "sandboxed: %1").arg(boolText(context.sandboxed)),
                         QCoreApplication::translate("ToolDiagnostics",
                                                     "tool search directories (interactive shell PATH + common locations):")};
    for (const QString &folder : context.searchDirectories)
        lines.append(QStringLiteral("  ") + folder);
    const QList<std::pair<QString, const char *>> tools = {
        {QStringLiteral("pandoc"), ToolSettings::pandocPathKey},
        {QStringLiteral("pandoc-crossref"), ToolSettings::pandocCrossrefPathKey},
        {QStringLiteral("typst"), ToolSettings::typstPathKey},
        {QStringLiteral("quarto"), ToolSettings::quartoPathKey}};
    for (const auto &[tool, key] : tools) {
        lines.append(tool + u':');
        const QString stored = context.settings.storedPath(QLatin1String(key));
        if (!stored.isEmpty()) {
            pathProbeLines(QCoreApplication::translate("ToolDiagnostics", "custom"), stored, lines);
            // The note is added only for an unusable setting, so a working custom path shows just
            // its two probe lines.
            if (const auto note = diagnoseToolPath(context, QLatin1String(key)))
                lines.append(QStringLiteral("    ") + QCoreApplication::translate("ToolDiagnostics", "custom path note: %1").arg(*note));
        } else {
            lines.append(QStringLiteral("  ") + QCoreApplication::translate("ToolDiagnostics", "custom path: (none)"));
        }
        QStringList candidates = searchCandidates(context, tool);
        // Repeats the list quartoPath searches, search folders first and then the fixed places.
        // The two must stay alike, or the report could resolve to a path it never listed.
        if (tool == u"quarto")
            candidates += extraQuartoLocations();
        for (const QString &candidate : std::as_const(candidates))
            pathProbeLines(QCoreApplication::translate("ToolDiagnostics", "candidate"), candidate, lines);
        lines.append(QStringLiteral("  ") + QCoreApplication::translate("ToolDiagnostics", "resolved: %1").arg(reportedPath(context, tool)));
    }
    return lines.join(u'\n');
}

// Built on the first call and then kept, so the returned reference stays valid while the program
// runs.
const QStringList &bodyFontFamilies()
{
    static const QStringList families = {
        QStringLiteral("Libertinus Serif"), QStringLiteral("TeX Gyre Termes"), QStringLiteral("TeX Gyre Pagella"),
        QStringLiteral("TeX Gyre Schola"),  QStringLiteral("TeX Gyre Bonum"),  QStringLiteral("Latin Modern Roman"),
        QStringLiteral("STIX Two Text"),    QStringLiteral("EB Garamond"),     QStringLiteral("Charis SIL"),
        QStringLiteral("Gentium Plus"),     QStringLiteral("Noto Serif"),      QStringLiteral("DejaVu Serif"),
        QStringLiteral("Liberation Serif"), QStringLiteral("TeX Gyre Heros"),  QStringLiteral("Noto Sans"),
        QStringLiteral("DejaVu Sans"),      QStringLiteral("Liberation Sans")};
    return families;
}

QStringList availableBodyFonts(const QSet<QString> &installed)
{
    return FontCatalog::installedAmong(bodyFontFamilies(), installed);
}

} // namespace velto::PandocService
