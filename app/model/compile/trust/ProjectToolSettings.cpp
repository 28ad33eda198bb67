/*
 * Takes the tool fields out of a project manifest into one value that can be tested, hashed, split
 * into arguments and listed for the writer. Unset manifest fields become empty strings, and the
 * other methods read empty as "not set". Built-in Lua filters go to a list of their own, which the
 * trust test, the hash and the listing leave out.
 */
#include "app/model/compile/trust/ProjectToolSettings.h"

#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QCoreApplication>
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
        // A blank entry is dropped, since needsNoTrust would otherwise count it as a filter that
        // needs a decision.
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
    // With only built-in filters this is true, and ProjectToolTrust::decision then answers trusted
    // without a record. A new field that needs trust has to be tested here and hashed in digest.
    return postProcessCommand.isEmpty() && extraPandocArgs.isEmpty() && luaFilters.isEmpty()
        && compileDefaults.isEmpty() && previewDefaults.isEmpty() && pandocDataDir.isEmpty();
}

QString ProjectToolSettings::digest() const
{
    // Names are hashed with the values, so moving "a.yaml" from compileDefaults to previewDefaults
    // changes the digest, as does reordering luaFilters.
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

// Double quotes group words and are removed: -V "title=My Book" gives two arguments, -V and
// title=My Book.
QStringList ProjectToolSettings::extraArguments() const { return QProcess::splitCommand(extraPandocArgs); }

QStringList ProjectToolSettings::describedItems() const
{
    QStringList items;
    if (!postProcessCommand.isEmpty())
        items.append(QCoreApplication::translate("ProjectToolSettings", "Command run after each export: %1").arg(postProcessCommand));
    if (!extraPandocArgs.isEmpty())
        items.append(QCoreApplication::translate("ProjectToolSettings", "Extra pandoc arguments: %1").arg(extraArguments().join(u' ')));
    for (const QString &filter : luaFilters)
        items.append(QCoreApplication::translate("ProjectToolSettings", "Lua filter run by pandoc: %1").arg(filter));
    // ProjectToolTrust::describedItems finds both defaults lines by their ending, ": " plus the
    // entry, so a translation has to keep that ending.
    if (!compileDefaults.isEmpty())
        items.append(QCoreApplication::translate("ProjectToolSettings", "pandoc defaults file for export: %1").arg(compileDefaults));
    if (!previewDefaults.isEmpty())
        items.append(QCoreApplication::translate("ProjectToolSettings", "pandoc defaults file for the preview: %1").arg(previewDefaults));
    if (!pandocDataDir.isEmpty())
        items.append(QCoreApplication::translate("ProjectToolSettings", "pandoc data folder: %1").arg(pandocDataDir));
    return items;
}

} // namespace velto
