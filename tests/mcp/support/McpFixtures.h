#pragma once

#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "tests/QStringPrinting.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

// Small builders for project folders on disk and for calling tools through
// the protocol, shared by the MCP workspace tests.
namespace mcptest {

// A binder document item; `extra` members override the defaults.
QJsonObject doc(const QString &id, const QString &title, const QString &fileName, const QJsonObject &extra = {});
QJsonObject folder(const QString &id, const QString &title, const QJsonArray &children,
                   const QJsonObject &extra = {});

// Writes <parent>/<folderName> with a "velto.json" holding the title and
// items, and returns the folder's path.
QString writeProject(const QString &parent, const QString &folderName, const QString &title,
                     const QJsonArray &items, const QJsonObject &extra = {});
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

struct ToolOutcome {
    QString text;
    bool isError = false;
};

// Runs "tools/call" through VeltoMCPWorkspace::handle.
ToolOutcome call(const velto::VeltoMCPWorkspace &workspace, const QString &tool, const QJsonObject &arguments = {});
// Every reply handle() produced for the request.
QList<QJsonObject> replies(const velto::VeltoMCPWorkspace &workspace, const QJsonObject &request);

velto::VeltoMCPWorkspace workspaceFor(const QStringList &arguments, const velto::VeltoMCPWorkspace::Environment &env = {});

} // namespace mcptest
