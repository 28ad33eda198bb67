/*
 * Compares three views of one encrypted project: what the caller passed in, what the server stored
 * and what comes back out. A client with the key and one without it read the same project, the
 * second showing the stored form. Data lacking a known seal marker passes through as it is, while
 * data that carries the marker but does not open is an encryption failure. Hashes and stored sizes
 * belong to the sealed form, whereas sizes reported to the caller are those of the plain file.
 */
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/live/E2EE.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::cloudtest;

// An end-to-end encrypted project: the server holds only sealed data, the
// client seals on the way out and opens on the way in, and passes the
// server's hashes on as they came.
namespace {

class ServerEncryptedTest : public ::testing::Test {
protected:
    // The key is made here for each test and is not given to seedProject; it reaches a client only
    // through the link that client() builds.
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        project = seedProject(server, "E1", "Secret", true);
        key = E2EE::Key::generate();
        server.clearLog();
    }

    ServerAPI client() { return ServerAPI(ownerLink(server, project, key.fragment), std::nullopt, "C"); }
    // Same project and rights, but no key in the link, so reads return what the server holds
    // without opening it.
    ServerAPI keyless() { return ServerAPI(ownerLink(server, project), std::nullopt, "C"); }

    CloudTestServer server;
    TestProject project;
    E2EE::Key key;
};

} // namespace

TEST_F(ServerEncryptedTest, TheManifestTravelsSealedAndComesBackPlain)
{
    const ServerAPI api = client();
    // Without a key taken from the link, the client would send plain data and the checks below
    // would say nothing about sealing.
    ASSERT_TRUE(api.e2eeKey());
    const QByteArray manifest = R"({"title":"Secret","items":[]})";
    ASSERT_TRUE(waitFor(api.saveManifest(manifest, 0)));
    const QByteArray stored = content(server, "E1")["manifest"].toString().toUtf8();
    EXPECT_TRUE(E2EE::isSealedManifest(stored));
    EXPECT_FALSE(stored.contains("Secret"));
    EXPECT_EQ(waitFor(api.manifest())->bytes, manifest);
    EXPECT_EQ(waitFor(keyless().manifest())->bytes, stored) << "without the key the wrapper comes back as it is";

    // The first save moved the revision on, so a second one from 0 conflicts. The manifest can be
    // compared byte for byte here because opening the seal restores exactly the bytes that were
    // sealed.
    const auto conflict = waitFor(api.saveManifest(manifest, 0));
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->kind, ServerManifestSaveOutcome::Kind::conflict);
    EXPECT_EQ(conflict->currentManifest, manifest) << "the conflict's manifest is opened too";

    // A wrapper of another version is not opened; one that does not open fails.
    putManifest(server, "E1", R"({"e2ee":"v2","sealed":"e2ee:v1:AAAA"})");
    EXPECT_EQ(waitFor(api.manifest())->bytes, R"({"e2ee":"v2","sealed":"e2ee:v1:AAAA"})");
    putManifest(server, "E1", R"({"e2ee":"v1","sealed":"e2ee:v1:AAAA"})");
    EXPECT_EQ(waitFor(api.manifest()).failure().kind, ServerFailure::Kind::encryption);
    // These bytes are not valid UTF-8, so the manifest cannot be sealed as text and the save fails
    // as an encryption error.
    EXPECT_EQ(waitFor(api.saveManifest("\xff\xfe not utf-8", 0)).failure().kind, ServerFailure::Kind::encryption);
}

TEST_F(ServerEncryptedTest, DocumentsAreSealedWithoutABaseAndHashesStayTheServers)
{
    const ServerAPI api = client();
    const QString text = "The night the light went out.";
    // A base is passed on purpose to show that the client leaves it out: the server cannot merge
    // lines it sees only as ciphertext, and a plain base would reveal the text.
    const auto saved = waitFor(api.save(text, "Draft/ch1.md", ServerAPI::Base{"old text", "oldhash"}));
    ASSERT_TRUE(saved) << qPrintable(saved.failure().description());
    const QJsonObject body = bodyOf(requests(server, "PUT", "/api/p/E1/doc")[0]);
    EXPECT_EQ(body.keys(), QStringList{"text"}) << "no base travels with a key";
    EXPECT_TRUE(body["text"].toString().startsWith("e2ee:v1:"));
    const QJsonObject stored = heldDocument(server, "E1", "Draft/ch1.md");
    EXPECT_EQ(stored["hash"].toString(), ServerHash::hex(stored["text"].toString())) << "the hash is of the sealed text";
    EXPECT_EQ(saved->hash, stored["hash"].toString());

    const auto document = waitFor(api.document("Draft/ch1.md"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->text, text);
    EXPECT_EQ(document->hash, stored["hash"].toString()) << "never recomputed from the opened text";
    EXPECT_NE(document->hash, ServerHash::hex(text));
    EXPECT_TRUE(waitFor(keyless().document("Draft/ch1.md"))->text.startsWith("e2ee:v1:"));

    // The text is unchanged, yet the sealed form differs from the first save, and with it the
    // server's hash. Equal hashes therefore mean the same sealed copy, and different ones do not
    // prove that the text differs.
    ASSERT_TRUE(waitFor(api.save(text, "Draft/ch1.md", std::nullopt)));
    const QJsonArray puts = requests(server, "PUT", "/api/p/E1/doc");
    EXPECT_NE(bodyOf(puts[0])["text"], bodyOf(puts[1])["text"]) << "a fresh seal every time";

    // A conflict's text is opened, so it is merged as text, never as ciphertext.
    setModes(server, QJsonObject{{"noBase", "conflict"}});
    const auto conflict = waitFor(api.save("Another text.", "Draft/ch1.md", std::nullopt));
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->kind, ServerSaveOutcome::Kind::conflict);
    EXPECT_EQ(conflict->text, text);

    // The prefix decides: a text that has it must open or the read fails, while one without it is
    // returned as plain text even though the client holds a key.
    putDocument(server, "E1", "Draft/bad.md", "e2ee:v1:not-a-box");
    EXPECT_EQ(waitFor(api.document("Draft/bad.md")).failure().kind, ServerFailure::Kind::encryption);
    putDocument(server, "E1", "Draft/plain.md", "plain");
    EXPECT_EQ(waitFor(api.document("Draft/plain.md"))->text, "plain");
}

TEST_F(ServerEncryptedTest, ResourcesTravelAsSealedBlobs)
{
    const ServerAPI api = client();
    const QByteArray picture("\x89PNG picture bytes", 18);
    ASSERT_TRUE(waitFor(api.uploadResource(picture, "a.png")));
    QByteArray blob = QByteArray::fromBase64(heldResource(server, "E1", "a.png")["base64"].toString().toLatin1());
    EXPECT_TRUE(blob.startsWith("E2EEbin1"));
    // Sealing adds a fixed 36 bytes whatever the content: the 18 bytes here become 54, and the
    // empty file below becomes 36.
    EXPECT_EQ(blob.size(), picture.size() + 36);
    EXPECT_EQ(*waitFor(api.downloadResource("a.png")), picture);
    EXPECT_EQ(*waitFor(keyless().downloadResource("a.png")), blob) << "a plain client gets the blob as it is";

    ASSERT_TRUE(waitFor(api.uploadResource({}, "empty.bin")));
    EXPECT_EQ(heldResource(server, "E1", "empty.bin")["bytes"].toInt(), 36);
    // The marker alone does not make a blob: 14 bytes are fewer than the 36 that sealing adds, so
    // the data is passed through instead of failing.
    putResource(server, "E1", "short.bin", "E2EEbin1 short");
    EXPECT_EQ(*waitFor(api.downloadResource("short.bin")), "E2EEbin1 short") << "too short to be a blob";
    // Flips one bit behind the 8-character marker, so the data is still recognised as a blob but
    // no longer opens. The caller gets a failure and not altered bytes.
    blob[30] = char(blob[30] ^ 1);
    putResource(server, "E1", "tampered.png", blob);
    EXPECT_EQ(waitFor(api.downloadResource("tampered.png")).failure().kind, ServerFailure::Kind::encryption);

    // A file at the limit with the sealing overhead goes; one byte more does not.
    QTemporaryDir dir;
    // The size serves as the file name, so each size used in this test has a file of its own.
    auto sparse = [&](qint64 size) {
        QFile file(dir.filePath(QString::number(size)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
        return file.fileName();
    };
    // The limit applies to the sealed size: a plain file of this length reaches exactly
    // maxUploadBytes once the 36 bytes are added, and one byte more goes over it although the
    // plain file is still below the limit.
    const qint64 fits = ServerAPI::maxUploadBytes - 36;
    const auto over = waitFor(api.uploadResourceFile(sparse(fits + 1), "over.bin"));
    ASSERT_EQ(over.failure().kind, ServerFailure::Kind::tooLarge);
    EXPECT_FALSE(over.failure().tooLarge->encrypted) << "the check before sending names the plain limit";
    ASSERT_TRUE(waitFor(api.uploadResourceFile(sparse(fits), "fits.bin")));
    EXPECT_EQ(heldResource(server, "E1", "fits.bin")["bytes"].toInteger(), ServerAPI::maxUploadBytes);

    // When the server itself refuses, the failure is marked as encrypted, unlike the client's own
    // check above. The size stays that of the plain file, 10 and not the 46 that were sealed.
    answerJson(server, "PUT /api/p/:id/resource", 413, QJsonObject{});
    const auto refused = waitFor(api.uploadResourceFile(sparse(10), "ten.bin"));
    ASSERT_EQ(refused.failure().kind, ServerFailure::Kind::tooLarge);
    EXPECT_EQ(*refused.failure().tooLarge, (ServerResourceTooLarge{"ten.bin", 10, true}));
}

TEST_F(ServerEncryptedTest, SnapshotsAreSealedAndCommentsAreNot)
{
    const ServerAPI api = client();
    const QUuid item = QUuid::createUuid();
    const auto taken = waitFor(api.takeSnapshot(item, "Snapshot text", "Before edits"));
    ASSERT_TRUE(taken);
    // Only the text of a snapshot is sealed; its label is readable to the server.
    const QJsonObject sent = bodyOf(requests(server, "POST", "/api/p/E1/snapshots")[0]);
    EXPECT_TRUE(sent["text"].toString().startsWith("e2ee:v1:"));
    EXPECT_EQ(sent["label"].toString(), "Before edits");
    EXPECT_EQ(*waitFor(api.snapshotText(item, taken->fileName)), "Snapshot text");

    // The body imitates a seal on purpose. If comments were opened on reading, this one would fail
    // the way the bad document does; it comes back untouched instead.
    ASSERT_TRUE(waitFor(api.addComment("D1", "quote", 4, "e2ee:v1:looks sealed", "Ann")));
    EXPECT_EQ(bodyOf(requests(server, "POST", "/api/p/E1/comments")[0])["body"].toString(), "e2ee:v1:looks sealed");
    EXPECT_EQ(waitFor(api.comments())->first().body, "e2ee:v1:looks sealed");
}
