/*
 * Drives ServerAPI against a CloudTestServer and checks both ends of an exchange: the outcome
 * handed to the caller and the request the server logged. The tests first let the server answer by
 * its own rules, then put a canned answer on a route to reach statuses and bodies it would not
 * give by itself. A canned answer is spent on one request, so the call it is meant for has to come
 * straight after it. Conflicts, occupied names and unsupported routes arrive as successful
 * outcomes with a kind; refusals, undecodable answers and transport errors arrive as failures, so
 * the two are tested through different accessors.
 */
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/model/ProjectManifest.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::cloudtest;

namespace {

class ServerAPITest : public ::testing::Test {
protected:
    // The order matters: seeding needs a running server, and the log is cleared last so that index
    // 0 in a test's log is the test's own first request. A fatal failure here keeps the test body
    // from running.
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        project = seedProject(server, "P1");
        server.clearLog();
    }

    // Builds a new client at each call, so nothing set on one carries over to the next. In
    // waitFor(client().meta()) the temporary lives until the end of the full expression, which is
    // after waitFor has returned.
    ServerAPI client(const std::optional<QString> &password = std::nullopt)
    {
        return ServerAPI(ownerLink(server, project), password, "CLIENT-1");
    }

    // The base path makes a client that drops the link's path prefix fail throughout this suite.
    // The log still names its routes from /api on, without the prefix.
    CloudTestServer server{CloudTestServer::Options::underBasePath("/sub")};
    TestProject project;
};

} // namespace

TEST_F(ServerAPITest, ProjectRequestsGoUnderTheBasePathWithTheProjectsHeaders)
{
    const auto state = waitFor(client(QString("")).state());
    ASSERT_TRUE(state) << qPrintable(state.failure().description());
    EXPECT_EQ(state->title, "Novel");
    const QJsonArray logged = requests(server, "GET", "/api/p/P1/state");
    ASSERT_EQ(logged.size(), 1);
    const QJsonObject headers = headersOf(logged[0]);
    EXPECT_EQ(headers.value("x-velto-key").toString(), project.owner);
    EXPECT_EQ(headers.value("x-velto-client").toString(), "CLIENT-1");
    EXPECT_TRUE(headers.contains("x-velto-pass")) << "an empty passcode is still sent";
    EXPECT_FALSE(headers.contains("content-type"));
    EXPECT_FALSE(headers.contains("cookie"));

    // Clearing first makes the meta request the only thing to look at below. A client built with
    // std::nullopt leaves the passcode header out altogether, which is distinct from holding a
    // passcode of any value.
    server.clearLog();
    ASSERT_TRUE(waitFor(client().meta()));
    EXPECT_FALSE(headersOf(requests(server, "GET", "/api/p/P1/meta")[0]).contains("x-velto-pass"));
}

TEST_F(ServerAPITest, BothWaysOfSendingDeliverOverlappingRequests)
{
    // Both requests are started before either is waited for. The continuations run in the thread
    // of the context object, which is this one, so the optionals need no lock. The context is
    // declared after them and therefore destroyed before them.
    const ServerAPI api = client();
    std::optional<ServerOutcome<ServerMeta>> first;
    std::optional<ServerOutcome<ServerProjectState>> second;
    QObject context;
    api.meta().then(&context, [&](ServerOutcome<ServerMeta> o) { first.emplace(std::move(o)); });
    api.state().then(&context, [&](ServerOutcome<ServerProjectState> o) { second.emplace(std::move(o)); });
    ASSERT_TRUE(waitUntil([&] { return first && second; }));
    EXPECT_TRUE(*first);
    EXPECT_TRUE(*second);
}

TEST_F(ServerAPITest, PasscodeProtectedProjectsSayTheyNeedIt)
{
    // The passcode is put on the project after seeding, so the same owner link that worked before
    // is now refused.
    server.post("/__test/project", QJsonObject{{"id", "P1"}, {"password", "sesame"}});
    const auto refused = waitFor(client().meta());
    ASSERT_FALSE(refused);
    // Asserting the 401 first guards the next line, which reads through the failure's server
    // details.
    ASSERT_TRUE(refused.failure().isServer(401));
    EXPECT_TRUE(refused.failure().server->needsPassword);
    ServerAPI api = client();
    // A passcode set on an existing client applies to the requests made after it.
    api.setPassword(QString("sesame"));
    const auto meta = waitFor(api.meta());
    ASSERT_TRUE(meta);
    EXPECT_TRUE(meta->hasPassword);
    EXPECT_EQ(meta->role, "owner");
}

TEST_F(ServerAPITest, MetaAndStateDecodeStrictly)
{
    const QString metaRoute = "GET /api/p/:id/meta";
    const QJsonObject base{{"id", "P1"}, {"title", "T"}, {"role", "owner"}, {"rev", 3}, {"hasPassword", false}};
    // Returns the base answer with one key changed, so a refusal can only come from that key. An
    // undefined value removes the key, while a null value is inserted and travels as JSON null.
    auto with = [&](const QString &key, const QJsonValue &value) {
        QJsonObject o = base;
        if (value.isUndefined())
            o.remove(key);
        else
            o.insert(key, value);
        return o;
    };
    answerJson(server, metaRoute, 200, with("encrypted", QJsonValue::Null));
    auto meta = waitFor(client().meta());
    ASSERT_TRUE(meta);
    EXPECT_FALSE(meta->encrypted.has_value());
    // Meta is accepted with 201 as well as 200, and a tokens object without entries decodes to the
    // same value as a default one.
    answerJson(server, metaRoute, 201, with("tokens", QJsonObject{}));
    meta = waitFor(client().meta());
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->tokens, ServerShareTokens{});
    // One fault at a time: a required key missing, a fraction where a whole number belongs, a
    // string for a boolean and a string for a number. None is converted or dropped: rev 3 decodes
    // in the base answer, while "3" makes the whole answer malformed, and an optional field of the
    // wrong type does the same.
    for (const QJsonObject &bad : {with("hasPassword", QJsonValue::Undefined), with("epoch", 3.5),
                                   with("encrypted", "true"), with("rev", "3")}) {
        answerJson(server, metaRoute, 200, bad);
        const auto refused = waitFor(client().meta());
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().kind, ServerFailure::Kind::malformed);
    }

    const QString stateRoute = "GET /api/p/:id/state";
    // A null files entry means the server gave no list, which the caller sees as an absent value
    // and can tell from an empty list. The docs entry has no such leeway.
    answerJson(server, stateRoute, 200, QJsonObject{{"rev", 1}, {"title", "T"}, {"docs", QJsonArray{}}, {"files", QJsonValue::Null}});
    const auto state = waitFor(client().state());
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->files.has_value());
    answerJson(server, stateRoute, 200, QJsonObject{{"rev", 1}, {"title", "T"}});
    EXPECT_FALSE(waitFor(client().state())) << "docs are required";
    answerText(server, stateRoute, 204, "");
    EXPECT_EQ(waitFor(client().state()).failure().kind, ServerFailure::Kind::malformed);
}

TEST_F(ServerAPITest, AManifestIsReadWhereItsAnswerArrives)
{
    // The window's thread takes the server's binder decoded: a large one
    // decoded there again held it for seconds.
    const QByteArray manifest =
        R"({"title":"Novel","items":[{"id":"11111111-1111-4111-8111-111111111111","title":"Draft",)"
        R"("isFolder":true,"isResource":false,"children":[]}]})";
    ASSERT_TRUE(waitFor(client().saveManifest(manifest, 0)));
    const auto read = waitFor(client().manifest());
    ASSERT_TRUE(read) << qPrintable(read.failure().description());
    // The optional tells whether the bytes were judged at all, its value tells the verdict, and
    // decoded holds the result. Each is asserted before the next line reads through it.
    ASSERT_TRUE(read->usable.has_value());
    EXPECT_TRUE(*read->usable);
    ASSERT_TRUE(read->decoded);
    ASSERT_EQ(read->decoded->items.size(), 1);
    EXPECT_EQ(read->decoded->items[0].title, "Draft");

    // Bytes the sync may not take are marked so, and decoded nowhere.
    const QString route = "GET /api/p/:id/manifest";
    // All three are valid JSON of the wrong shape: no items, an array at the top, and items that
    // are an object. The read itself still succeeds, because the transfer worked; only the verdict
    // turns false, so a caller has to look at it before using the manifest.
    for (const QByteArray &body : {QByteArray(R"({"title":"Novel"})"), QByteArray(R"([1,2])"),
                                   QByteArray(R"({"items":{}})")}) {
        answerText(server, route, 200, QString::fromUtf8(body));
        const auto odd = waitFor(client().manifest());
        ASSERT_TRUE(odd) << body.constData();
        ASSERT_TRUE(odd->usable.has_value()) << body.constData();
        EXPECT_FALSE(*odd->usable) << body.constData();
        EXPECT_FALSE(odd->decoded) << body.constData();
    }
}

TEST_F(ServerAPITest, ManifestRevisionsAndConflicts)
{
    const QByteArray manifest = R"({"title":"Novel","items":[]})";
    // The second argument is the revision the caller believes is current, and it travels as the
    // if-match header. Here 0 is accepted and the save yields revision 1.
    const auto saved = waitFor(client().saveManifest(manifest, 0));
    ASSERT_TRUE(saved) << qPrintable(saved.failure().description());
    EXPECT_EQ(saved->kind, ServerManifestSaveOutcome::Kind::saved);
    EXPECT_EQ(saved->rev, 1);
    EXPECT_EQ(headersOf(requests(server, "PUT", "/api/p/P1/manifest")[0]).value("if-match").toString(), "0");

    const auto read = waitFor(client().manifest());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bytes, manifest) << "the manifest comes back as stored";
    EXPECT_EQ(read->rev, 1);
    const auto state = waitFor(client().state());
    EXPECT_EQ(state->rev, read->rev) << "the state's revision is the manifest's";

    // The manifest now stands at revision 1, so -1 cannot match it. The refusal comes back as a
    // conflict outcome with the current revision and manifest, which is what a caller needs to
    // merge and try again.
    const auto stale = waitFor(client().saveManifest(manifest, -1));
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->kind, ServerManifestSaveOutcome::Kind::conflict);
    EXPECT_EQ(stale->rev, 1);
    // Compared as parsed objects, since a conflict's body carries the manifest as a JSON value:
    // key order and spacing need not match the stored bytes, unlike in the plain read above.
    EXPECT_EQ(QJsonDocument::fromJson(stale->currentManifest).object(), QJsonDocument::fromJson(manifest).object());

    const QString putRoute = "PUT /api/p/:id/manifest";
    // The body and headers are what the server answers; rev and current are what the client should
    // make of them.
    struct Case {
        QJsonValue body;
        QJsonObject headers;
        qint64 rev;
        QJsonObject current;
    };
    const QJsonObject other{{"title", "Other"}};
    // The revision header wins over the body: 11 against 9 gives 11, and without the header the
    // body's 9 counts. A rev given as the string "9" is not converted and becomes -1, for unknown,
    // yet the conflict still stands. A body without a manifest gives an empty object and keeps its
    // rev of 4.
    const QList<Case> conflicts{
        {QJsonObject{{"manifest", other}, {"rev", 9}}, {{"x-velto-rev", "11"}}, 11, other},
        {QJsonObject{{"manifest", other}, {"rev", 9}}, {}, 9, other},
        {QJsonObject{{"manifest", other}, {"rev", "9"}}, {}, -1, other},
        {QJsonObject{{"rev", 4}}, {}, 4, QJsonObject{}},
    };
    for (const Case &c : conflicts) {
        answerJson(server, putRoute, 409, c.body, c.headers);
        const auto outcome = waitFor(client().saveManifest(manifest, 1));
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->kind, ServerManifestSaveOutcome::Kind::conflict);
        EXPECT_EQ(outcome->rev, c.rev);
        EXPECT_EQ(QJsonDocument::fromJson(outcome->currentManifest).object(), c.current);
    }
    answerText(server, putRoute, 409, "");
    EXPECT_EQ(waitFor(client().saveManifest(manifest, 1)).failure().kind, ServerFailure::Kind::malformed);
    answerText(server, putRoute, 200, "");
    EXPECT_EQ(waitFor(client().saveManifest(manifest, 1))->rev, -1);
    // Neither status is folded into an outcome: 201 is not taken as saved, nor 412 as a conflict,
    // although the save is conditional. The caller gets a server failure with the status.
    for (int status : {201, 412}) {
        answerJson(server, putRoute, status, QJsonObject{});
        EXPECT_TRUE(waitFor(client().saveManifest(manifest, 1)).failure().isServer(status));
    }
    const QString getRoute = "GET /api/p/:id/manifest";
    answerText(server, getRoute, 204, "");
    EXPECT_TRUE(waitFor(client().manifest()).failure().isServer(204)) << "only 200 carries a manifest";
    // The revision header is parsed as a number, so a leading plus sign is accepted and "+12"
    // reads as 12.
    answerText(server, getRoute, 200, "", QJsonObject{{"x-velto-rev", "+12"}});
    const auto empty = waitFor(client().manifest());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->bytes.isEmpty());
    EXPECT_EQ(empty->rev, 12);
}

TEST_F(ServerAPITest, DocumentSavesAreCleanMergedOrConflicts)
{
    const ServerAPI api = client();
    // The plus and the space are deliberate: a bare plus in a query may be decoded as a space, so
    // the client has to percent-encode it for the document to be stored under this name.
    const QString path = "Draft/a+b ch1.md";
    const auto created = waitFor(api.save("one\ntwo\n", path, std::nullopt));
    ASSERT_TRUE(created) << qPrintable(created.failure().description());
    EXPECT_EQ(created->kind, ServerSaveOutcome::Kind::clean);
    EXPECT_EQ(created->hash, ServerHash::hex("one\ntwo\n")) << "the server's hash is SHA-256 of the text";
    EXPECT_EQ(content(server, "P1")["docs"].toObject().keys(), QStringList{path}) << "the + arrives as itself";
    EXPECT_EQ(bodyOf(requests(server, "PUT", "/api/p/P1/doc")[0]).keys(), QStringList{"text"});

    // Another writer changed the first line; ours changes the last.
    putDocument(server, "P1", path, "ONE\ntwo\n");
    // A three-way merge: the base is one, two; the server holds ONE, two; this save brings one,
    // two, three. The changes touch different lines, so the server keeps both and answers ONE,
    // two, three. The caller must take over the returned text and hash, because its own text is no
    // longer what is stored.
    const auto merged = waitFor(api.save("one\ntwo\nthree\n", path, ServerAPI::Base{"one\ntwo\n", created->hash}));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->kind, ServerSaveOutcome::Kind::merged);
    EXPECT_EQ(merged->text, "ONE\ntwo\nthree\n");
    EXPECT_EQ(merged->hash, ServerHash::hex(merged->text));
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order of sending.
    EXPECT_EQ(bodyOf(requests(server, "PUT", "/api/p/P1/doc").last()).keys(), (QStringList{"base", "baseHash", "text"}));

    // Against the same old base, this save deletes the line two, while the stored text has since
    // changed the line before it and gained one after it. The overlap cannot be merged, so the
    // outcome carries the server's text and the store stays as it was, as the read below confirms.
    const auto conflict = waitFor(api.save("one\n", path, ServerAPI::Base{"one\ntwo\n", created->hash}));
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->kind, ServerSaveOutcome::Kind::conflict);
    EXPECT_EQ(conflict->text, "ONE\ntwo\nthree\n");

    const auto document = waitFor(api.document(path));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->text, "ONE\ntwo\nthree\n");
    EXPECT_EQ(document->hash, merged->hash);

    const QString route = "PUT /api/p/:id/doc";
    // A save takes 200 as success but not its neighbours, even with a usable hash in the answer.
    // Reading a document is more lenient: a 203 with text and hash is accepted further down.
    for (int status : {201, 204}) {
        answerJson(server, route, status, QJsonObject{{"hash", "h"}});
        EXPECT_TRUE(waitFor(api.save("x", path, std::nullopt)).failure().isServer(status));
    }
    // A null merged entry counts as no merge, so the save is clean.
    answerJson(server, route, 200, QJsonObject{{"hash", "h"}, {"merged", QJsonValue::Null}});
    EXPECT_EQ(waitFor(api.save("x", path, std::nullopt))->kind, ServerSaveOutcome::Kind::clean);
    // A conflict is of use only with the server's text to merge against; a 409 with just a hash is
    // malformed.
    answerJson(server, route, 409, QJsonObject{{"hash", "h"}});
    EXPECT_EQ(waitFor(api.save("x", path, std::nullopt)).failure().kind, ServerFailure::Kind::malformed);
    answerJson(server, "GET /api/p/:id/doc", 203, QJsonObject{{"text", "t"}, {"hash", "h"}});
    EXPECT_TRUE(waitFor(api.document(path)));
    // The 404 is the server's own answer, the canned 203 having been used up by the read before.
    EXPECT_TRUE(waitFor(api.document("Draft/none.md")).failure().isServer(404));
}

TEST_F(ServerAPITest, ACreationIsStoredOnlyWhileTheDocumentDoesNotExist)
{
    const ServerAPI api = client();
    const QString path = "Draft/new.md";
    const auto created = waitFor(api.create("first\n", path));
    ASSERT_TRUE(created) << qPrintable(created.failure().description());
    EXPECT_EQ(created->kind, ServerSaveOutcome::Kind::clean);
    // The if-none-match header with a star is the standard HTTP condition for "only if nothing is
    // there yet". It leaves the existence check to the server, so no other writer can slip in
    // between a check and the write.
    EXPECT_EQ(requests(server, "PUT", "/api/p/P1/doc").last().toObject()["headers"].toObject()["if-none-match"], "*");
    EXPECT_EQ(bodyOf(requests(server, "PUT", "/api/p/P1/doc").last()).keys(), QStringList{"text"});

    // Once the document exists, a creation (even of the same text, even a
    // late copy of the first) changes nothing and gets the current text.
    putDocument(server, "P1", path, "first\nnewer\n");
    for (const QString &text : {QString("first\n"), QString("first\nnewer\n"), QString("other\n")}) {
        const auto refused = waitFor(api.create(text, path));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->kind, ServerSaveOutcome::Kind::conflict) << qPrintable(text);
        EXPECT_EQ(refused->text, "first\nnewer\n");
        EXPECT_EQ(refused->hash, ServerHash::hex("first\nnewer\n"));
    }
    EXPECT_EQ(waitFor(api.document(path))->text, "first\nnewer\n");
    // A save without a base stays what it was.
    EXPECT_EQ(waitFor(api.save("plain\n", path, std::nullopt))->kind, ServerSaveOutcome::Kind::clean);
}

TEST_F(ServerAPITest, RenamesAndAuthorship)
{
    const ServerAPI api = client();
    putDocument(server, "P1", "a.md", "A");
    putDocument(server, "P1", "b.md", "B");
    // The occupied outcome carries the text found at the target. Neither document is touched, so
    // a.md is still there for the next rename.
    const auto occupied = waitFor(api.renameDocument("a.md", "b.md"));
    ASSERT_TRUE(occupied);
    EXPECT_EQ(occupied->kind, ServerRenameOutcome::Kind::occupied);
    EXPECT_EQ(occupied->current, "B");
    const auto renamed = waitFor(api.renameDocument("a.md", "c.md"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->kind, ServerRenameOutcome::Kind::renamed);
    EXPECT_EQ(renamed->hash, ServerHash::hex("A"));
    // A 404 with a page that is not JSON is taken as a server without this route and becomes an
    // outcome, so a caller can fall back to another way of renaming.
    answerText(server, "POST /api/p/:id/doc/rename", 404, "<html>no</html>");
    EXPECT_EQ(waitFor(api.renameDocument("c.md", "d.md"))->kind, ServerRenameOutcome::Kind::unsupported);
    answerJson(server, "POST /api/p/:id/doc/rename", 204, QJsonObject{});
    EXPECT_TRUE(waitFor(api.renameDocument("c.md", "d.md")).failure().isServer(204));

    const QString route = "GET /api/p/:id/authorship";
    // A run without an author is valid and decodes to an absent name. The count is required: in
    // the second answer one run without it refuses the whole list.
    answerJson(server, route, 200, QJsonObject{{"runs", QJsonArray{QJsonObject{{"n", 12}}, QJsonObject{{"n", 3}, {"a", "Ann"}}}}});
    const auto runs = waitFor(api.authorship("c.md"));
    ASSERT_TRUE(runs);
    EXPECT_EQ(*runs, (QList<ServerAuthorRun>{{12, std::nullopt}, {3, QString("Ann")}}));
    answerJson(server, route, 200, QJsonObject{{"runs", QJsonArray{QJsonObject{{"a", "Ann"}}}}});
    EXPECT_FALSE(waitFor(api.authorship("c.md")));
}

TEST_F(ServerAPITest, FilesAndResources)
{
    const ServerAPI api = client();
    // The length has to be given because the bytes contain a zero; taken as a plain C string, the
    // data would end after 8 of its 11 bytes. The 11 returns below as the size in the refusal.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\1\2", 11);
    const QString path = "Board Assets/c+d.png";
    ASSERT_TRUE(waitFor(api.uploadResource(picture, path)));
    const auto logged = requests(server, "PUT", "/api/p/P1/resource");
    EXPECT_EQ(headersOf(logged[0]).value("content-type").toString(), "application/octet-stream");
    EXPECT_EQ(queryValue(logged[0], "path"), path);
    const auto back = waitFor(api.downloadResource(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, picture);
    ASSERT_TRUE(waitFor(api.moveResource(path, "moved.png")));
    EXPECT_EQ(content(server, "P1")["resources"].toObject().keys(), QStringList{"moved.png"});
    // The old path is gone after the move, so the resource was moved and not copied.
    EXPECT_TRUE(waitFor(api.moveResource(path, "x.png")).failure().isServer(404));

    // An empty list is still sent as a request with an empty array, not short-circuited in the
    // client.
    ASSERT_TRUE(waitFor(api.deleteFiles({})));
    EXPECT_EQ(bodyOf(requests(server, "DELETE", "/api/p/P1/files")[0]), (QJsonObject{{"relatives", QJsonArray{}}}));
    ASSERT_TRUE(waitFor(api.deleteFiles({"moved.png"})));
    EXPECT_TRUE(content(server, "P1")["resources"].toObject().isEmpty());

    // The server's 413 becomes its own failure kind. The path and the size of 11 come from the
    // upload itself, since the answer holds neither.
    answerJson(server, "PUT /api/p/:id/resource", 413, QJsonObject{{"error", "big"}});
    const auto refused = waitFor(api.uploadResource(picture, "Research/big.png"));
    ASSERT_EQ(refused.failure().kind, ServerFailure::Kind::tooLarge);
    EXPECT_EQ(*refused.failure().tooLarge, (ServerResourceTooLarge{"Research/big.png", 11, false}));

    const auto zip = waitFor(api.downloadProjectZip());
    ASSERT_TRUE(zip);
    EXPECT_TRUE(zip->startsWith("PK"));
    ASSERT_TRUE(waitFor(api.deleteProject()));
    EXPECT_EQ(requests(server, "DELETE", "/api/p/P1").size(), 1);
    EXPECT_TRUE(waitFor(api.deleteProject()).failure().isServer(404));
}

// The per-file limit is decided before anything is sent; a file at the
// limit goes, streamed from the disk.
TEST_F(ServerAPITest, FileUploadsOverTheLimitAreRefusedBeforeAnyRequest)
{
    QTemporaryDir dir;
    // Resizing sets the length without writing the contents, which makes files of the limit's size
    // cheap to produce. The file is closed when the lambda returns, before the upload opens it.
    auto sparse = [&](const QString &name, qint64 size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
        return file.fileName();
    };
    const ServerAPI api = client();
    // One byte over the limit is refused and exactly the limit is accepted, so the bound is
    // inclusive. The empty log proves that the refusal came from the client.
    const auto over = waitFor(api.uploadResourceFile(sparse("over.bin", ServerAPI::maxUploadBytes + 1), "over.bin"));
    ASSERT_EQ(over.failure().kind, ServerFailure::Kind::tooLarge);
    EXPECT_EQ(*over.failure().tooLarge, (ServerResourceTooLarge{"over.bin", ServerAPI::maxUploadBytes + 1, false}));
    EXPECT_TRUE(requests(server, "PUT", "/api/p/P1/resource").isEmpty());

    ASSERT_TRUE(waitFor(api.uploadResourceFile(sparse("limit.bin", ServerAPI::maxUploadBytes), "limit.bin")));
    const auto held = heldResource(server, "P1", "limit.bin");
    EXPECT_EQ(held["bytes"].toInteger(), ServerAPI::maxUploadBytes);

    const auto missing = waitFor(api.uploadResourceFile(dir.filePath("gone.bin"), "gone.bin"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.failure().kind, ServerFailure::Kind::transport) << "a missing file fails on the way";
}
