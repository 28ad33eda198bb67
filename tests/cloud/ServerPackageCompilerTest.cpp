/*
 * Drives ServerPackageCompiler against a CloudTestServer mounted under a base path, with zip
 * making a real package to upload. The session is not handed to the compiler: it is set through
 * CloudSessionRelay, which all tests in the process share, so signing in affects a compiler that
 * already exists. One test follows an upload handle through direct compiling, compiling by job and
 * discarding. The other plants answers on the upload route and checks how each becomes a result or
 * a CompileError.
 */
#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/cloud/ServerPackageCompiler.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::cloudtest;

namespace {

class ServerPackageCompilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        // A skip raised in SetUp keeps the test body from running but still runs TearDown. It
        // covers both tests, as they share this fixture.
        for (const char *tool : {"pandoc", "zip", "unzip"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        }
        // The session points at the account by id, so "tok1" signs in as "u1".
        server.seed(QJsonObject{{"accounts", QJsonArray{QJsonObject{{"id", "u1"}, {"email", "w@example.org"}}}},
                                {"sessions", QJsonArray{QJsonObject{{"token", "tok1"}, {"account", "u1"}}}}});
    }
    // The relay outlives the fixture. Without this reset a later test could start signed in, and
    // the first upload below, which must be refused, would pass.
    void TearDown() override { CloudSessionRelay::update(std::nullopt, QUrl()); }

    // A package with a picture the manuscript shows, zipped by zip.
    QByteArray packageZip()
    {
        QDir(folder.path()).mkpath("Book.velto/Research");
        QFile picture(folder.filePath("Book.velto/Research/dot.png"));
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
        picture.close();
        QProcess zip;
        // Zipping from inside the package makes entry names relative to its root:
        // Research/dot.png, the path the manuscript uses, not Book.velto/Research/dot.png.
        zip.setWorkingDirectory(folder.filePath("Book.velto"));
        zip.start("zip", {"-q", "-r", "-", "."});
        EXPECT_TRUE(zip.waitForFinished(20000));
        return zip.readAllStandardOutput();
    }

    CloudTestServer server{CloudTestServer::Options::underBasePath("/team")};
    QTemporaryDir folder;
};

} // namespace

TEST_F(ServerPackageCompilerTest, UploadedPackagesCompileWithTheirFilesAtHand)
{
    ServerPackageCompiler compiler(server.baseURL());
    EXPECT_FALSE(compiler.signedIn());
    const QByteArray zip = packageZip();
    const auto refused = std::move(compiler.upload(zip)).wait();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().compile->kind, CompileError::Kind::signInRequired);

    CloudSessionRelay::update(QString("tok1"), server.baseURL());
    EXPECT_TRUE(compiler.signedIn());
    const auto upload = std::move(compiler.upload(zip)).wait();
    ASSERT_TRUE(upload) << qPrintable(upload.failure().description());
    EXPECT_EQ(upload->expiresIn, 900);
    // The refused upload reached the server too, so there are two entries and the signed one is
    // logged[1].
    const auto logged = requests(server, "POST", "/api/compile/package");
    ASSERT_EQ(logged.size(), 2);
    EXPECT_EQ(headersOf(logged[1]).value("content-type").toString(), "application/zip");
    EXPECT_EQ(headersOf(logged[1]).value("accept").toString(), "application/json");
    EXPECT_EQ(headersOf(logged[1]).value("cookie").toString(), "velto_session=tok1");

    const QString markdown = "# Chapter\n\n![A dot](Research/dot.png)\n";
    CompileOptions docx{CompileFormat::docx, true, true, QString("Book"), QString("Ann"), PDFRenderer::typst, {}};
    const auto word = std::move(compiler.compile(*upload, markdown, docx)).wait();
    ASSERT_TRUE(word) << qPrintable(word.failure().description());
    // A docx file is a zip archive, hence "PK". Zip keeps entry names uncompressed, so "media/"
    // can be found in the raw bytes.
    EXPECT_TRUE(word->data.startsWith("PK"));
    EXPECT_TRUE(word->data.contains("media/")) << "the picture from the package is in the document";

    CompileOptions pdf{CompileFormat::pdf, false, false, QString("Book"), std::nullopt, PDFRenderer::latex, {}};
    const auto typeset = compiler.compileViaJob(*upload, markdown, pdf, {});
    ASSERT_TRUE(typeset) << qPrintable(typeset.failure().description());
    EXPECT_TRUE(typeset->data.startsWith("%PDF"));
    EXPECT_EQ(typeset->renderer, PDFRenderer::latex);
    EXPECT_EQ(typeset->suggestedName, "Book.pdf");

    compiler.discard(*upload);
    compiler.discard(ServerPackageCompiler::Upload{"unknown", 900});
    // Nothing here waits on discard() itself, so the server's log is polled for up to five
    // seconds.
    ASSERT_TRUE(waitUntil([&] { return requests(server, "DELETE", "/api/compile/package/unknown").size() == 1; }, 5000));
    EXPECT_FALSE(std::move(compiler.compile(*upload, markdown, docx)).wait()) << "a discarded package is gone";
}

TEST_F(ServerPackageCompilerTest, UploadAnswers)
{
    CloudSessionRelay::update(QString("tok1"), server.baseURL());
    const ServerPackageCompiler compiler(server.baseURL());
    const QString route = "POST /api/compile/package";
    answerJson(server, route, 200, QJsonObject{{"pkg", "K"}, {"expiresInSeconds", 60}});
    EXPECT_EQ(std::move(compiler.upload("zip")).wait()->expiresIn, 60);
    // Status 200 is not enough: without "pkg" there is no handle to compile with, and the answer
    // counts as malformed.
    answerJson(server, route, 200, QJsonObject{{"expiresInSeconds", 60}});
    EXPECT_EQ(std::move(compiler.upload("zip")).wait().failure().compile->kind, CompileError::Kind::malformed);
    answerJson(server, route, 422, QJsonObject{{"error", "not a zip"}});
    EXPECT_EQ(*std::move(compiler.upload("zip")).wait().failure().compile, CompileError::ofServer(422, "not a zip"));
    // An empty body gives no error text, so the message is built from the status; the 422 above
    // keeps the server's own words.
    answerText(server, route, 502, "");
    EXPECT_EQ(*std::move(compiler.upload("zip")).wait().failure().compile,
              CompileError::ofServer(502, "The server answered HTTP 502."));
    // 413 is the exception: its empty body yields the compiler's own sentence on size, not "The
    // server answered HTTP 413."
    answerText(server, route, 413, "");
    EXPECT_EQ(std::move(compiler.upload("zip")).wait().failure().compile->message, ServerPackageCompiler::tooLargeMessage());
}
