#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/mcp/remote/MCPRemoteClient.h"
#include "app/model/mcp/remote/MCPRemoteServer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class AssistantSecrets;
class Preferences;

// The external MCP servers view without its widgets: the add form (name,
// endpoint, an optional bearer token that goes only to the keyring), the
// saved servers with their enabled switch, a connection test per server that
// lists its tools, and removal (which deletes the token). The tools and the
// outcome texts live as long as the view.
class ExternalServersState final : public QObject {
    Q_OBJECT
public:
    ExternalServersState(Preferences &preferences, AssistantSecrets &secrets, QObject *parent = nullptr,
                         int timeoutMs = MCPRemoteProtocol::requestTimeoutMs);
    ~ExternalServersState() override;

    const QList<MCPRemoteServer> &servers() const { return m_servers; }
    // The view came into view: the saved list.
    void appeared();

    const QString &name() const { return m_name; }
    const QString &endpoint() const { return m_endpoint; }
    const QString &bearerToken() const { return m_bearerToken; }
    void setName(const QString &name);
    void setEndpoint(const QString &endpoint);
    void setBearerToken(const QString &token);
    bool canAdd() const { return !m_endpoint.trimmed().isEmpty(); }
    void addServer();

    bool isEnabled(const QUuid &id) const;
    // Turning a server off forgets its tools and its outcome.
    void setEnabled(const QUuid &id, bool enabled);
    bool isConnecting(const QUuid &id) const { return m_connecting.contains(id); }
    bool canConnect(const QUuid &id) const { return isEnabled(id) && !isConnecting(id); }
    void connectServer(const QUuid &id);
    void remove(const QUuid &id);

    // After a successful connect (also when the list is empty).
    std::optional<QList<MCPRemoteTool>> tools(const QUuid &id) const;
    std::optional<QString> message(const QUuid &id) const;

    // A server added without a name is named after its endpoint's host.
    static QString defaultName(const QString &endpoint);

signals:
    void changed();

private:
    void save();

    Preferences &m_preferences;
    AssistantSecrets &m_secrets;
    MCPRemoteClient m_client;
    QList<MCPRemoteServer> m_servers;
    QString m_name;
    QString m_endpoint;
    QString m_bearerToken;
    IdSet m_connecting;
    IdTable<QList<MCPRemoteTool>> m_tools;
    IdTable<QString> m_messages;
    IdTable<QPointer<MCPRemoteOperation>> m_operations;
};

} // namespace velto
