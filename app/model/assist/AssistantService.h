#pragma once

#include "app/model/assist/AIProvider.h"
#include "app/model/assist/AIReply.h"
#include "app/model/assist/AgentLocator.h"
#include "app/model/assist/AgentRun.h"
#include "app/model/assist/ClaudeHandoff.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace velto {

class AssistantSecrets;
class HttpExchange;
class Preferences;
class SecretStore;

// The hosts of the three cloud APIs (tests point them at a loopback server).
struct AssistantHosts {
    QUrl anthropic = QUrl(QStringLiteral("https://api.anthropic.com"));
    QUrl openAI = QUrl(QStringLiteral("https://api.openai.com"));
    QUrl gemini = QUrl(QStringLiteral("https://generativelanguage.googleapis.com"));
};

// How long each kind of request may take, in milliseconds.
struct AssistantLimits {
    int cloudMs = 90000;      // the Anthropic, OpenAI and Gemini APIs
    int localMs = 600000;     // a local or custom server: slow models on long passages
    int modelListMs = 10000;  // each request of the local model list
    AgentRun::Limits agent;   // the command-line agents
};

// One request in flight. Deleting it (or its owner) or calling cancel()
// stops it: the transfer is aborted, an agent is stopped with everything it
// started, and the completion is never called.
class AssistantRequest final : public QObject {
    Q_OBJECT
public:
    explicit AssistantRequest(QObject *owner) : QObject(owner) {}
    void cancel();

private:
    friend class AssistantService;
    QPointer<HttpExchange> m_exchange;
    QPointer<AgentRun> m_agent;
    bool m_cancelled = false;
};

// The one way every assistant feature reaches a language model: a system
// text and a user text go to the provider chosen in the settings, and one
// reply text (or one failure with the writer's sentence) comes back. The
// settings and the key are read when the request starts, so a change in
// the settings applies to the next request. Nothing here waits on the main
// thread: network replies, the keyring, the command lookup and the agents
// all answer later, on the main thread.
class AssistantService final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        Preferences *preferences = nullptr;
        std::shared_ptr<SecretStore> secrets; // none: the desktop keyring
        AssistantHosts hosts;
        AssistantLimits limits;
        AgentLocator::Environment agents = AgentLocator::Environment::system();
        ClaudeHandoff::Desktop desktop = ClaudeHandoff::Desktop::system();
    };

    using Done = std::function<void(const AIReply &reply)>;
    using ModelsDone = std::function<void(const std::variant<QStringList, AIError> &models)>;

    explicit AssistantService(Dependencies dependencies, QObject *parent = nullptr);
    ~AssistantService() override;

    // The program's service, over the shared preferences and the keyring;
    // tests install their own.
    static AssistantService &shared();
    static void setShared(AssistantService *service);

    // The request entry. `maxTokens` bounds the reply where the provider
    // takes a bound (1500 from every assistant view).
    AssistantRequest *send(const QString &system, const QString &user, int maxTokens, QObject *owner, Done done);
    // The names of the models the local server lists, sorted.
    AssistantRequest *fetchLocalModels(QObject *owner, ModelsDone done);
    // Why the chosen provider cannot be used now, or nothing.
    void readinessProblem(QObject *context, std::function<void(std::optional<QString>)> done);
    // The agent's command as found now (cached for 15 s).
    void locateCommand(AIProvider agent, QObject *context, std::function<void(std::optional<QString>)> done);
    // The send-only hand-off to the Claude app (see ClaudeHandoff).
    void sendToClaudeApp(const QString &text, QObject *context, std::function<void(std::optional<AIError>)> done);

    AssistantSecrets &secrets() const { return *m_secrets; }
    Preferences &preferences() const { return *m_dependencies.preferences; }
    const AssistantLimits &limits() const { return m_dependencies.limits; }
    const AgentLocator::Environment &agentEnvironment() const { return m_dependencies.agents; }

private:
    void sendAgent(AssistantRequest *request, AIProvider provider, const QString &system, const QString &user,
                   Done done);
    void sendHttp(AssistantRequest *request, AIProvider provider, const QString &system, const QString &user,
                  int maxTokens, Done done);
    void listModels(AssistantRequest *request, const QString &endpoint, const std::optional<QString> &key,
                    bool ollama, ModelsDone done);
    QString configuredCommandPath(AIProvider agent) const;

    Dependencies m_dependencies;
    AssistantSecrets *m_secrets;
};

} // namespace velto
