/*
 * Builds the argument list a command-line agent is started with and turns what it printed into a
 * reply or a sentence for the user. The functions branch on the agent: claude's output is read as
 * one JSON object first and as plain text if that fails, codex's as plain text. Nothing is kept
 * between calls. AgentRun checks every argument with fitsAsArgument before it starts the process,
 * then calls reply after a normal exit with status 0 and failureMessage after any other end except
 * a timeout, which has its own sentence.
 */
#include "app/model/assist/AgentCommands.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/model/compile/tools/PandocInput.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace velto::AgentCommands {

namespace {

// Strict UTF-8, trimmed; undecodable bytes count as empty.
QString decodedTrimmed(const QByteArray &bytes)
{
    return PandocService::strictUtf8(bytes).value_or(QString()).trimmed();
}

// The whole output must be one JSON object. An array, or other text before or after the object,
// gives nullopt, and the callers then treat the output as plain text.
std::optional<QJsonObject> outputObject(const QByteArray &output)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The first `count` characters (grapheme clusters); whether more followed.
QString leading(const QString &text, qsizetype count, bool *cut = nullptr)
{
    // Counting clusters instead of UTF-16 units keeps a cut from splitting an emoji or a letter
    // from its accent. With 601 clusters and a count of 600 the text ends where cluster 600 (from
    // zero) begins; with exactly 600 it is returned whole.
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    const bool longer = clusters.size() > count;
    if (cut)
        *cut = longer;
    return longer ? text.left(clusters.at(count).location) : text;
}

// True when either count is a whole number other than zero. A missing usage object, or counts that
// are strings or fractions, read as no tokens used, which claudeFailure takes as a hint that
// nobody is signed in.
bool usedTokens(const QJsonObject &object)
{
    const QJsonValue usage = object.value(u"usage");
    if (!usage.isObject())
        return false;
    for (const char *key : {"input_tokens", "output_tokens"}) {
        const QJsonValue count = usage.toObject().value(QLatin1String(key));
        if (count.isDouble() && count.toDouble() == std::floor(count.toDouble()) && count.toDouble() != 0)
            return true;
    }
    return false;
}

// Picks the first text there is: the result string, the error string if result isn't a string,
// then standard error, then a fixed sentence that depends on whether tokens were used.
QString claudeFailure(const QByteArray &output, const QByteArray &error)
{
    const QString errorText = decodedTrimmed(error);
    if (const std::optional<QJsonObject> object = outputObject(output)) {
        const QJsonValue result = object->value(u"result");
        const QJsonValue errorField = object->value(u"error");
        QString message = (result.isString() ? result.toString() : errorField.isString() ? errorField.toString() : QString())
                              .trimmed();
        if (message.isEmpty())
            message = errorText;
        const bool tokens = usedTokens(*object);
        if (message.isEmpty()) {
            message = tokens ? QCoreApplication::translate("AgentCommands", "The claude command reported an error without a message.")
                             : QCoreApplication::translate("AgentCommands", "The claude command returned an error before sending anything \u2014 "
                                              "usually it isn't signed in. Run `claude` once in a terminal and sign "
                                              "in (or `claude login`), then try again.");
        } else if (!tokens) {
            // The sign-in hint is left out when the message seems to speak of it already: "Invalid
            // API key" stays as it is, "Connection refused" gets the hint.
            const QString lower = message.toLower();
            if (!lower.contains(u"log") && !lower.contains(u"auth") && !lower.contains(u"key"))
                message += u' '
                    + QCoreApplication::translate("AgentCommands", "(No tokens were used, which usually means the command isn't signed in \u2014 run `claude` "
                        "once in a terminal.)");
        }
        return leading(message, 600);
    }
    // Without a JSON object both streams may hold the reason, so both are shown, standard error
    // first, and blank ones are dropped to avoid a stray dash.
    QStringList parts;
    for (const QString &part : {errorText, decodedTrimmed(output)}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    if (parts.isEmpty())
        return QCoreApplication::translate("AgentCommands", "The claude command exited without a message. Run it once in a terminal to check it's "
                              "signed in.");
    return leading(parts.join(QStringLiteral(" \u2014 ")), 600);
}

// Standard output is used only when standard error is blank. The sign-in advice is added after the
// cut to 600 characters, so it is never cut off itself.
QString codexFailure(const QByteArray &output, const QByteArray &error)
{
    const QString errorText = decodedTrimmed(error);
    QString message = errorText.isEmpty() ? decodedTrimmed(output) : errorText;
    bool cut = false;
    message = leading(message, 600, &cut);
    if (cut)
        message += QStringLiteral("\u2026");
    // Searched after the cut, so a word beyond the first 600 characters doesn't bring the advice.
    const QString lower = message.toLower();
    if (lower.contains(u"not logged in") || lower.contains(u"login") || lower.contains(u"unauthorized")
        || lower.contains(u"auth"))
        message += QStringLiteral("\n\n")
            + QCoreApplication::translate("AgentCommands", "Sign in to Codex first: run `codex login` in a terminal (it uses your ChatGPT account).");
    return message.isEmpty() ? QCoreApplication::translate("AgentCommands", "The codex command exited without a message.") : message;
}

} // namespace

// Everything but codexCLI gives claude, so the result doesn't tell whether the provider is a
// command-line agent at all.
Agent agentOf(AIProvider provider) { return provider == AIProvider::codexCLI ? Agent::codex : Agent::claude; }

QString commandName(Agent agent) { return agent == Agent::claude ? QStringLiteral("claude") : QStringLiteral("codex"); }

QString programName(Agent agent)
{
    return agent == Agent::claude ? QCoreApplication::translate("AgentCommands", "The Claude Code command line") : QCoreApplication::translate("AgentCommands", "OpenAI's Codex command line");
}

// The system text is a list element of its own and needs no shell quoting. For claude it must
// directly follow -p; the JSON output format is what reply and claudeFailure parse.
QStringList arguments(Agent agent, const QString &system)
{
    if (agent == Agent::claude)
        return {QStringLiteral("-p"), system, QStringLiteral("--output-format"), QStringLiteral("json")};
    return {QStringLiteral("exec"), QStringLiteral("--skip-git-repo-check"), QStringLiteral("--ephemeral"),
            QStringLiteral("--sandbox"), QStringLiteral("read-only"), system};
}

bool fitsAsArgument(const QString &system)
{
    // The argument travels as the UTF-8 bytes of the text; a zero byte
    // would end it early, so such a text cannot travel either.
    const QByteArray bytes = system.toUtf8();
    // The limit counts bytes, not characters: 131071 ASCII letters fit, 70000 two-byte letters
    // (140000 bytes) don't.
    return bytes.size() <= longestArgumentBytes && !bytes.contains('\0');
}

AIReply reply(Agent agent, const QByteArray &standardOutput)
{
    if (agent == Agent::claude) {
        if (const std::optional<QJsonObject> object = outputObject(standardOutput)) {
            // Exit status 0 alone isn't success for claude: an object with is_error true becomes a
            // failure.
            if (object->value(u"is_error").isBool() && object->value(u"is_error").toBool()) {
                const QJsonValue result = object->value(u"result");
                return AIReply::failure(AIError::httpError(
                    0, result.isString() ? result.toString() : QCoreApplication::translate("AgentCommands", "Claude reported an error.")));
            }
            const QJsonValue result = object->value(u"result");
            if (result.isString() && !result.toString().trimmed().isEmpty())
                return AIReply::success(result.toString().trimmed());
        }
    }
    // Codex output comes straight here, and so does claude output without a usable result string.
    // Bytes that aren't valid UTF-8 decode to nothing and end as an empty reply.
    const QString text = decodedTrimmed(standardOutput);
    if (text.isEmpty())
        return AIReply::failure(AIError::of(AIError::Kind::emptyReply));
    return AIReply::success(text);
}

QString failureMessage(Agent agent, const QByteArray &standardOutput, const QByteArray &standardError)
{
    return agent == Agent::claude ? claudeFailure(standardOutput, standardError)
                                  : codexFailure(standardOutput, standardError);
}

QString timedOutMessage(Agent agent)
{
    // The 10 minutes are part of the text and match the default answerMs of AgentRun::Limits
    // (600000 ms); a change to one needs a change to the other.
    return QCoreApplication::translate("AgentCommands", "The %1 command didn't answer within 10 minutes, so it was stopped.").arg(commandName(agent));
}

} // namespace velto::AgentCommands
