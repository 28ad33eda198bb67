// What the claude and codex command lines are given and how what they print
// becomes the reply or the sentence the writer reads.

#include "tests/QStringPrinting.h"

#include "app/model/assist/AgentCommands.h"

#include <gtest/gtest.h>

using namespace velto;
using AgentCommands::Agent;

namespace {

TEST(AgentCommands, TheSystemTextIsAnArgumentAndTheInputGoesToStandardInput)
{
    // For claude the system text follows -p directly, and the reply is requested as JSON. For
    // codex it comes last, after the options, and the sandbox is read-only.
    EXPECT_EQ(AgentCommands::arguments(Agent::claude, u"sys"_qs),
              (QStringList{u"-p"_qs, u"sys"_qs, u"--output-format"_qs, u"json"_qs}));
    EXPECT_EQ(AgentCommands::arguments(Agent::codex, u"sys"_qs),
              (QStringList{u"exec"_qs, u"--skip-git-repo-check"_qs, u"--ephemeral"_qs, u"--sandbox"_qs, u"read-only"_qs,
                           u"sys"_qs}));
    // The limit itself still fits and one byte more does not. An é takes two bytes, so half the
    // limit plus one of them is already too long.
    EXPECT_TRUE(AgentCommands::fitsAsArgument(QString(AgentCommands::longestArgumentBytes, u'x')));
    EXPECT_FALSE(AgentCommands::fitsAsArgument(QString(AgentCommands::longestArgumentBytes + 1, u'x')));
    // Counted in UTF-8 bytes, as the kernel counts them.
    EXPECT_FALSE(AgentCommands::fitsAsArgument(QString(AgentCommands::longestArgumentBytes / 2 + 1, u'é')));
}

TEST(AgentCommands, ClaudesJsonBecomesTheReply)
{
    struct Case {
        QByteArray output;
        QString reply;   // empty: a failure
        QString failure;
    };
    // A reply is trimmed. An error without a result gets a stock sentence, one with a result
    // passes it on, and output that is not JSON is taken as the reply itself.
    const QList<Case> cases = {
        {R"({"result":"  The rewrite. ","is_error":false})", u"The rewrite."_qs, {}},
        {R"({"is_error":true})", {}, u"The model replied with an error (0). Claude reported an error."_qs},
        {R"({"is_error":true,"result":"Credit balance too low"})", {},
         u"The model replied with an error (0). Credit balance too low"_qs},
        // A result of blanks is not empty output: the raw text comes back.
        {R"({"result":"  "})", uR"({"result":"  "})"_qs, {}},
        {"plain words\n", u"plain words"_qs, {}},
        {"", {}, u"The model returned nothing."_qs},
    };
    for (const Case &c : cases) {
        const AIReply reply = AgentCommands::reply(Agent::claude, c.output);
        if (c.failure.isEmpty()) {
            EXPECT_EQ(reply.text, c.reply) << c.output.toStdString();
        } else {
            // The error is dereferenced on the next line, so the test must stop here if the reply
            // turned out to be a success.
            ASSERT_FALSE(reply.ok()) << c.output.toStdString();
            EXPECT_EQ(reply.error->description(), c.failure);
        }
    }
    // Codex prints plain text, which is only trimmed. Bytes that are not valid UTF-8 are a
    // failure, not a garbled reply.
    EXPECT_EQ(AgentCommands::reply(Agent::codex, "\n Codex says hi \n").text, u"Codex says hi"_qs);
    EXPECT_FALSE(AgentCommands::reply(Agent::codex, "\xff\xfe").ok());
}

TEST(AgentCommands, FailedRunsSayWhatToDo)
{
    struct Case {
        Agent agent;
        QByteArray output;
        QByteArray error;
        QString message;
    };
    // Begins with a space because it is appended directly to claude's own message.
    const QString signInHint = u" (No tokens were used, which usually means the command isn't signed in — run `claude` "
                               "once in a terminal.)"_qs;
    // The hint is added when the reported usage is zero, but not to the message about the API key,
    // whose input count is zero too; 12 input tokens also rule it out. Without a result, reported
    // output tokens lead to the plain sentence and an empty object to the advice on signing in. If
    // claude's output is not JSON, its trimmed error text comes first and the output after a dash.
    // For codex, "Not Logged In" is recognised whatever its capitals, and standard output serves
    // when there is no error text.
    const QList<Case> cases = {
        {Agent::claude, R"({"result":"Something broke","usage":{"input_tokens":0,"output_tokens":0}})", "",
         u"Something broke"_qs + signInHint},
        {Agent::claude, R"({"result":"Invalid API KEY","usage":{"input_tokens":0}})", "", u"Invalid API KEY"_qs},
        {Agent::claude, R"({"result":"Rate limited","usage":{"input_tokens":12}})", "", u"Rate limited"_qs},
        {Agent::claude, R"({"usage":{"output_tokens":3}})", "",
         u"The claude command reported an error without a message."_qs},
        {Agent::claude, "{}", "",
         u"The claude command returned an error before sending anything — usually it isn't signed in. Run `claude` "
         "once in a terminal and sign in (or `claude login`), then try again."_qs},
        {Agent::claude, "not json", "  boom \n", u"boom — not json"_qs},
        {Agent::claude, "", "only stderr", u"only stderr"_qs},
        {Agent::claude, "", "",
         u"The claude command exited without a message. Run it once in a terminal to check it's signed in."_qs},
        {Agent::codex, "", "Error: Not Logged In",
         u"Error: Not Logged In\n\nSign in to Codex first: run `codex login` in a terminal (it uses your ChatGPT "
         "account)."_qs},
        {Agent::codex, "out only", "", u"out only"_qs},
        {Agent::codex, "", "", u"The codex command exited without a message."_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AgentCommands::failureMessage(c.agent, c.output, c.error), c.message)
            << c.output.toStdString() << " / " << c.error.toStdString();

    // A long codex error is cut to 600 characters and marked before the
    // sign-in test (which the cut text here does not meet).
    const QByteArray long700 = QByteArray(700, 'e');
    // The mark comes on top of the 600 characters, making 601 in all.
    EXPECT_EQ(AgentCommands::failureMessage(Agent::codex, {}, long700), QString(600, u'e') + u"…"_qs);
    const QByteArray claudeLong = "{\"result\":\"" + QByteArray(700, 'k') + "\"}";
    // Claude's message is held to 600 characters in total. The exact size also shows that no hint
    // was appended, as this output reports no usage.
    EXPECT_EQ(AgentCommands::failureMessage(Agent::claude, claudeLong, {}).size(), 600);
    EXPECT_EQ(AgentCommands::timedOutMessage(Agent::codex),
              u"The codex command didn't answer within 10 minutes, so it was stopped."_qs);
}

} // namespace
