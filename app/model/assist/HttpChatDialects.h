#pragma once

#include "app/model/assist/AIReply.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <utility>
#include <variant>

// The four HTTP dialects the assistant speaks, as pure functions: the
// request each provider sends for a system text, a user text and a reply
// length, and how each reply becomes the answer or a failure. Nothing here
// touches the network; AssistantService sends what these build.
namespace velto::HttpChatDialects {

struct ChatRequest {
    QUrl url;
    QByteArray method = "POST";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Whether the request carries a secret (a key header): such a request
    // goes over https, or plain http to this computer only.
    bool carriesKey = false;
};

using Built = std::variant<ChatRequest, AIError>;

struct Message {
    QString system;
    QString user;
    int maxTokens = 1500;
};

// The Anthropic Messages API ("/v1/messages" on `host`).
ChatRequest anthropic(const QUrl &host, const QString &key, const QString &model, const Message &message);
AIReply anthropicReply(int status, const QByteArray &body);

// The OpenAI chat completions API ("/v1/chat/completions" on `host`).
ChatRequest openAI(const QUrl &host, const QString &key, const QString &model, const Message &message);
AIReply openAIReply(int status, const QByteArray &body);

// Gemini's generateContent; the model name is percent-encoded into the path.
Built gemini(const QUrl &host, const QString &key, const QString &model, const Message &message);
AIReply geminiReply(int status, const QByteArray &body);

// An OpenAI-compatible server the writer runs (local) or names (custom):
// the endpoint trimmed of blanks and tabs, then of "/", and the chat path
// appended once ("/chat/completions" after "/v1"). At least 4096 tokens are
// asked for, so a reasoning model has room to answer after thinking.
Built compatibleChat(const QString &endpoint, const QString &model, const std::optional<QString> &key,
                     const Message &message);
AIReply compatibleReply(int status, const QByteArray &body);
// The first "<think>…</think>" block removed (an unfinished one cuts the
// rest); a text without "<think>" is left alone.
QString withoutReasoning(const QString &text);

// The local server's model list: "/v1/models" (or "/models" after "/v1"),
// then Ollama's "/api/tags". The endpoint trimmed of white space and line
// breaks, then of "/"; an empty one fails.
Built modelList(const QString &endpoint, const QString &path, const std::optional<QString> &key);
std::variant<QString, AIError> trimmedModelEndpoint(const QString &endpoint);
QString openAIModelsPath(const QString &trimmedEndpoint);
// The names of a listing, sorted by Unicode scalar values; none when the
// body lists none.
std::optional<QStringList> openAIModelIds(const QByteArray &body);
std::optional<QStringList> ollamaModelNames(const QByteArray &body);

// Whether a request may carry a key to this address: https, or plain http
// to this computer.
bool mayCarryKey(const QUrl &url);

} // namespace velto::HttpChatDialects
