// Downloading a template archive and making a project from a template link.

#include "support/LocalHttpServer.h"
#include "support/ShellTestSupport.h"

#include "app/archive/MiniZip.h"
#include "app/shell/UrlOpening.h"
#include "app/shell/templates/TemplateArchive.h"
#include "app/shell/templates/TemplateDownload.h"

#include <QUrlQuery>

namespace velto::testing {
namespace {

// Exercises template downloads against a loopback HTTP server, first the download alone and then
// the whole way from a velto link to a project in its window. For the download, fetch runs one
// request and folds its callback into a plain result. For the link, the dialogs are replaced by
// lambdas that record what they were shown and answer with a preset destination. Tests set the
// server's answer before starting, and wait for completion before judging a download, since it
// ends only after the starting call has returned.
struct Outcome {
    bool done = false;
    bool ok = false;
    QByteArray bytes;
    QString error;
};

// Plain http has to be allowed here because the default options refuse it. The 1024-byte cap lets
// small bodies exceed it, and the stall limit is longer than the wait in fetch, so it does not
// decide a test.
TemplateDownload::Options loopback()
{
    TemplateDownload::Options options;
    options.allowedSchemes = {QStringLiteral("http")};
    options.maximumBytes = 1024;
    options.stallTimeoutMs = 30000;
    return options;
}

Outcome fetch(const QUrl &url, TemplateDownload::Options options = loopback())
{
    // Declared before the download so that it outlives it: the callback writes here by reference.
    // If no callback comes in time, done stays false, which is why tests check it before the rest.
    Outcome outcome;
    TemplateDownload download(options);
    download.start(url, [&](bool ok, const QByteArray &bytes, const QString &error) {
        outcome = {true, ok, bytes, error};
    });
    waitUntil([&] { return outcome.done; }, 10000);
    return outcome;
}

class TemplateDownloadTest : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
    LocalHttpServer server;
};

TEST_F(TemplateDownloadTest, AnAnswerOf200GivesTheBody)
{
    server.body = "archive bytes";
    const Outcome outcome = fetch(server.url(QStringLiteral("/api/p/x/download")));
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.bytes, "archive bytes");
}

TEST_F(TemplateDownloadTest, FailuresGiveTheDownloadSentence)
{
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        QByteArray headers;
        bool announceLength;
    };
    // The redirect counts as a failure in itself. A 2048-byte body can be refused on its announced
    // length, but the 4096 bytes sent without one are caught only by counting what arrives. All
    // four give the same sentence, whatever the cause.
    const QList<Case> cases = {
        {"not found", 404, "missing", {}, true},
        {"a redirect is not followed", 302, {}, "Location: http://127.0.0.1:1/elsewhere\r\n", true},
        {"announced too large", 200, QByteArray(2048, 'x'), {}, true},
        {"too large without announcing it", 200, QByteArray(4096, 'x'), {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The server is shared by all rows, so every setting is written again each round;
        // otherwise the redirect's header would leak into the next case.
        server.status = c.status;
        server.body = c.body;
        server.extraHeaders = c.headers;
        server.announceLength = c.announceLength;
        const Outcome outcome = fetch(server.url(QStringLiteral("/api/p/x/download")));
        ASSERT_TRUE(outcome.done);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.error, TemplateDownload::downloadFailedMessage());
    }
}

TEST_F(TemplateDownloadTest, PlainHttpIsRefusedUnlessAllowed)
{
    // The server is up and would answer, so zero requests shows that the scheme was refused before
    // anything was sent.
    const Outcome outcome = fetch(server.url(QStringLiteral("/api/p/x/download")), TemplateDownload::Options{});
    EXPECT_TRUE(outcome.done);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(server.requests, 0);
}

// The whole template link: checks, destination, download, unpacking and
// the new project's window.
class TemplateLinkOpeningTest : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        UrlOpening::Dialogs dialogs;
        // Title and text are joined with a bar, so one string comparison covers both.
        dialogs.warn = [this](const QString &title, const QString &text) { warnings << title + u'|' + text; };
        dialogs.inform = [this](const QString &title, const QString &text) { notes << title + u'|' + text; };
        // Answers at once with the preset path; an empty optional plays the writer's Cancel.
        dialogs.chooseTemplateDestination = [this](const QString &proposed) -> std::optional<QString> {
            proposals << proposed;
            return destination;
        };
        opening = std::make_unique<UrlOpening>(*manager, dialogs);
        opening->setTemplatesFolder(temp.filePath(QStringLiteral("Templates")));
        // The loopback stands for the service.
        TemplateDownload::Options downloads = loopback();
        // Raises loopback()'s 1024 bytes to 1 MiB, leaving room for a whole archive.
        downloads.maximumBytes = 1024 * 1024;
        // Makes the loopback host count as the template service, so the links built by openLink
        // pass the check on where a template may come from.
        opening->setTemplateService({{QStringLiteral("http")}, QStringLiteral("127.0.0.1"), QString()}, downloads);
        destination = temp.filePath(QStringLiteral("New.velto"));
        QObject::connect(opening.get(), &UrlOpening::templateDownloadFinished, [this] { finished = true; });
    }

    void openLink(const QString &title)
    {
        QUrl link(QStringLiteral("velto://template"));
        QUrlQuery query;
        // The download address travels as a value inside another link, so the link is handed over
        // fully encoded to keep the two apart.
        query.addQueryItem(QStringLiteral("url"), server.url(QStringLiteral("/api/p/abc/download")).toString());
        query.addQueryItem(QStringLiteral("title"), title);
        link.setQuery(query);
        // Reset for each link; otherwise a second link in the same test would see the first one's
        // flag and not wait for its own end.
        finished = false;
        opening->open({link.toString(QUrl::FullyEncoded)});
    }

    LocalHttpServer server;
    std::unique_ptr<UrlOpening> opening;
    std::optional<QString> destination;
    QStringList warnings;
    QStringList notes;
    QStringList proposals;
    bool finished = false;
};

TEST_F(TemplateLinkOpeningTest, AnInvalidLinkIsRefusedBeforeAskingForADestination)
{
    // Another host than the one set as the service. The empty proposals show that the link is
    // judged before the destination dialog.
    opening->open({QStringLiteral("velto://template?url=http://cloud.veltowriter.app/api/p/a/download")});
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Couldn’t Open Template|This template link isn’t valid.")});
    EXPECT_TRUE(proposals.isEmpty());
}

TEST_F(TemplateLinkOpeningTest, ATakenDestinationOrACancelStopsBeforeDownloading)
{
    // The folder exists before the link is opened, so the path the dialog returns is already
    // taken. The proposed name is the title with .velto added.
    QDir().mkpath(*destination);
    openLink(QStringLiteral("Essay"));
    EXPECT_EQ(proposals, QStringList{QStringLiteral("Essay.velto")});
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("already exists")));
    destination.reset();
    openLink(QStringLiteral("Essay"));
    // Still the one warning from the taken destination: cancelling is silent.
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(finished);
}

TEST_F(TemplateLinkOpeningTest, ADownloadedTemplateBecomesAProjectInItsOwnWindow)
{
    // The archive lists files only, with no entry for Draft/, so the folder has to be made from
    // the file's path.
    server.body = *MiniZip::archiveBytes({{QStringLiteral("Essay.velto/velto.json"), QByteArrayLiteral("{}")},
                                          {QStringLiteral("Essay.velto/Draft/01.md"), QByteArrayLiteral("Hello")}});
    openLink(QStringLiteral("Essay"));
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10000));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    // The archive's folder is Essay.velto but the content lands in New.velto: the chosen
    // destination names the project.
    EXPECT_EQ(readFile(*destination + QStringLiteral("/Draft/01.md")), "Hello");
    EXPECT_EQ(windows.opened, QList<std::optional<QString>>{*destination});
}

TEST_F(TemplateLinkOpeningTest, ANotFoundAnswerOrABadArchiveLeavesNothingBehind)
{
    server.status = 404;
    openLink(QStringLiteral("Essay"));
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10000));
    server.status = 200;
    // The download succeeds this time and the member name climbing out with ".." fails the
    // unpacking, so the two warnings share a prefix and differ in the reason. The second try gets
    // this far only because the first left nothing at the destination.
    server.body = *MiniZip::archiveBytes({{QStringLiteral("../Essay.velto/velto.json"), QByteArrayLiteral("{}")}});
    openLink(QStringLiteral("Essay"));
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10000));
    const QString prefix = QStringLiteral("Couldn’t Open Template|Couldn’t create the project from this template. ");
    EXPECT_EQ(warnings, (QStringList{prefix + TemplateDownload::downloadFailedMessage(),
                                     prefix + TemplateArchive::invalidArchiveMessage()}));
    EXPECT_FALSE(QFileInfo::exists(*destination));
    EXPECT_TRUE(windows.opened.isEmpty());
}

TEST_F(TemplateLinkOpeningTest, ATemplatePackageIsImportedIntoTheWritersTemplates)
{
    // A template package is a folder holding template.json. Importing it needs no download, so the
    // results are checked straight after open() without waiting.
    const QString package = temp.filePath(QStringLiteral("Essay.veltotemplate"));
    writeFile(package + QStringLiteral("/template.json"), QByteArrayLiteral(R"({"name":"Essay","nodes":[]})"));
    opening->open({package});
    ASSERT_EQ(notes.size(), 1) << warnings.join(u'\n').toStdString();
    // The name is wrapped in the Unicode isolates U+2068 and U+2069, which keep a right-to-left
    // name from reordering the sentence around it.
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral("Template Imported|“\u2068Essay\u2069” was added to My Templates")));
    EXPECT_TRUE(QFileInfo(temp.filePath(QStringLiteral("Templates/Essay.veltotemplate/template.json"))).isFile());

    // Nothing was created at this path, so the import fails with a warning. Neither import opens a
    // window, as a template is not a project.
    opening->open({temp.filePath(QStringLiteral("Broken.veltotemplate"))});
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Could Not Import Template|")));
    EXPECT_TRUE(windows.opened.isEmpty());
}

} // namespace
} // namespace velto::testing
