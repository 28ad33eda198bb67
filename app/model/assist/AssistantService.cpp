/*
 * Sends prompts to the chosen provider and brings each answer back as one completion. send() picks
 * the route from the preferences: a command-line agent, an HTTP API, or an error for providers
 * that can't answer here. The AssistantRequest it returns is the handle for cancelling, and it
 * also guards the asynchronous steps, which stop once it is gone or cancelled. Completions go
 * through complete(), which retires the request, and failures known at once are posted to the
 * event loop. Model listing and the readiness check use the same keyring and command lookups.
 */
#include "app/model/assist/AssistantService.h"

#include "VeltoCore/cloud/SecretStore.h"
#include "app/model/assist/AssistantReadiness.h"
#include "app/model/assist/AssistantSecrets.h"
#include "app/model/assist/HttpChatDialects.h"
#include "app/model/bibliography/ReferenceHttp.h"
#include "app/model/core/Preferences.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>
#include <QTimer>

namespace velto {

namespace {

// Filled by shared() on first use or by setShared(). The destructor clears it when it points at
// the dying service, so shared() then makes a new one instead of returning a dangling reference.
AssistantService *sharedService = nullptr;

std::shared_ptr<SecretStore> desktopKeyring()
{
    static const std::shared_ptr<SecretStore> keyring = std::make_shared<KeyringSecretStore>();
    return keyring;
}

// These two share the compatible dialect, the local timeout and the assistant's own wording for
// connection errors.
bool isCompatibleServer(AIProvider provider) { return provider == AIProvider::local || provider == AIProvider::custom; }

// Runs the completion unless the request was cancelled, then lets the
// request go.
void complete(const QPointer<AssistantRequest> &request, const AssistantService::Done &done, const AIReply &reply)
{
    // The request is null once destroyed, for instance together with its owner, and then the
    // completion is dropped.
    if (!request)
        return;
    // Only schedules the deletion, so the request still exists while `done` runs, and `done` may
    // start another one.
    request->deleteLater();
    if (done)
        done(reply);
}

// A failure known before anything is sent still arrives later, as every
// answer does: callers never see their completion run inside send().
void failLater(AssistantRequest *request, AssistantService::Done done, AIError error)
{
    QPointer<AssistantRequest> guard(request);
    // The timer is bound to the request, so destroying the request first also drops the call.
    QTimer::singleShot(0, request, [guard, done, error] { complete(guard, done, AIReply::failure(error)); });
}

HttpRequest exchangeRequest(const HttpChatDialects::ChatRequest &chat, int timeoutMs)
{
    HttpRequest request;
    request.url = chat.url;
    request.method = chat.method;
    for (const auto &header : chat.headers)
        request.headers.append(header);
    request.body = chat.body;
    request.timeoutMs = timeoutMs;
    return request;
}

// A reply that never was an HTTP answer: for the local and custom servers
// the assistant's own sentences, for the cloud APIs the system's.
AIError transportError(AIProvider provider, const HttpReply &reply)
{
    const bool compatible = isCompatibleServer(provider);
    switch (reply.failure) {
    case HttpReply::Failure::timedOut:
        return compatible ? AIError::of(AIError::Kind::localTimedOut) : AIError::of(AIError::Kind::other, reply.errorText);
    case HttpReply::Failure::tooLarge:
        return AIError::of(compatible ? AIError::Kind::localUnreachable : AIError::Kind::other,
                           QCoreApplication::translate("AssistantService", "the reply was larger than 10 MB"));
    // `none` is listed to complete the switch; sendHttp() calls this function only when there was
    // a failure.
    case HttpReply::Failure::transport:
    case HttpReply::Failure::none:
        break;
    }
    return compatible ? AIError::of(AIError::Kind::localUnreachable, reply.errorText)
                      : AIError::of(AIError::Kind::other, reply.errorText);
}

// The status goes along with the body, because an error status with a body is still an HTTP answer
// and is left to the dialect to judge. The default serves local and custom, the only others that
// send() routes to sendHttp().
AIReply parseReply(AIProvider provider, int status, const QByteArray &body)
{
    switch (provider) {
    case AIProvider::claude:
        return HttpChatDialects::anthropicReply(status, body);
    case AIProvider::openAI:
        return HttpChatDialects::openAIReply(status, body);
    case AIProvider::gemini:
        return HttpChatDialects::geminiReply(status, body);
    default:
        return HttpChatDialects::compatibleReply(status, body);
    }
}

} // namespace

void AssistantRequest::cancel()
{
    // deleteLater() leaves the object alive until the event loop gets to it, and a keyring or
    // command lookup may answer before that. Those callbacks find the guard still set and need
    // this flag to stop.
    m_cancelled = true;
    if (m_exchange)
        m_exchange->abort();
    if (m_agent)
        m_agent->cancel();
    deleteLater();
}

AssistantService::AssistantService(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
    // Both gaps are filled before AssistantSecrets is built, since it takes the store at
    // construction and preferences() is used from then on.
    if (!m_dependencies.preferences)
        m_dependencies.preferences = &Preferences::shared();
    if (!m_dependencies.secrets)
        m_dependencies.secrets = desktopKeyring();
    m_secrets = new AssistantSecrets(m_dependencies.secrets, this);
}

AssistantService::~AssistantService()
{
    if (sharedService == this)
        sharedService = nullptr;
}

AssistantService &AssistantService::shared()
{
    // Parented to the application object, which deletes the service at exit, so the first call
    // belongs after that object has been created.
    if (!sharedService)
        sharedService = new AssistantService(Dependencies{}, QCoreApplication::instance());
    return *sharedService;
}

// Takes no ownership and deletes nothing: whoever made the service still has to destroy it, and
// the one set before is left as it is.
void AssistantService::setShared(AssistantService *service) { sharedService = service; }

AssistantRequest *AssistantService::send(const QString &system, const QString &user, int maxTokens, QObject *owner,
                                         Done done)
{
    // Created before any check, so the caller gets a handle on every path, even where the answer
    // will be an error.
    auto *request = new AssistantRequest(owner);
    const Preferences &prefs = preferences();
    if (!AIProviders::isEnabled(prefs)) {
        failLater(request, done, AIError::of(AIError::Kind::disabled));
        return request;
    }
    const AIProvider provider = AIProviders::current(prefs);
    switch (provider) {
    case AIProvider::claudeApp:
        // The desktop app returns no answer to wait for; text goes to it through sendToClaudeApp()
        // instead.
        failLater(request, done, AIError::of(AIError::Kind::handoffOnly));
        break;
    case AIProvider::appleIntelligence:
        failLater(request, done,
                  AIError::of(AIError::Kind::appleUnavailable, AssistantReadiness::onDeviceUnavailableReason()));
        break;
    case AIProvider::claudeCode:
    case AIProvider::codexCLI:
        // maxTokens is not passed on: the limit applies to the HTTP providers only.
        sendAgent(request, provider, system, user, done);
        break;
    case AIProvider::local:
    case AIProvider::custom:
    case AIProvider::claude:
    case AIProvider::openAI:
    case AIProvider::gemini:
        sendHttp(request, provider, system, user, maxTokens, done);
        break;
    }
    return request;
}

QString AssistantService::configuredCommandPath(AIProvider agent) const
{
    // Anything other than codexCLI gets the Claude Code path, so only agents should be passed in.
    return preferences().get(agent == AIProvider::codexCLI ? Prefs::aiCodexPath : Prefs::aiClaudeCodePath);
}

void AssistantService::locateCommand(AIProvider agent, QObject *context, std::function<void(std::optional<QString>)> done)
{
    AgentLocator::locateInBackground(AgentCommands::agentOf(agent), configuredCommandPath(agent), m_dependencies.agents,
                                     context, std::move(done));
}

void AssistantService::sendAgent(AssistantRequest *request, AIProvider provider, const QString &system,
                                 const QString &user, Done done)
{
    if (m_dependencies.agents.sandboxed) {
        failLater(request, done, AIError::of(AIError::Kind::sandboxed));
        return;
    }
    const AgentCommands::Agent agent = AgentCommands::agentOf(provider);
    QPointer<AssistantRequest> guard(request);
    // Copied, like the limits, so that the callback uses nothing of the service and still works if
    // the service is gone by then.
    const AgentLocator::Environment environment = m_dependencies.agents;
    const AgentRun::Limits limits = m_dependencies.limits.agent;
    locateCommand(provider, request, [guard, agent, environment, limits, system, user, done](std::optional<QString> path) {
        // The null test covers a destroyed request, the flag one that is cancelled but not yet
        // deleted; without the flag, a program could still be started after Cancel.
        if (!guard || guard->m_cancelled)
            return;
        if (!path) {
            complete(guard, done, AIReply::failure(AIError::of(AIError::Kind::appNotInstalled,
                                                               AgentCommands::programName(agent))));
            return;
        }
        AgentRun::Request run;
        run.agent = agent;
        run.program = *path;
        // The system prompt travels in the arguments, the writer's text as the program's input.
        run.arguments = AgentCommands::arguments(agent, system);
        run.input = user.toUtf8();
        run.environment = AgentLocator::childEnvironment(QProcessEnvironment::systemEnvironment(), environment.home);
        run.workingFolder = environment.workspace.isEmpty() ? AgentLocator::workspaceFolder() : environment.workspace;
        auto *agentRun = new AgentRun(std::move(run), limits,
                                      [guard, done](const AIReply &reply) { complete(guard, done, reply); }, guard.data());
        // Recorded before start(), so a cancel() from then on reaches the running agent.
        guard->m_agent = agentRun;
        agentRun->start();
    });
}

void AssistantService::sendHttp(AssistantRequest *request, AIProvider provider, const QString &system,
                                const QString &user, int maxTokens, Done done)
{
    const Preferences &prefs = preferences();
    const HttpChatDialects::Message message{system, user, maxTokens};
    // Everything but the key is read now, so the request is the one the
    // writer's settings describe at the moment of sending.
    QString endpoint;
    QString model;
    switch (provider) {
    case AIProvider::local:
        endpoint = prefs.get(Prefs::aiLocalEndpoint);
        model = prefs.get(Prefs::aiLocalModel);
        break;
    case AIProvider::custom:
        endpoint = prefs.get(Prefs::aiCustomEndpoint);
        model = prefs.get(Prefs::aiCustomModel);
        // Blank counts as missing, so an address of two spaces stops here with a pointer to the
        // settings. Only custom is tested this way; the local server's values go to the dialect as
        // they are.
        if (endpoint.trimmed().isEmpty() || model.trimmed().isEmpty()) {
            failLater(request, done,
                      AIError::of(AIError::Kind::localUnreachable,
                                  QCoreApplication::translate("AssistantService", "add the API URL and model in %1").arg(SettingsPanes::menuPath(SettingsPane::assistant))));
            return;
        }
        break;
    case AIProvider::claude:
        model = prefs.get(Prefs::aiClaudeModel);
        break;
    case AIProvider::openAI:
        model = prefs.get(Prefs::aiOpenAIModel);
        break;
    case AIProvider::gemini:
        model = prefs.get(Prefs::aiGeminiModel);
        break;
    default:
        break;
    }
    // Taken by value for the callback, which runs after this method has returned and doesn't use
    // the service.
    const AssistantHosts hosts = m_dependencies.hosts;
    const int timeoutMs = isCompatibleServer(provider) ? m_dependencies.limits.localMs : m_dependencies.limits.cloudMs;
    QPointer<AssistantRequest> guard(request);
    m_secrets->read(AIProviders::keyringAccount(provider), request,
                    [guard, provider, endpoint, model, message, hosts, timeoutMs, done](std::optional<QString> key) {
        if (!guard || guard->m_cancelled)
            return;
        // The three cloud cases below dereference the key, which holds only because requiresKey()
        // is true for them and a missing key ends here. For local and custom the key is optional
        // and is passed on as it came.
        if (AIProviders::requiresKey(provider) && !key) {
            complete(guard, done, AIReply::failure(AIError::of(AIError::Kind::noKey)));
            return;
        }
        // A starting value only, since the variant has to hold something; each branch of the
        // switch replaces it with a request or with the error that prevented one.
        HttpChatDialects::Built built = AIError::of(AIError::Kind::emptyReply);
        switch (provider) {
        case AIProvider::claude:
            built = HttpChatDialects::anthropic(hosts.anthropic, *key, model, message);
            break;
        case AIProvider::openAI:
            built = HttpChatDialects::openAI(hosts.openAI, *key, model, message);
            break;
        case AIProvider::gemini:
            built = HttpChatDialects::gemini(hosts.gemini, *key, model, message);
            break;
        default:
            built = HttpChatDialects::compatibleChat(endpoint, model, key, message);
            break;
        }
        if (const AIError *error = std::get_if<AIError>(&built)) {
            complete(guard, done, AIReply::failure(*error));
            return;
        }
        const HttpChatDialects::ChatRequest &chat = std::get<HttpChatDialects::ChatRequest>(built);
        // A key travels encrypted, or to this computer only.
        if (chat.carriesKey && !HttpChatDialects::mayCarryKey(chat.url)) {
            complete(guard, done, AIReply::failure(AIError::of(AIError::Kind::insecureKey)));
            return;
        }
        guard->m_exchange = HttpExchange::send(exchangeRequest(chat, timeoutMs), guard.data(),
                                               [guard, provider, done](const HttpReply &reply) {
            // Only failures of the exchange itself are handled here. Anything else goes to the
            // provider's parser with its status.
            if (reply.failure != HttpReply::Failure::none) {
                complete(guard, done, AIReply::failure(transportError(provider, reply)));
                return;
            }
            complete(guard, done, parseReply(provider, reply.status, reply.body));
        });
    });
}

// Always asks the local server, whichever provider is chosen and whether or not the assistant is
// on. Unlike in send(), `done` must hold a function, as it is called without a test.
AssistantRequest *AssistantService::fetchLocalModels(QObject *owner, ModelsDone done)
{
    auto *request = new AssistantRequest(owner);
    QPointer<AssistantRequest> guard(request);
    const std::variant<QString, AIError> endpoint =
        HttpChatDialects::trimmedModelEndpoint(preferences().get(Prefs::aiLocalEndpoint));
    if (const AIError *error = std::get_if<AIError>(&endpoint)) {
        const AIError failure = *error;
        QTimer::singleShot(0, request, [guard, done, failure] {
            if (guard) {
                guard->deleteLater();
                done(failure);
            }
        });
        return request;
    }
    const QString trimmed = std::get<QString>(endpoint);
    m_secrets->read(AIProviders::keyringAccount(AIProvider::local), request,
                    [this, guard, trimmed, done](std::optional<QString> key) {
        if (guard && !guard->m_cancelled)
            listModels(guard, trimmed, key, false, done);
    });
    return request;
}

// One try at the list; `ollama` says which. The first asks the OpenAI-style path, and if that
// brings no names the method calls itself once more with /api/tags.
void AssistantService::listModels(AssistantRequest *request, const QString &endpoint, const std::optional<QString> &key,
                                  bool ollama, ModelsDone done)
{
    QPointer<AssistantRequest> guard(request);
    // Ends a try that brought nothing. With `ollama` false it starts the second; with it true it
    // reports the error, so there are never more than two requests.
    const auto fallBack = [this, guard, endpoint, key, ollama, done] {
        if (!guard || guard->m_cancelled)
            return;
        if (!ollama) {
            listModels(guard, endpoint, key, true, done);
            return;
        }
        guard->deleteLater();
        done(AIError::of(AIError::Kind::localUnreachable, QStringLiteral("the server didn't list any models")));
    };
    const QString path = ollama ? QStringLiteral("/api/tags") : HttpChatDialects::openAIModelsPath(endpoint);
    const HttpChatDialects::Built built = HttpChatDialects::modelList(endpoint, path, key);
    const auto *chat = std::get_if<HttpChatDialects::ChatRequest>(&built);
    if (!chat || (chat->carriesKey && !HttpChatDialects::mayCarryKey(chat->url))) {
        // Posted rather than called, so that `done` can't run inside the call that asked for the
        // list.
        QTimer::singleShot(0, request, fallBack);
        return;
    }
    request->m_exchange = HttpExchange::send(
        exchangeRequest(*chat, m_dependencies.limits.modelListMs), request,
        [guard, ollama, done, fallBack](const HttpReply &reply) {
            if (!guard)
                return;
            // Only 2xx counts: a 200 is parsed, while a 404 from a server that lacks the first
            // path leads on to the second.
            const bool answered = reply.failure == HttpReply::Failure::none && reply.status >= 200 && reply.status < 300;
            const std::optional<QStringList> names =
                !answered ? std::nullopt
                          : ollama ? HttpChatDialects::ollamaModelNames(reply.body) : HttpChatDialects::openAIModelIds(reply.body);
            // Only a missing list falls back; an empty list returned by the parser is handed on as
            // the answer.
            if (!names) {
                fallBack();
                return;
            }
            guard->deleteLater();
            done(*names);
        });
}

// Looks up only what the provider needs and leaves the other facts at their defaults. A result
// without a problem is no promise for send(), which reads the settings, the command and the key
// afresh.
void AssistantService::readinessProblem(QObject *context, std::function<void(std::optional<QString>)> done)
{
    AssistantReadiness::Facts facts;
    facts.enabled = AIProviders::isEnabled(preferences());
    facts.provider = AIProviders::current(preferences());
    facts.sandboxed = m_dependencies.agents.sandboxed;
    QPointer<QObject> receiver(context);
    if (!facts.enabled || facts.sandboxed || (!AIProviders::isAgent(facts.provider) && !AIProviders::requiresKey(facts.provider))) {
        QTimer::singleShot(0, context, [facts, done] { done(AssistantReadiness::problem(facts)); });
        return;
    }
    if (AIProviders::isAgent(facts.provider)) {
        // The lambda is mutable because it completes its own copy of the facts once the lookup has
        // answered.
        locateCommand(facts.provider, context, [facts, done](std::optional<QString> path) mutable {
            facts.commandFound = path.has_value();
            done(AssistantReadiness::problem(facts));
        });
        return;
    }
    // An empty or undecodable key arrives as nothing, so it counts as not stored.
    m_secrets->read(AIProviders::keyringAccount(facts.provider), context, [facts, done](std::optional<QString> key) mutable {
        facts.keyStored = key.has_value();
        done(AssistantReadiness::problem(facts));
    });
}

void AssistantService::sendToClaudeApp(const QString &text, QObject *context,
                                       std::function<void(std::optional<AIError>)> done)
{
    // No AssistantRequest is made on this path, so there is no handle for cancelling it.
    ClaudeHandoff::send(text, m_dependencies.desktop, context, std::move(done));
}

} // namespace velto
