// The requests the HTTP providers build and how their replies become an
// answer or the writer's sentence, without a network.

#include "tests/QStringPrinting.h"

#include "app/model/assist/AIError.h"
#include "app/model/assist/HttpChatDialects.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace velto;
namespace Dialects = HttpChatDialects;

namespace {

// Checks the HTTP dialect functions as plain input and output, with nothing sent. Builders turn an
// address, a key, a model name and a message into a request, and reply parsers turn a status and a
// body into text or an error. Builders that can refuse their input return a variant of request or
// AIError, which `built` and `failed` unwrap so a wrong outcome fails the test without stopping
// it. The shared message `ping` goes into most requests, so its values turn up again in the
// expected bodies.
QJsonObject json(const QByteArray &body) { return QJsonDocument::fromJson(body).object(); }

// Names are compared byte for byte, so the case used in the tests must match the case the builder
// wrote. A missing header comes back as an empty array, which is what the request without a key is
// checked for.
QByteArray header(const Dialects::ChatRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return {};
}

// System text, user text and token budget, in that order. The budget of 1500 lies below the 4096
// that compatible servers get at least, so the same message shows both a budget passed through and
// one that is raised.
const Dialects::Message ping{u"Be brief."_qs, u"Hello?"_qs, 1500};

// An ASSERT can't be used in a function that returns a value, so a wrong alternative is recorded
// with EXPECT. The second check keeps std::get from throwing, and the caller goes on with an empty
// request.
Dialects::ChatRequest built(const Dialects::Built &result)
{
    EXPECT_TRUE(std::holds_alternative<Dialects::ChatRequest>(result));
    return std::holds_alternative<Dialects::ChatRequest>(result) ? std::get<Dialects::ChatRequest>(result)
                                                                 : Dialects::ChatRequest{};
}

// The counterpart of `built` for input that must be refused: a request found here is recorded as a
// failure, and the default error lets the remaining comparisons run.
AIError failed(const Dialects::Built &result)
{
    EXPECT_TRUE(std::holds_alternative<AIError>(result));
    return std::holds_alternative<AIError>(result) ? std::get<AIError>(result) : AIError{};
}

TEST(HttpChatDialects, CloudRequestsCarryTheirHeadersAndBodies)
{
    // The slash at the end is deliberate input: the expected addresses have a single slash before
    // the version, so joining must not double it.
    const QUrl host(u"https://api.example.test/"_qs);
    const Dialects::ChatRequest claude = Dialects::anthropic(host, u"k1"_qs, u"claude-x"_qs, ping);
    EXPECT_EQ(claude.url.toString(), u"https://api.example.test/v1/messages"_qs);
    EXPECT_EQ(header(claude, "x-api-key"), "k1");
    EXPECT_EQ(header(claude, "anthropic-version"), "2023-06-01");
    EXPECT_EQ(header(claude, "Content-Type"), "application/json");
    const QJsonObject claudeBody = json(claude.body);
    EXPECT_EQ(claudeBody.value(u"model").toString(), u"claude-x"_qs);
    EXPECT_EQ(claudeBody.value(u"max_tokens").toInt(), 1500);
    // Here the system text is a field of its own, which leaves the user's text as the first
    // message. The OpenAI body below has no such field in its checks: its first message carries
    // the system role.
    EXPECT_EQ(claudeBody.value(u"system").toString(), u"Be brief."_qs);
    EXPECT_EQ(claudeBody.value(u"messages").toArray().at(0).toObject().value(u"content").toString(), u"Hello?"_qs);

    const Dialects::ChatRequest openAI = Dialects::openAI(host, u"k2"_qs, u"gpt-x"_qs, ping);
    EXPECT_EQ(openAI.url.toString(), u"https://api.example.test/v1/chat/completions"_qs);
    EXPECT_EQ(header(openAI, "Authorization"), "Bearer k2");
    const QJsonObject openAIBody = json(openAI.body);
    EXPECT_EQ(openAIBody.value(u"max_completion_tokens").toInt(), 1500);
    EXPECT_EQ(openAIBody.value(u"messages").toArray().at(0).toObject().value(u"role").toString(), u"system"_qs);

    // The model name is the writer's text: percent-encoded, it stays one
    // path segment and cannot add a path or a query.
    const Dialects::ChatRequest gemini = built(Dialects::gemini(host, u"k3"_qs, u"gemini pro/../x?y"_qs, ping));
    // Compared in encoded form because QUrl::toString() may show some escapes decoded, such as %20
    // as a blank. The slash and question mark of the name become %2F and %3F, while the colon
    // before the action stays outside the encoded name.
    EXPECT_EQ(gemini.url.toEncoded(),
              "https://api.example.test/v1beta/models/gemini%20pro%2F..%2Fx%3Fy:generateContent");
    EXPECT_EQ(header(gemini, "x-goog-api-key"), "k3");
    const QJsonObject geminiBody = json(gemini.body);
    EXPECT_EQ(geminiBody.value(u"generationConfig").toObject().value(u"maxOutputTokens").toInt(), 1500);
    EXPECT_EQ(geminiBody.value(u"system_instruction").toObject().value(u"parts").toArray().at(0).toObject().value(u"text"),
              u"Be brief."_qs);
    // An empty model name is refused while building, before any address exists for it.
    EXPECT_EQ(failed(Dialects::gemini(host, u"k"_qs, QString(), ping)).kind, AIError::Kind::emptyReply);
}

TEST(HttpChatDialects, CompatibleServersGetOneChatPathAndRoomToThink)
{
    struct Case {
        QString endpoint;
        QString url;
    };
    // Blanks and tabs around the address go, a slash at its end goes, and /v1 is added only where
    // the path doesn't already end with it. So the bare host gains /v1/chat/completions, while
    // /api/v1 gains just /chat/completions.
    const QList<Case> cases = {
        {u" http://127.0.0.1:9/v1/ "_qs, u"http://127.0.0.1:9/v1/chat/completions"_qs},
        {u"\thttp://127.0.0.1:9"_qs, u"http://127.0.0.1:9/v1/chat/completions"_qs},
        {u"https://llm.example.test/api/v1"_qs, u"https://llm.example.test/api/v1/chat/completions"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(built(Dialects::compatibleChat(c.endpoint, u"m"_qs, std::nullopt, ping)).url.toString(), c.url)
            << c.endpoint.toStdString();
    // Without "//", QUrl reads "localhost" as the scheme and "11434" as the path, so the text
    // parses but names no host.
    EXPECT_EQ(failed(Dialects::compatibleChat(u"localhost:11434"_qs, u"m"_qs, std::nullopt, ping)).detail,
              u"that endpoint isn't a valid URL"_qs);
    // A line break is not trimmed by the chat request: no such address.
    EXPECT_EQ(failed(Dialects::compatibleChat(u"http://127.0.0.1:9\n"_qs, u"m"_qs, std::nullopt, ping)).kind,
              AIError::Kind::localUnreachable);
    // Blank input is told apart from a malformed address: it gets its own sentence, asking for an
    // address.
    EXPECT_EQ(failed(Dialects::compatibleChat(u"  "_qs, u"m"_qs, std::nullopt, ping)).description(),
              u"Couldn't reach the local model — enter a server address first. Is Ollama, LM Studio or Unsloth running?"_qs);

    const Dialects::ChatRequest plain = built(Dialects::compatibleChat(u"http://127.0.0.1:9"_qs, u"m"_qs, std::nullopt, ping));
    EXPECT_TRUE(header(plain, "Authorization").isEmpty());
    EXPECT_FALSE(plain.carriesKey);
    const QJsonObject body = json(plain.body);
    // A floor, not a fixed value: 1500 is raised to 4096, while the 8000 of the longer message
    // below passes unchanged.
    EXPECT_EQ(body.value(u"max_tokens").toInt(), 4096);
    // Compared with QJsonValue(false) because toBool() would also give false for a field that is
    // absent. Both fields must be present and false.
    EXPECT_EQ(body.value(u"think"), QJsonValue(false));
    EXPECT_EQ(body.value(u"stream"), QJsonValue(false));
    const Dialects::Message longer{u"s"_qs, u"u"_qs, 8000};
    const Dialects::ChatRequest keyed = built(Dialects::compatibleChat(u"http://127.0.0.1:9"_qs, u"m"_qs, u"key"_qs, longer));
    EXPECT_EQ(json(keyed.body).value(u"max_tokens").toInt(), 8000);
    EXPECT_EQ(header(keyed, "Authorization"), "Bearer key");
    EXPECT_TRUE(keyed.carriesKey);
}

TEST(HttpChatDialects, AKeyTravelsOverHttpsOrToThisComputerOnly)
{
    EXPECT_TRUE(Dialects::mayCarryKey(QUrl(u"https://api.example.test/v1"_qs)));
    EXPECT_TRUE(Dialects::mayCarryKey(QUrl(u"http://127.0.0.1:1234/v1"_qs)));
    EXPECT_TRUE(Dialects::mayCarryKey(QUrl(u"http://localhost:1234"_qs)));
    EXPECT_TRUE(Dialects::mayCarryKey(QUrl(u"http://[::1]:1234"_qs)));
    EXPECT_FALSE(Dialects::mayCarryKey(QUrl(u"http://192.168.1.20:11434"_qs)));
    EXPECT_FALSE(Dialects::mayCarryKey(QUrl(u"http://llm.example.test"_qs)));
}

TEST(HttpChatDialects, RepliesBecomeTheAnswerOrTheWritersSentence)
{
    struct Case {
        const char *name;
        // All parsers share this signature, so one loop can run rows for different providers.
        AIReply (*parse)(int, const QByteArray &);
        int status;
        QByteArray body;
        QString answer;  // empty when a failure is expected
        QString failure; // the sentence
    };
    // The compatible rows fix an order of sources: content without its think block, then
    // reasoning_content, then the older text field. When none gives text, the reason picks the
    // hint: "<think>still thinking" never closes and finish_reason is "length", so the length
    // sentence is expected. Where an error has no detail, the sentence still ends with the blank
    // after its number, and the comparison is exact.
    const QList<Case> cases = {
        {"anthropic thinking then text", &Dialects::anthropicReply, 200,
         R"({"content":[{"type":"thinking","thinking":"hm"},{"type":"text","text":"  Answer \n"}]})", u"Answer"_qs, {}},
        {"anthropic no text", &Dialects::anthropicReply, 200, R"({"content":[]})", {}, u"The model returned nothing."_qs},
        {"anthropic error", &Dialects::anthropicReply, 529, R"({"error":{"message":"Overloaded"}})", {},
         u"The model replied with an error (529). Overloaded"_qs},
        {"error body without a message", &Dialects::openAIReply, 500, R"({"oops":1})", {},
         u"The model replied with an error (500). "_qs},
        {"openai content", &Dialects::openAIReply, 200, R"({"choices":[{"message":{"content":"Hi"}}]})", u"Hi"_qs, {}},
        {"openai 201 is an error", &Dialects::openAIReply, 201, R"({"choices":[{"message":{"content":"Hi"}}]})", {},
         u"The model replied with an error (201). "_qs},
        {"gemini parts joined", &Dialects::geminiReply, 200,
         R"({"candidates":[{"content":{"parts":[{"text":"Hel"},{"text":"lo"}]}}]})", u"Hello"_qs, {}},
        {"compatible think block cut", &Dialects::compatibleReply, 200,
         R"({"choices":[{"message":{"content":"<think>x</think>\n\nAnswer"}}]})", u"Answer"_qs, {}},
        {"compatible null content, reasoning text", &Dialects::compatibleReply, 200,
         R"({"choices":[{"message":{"content":null,"reasoning_content":"From reasoning"}}]})", u"From reasoning"_qs, {}},
        {"compatible older text form", &Dialects::compatibleReply, 200, R"({"choices":[{"text":"Plain"}]})", u"Plain"_qs,
         {}},
        {"compatible unfinished thinking at the length limit", &Dialects::compatibleReply, 200,
         R"({"choices":[{"message":{"content":"<think>still thinking"},"finish_reason":"length"}]})", {},
         u"The local model sent a reply with no text. It hit the length limit before writing an answer — likely a "
         "reasoning model spending the whole budget on internal thinking. Try a non-thinking model, or a shorter "
         "request."_qs},
        {"compatible empty", &Dialects::compatibleReply, 200, R"({"choices":[{"message":{"content":""}}]})", {},
         u"The local model sent a reply with no text. Check the model name is one your server actually runs, then "
         "try again."_qs},
        {"compatible not JSON", &Dialects::compatibleReply, 200, "<html>", {},
         u"The local model sent a reply with no text. The server's reply wasn't valid JSON."_qs},
        {"compatible 401 HTML page", &Dialects::compatibleReply, 401,
         "<!DOCTYPE HTML><html><head><title>\n  401 Unauthorized \n</title></head></html>", {},
         u"The model replied with an error (401). 401 Unauthorized"_qs},
        {"compatible 403 text gets the key hint", &Dialects::compatibleReply, 403, "forbidden", {},
         u"The model replied with an error (403). forbidden\n\nThis API requires a key. Add it under Edit ▸ Preferences… ▸ "
         "Assistant for the selected provider."_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AIReply reply = c.parse(c.status, c.body);
        if (c.failure.isEmpty()) {
            EXPECT_TRUE(reply.ok()) << reply.message().toStdString();
            EXPECT_EQ(reply.text, c.answer);
        } else {
            // ASSERT, because the next line dereferences the error, which a successful reply
            // doesn't have. A failure here ends the test, so later rows don't run.
            ASSERT_FALSE(reply.ok());
            EXPECT_EQ(reply.error->description(), c.failure);
        }
    }
    EXPECT_EQ(Dialects::withoutReasoning(u"no block </think> here"_qs), u"no block </think> here"_qs);
    // Only the first block is cut; a later one stays as part of the text. A closing tag without an
    // opening one, as above, changes nothing.
    EXPECT_EQ(Dialects::withoutReasoning(u"a<think>1</think>b<think>2</think>c"_qs), u"ab<think>2</think>c"_qs);
}

TEST(HttpChatDialects, ErrorBodiesAreShortenedForTheWriter)
{
    EXPECT_EQ(AIErrors::summarizeErrorBody(u"<html><body>no title</body></html>"_qs), u"(the server sent an HTML error page)"_qs);
    EXPECT_EQ(AIErrors::summarizeErrorBody(u"<html><title>  </title></html>"_qs), u"(the server sent an HTML error page)"_qs);
    EXPECT_EQ(AIErrors::summarizeErrorBody(u"  \n "_qs), QString());
    // The limit is 300 characters: 300 pass unchanged, and 301 become the first 300 and an
    // ellipsis.
    const QString exactly(300, u'x');
    EXPECT_EQ(AIErrors::summarizeErrorBody(exactly), exactly);
    EXPECT_EQ(AIErrors::summarizeErrorBody(exactly + u"y"_qs), exactly + u"…"_qs);
    // Characters are what a writer counts: "é" written as e and a mark is one.
    const QString combined = QString(300, u'x').replace(0, 1, u"e\u0301"_qs);
    // This text is 301 UTF-16 units long but 300 characters, so a limit counted with size() would
    // cut it.
    EXPECT_EQ(AIErrors::summarizeErrorBody(combined), combined);
    // The error itself adds no hint about a key, even for 401.
    EXPECT_EQ(AIError::httpError(401, QString()).description(), u"The model replied with an error (401). "_qs);
}

TEST(HttpChatDialects, ModelListsAreSortedByCodePoints)
{
    // The entry without an id is skipped. By code point, L (U+004C) comes before m (U+006D) and ä
    // (U+00E4) comes last; a locale's order could put ä first.
    EXPECT_EQ(Dialects::openAIModelIds(R"({"data":[{"id":"mistral"},{"id":"Llama"},{"x":1},{"id":"ä"}]})"),
              (QStringList{u"Llama"_qs, u"mistral"_qs, u"ä"_qs}));
    // No models gives no value, not an empty list, and so does JSON whose top level isn't an
    // object.
    EXPECT_FALSE(Dialects::openAIModelIds(R"({"data":[]})"));
    EXPECT_FALSE(Dialects::openAIModelIds("[]"));
    EXPECT_EQ(Dialects::ollamaModelNames(R"({"models":[{"name":"qwen2.5"},{"name":"llama3.1"}]})"),
              (QStringList{u"llama3.1"_qs, u"qwen2.5"_qs}));
    // Unlike the chat request, this trims a line break too.
    EXPECT_EQ(std::get<QString>(Dialects::trimmedModelEndpoint(u" http://127.0.0.1:11434/v1/\n"_qs)),
              u"http://127.0.0.1:11434/v1"_qs);
    // The path is appended to the endpoint, so /v1 must appear once in the result: either the
    // endpoint brings it or the path does.
    EXPECT_EQ(Dialects::openAIModelsPath(u"http://h/v1"_qs), u"/models"_qs);
    EXPECT_EQ(Dialects::openAIModelsPath(u"http://h"_qs), u"/v1/models"_qs);
}

} // namespace
