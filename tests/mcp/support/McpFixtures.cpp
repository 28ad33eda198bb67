/*
 * Builds binder trees as JSON, writes them to disk as project folders, and sends tool requests to
 * a workspace so that tests can check the replies. Objects from doc and folder nest into the items
 * array that writeProject stores in the manifest. A tool call goes from call through replies,
 * which collects what handle passes to its callback, and comes back as one text and an error flag.
 */
#include "McpFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <stdexcept>

namespace mcptest {

QJsonObject doc(const QString &id, const QString &title, const QString &fileName, const QJsonObject &extra)
{
    QJsonObject item{{"id", id}, {"title", title}, {"isFolder", false}, {"children", QJsonArray()}};
    // A null name leaves the key out, while an empty but non-null string is still written.
    if (!fileName.isNull())
        item.insert("fileName", fileName);
    // Runs last because insert replaces the value of an existing key, so {"isFolder": true} here
    // wins over the false above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

QJsonObject folder(const QString &id, const QString &title, const QJsonArray &children, const QJsonObject &extra)
{
    QJsonObject item{{"id", id}, {"title", title}, {"isFolder", true}, {"children", children}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing does not create missing parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write fixture file");
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a missing file distinct from an empty one when a test compares contents.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

QString writeProject(const QString &parent, const QString &folderName, const QString &title, const QJsonArray &items,
                     const QJsonObject &extra)
{
    const QString path = parent + QLatin1Char('/') + folderName;
    QDir().mkpath(path);
    QJsonObject manifest{{"title", title}, {"items", items}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        manifest.insert(it.key(), it.value());
    writeFile(path + "/velto.json", QJsonDocument(manifest).toJson());
    return path;
}

QList<QJsonObject> replies(const velto::VeltoMCPWorkspace &workspace, const QJsonObject &request)
{
    QList<QJsonObject> out;
    // The callback refers to a local list, so replies have to arrive before handle returns.
    workspace.handle(request, [&out](const QJsonObject &reply) { out.append(reply); });
    return out;
}

ToolOutcome call(const velto::VeltoMCPWorkspace &workspace, const QString &tool, const QJsonObject &arguments)
{
    const QJsonObject request{{"jsonrpc", "2.0"},
                              {"id", 1},
                              {"method", "tools/call"},
                              {"params", QJsonObject{{"name", tool}, {"arguments", arguments}}}};
    const QList<QJsonObject> out = replies(workspace, request);
    // No reply and several replies both give the marker with the error flag set.
    if (out.size() != 1)
        return {QStringLiteral("<no reply>"), true};
    const QJsonObject result = out.first().value("result").toObject();
    // Reads the first content entry. A reply without "result" ends up as empty text with isError
    // false, so protocol errors have to be examined through replies.
    return {result.value("content").toArray().first().toObject().value("text").toString(),
            result.value("isError").toBool()};
}

velto::VeltoMCPWorkspace workspaceFor(const QStringList &arguments, const velto::VeltoMCPWorkspace::Environment &env)
{
    return velto::VeltoMCPWorkspace(arguments, env);
}

} // namespace mcptest
