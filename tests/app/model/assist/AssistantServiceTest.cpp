// The one request path of the assistant, end to end against the loopback
// stand-in of the four HTTP dialects: what reaches the server (headers,
// bodies), what comes back to the writer, and the refusals made before
// anything is sent.

#include "tests/QStringPrinting.h"
#include "support/AssistantTestSupport.h"

#include "app/model/assist/AssistantReadiness.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Each test gets its own server and a bench pointed at it. A test picks a provider with choose(),
// sends through the bench, and then reads from the server what arrived. The server is declared
// before the bench, so it is destroyed after it and outlives whatever the bench still holds.
class AssistantServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp() with the bench still null; googletest then leaves out the
        // test body, so nothing uses it.
        if (!server.start())
            GTEST_SKIP() << server.failure().toStdString();
        bench = std::make_unique<AssistantBench>(&server);
    }

    void choose(AIProvider provider) { AIProviders::makeCurrent(bench->prefs, provider); }
    QJsonObject header(const QJsonObject &request) { return request.value(u"headers").toObject(); }

    FakeAIServer server;
    std::unique_ptr<AssistantBench> bench;
};

TEST_F(AssistantServiceTest, EachCloudApiIsAskedInItsOwnDialect)
{
    // All three keys are stored before the first request, so each header check also shows that the
    // right one was picked for its provider.
    bench->storeKey(u"anthropic-api-key"_qs, u"ant-key"_qs);
    bench->storeKey(u"openai-api-key"_qs, u"oai-key"_qs);
    bench->storeKey(u"gemini-api-key"_qs, u"gem-key"_qs);
    // The slash and the space are there for the URL, which carries the model's name for this
    // provider. Sent as it is, the slash would split the name into two path segments; encoded,
    // "gemini/2 pro" arrives as "gemini%2F2%20pro".
    bench->prefs.set(Prefs::aiGeminiModel, u"gemini/2 pro"_qs);

    choose(AIProvider::claude);
    EXPECT_EQ(bench->send().text, u"Hello from Claude."_qs);
    QJsonObject request = server.lastRequest();
    EXPECT_EQ(request.value(u"url").toString(), u"/v1/messages"_qs);
    EXPECT_EQ(header(request).value(u"x-api-key").toString(), u"ant-key"_qs);
    EXPECT_EQ(header(request).value(u"anthropic-version").toString(), u"2023-06-01"_qs);
    EXPECT_EQ(FakeAIServer::bodyOf(request).value(u"model").toString(), u"claude-sonnet-5"_qs);

    choose(AIProvider::openAI);
    EXPECT_EQ(bench->send().text, u"Hello from the chat model."_qs);
    request = server.lastRequest();
    EXPECT_EQ(header(request).value(u"authorization").toString(), u"Bearer oai-key"_qs);
    EXPECT_EQ(FakeAIServer::bodyOf(request).value(u"max_completion_tokens").toInt(), 1500);

    choose(AIProvider::gemini);
    EXPECT_EQ(bench->send().text, u"Hello from Gemini."_qs);
    request = server.lastRequest();
    EXPECT_EQ(request.value(u"url").toString(), u"/v1beta/models/gemini%2F2%20pro:generateContent"_qs);
    EXPECT_EQ(header(request).value(u"x-goog-api-key").toString(), u"gem-key"_qs);

    // An error reply shows the server's message.
    server.scenario(u"anthropic"_qs, 401, QJsonObject{{u"error"_qs, QJsonObject{{u"message"_qs, u"invalid x-api-key"_qs}}}});
    choose(AIProvider::claude);
    EXPECT_EQ(bench->send().message(), u"The model replied with an error (401). invalid x-api-key"_qs);
}

TEST_F(AssistantServiceTest, RefusalsComeBeforeAnythingIsSent)
{
    choose(AIProvider::claude);
    EXPECT_EQ(bench->send().error->kind, AIError::Kind::noKey);
    bench->storeKey(u"anthropic-api-key"_qs, QString()); // empty: nothing stored
    EXPECT_EQ(bench->send().error->kind, AIError::Kind::noKey);
    choose(AIProvider::claudeApp);
    EXPECT_EQ(bench->send().message(),
              u"This provider opens the Claude app instead of answering here — use Send to Claude."_qs);
    // An on-device model chosen elsewhere is none here: the default answers.
    choose(AIProvider::appleIntelligence);
    EXPECT_EQ(AIProviders::current(bench->prefs), AIProvider::claudeApp);
    // Besides falling back when it is read, the provider is missing from the list of choices.
    EXPECT_FALSE(AIProviders::all().contains(AIProvider::appleIntelligence));
    choose(AIProvider::custom);
    EXPECT_EQ(bench->send().message(), u"Couldn't reach the local model — add the API URL and model in Edit ▸ Preferences… ▸ "
                                       "Assistant. Is Ollama, LM Studio or Unsloth running?"_qs);
    // A key never travels over plain http to another computer.
    bench->prefs.set(Prefs::aiCustomEndpoint, u"http://192.0.2.1:8000/v1"_qs);
    bench->prefs.set(Prefs::aiCustomModel, u"m"_qs);
    // Three things together bring the refusal: a stored key, plain http, and a host that isn't
    // this computer. The local server test below sends its key over http too, but to the loopback
    // address. The host used here lies in a range reserved for documentation.
    bench->storeKey(u"custom-api-key"_qs, u"secret"_qs);
    EXPECT_EQ(bench->send().error->kind, AIError::Kind::insecureKey);
    // The endpoint and key from above are still set, yet the answer is now the sentence about the
    // switch, so the switch is checked ahead of the provider's settings.
    bench->prefs.set(Prefs::aiEnabled, false);
    EXPECT_EQ(bench->send().message(), u"The writing assistant is off. Turn it on in Edit ▸ Preferences… ▸ Assistant."_qs);
    // A stored name that matches no provider reads as the default.
    bench->prefs.set(Prefs::aiProvider, u"somethingOld"_qs);
    EXPECT_EQ(AIProviders::current(bench->prefs), AIProvider::claudeApp);
    // Stands at the end so that it covers each refusal above.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AssistantServiceTest, LocalServersGetTheirOwnRequestAndSentences)
{
    choose(AIProvider::local);
    // The address is given with spaces around it, a trailing slash and the version folder already
    // in it. It still leads to /v1/chat/completions, with neither a doubled slash nor a second
    // /v1. The model list test gives the address without the folder.
    bench->prefs.set(Prefs::aiLocalEndpoint, u" "_qs + server.url(u"/v1/"_qs).toString() + u" "_qs);
    EXPECT_EQ(bench->send().text, u"Hello from the chat model."_qs);
    QJsonObject request = server.lastRequest();
    EXPECT_EQ(request.value(u"url").toString(), u"/v1/chat/completions"_qs);
    // With no key stored the header is left out altogether rather than sent empty.
    EXPECT_FALSE(header(request).contains(u"authorization"));
    const QJsonObject body = FakeAIServer::bodyOf(request);
    EXPECT_EQ(body.value(u"model").toString(), u"llama3.1"_qs);
    // The OpenAI request in the first test names its limit max_completion_tokens and sends 1500;
    // the local one has another field and a larger number.
    EXPECT_EQ(body.value(u"max_tokens").toInt(), 4096);
    // Element 0 holds the instructions, so the user's text is at 1.
    EXPECT_EQ(body.value(u"messages").toArray().at(1).toObject().value(u"content").toString(), u"Hello?"_qs);

    // A key, when stored, goes to the server on this computer.
    bench->storeKey(u"local-api-key"_qs, u"lk"_qs);
    bench->send();
    EXPECT_EQ(header(server.lastRequest()).value(u"authorization").toString(), u"Bearer lk"_qs);

    // The body is a web page rather than JSON, as a proxy might send. Its title becomes the
    // detail, and the markup stays out of the message.
    server.scenario(u"chat"_qs, 401, u"<!DOCTYPE html><html><title>Unauthorized</title></html>"_qs);
    EXPECT_EQ(bench->send().message(), u"The model replied with an error (401). Unauthorized"_qs);
    // With the content null the reasoning field is used instead. Its <think> part and the space
    // after it are cut, which leaves "Reasoned answer".
    server.scenario(u"chat"_qs, 200,
                    QJsonObject{{u"choices"_qs, QJsonArray{QJsonObject{
                                                    {u"message"_qs, QJsonObject{{u"content"_qs, QJsonValue::Null},
                                                                                {u"reasoning_content"_qs, u"<think>hm</think> Reasoned answer"_qs}}}}}}});
    EXPECT_EQ(bench->send().text, u"Reasoned answer"_qs);
    // The <think> is never closed, so no answer is left to show; the finish reason then tells why,
    // and the message speaks of the length limit.
    server.scenario(u"chat"_qs, 200,
                    QJsonObject{{u"choices"_qs, QJsonArray{QJsonObject{{u"message"_qs, QJsonObject{{u"content"_qs, u"<think>…"_qs}}},
                                                                       {u"finish_reason"_qs, u"length"_qs}}}}});
    EXPECT_TRUE(bench->send().message().contains(u"It hit the length limit"_qs));
    // A server slower than the time limit: the local model's own sentence.
    server.scenario(u"chat"_qs, 200, QJsonObject{}, 4000);
    EXPECT_EQ(bench->send().error->kind, AIError::Kind::localTimedOut);
    // No server at all.
    bench->prefs.set(Prefs::aiLocalEndpoint, u"http://127.0.0.1:9"_qs);
    const AIReply refused = bench->send();
    // Nothing normally listens on this port, so the connection is refused, and that has a kind of
    // its own, apart from the timeout above.
    EXPECT_EQ(refused.error->kind, AIError::Kind::localUnreachable);
    EXPECT_TRUE(refused.message().startsWith(u"Couldn't reach the local model — "_qs));
}

TEST_F(AssistantServiceTest, TheModelListFallsBackToOllamasTags)
{
    // Turns the callback into a return value. If no answer comes in time, an empty AIError is
    // returned, and std::get for a list then throws and fails the test instead of comparing
    // against nothing.
    const auto list = [this] {
        std::optional<std::variant<QStringList, AIError>> listed;
        QObject owner;
        bench->service->fetchLocalModels(&owner, [&listed](const std::variant<QStringList, AIError> &models) { listed = models; });
        waitUntil([&] { return listed.has_value(); }, 15000);
        return listed.value_or(AIError{});
    };
    bench->prefs.set(Prefs::aiLocalEndpoint, server.url().toString() + u"/"_qs);
    EXPECT_EQ(std::get<QStringList>(list()), (QStringList{u"Zephyr"_qs, u"llama3.1"_qs, u"mistral"_qs}));
    EXPECT_EQ(server.lastRequest().value(u"url").toString(), u"/v1/models"_qs);
    // A good reply with an empty list also counts as no models, and the second address is asked.
    // The last request's path shows which of the two answered.
    server.scenario(u"models"_qs, 200, QJsonObject{{u"data"_qs, QJsonArray{}}});
    EXPECT_EQ(std::get<QStringList>(list()), QStringList{u"qwen2.5"_qs});
    EXPECT_EQ(server.lastRequest().value(u"url").toString(), u"/api/tags"_qs);
    // The models reply is still the empty one from above, so both addresses now fail. The detail
    // is the general sentence, not the "down" of the second server.
    server.scenario(u"tags"_qs, 500, u"down"_qs);
    EXPECT_EQ(std::get<AIError>(list()).detail, u"the server didn't list any models"_qs);
    bench->prefs.set(Prefs::aiLocalEndpoint, QString());
    EXPECT_EQ(std::get<AIError>(list()).detail, u"enter a server address first"_qs);
}

TEST_F(AssistantServiceTest, AnOwnerThatGoesCancelsItsRequest)
{
    choose(AIProvider::local);
    bench->prefs.set(Prefs::aiLocalEndpoint, server.url().toString());
    // The reply is held back for 1500 ms so that the owner can go while the request is still open.
    server.scenario(u"chat"_qs, 200, QJsonObject{}, 1500);
    bool called = false;
    {
        QObject owner;
        bench->service->send(u"s"_qs, u"u"_qs, 1500, &owner, [&called](const AIReply &) { called = true; });
        // Without this wait the owner could be gone before anything was sent, and the test would
        // pass for the wrong reason.
        waitUntil([&] { return server.requests().size() == 1; }, 5000);
    }
    // The condition is never true, so this is a plain wait of 2000 ms. It outlasts the server's
    // 1500 ms delay, so a reply that still got through would have set the flag by now.
    waitUntil([] { return false; }, 2000);
    EXPECT_FALSE(called);
}

TEST_F(AssistantServiceTest, ReadinessNamesWhatIsMissing)
{
    // The outer optional tells whether the callback has run, the inner one holds the problem,
    // empty when there is none. A timeout gives "no answer", so it can't pass for "ready".
    const auto problem = [this] {
        std::optional<std::optional<QString>> answer;
        QObject context;
        bench->service->readinessProblem(&context, [&answer](std::optional<QString> p) { answer = p; });
        waitUntil([&] { return answer.has_value(); }, 15000);
        return answer.value_or(u"no answer"_qs);
    };
    choose(AIProvider::local);
    EXPECT_EQ(problem(), std::nullopt);
    choose(AIProvider::openAI);
    EXPECT_EQ(problem(), AIError::of(AIError::Kind::noKey).description());
    bench->storeKey(u"openai-api-key"_qs, u"k"_qs);
    EXPECT_EQ(problem(), std::nullopt);
    choose(AIProvider::codexCLI);
    EXPECT_EQ(problem(), u"Couldn't find the `codex` command. Install OpenAI's Codex CLI and sign in with `codex login`, "
                         "or set its path in Edit ▸ Preferences… ▸ Assistant."_qs);
    // The codex command is still missing, but the switch is reported first.
    bench->prefs.set(Prefs::aiEnabled, false);
    EXPECT_EQ(problem(), u"The writing assistant is off. Turn it on in Edit ▸ Preferences… ▸ Assistant."_qs);
}

TEST_F(AssistantServiceTest, TheHandOffLeavesTheTextOnTheClipboardAndOpensClaudeWhenItCan)
{
    // Two levels again: the outer one is set once the callback has run, the inner one carries an
    // error or, on success, nothing.
    std::optional<std::optional<AIError>> outcome;
    QObject context;
    bench->service->sendToClaudeApp(u"Rewrite: a b"_qs, &context, [&outcome](std::optional<AIError> e) { outcome = e; });
    waitUntil([&] { return outcome.has_value(); }, 15000);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_EQ((*outcome)->description(), u"Claude doesn't seem to be installed on this computer. Install it, or choose "
                                         "another provider in Edit ▸ Preferences… ▸ Assistant."_qs);
    // The text is on the clipboard although opening the app failed, so the writer can still paste
    // it by hand.
    EXPECT_EQ(bench->desktop->clipboard, u"Rewrite: a b"_qs);
    EXPECT_TRUE(bench->desktop->opened.isEmpty());

    bench->desktop->handled = true;
    // Without the reset the next wait would end at once on the first hand-off's outcome.
    outcome.reset();
    bench->service->sendToClaudeApp(u"Rewrite: a b"_qs, &context, [&outcome](std::optional<AIError> e) { outcome = e; });
    waitUntil([&] { return outcome.has_value(); }, 15000);
    EXPECT_FALSE(outcome->has_value());
    ASSERT_EQ(bench->desktop->opened.size(), 1);
    // The colon and the spaces are percent-encoded: "Rewrite: a b" becomes "Rewrite%3A%20a%20b",
    // with %20 rather than a plus sign for a space.
    EXPECT_EQ(bench->desktop->opened.first().toEncoded(), "claude://claude.ai/new?q=Rewrite%3A%20a%20b");
}

} // namespace
