// The JSON-RPC side of the workspace and of the line reader: methods, ids,
// errors, the tool table and the read-only rule.
#include "VeltoCore/mcp/JsonRpcLines.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "support/McpFixtures.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using velto::VeltoMCPWorkspace;
namespace Lines = velto::JsonRpcLines;

namespace {

// Builds a request as a client would send it. Pass QJsonValue::Undefined as the id to get a
// notification; a null id is still written out. Empty params are left out, so such a call also
// covers a request without that member.
QJsonObject request(const QJsonValue &id, const QString &method, const QJsonObject &params = {})
{
    QJsonObject object{{"jsonrpc", "2.0"}, {"method", method}};
    if (!id.isUndefined())
        object.insert("id", id);
    if (!params.isEmpty())
        object.insert("params", params);
    return object;
}

// Sends one raw line through the reader and returns its replies without their line ends. It works
// on bytes, where mcptest::replies takes an object, so tests can check spelling that a parsed
// object would lose.
QStringList linesFor(const VeltoMCPWorkspace &workspace, const QByteArray &line)
{
    QStringList out;
    // The replies are collected by reference and returned straight afterwards, so they must all
    // have been delivered by the time handleLine returns.
    Lines::handleLine(line, workspace, [&out](const QByteArray &reply) {
        EXPECT_TRUE(reply.endsWith('\n'));
        // Together with the check above, this allows a line break only as the last byte. One
        // inside a reply would split it in two for a client that reads by line.
        EXPECT_EQ(reply.count('\n'), 1);
        out.append(QString::fromUtf8(reply).chopped(1));
    });
    return out;
}

} // namespace

TEST(Protocol, InitializeAnswersKnownVersionsAndFallsBackToNewest)
{
    const VeltoMCPWorkspace workspace({}, {});
    // A known version is echoed. An unknown one, a number in place of the string and a missing one
    // all get 2025-06-18, so the handshake goes on and the client decides whether it can accept
    // that.
    const struct {
        QJsonObject params;
        QString expected;
    } cases[] = {
        {QJsonObject{{"protocolVersion", "2024-11-05"}}, "2024-11-05"},
        {QJsonObject{{"protocolVersion", "2025-03-26"}}, "2025-03-26"},
        {QJsonObject{{"protocolVersion", "2023-01-01"}}, "2025-06-18"},
        {QJsonObject{{"protocolVersion", 20241105}}, "2025-06-18"},
        {QJsonObject{}, "2025-06-18"},
    };
    for (const auto &c : cases) {
        const auto out = mcptest::replies(workspace, request(1, "initialize", c.params));
        // An assertion that stops the test, because the next line reads the first element.
        ASSERT_EQ(out.size(), 1);
        const QJsonObject result = out[0].value("result").toObject();
        EXPECT_EQ(result.value("protocolVersion").toString(), c.expected);
        EXPECT_EQ(result.value("capabilities").toObject(),
                  (QJsonObject{{"tools", QJsonObject{{"listChanged", false}}}}));
        EXPECT_EQ(result.value("serverInfo").toObject(),
                  (QJsonObject{{"name", "velto-mcp"}, {"title", "Velto Writer"}, {"version", "0.1.0"}}));
    }
}

TEST(Protocol, IdsAreEchoedAndNotificationsGetNothing)
{
    const VeltoMCPWorkspace workspace({}, {});
    // Zero and null are here because a test for truth or for null would take them for a missing id
    // and drop the reply.
    for (const QJsonValue &id : {QJsonValue(7), QJsonValue(0), QJsonValue("abc"), QJsonValue(QJsonValue::Null)}) {
        const auto out = mcptest::replies(workspace, request(id, "ping"));
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].value("id"), id);
        EXPECT_TRUE(out[0].contains("id"));
        EXPECT_EQ(out[0].value("result").toObject(), QJsonObject());
        EXPECT_EQ(out[0].value("jsonrpc").toString(), "2.0");
    }
    // What silences the reply is the absent id, not the method: the same ping was answered above.
    EXPECT_TRUE(mcptest::replies(workspace, request(QJsonValue::Undefined, "ping")).isEmpty());
    EXPECT_TRUE(mcptest::replies(workspace, request(QJsonValue::Undefined, "notifications/initialized")).isEmpty());
    // No method: nothing, even with an id.
    EXPECT_TRUE(mcptest::replies(workspace, QJsonObject{{"id", 3}}).isEmpty());
    // A method that is not a string counts as no method, so this is no "Method not found" either.
    EXPECT_TRUE(mcptest::replies(workspace, QJsonObject{{"id", 3}, {"method", 5}}).isEmpty());
}

TEST(Protocol, ErrorsForUnknownMethodsAndMissingToolNames)
{
    const VeltoMCPWorkspace workspace({}, {});
    auto out = mcptest::replies(workspace, request("x1", "resources/read"));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].value("id").toString(), "x1");
    EXPECT_EQ(out[0].value("error").toObject(),
              (QJsonObject{{"code", -32601}, {"message", "Method not found: resources/read"}}));

    // A name of the wrong type is a fault in the call itself and gives a JSON-RPC error. A
    // well-formed name that no tool has, as below, gives a tool result marked as an error.
    out = mcptest::replies(workspace, request(2, "tools/call", QJsonObject{{"name", 5}}));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].value("error").toObject(),
              (QJsonObject{{"code", -32602}, {"message", "tools/call needs a tool name"}}));

    const auto unknown = mcptest::call(workspace, "delete_everything");
    EXPECT_TRUE(unknown.isError);
    EXPECT_EQ(unknown.text, QString::fromUtf8("Unknown tool \u201Cdelete_everything\u201D."));

    // These two lists answer with an empty array although the workspace offers neither kind, while
    // resources/read above is an unknown method.
    out = mcptest::replies(workspace, request(4, "resources/list", QJsonObject{}));
    EXPECT_EQ(out[0].value("result").toObject(), (QJsonObject{{"resources", QJsonArray()}}));
    out = mcptest::replies(workspace, request(5, "prompts/list"));
    EXPECT_EQ(out[0].value("result").toObject(), (QJsonObject{{"prompts", QJsonArray()}}));
}

TEST(Protocol, ToolTableAndReadOnlyRule)
{
    // The order is part of the check: the reading tools come first, and the two that write are
    // appended only when writing is allowed. The numeric positions used further down rely on it.
    const QStringList six{"list_projects", "get_binder", "read_document",
                          "search_project", "list_comments", "search_bibliography"};
    for (bool readOnly : {false, true}) {
        const VeltoMCPWorkspace workspace(readOnly ? QStringList{"--read-only"} : QStringList{}, {});
        EXPECT_EQ(workspace.readOnly(), readOnly);
        const auto out = mcptest::replies(workspace, request(1, "tools/list"));
        const QJsonArray tools = out[0].value("result").toObject().value("tools").toArray();
        QStringList names;
        for (const QJsonValue &tool : tools)
            names.append(tool.toObject().value("name").toString());
        QStringList expected = six;
        if (!readOnly)
            expected << "add_comment" << "suggest_edit";
        EXPECT_EQ(names, expected);

        const QString instructions = workspace.instructions();
        EXPECT_TRUE(instructions.startsWith("Velto Writer projects (manuscripts as Markdown documents in a binder). "
                                            "Call get_binder to find documents, read_document to read one. "));
        // Comparing with the flag tests both directions at once: the sentence must be there in
        // read-only mode and absent otherwise.
        EXPECT_EQ(instructions.endsWith("This server is read-only."), readOnly);

        const auto refused = mcptest::call(workspace, "add_comment", QJsonObject{{"document", "x"}});
        // Leaving a tool out of the list is not enough, since a client may call it anyway. In
        // read-only mode the call must fail as for a name that does not exist; otherwise any other
        // answer will do, as there is no project to comment on.
        EXPECT_EQ(refused.text == QString::fromUtf8("Unknown tool \u201Cadd_comment\u201D."), readOnly);
    }

    // The table with the writing tools has eight entries, so position 2 is read_document and
    // position 7 is suggest_edit. Inserting a tool before either of them means changing these
    // numbers.
    const QJsonArray tools = VeltoMCPWorkspace::toolDefinitions(false);
    const QJsonObject read = tools[2].toObject();
    EXPECT_EQ(read.value("title").toString(), "Read document");
    const QJsonObject schema = read.value("inputSchema").toObject();
    EXPECT_EQ(schema.value("type").toString(), "object");
    EXPECT_EQ(schema.value("required").toArray(), QJsonArray{"document"});
    EXPECT_EQ(schema.value("properties").toObject().value("view").toObject(),
              (QJsonObject{{"type", "string"}, {"enum", QJsonArray{"accepted", "original", "raw"}}}));
    // A tool without arguments still carries a full schema, with empty properties and an empty
    // required list in place of missing members.
    EXPECT_EQ(tools[0].toObject().value("inputSchema").toObject(),
              (QJsonObject{{"type", "object"}, {"properties", QJsonObject()}, {"required", QJsonArray()}}));
    EXPECT_EQ(tools[0].toObject().value("annotations").toObject(),
              (QJsonObject{{"readOnlyHint", true}, {"destructiveHint", false}, {"idempotentHint", true},
                           {"openWorldHint", false}}));
    // Compared with list_projects, suggest_edit is neither read-only nor idempotent, yet it is not
    // called destructive.
    EXPECT_EQ(tools[7].toObject().value("annotations").toObject(),
              (QJsonObject{{"readOnlyHint", false}, {"destructiveHint", false}, {"idempotentHint", false},
                           {"openWorldHint", false}}));
    EXPECT_EQ(tools[7].toObject().value("inputSchema").toObject().value("required").toArray(),
              (QJsonArray{"document", "find", "replace"}));
}

TEST(JsonRpcLines, BlankLinesBatchesAndParseErrors)
{
    const VeltoMCPWorkspace workspace({}, {});
    // Members appear in alphabetical order because QJsonObject keeps its keys sorted. The id is
    // null, as none can be taken from a line that was not understood.
    const QString parseError = R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})";
    // Blank lines and empty batches are ignored. One element that is not an object silences the
    // whole batch, so the ping beside the 3 gets no reply. A lone value or broken text is a parse
    // error. Replies to a batch come as separate lines, not as an array, and notifications in it
    // add none.
    const struct {
        QByteArray line;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {" \t  ", {}},
        {"\xC2\xA0 \xE3\x80\x80", {}}, // no-break space and ideographic space are trimmed
        {"[]", {}},
        {"[1,2]", {}},
        {"[{\"id\":1,\"method\":\"ping\"},3]", {}},
        {"5", {parseError}},
        {"\"text\"", {parseError}},
        {"null", {parseError}},
        {"{\"id\":1,", {parseError}},
        {"\xFF\xFE{}", {parseError}},
        {"  {\"id\":1,\"method\":\"ping\"}\t", {R"({"id":1,"jsonrpc":"2.0","result":{}})"}},
        {"[{\"id\":1,\"method\":\"ping\"},{\"id\":\"b\",\"method\":\"ping\"}]",
         {R"({"id":1,"jsonrpc":"2.0","result":{}})", R"({"id":"b","jsonrpc":"2.0","result":{}})"}},
        {"[{\"method\":\"ping\"},{\"id\":2,\"method\":\"ping\"}]", {R"({"id":2,"jsonrpc":"2.0","result":{}})"}},
    };
    // Joined into one string, a mismatch prints as readable text.
    for (const auto &c : cases)
        EXPECT_EQ(linesFor(workspace, c.line).join('|').toStdString(), c.expected.join('|').toStdString())
            << c.line.toStdString();
}

TEST(JsonRpcLines, TrimKeepsLineBreaksAndStopsAtInvalidBytes)
{
    // The no-break space takes two bytes in UTF-8, C2 A0, and both must go together.
    EXPECT_EQ(Lines::trimmed("\t x \xC2\xA0"), QByteArrayView("x"));
    EXPECT_EQ(Lines::trimmed("\u2028x"), QByteArrayView("\u2028x"));
    // C2 alone is the start of an unfinished sequence. Trimming stops there and keeps it, so the
    // parser still sees the bad byte and can refuse the line.
    EXPECT_EQ(Lines::trimmed(" \xC2"), QByteArrayView("\xC2"));
    EXPECT_EQ(Lines::trimmed("   "), QByteArrayView(""));
}

TEST(JsonRpcLines, UsageTextHasEightLines)
{
    const QString usage = QString::fromUtf8(Lines::usageText());
    EXPECT_TRUE(usage.endsWith("(default: Claude).\n"));
    // Blank lines count as well, and the text ends with a line break, so the number of breaks is
    // the number of lines.
    EXPECT_EQ(usage.count('\n'), 8);
    EXPECT_TRUE(usage.startsWith(QString::fromUtf8("velto-mcp 0.1.0 \u2014 MCP server for Velto Writer projects\n\n"
                                                   "usage: velto-mcp [--read-only] <project.velto | folder of projects> \u2026\n")));
}

TEST(JsonRpcLines, LargeRepliesAreOneLine)
{
    // Each of the 200000 letters takes two bytes in UTF-8, so the text alone is about 400 KB. The
    // line break near its end must leave as an escape, or the reply would become two lines.
    QJsonObject reply{{"id", 1}, {"result", QJsonObject{{"text", QString(200000, QChar(0x00E9)) + "\n/"}}}};
    const auto bytes = Lines::serializedReply(reply);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->count('\n'), 1);
    EXPECT_TRUE(bytes->endsWith('\n'));
    // Parsing the bytes again shows that nothing was cut off or changed on the way.
    EXPECT_EQ(QJsonDocument::fromJson(*bytes).object(), reply);
}

TEST(JsonRpcLines, IdsComeBackExactlyAsTheyWereSent)
{
    const VeltoMCPWorkspace workspace({}, {});
    // A client matches replies by id, so the id must be copied from the sent bytes and not rebuilt
    // from the parsed value. As a double, 1.50 would return as 1.5 and the thirty-digit number
    // would lose digits. The two long numbers after it lie just outside the signed and the
    // unsigned 64-bit range. Half of a surrogate pair has no valid UTF-8 form and survives only as
    // its escape.
    const struct {
        QByteArray id;   // as sent
        QByteArray back; // as it must come back
    } cases[] = {
        {"7", "7"},
        {"-0", "-0"},
        {"1.50", "1.50"},
        {"1e300", "1e300"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"18446744073709551616", "18446744073709551616"},
        {"\"\\ud800\"", "\"\\ud800\""},          // a lone surrogate
        {"\"a\\udc00\\ud800b\"", "\"a\\udc00\\ud800b\""},
        {"\"\\u00e9\\/\\n\"", "\"\\u00e9\\/\\n\""}, // escapes stay as written
        {"\"caf\xC3\xA9\"", "\"caf\xC3\xA9\""},
        {"null", "null"},
        {"[1, {\"a\" : \"b c\"}]", "[1,{\"a\":\"b c\"}]"}, // on one line, strings untouched
    };
    for (const auto &c : cases) {
        // The blanks around the id belong to the request and must not come back with it.
        const QByteArray single = "{\"jsonrpc\":\"2.0\",\"id\": " + c.id + " ,\"method\":\"ping\"}";
        EXPECT_EQ(linesFor(workspace, single), QStringList{QString::fromUtf8("{\"id\":" + c.back + ",\"jsonrpc\":\"2.0\",\"result\":{}}")})
            << c.id.toStdString();
        // The id stands first in one element and last in the other, and one reply is an error
        // while the other is a result, so neither its place nor the kind of reply may matter.
        const QByteArray batch = "[{\"id\":" + c.id + ",\"method\":\"nope\"}, {\"method\":\"ping\",\"id\":" + c.id + "}]";
        EXPECT_EQ(linesFor(workspace, batch),
                  (QStringList{QString::fromUtf8("{\"error\":{\"code\":-32601,\"message\":\"Method not found: nope\"},\"id\":" +
                                                 c.back + ",\"jsonrpc\":\"2.0\"}"),
                               QString::fromUtf8("{\"id\":" + c.back + ",\"jsonrpc\":\"2.0\",\"result\":{}}")}))
            << c.id.toStdString();
    }
    // The member the parser keeps: the last of two, also behind an escaped
    // key and a byte-order mark.
    EXPECT_EQ(linesFor(workspace, "{\"id\":1,\"method\":\"ping\",\"\\u0069d\":99999999999999999999}"),
              QStringList{"{\"id\":99999999999999999999,\"jsonrpc\":\"2.0\",\"result\":{}}"});
    // The id has 21 digits, more than 64 bits can hold, so a copy taken from the wrong place or
    // from the parsed number would show.
    EXPECT_EQ(linesFor(workspace, "\xEF\xBB\xBF{\"id\":123456789012345678901,\"method\":\"ping\"}"),
              QStringList{"{\"id\":123456789012345678901,\"jsonrpc\":\"2.0\",\"result\":{}}"});
    // A tool's reply carries the exact id too.
    EXPECT_TRUE(linesFor(workspace, "{\"id\":1.0e2,\"method\":\"tools/call\",\"params\":{\"name\":\"list_projects\"}}")
                    .value(0)
                    .startsWith("{\"id\":1.0e2,\"jsonrpc\":\"2.0\",\"result\":{\"content\":"));
}

TEST(JsonRpcLines, ALineOverTheCapGetsAnInvalidRequestError)
{
    // The cap is passed in bytes and reported in MiB: 64 << 20 is 67108864 bytes, shown as 64. The
    // id is null because the reply is built from the cap alone.
    const QJsonObject reply = QJsonDocument::fromJson(Lines::tooLongReply(qsizetype(64) << 20)).object();
    EXPECT_EQ(reply, (QJsonObject{{"jsonrpc", "2.0"},
                                  {"id", QJsonValue::Null},
                                  {"error", QJsonObject{{"code", -32600},
                                                        {"message", "Request too large: a line may hold at most 64 MiB."}}}}));
    // The parser above ignores blanks after the object, so the closing line break needs its own
    // check.
    EXPECT_TRUE(Lines::tooLongReply(1 << 20).endsWith("}\n"));
}
