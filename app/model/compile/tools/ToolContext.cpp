#include "app/model/compile/tools/ToolContext.h"

#include "app/model/compile/tools/ToolSearchPaths.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QDir>

namespace velto {

QString ToolSettings::storedPath(const QString &key) const
{
    if (key == QLatin1String(pandocPathKey))
        return pandocPath;
    if (key == QLatin1String(pandocCrossrefPathKey))
        return pandocCrossrefPath;
    if (key == QLatin1String(typstPathKey))
        return typstPath;
    if (key == QLatin1String(quartoPathKey))
        return quartoPath;
    return QString();
}

bool ToolSettings::flagSetting(const Preferences &preferences, const QString &key)
{
    if (!preferences.contains(key))
        return true;
    return preferences.boolValue(key, true);
}

ToolSettings ToolSettings::read(const Preferences &preferences)
{
    ToolSettings settings;
    const auto text = [&](const char *key) { return preferences.stringValue(QLatin1String(key)); };
    settings.pandocPath = text(pandocPathKey);
    settings.pandocCrossrefPath = text(pandocCrossrefPathKey);
    settings.typstPath = text(typstPathKey);
    settings.quartoPath = text(quartoPathKey);
    settings.quartoPythonPath = text(quartoPythonPathKey);
    settings.pdfMainFont = text(pdfMainFontKey);
    const QString engine = text(pdfEngineKey);
    if (!engine.isEmpty())
        settings.pdfEngine = engine;
    settings.preferBundledTools = preferences.boolValue(QLatin1String(preferBundledToolsKey));
    settings.enableQuarto = flagSetting(preferences, QLatin1String(enableQuartoKey));
    settings.enableTypst = flagSetting(preferences, QLatin1String(enableTypstKey));
    settings.logToolInputs = preferences.boolValue(QLatin1String(logToolInputsKey));
    settings.logPandocInput = preferences.boolValue(QLatin1String(logPandocInputKey));
    return settings;
}

ToolContext ToolContext::current(const ToolSettings &settings)
{
    ToolContext context;
    context.settings = settings;
    context.environment = QProcessEnvironment::systemEnvironment();
    context.home = QDir::homePath();
    context.sandboxed = PandocService::isSandboxed(context.environment);
    context.searchDirectories = VeltoToolSearchPaths::candidateDirectories();
    if (QCoreApplication::instance()) {
        context.applicationFolder = QCoreApplication::applicationDirPath();
        // Tools shipped with the program sit in libexec beside its bin folder.
        context.bundledToolsFolder =
            QDir::cleanPath(context.applicationFolder + QStringLiteral("/../libexec/velto-writer"));
    }
    return context;
}

} // namespace velto
