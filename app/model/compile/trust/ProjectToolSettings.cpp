#include "app/model/compile/trust/ProjectToolSettings.h"

#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

namespace velto {

ProjectToolSettings ProjectToolSettings::fromManifest(const ProjectManifest &manifest)
{
    ProjectToolSettings settings;
    settings.postProcessCommand = manifest.postProcessCommand.value_or(QString()).trimmed();
    settings.extraPandocArgs = manifest.extraPandocArgs.value_or(QString()).trimmed();
    for (const QString &filter : manifest.luaFilters.value_or(QStringList())) {
        if (filter.trimmed().isEmpty())
            continue;
        if (BuiltInLuaFilters::isBuiltIn(filter))
            settings.builtInLuaFilters.append(filter);
        else
            settings.luaFilters.append(filter);
    }
    settings.compileDefaults = manifest.compileDefaults.value_or(QString()).trimmed();
    settings.previewDefaults = manifest.previewDefaults.value_or(QString()).trimmed();
    settings.pandocDataDir = manifest.pandocDataDir.value_or(QString()).trimmed();
    return settings;
}

bool ProjectToolSettings::needsNoTrust() const
{
    return postProcessCommand.isEmpty() && extraPandocArgs.isEmpty() && luaFilters.isEmpty()
        && compileDefaults.isEmpty() && previewDefaults.isEmpty() && pandocDataDir.isEmpty();
}

QString ProjectToolSettings::digest() const
{
    const QJsonObject object{
        {QStringLiteral("postProcessCommand"), postProcessCommand},
        {QStringLiteral("extraPandocArgs"), extraPandocArgs},
        {QStringLiteral("luaFilters"), QJsonArray::fromStringList(luaFilters)},
        {QStringLiteral("compileDefaults"), compileDefaults},
        {QStringLiteral("previewDefaults"), previewDefaults},
        {QStringLiteral("pandocDataDir"), pandocDataDir},
    };
    const QByteArray bytes = JsonWriter::write(object, JsonWriter::Style::Compact).value_or(QByteArray());
    return ContentHash::hex(ContentHash::sha256(bytes));
}

QStringList ProjectToolSettings::extraArguments() const { return QProcess::splitCommand(extraPandocArgs); }

QStringList ProjectToolSettings::describedItems() const
{
    QStringList items;
    if (!postProcessCommand.isEmpty())
        items.append(QStringLiteral("Command run after each export: ") + postProcessCommand);
    if (!extraPandocArgs.isEmpty())
        items.append(QStringLiteral("Extra pandoc arguments: ") + extraArguments().join(u' '));
    for (const QString &filter : luaFilters)
        items.append(QStringLiteral("Lua filter run by pandoc: ") + filter);
    if (!compileDefaults.isEmpty())
        items.append(QStringLiteral("pandoc defaults file for export: ") + compileDefaults);
    if (!previewDefaults.isEmpty())
        items.append(QStringLiteral("pandoc defaults file for the preview: ") + previewDefaults);
    if (!pandocDataDir.isEmpty())
        items.append(QStringLiteral("pandoc data folder: ") + pandocDataDir);
    return items;
}

} // namespace velto
