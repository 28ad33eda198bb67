// The JSON-RPC side of the workspace: method dispatch, reply objects and the
// conversion of tool failures into isError results.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include <QStringList>

#include <cmath>

#include <exception>

namespace velto {

const QString VeltoMCPWorkspace::serverVersion = QStringLiteral("0.1.0");

// The first entry is what initialize answers to a client asking for a version not listed, so the
// preferred one must stay in front.
const QStringList &VeltoMCPWorkspace::protocolVersions()
{
    static const QStringList versions{QStringLiteral("2025-06-18"), QStringLiteral("2025-03-26"),
                                      QStringLiteral("2024-11-05")};
    return versions;
}

// The closing sentence follows m_readOnly, as the tool list does, so a client isn't told of tools
// that callTool would refuse.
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

// A request without an id is a JSON-RPC notification and must not be answered. An id given as null
// is still an id here: the optional holds a null value, and the reply repeats it.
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

// A failed tool call has the same shape as a successful one, a single text item; isError alone
// tells them apart.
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

// Answers one message, calling reply at most once on each path. Malformed calls and unknown
// methods become JSON-RPC errors, while anything that goes wrong inside a tool becomes an ordinary
// result marked isError.
void VeltoMCPWorkspace::handle(const QJsonObject &request, const ReplyCallback &reply) const
{
    std::optional<QJsonValue> id;
    const auto idIt = request.constFind(QLatin1String("id"));
    if (idIt != request.constEnd())
        id = idIt.value();

    // Without a method there is nothing to dispatch, so the message is dropped without a reply
    // even if it has an id.
    const QJsonValue methodValue = request.value(QLatin1String("method"));
    if (!methodValue.isString())
        return;
    const QString method = methodValue.toString();
    const QJsonValue paramsValue = request.value(QLatin1String("params"));
    // Anything but an object counts as empty, so each method below sees its parameters as missing
    // and needs no type check of its own.
    const QJsonObject params = paramsValue.isObject() ? paramsValue.toObject() : QJsonObject();

    try {
        if (method == QLatin1String("initialize")) {
            const QJsonValue requested = params.value(QLatin1String("protocolVersion"));
            const QString wanted = requested.isString() ? requested.toString() : QString();
            // A supported version is repeated to the client; a missing, non-text or unknown one
            // gets the server's first choice, and the client decides whether to go on.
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
                // -32602 is JSON-RPC's code for invalid parameters. It is kept for calls whose
                // form is wrong, before any tool is chosen.
                errorReply(-32602, QStringLiteral("tools/call needs a tool name"), id, reply);
                return;
            }
            const QJsonValue argumentsValue = params.value(QLatin1String("arguments"));
            // Missing and null arguments are both allowed and become an empty object below; a list
            // or a text is an error.
            if (!argumentsValue.isObject() && !argumentsValue.isUndefined() && !argumentsValue.isNull()) {
                errorReply(-32602, QStringLiteral("tools/call takes its arguments as a JSON object"), id, reply);
                return;
            }
            const QJsonObject arguments = argumentsValue.toObject();
            QJsonObject result;
            // Caught here so that a tool failure still yields a result the client's model can read
            // and act on. A ToolError's message goes out unchanged; other exceptions get a prefix.
            try {
                result = toolResult(callTool(nameValue.toString(), arguments), false);
            } catch (const ToolError &error) {
                result = toolResult(error.message, true);
            } catch (const std::exception &error) {
                result = toolResult(QStringLiteral("Unexpected error: ") + QString::fromUtf8(error.what()), true);
            } catch (...) {
                result = toolResult(QStringLiteral("Unexpected error: unknown failure"), true);
            }
            // The tool has run by now even when the request had no id; only the reply is left out
            // then.
            resultReply(result, id, reply);
        } else if (method == QLatin1String("resources/list")) {
            QJsonObject result;
            // An empty list answers clients that ask although initialize announces tools alone;
            // otherwise they would get "Method not found".
            result.insert(QStringLiteral("resources"), QJsonArray());
            resultReply(result, id, reply);
        } else if (method == QLatin1String("prompts/list")) {
            QJsonObject result;
            result.insert(QStringLiteral("prompts"), QJsonArray());
            resultReply(result, id, reply);
        } else {
            // Notifications this server doesn't act on, such as notifications/initialized, end
            // here too and cause no reply because they have no id.
            errorReply(-32601, QStringLiteral("Method not found: ") + method, id, reply);
        }
    } catch (...) {
        // handle never throws; a reply that failed to build (out of memory)
        // is simply not sent.
    }
}

namespace {

// What is wrong with the arguments as the tool's schema describes them, or
// nothing: each argument given must be of the type the schema names, and an
// integer at least its minimum. An argument given as null counts as not
// given; a required text of another type is left to the tool, which asks
// for it as for a missing one, and so is a text outside a list of values.
std::optional<QString> argumentProblem(const QJsonObject &schema, const QJsonObject &arguments)
{
    const QJsonObject properties = schema.value(QLatin1String("properties")).toObject();
    const QJsonArray required = schema.value(QLatin1String("required")).toArray();
    // Walks the schema, not the arguments, so an argument the schema doesn't name passes
    // unnoticed. The first problem ends the check.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QJsonValue value = arguments.value(it.key());
        if (value.isUndefined() || value.isNull())
            continue;
        const QJsonObject property = it.value().toObject();
        const QString type = property.value(QLatin1String("type")).toString();
        const QString name = QLatin1Char('`') + it.key() + QLatin1Char('`');
        if (type == QLatin1String("string")) {
            // argument() gives nothing for a value of another type, so a required text let through
            // here meets the tool's own request for it.
            if (!value.isString() && !required.contains(it.key()))
                return name + QStringLiteral(" must be a text.");
        } else if (type == QLatin1String("boolean")) {
            if (!value.isBool())
                return name + QStringLiteral(" must be true or false.");
        } else if (type == QLatin1String("integer")) {
            const double number = value.toDouble();
            const bool whole = value.isDouble() && std::isfinite(number) && std::floor(number) == number;
            const QJsonValue minimum = property.value(QLatin1String("minimum"));
            // With a minimum of 1, both 0 and 2.5 are refused and the message ends in "of at least
            // 1."; without a minimum that part is left out.
            if (!whole || (minimum.isDouble() && number < minimum.toDouble())) {
                return name + QStringLiteral(" must be a whole number") +
                       (minimum.isDouble() ? QStringLiteral(" of at least ") + QString::number(minimum.toInteger())
                                           : QString()) +
                       u'.';
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Checks the arguments against the tool's schema, then runs the tool and returns its text. Each
// failure leaves as an exception, which handle turns into an isError result.
QString VeltoMCPWorkspace::callTool(const QString &name, const QJsonObject &arguments) const
{
    // Built on the first call and then shared by every workspace in the process, so the
    // definitions aren't rebuilt for each request.
    static const QJsonArray writable = toolDefinitions(false);
    static const QJsonArray readOnly = toolDefinitions(true);
    for (const QJsonValue &tool : m_readOnly ? readOnly : writable) {
        if (tool.toObject().value(QLatin1String("name")).toString() != name)
            continue;
        // Runs before the tool does anything, so a call with a wrongly typed argument leaves no
        // partial effect. A name not in the list skips this check and falls through to the
        // dispatch.
        if (const std::optional<QString> problem =
                argumentProblem(tool.toObject().value(QLatin1String("inputSchema")).toObject(), arguments))
            throw ToolError{*problem};
        break;
    }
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
    // The mode is tested again here and doesn't rest on the tool list: a client that calls a
    // writing tool by name on a read-only server gets the unknown-tool error.
    if (!m_readOnly && name == QLatin1String("add_comment"))
        return addComment(arguments);
    if (!m_readOnly && name == QLatin1String("suggest_edit"))
        return suggestEdit(arguments);
    throw ToolError{QStringLiteral("Unknown tool \u201C") + name + QStringLiteral("\u201D.")};
}

} // namespace velto
