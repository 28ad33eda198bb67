// The JSON-RPC side of the workspace: method dispatch, reply objects and the
// conversion of tool failures into isError results.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include <exception>

namespace velto {

const QString VeltoMCPWorkspace::serverVersion = QStringLiteral("0.1.0");

const QStringList &VeltoMCPWorkspace::protocolVersions()
{
    static const QStringList versions{QStringLiteral("2025-06-18"), QStringLiteral("2025-03-26"),
                                      QStringLiteral("2024-11-05")};
    return versions;
}

QString VeltoMCPWorkspace::instructions() const
{
    QString text = QStringLiteral("Velto Writer projects (manuscripts as Markdown documents in a binder). "
                                  "Call get_binder to find documents, read_document to read one. ");
    if (m_readOnly)
        text += QStringLiteral("This server is read-only.");
    else
        text += QStringLiteral("You cannot rewrite text: add_comment and suggest_edit record proposals "
                               "the author accepts or rejects in the app.");
    return text;
}

void VeltoMCPWorkspace::resultReply(const QJsonObject &result, const std::optional<QJsonValue> &id,
                                    const ReplyCallback &reply)
{
    if (!id || !reply)
        return;
    QJsonObject object;
    object.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    object.insert(QStringLiteral("id"), *id);
    object.insert(QStringLiteral("result"), result);
    reply(object);
}

void VeltoMCPWorkspace::errorReply(int code, const QString &message, const std::optional<QJsonValue> &id,
                                   const ReplyCallback &reply)
{
    if (!id || !reply)
        return;
    QJsonObject error;
    error.insert(QStringLiteral("code"), code);
    error.insert(QStringLiteral("message"), message);
    QJsonObject object;
    object.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    object.insert(QStringLiteral("id"), *id);
    object.insert(QStringLiteral("error"), error);
    reply(object);
}

namespace {

QJsonObject toolResult(const QString &text, bool isError)
{
    QJsonObject content;
    content.insert(QStringLiteral("type"), QStringLiteral("text"));
    content.insert(QStringLiteral("text"), text);
    QJsonObject result;
    result.insert(QStringLiteral("content"), QJsonArray{content});
    result.insert(QStringLiteral("isError"), isError);
    return result;
}

} // namespace

void VeltoMCPWorkspace::handle(const QJsonObject &request, const ReplyCallback &reply) const
{
    std::optional<QJsonValue> id;
    const auto idIt = request.constFind(QLatin1String("id"));
    if (idIt != request.constEnd())
        id = idIt.value();

    const QJsonValue methodValue = request.value(QLatin1String("method"));
    if (!methodValue.isString())
        return;
    const QString method = methodValue.toString();
    const QJsonValue paramsValue = request.value(QLatin1String("params"));
    const QJsonObject params = paramsValue.isObject() ? paramsValue.toObject() : QJsonObject();

    try {
        if (method == QLatin1String("initialize")) {
            const QJsonValue requested = params.value(QLatin1String("protocolVersion"));
            const QString wanted = requested.isString() ? requested.toString() : QString();
            const QString answered = protocolVersions().contains(wanted) ? wanted : protocolVersions().first();
            QJsonObject tools;
            tools.insert(QStringLiteral("listChanged"), false);
            QJsonObject capabilities;
            capabilities.insert(QStringLiteral("tools"), tools);
            QJsonObject serverInfo;
            serverInfo.insert(QStringLiteral("name"), QStringLiteral("velto-mcp"));
            serverInfo.insert(QStringLiteral("title"), QStringLiteral("Velto Writer"));
            serverInfo.insert(QStringLiteral("version"), serverVersion);
            QJsonObject result;
            result.insert(QStringLiteral("protocolVersion"), answered);
            result.insert(QStringLiteral("capabilities"), capabilities);
            result.insert(QStringLiteral("serverInfo"), serverInfo);
            result.insert(QStringLiteral("instructions"), instructions());
            resultReply(result, id, reply);
        } else if (method == QLatin1String("ping")) {
            resultReply(QJsonObject(), id, reply);
        } else if (method == QLatin1String("tools/list")) {
            QJsonObject result;
            result.insert(QStringLiteral("tools"), toolDefinitions(m_readOnly));
            resultReply(result, id, reply);
        } else if (method == QLatin1String("tools/call")) {
            const QJsonValue nameValue = params.value(QLatin1String("name"));
            if (!nameValue.isString()) {
                errorReply(-32602, QStringLiteral("tools/call needs a tool name"), id, reply);
                return;
            }
            const QJsonValue argumentsValue = params.value(QLatin1String("arguments"));
            const QJsonObject arguments = argumentsValue.isObject() ? argumentsValue.toObject() : QJsonObject();
            QJsonObject result;
            try {
                result = toolResult(callTool(nameValue.toString(), arguments), false);
            } catch (const ToolError &error) {
                result = toolResult(error.message, true);
            } catch (const std::exception &error) {
                result = toolResult(QStringLiteral("Unexpected error: ") + QString::fromUtf8(error.what()), true);
            } catch (...) {
                result = toolResult(QStringLiteral("Unexpected error: unknown failure"), true);
            }
            resultReply(result, id, reply);
        } else if (method == QLatin1String("resources/list")) {
            QJsonObject result;
            result.insert(QStringLiteral("resources"), QJsonArray());
            resultReply(result, id, reply);
        } else if (method == QLatin1String("prompts/list")) {
            QJsonObject result;
            result.insert(QStringLiteral("prompts"), QJsonArray());
            resultReply(result, id, reply);
        } else {
            errorReply(-32601, QStringLiteral("Method not found: ") + method, id, reply);
        }
    } catch (...) {
        // handle never throws; a reply that failed to build (out of memory)
        // is simply not sent.
    }
}

QString VeltoMCPWorkspace::callTool(const QString &name, const QJsonObject &arguments) const
{
    if (name == QLatin1String("list_projects"))
        return listProjects();
    if (name == QLatin1String("get_binder"))
        return getBinder(arguments);
    if (name == QLatin1String("read_document"))
        return readDocument(arguments);
    if (name == QLatin1String("search_project"))
        return searchProject(arguments);
    if (name == QLatin1String("list_comments"))
        return listComments(arguments);
    if (name == QLatin1String("search_bibliography"))
        return searchBibliography(arguments);
    if (!m_readOnly && name == QLatin1String("add_comment"))
        return addComment(arguments);
    if (!m_readOnly && name == QLatin1String("suggest_edit"))
        return suggestEdit(arguments);
    throw ToolError{QStringLiteral("Unknown tool \u201C") + name + QStringLiteral("\u201D.")};
}

} // namespace velto
