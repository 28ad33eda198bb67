// Citation styles: the shipped ones, the downloaded ones and the download,
// served from the Debian styles package by a loopback stand-in.

#include "tests/QStringPrinting.h"
#include "FakeReferenceServer.h"

#include "app/model/bibliography/CSLStyles.h"

#include <QStandardPaths>

using namespace velto;
using namespace velto::testing;

namespace {

// The tests read real styles from here, so the Debian styles package must be installed.
const QString debianStyles = QStringLiteral("/usr/share/citation-style-language/styles");

// Keeps the tests away from the user's own styles: downloads land in a temporary data folder, and
// shipped styles are hidden unless a test names a folder.
class CSLStylesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(data.isValid());
        // QStandardPaths derives the data folder from this variable, so it has to be set before a
        // style is looked up.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // An empty list means that there are no shipped styles, while nullopt in TearDown removes
        // the override. Both settings hold for the whole process and would reach later tests if
        // they were left in place.
        CSLStyles::setResourceFolders(QStringList{});
    }
    void TearDown() override
    {
        CSLStyles::setResourceFolders(std::nullopt);
        qunsetenv("XDG_DATA_HOME");
    }

    // Turns the callback into a return value. On a timeout the test fails and gets a result
    // without a path.
    CSLStyles::Downloaded download(const CSLStyles::Style &style, const ReferenceServices &services,
                                   bool *answeredAtOnce = nullptr)
    {
        std::optional<CSLStyles::Downloaded> result;
        QObject owner;
        CSLStyles::download(style, services, &owner, [&](const CSLStyles::Downloaded &downloaded) { result = downloaded; });
        // Read before waitUntil lets events run, so it is true only if the callback came from
        // inside the download call itself, as it does for a style already on disk.
        if (answeredAtOnce)
            *answeredAtOnce = result.has_value();
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 10000));
        return result.value_or(CSLStyles::Downloaded{});
    }

    QTemporaryDir data;
};

TEST_F(CSLStylesTest, TheCatalogueListsEightStylesInOrder)
{
    const QList<CSLStyles::Style> &styles = CSLStyles::common();
    ASSERT_EQ(styles.size(), 8);
    EXPECT_EQ(styles.first().file, u"apa.csl"_qs);
    EXPECT_EQ(styles[2].name, u"Chicago (author–date)"_qs);
    EXPECT_EQ(styles.last().file, u"vancouver.csl"_qs);
    // Every one of them is published under its file name.
    for (const CSLStyles::Style &style : styles)
        EXPECT_TRUE(QFileInfo::exists(debianStyles + u'/' + style.file)) << style.file.toStdString();
}

TEST_F(CSLStylesTest, AMissingStyleIsDownloadedOnceIntoTheDataFolder)
{
    const QString path = u"/citation-style-language/styles/master/apa.csl"_qs;
    // The reply's body is the real style file, so the downloaded copy can be compared with it byte
    // for byte.
    FakeReferenceServer server({{path, 200, {}, u"GET"_qs, false, 0, debianStyles + u"/apa.csl"_qs}});
    // The folder does not exist until the first download needs it.
    EXPECT_FALSE(QFileInfo::exists(CSLStyles::folderURL()));
    // Starts with the opposite of the expected value, so the check cannot pass on a value that was
    // never set.
    bool atOnce = true;
    const CSLStyles::Downloaded first = download(CSLStyles::common().first(), server.services(), &atOnce);
    EXPECT_FALSE(atOnce);
    ASSERT_TRUE(first.path.has_value()) << first.error.toStdString();
    EXPECT_EQ(*first.path, data.filePath(u"Velto/CSL/apa.csl"_qs));
    QFile written(*first.path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile original(debianStyles + u"/apa.csl"_qs);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), original.readAll());
    EXPECT_EQ(server.requests().size(), 1);

    // The next call answers at once from the folder; a deleted file is fetched again.
    EXPECT_EQ(download(CSLStyles::common().first(), server.services(), &atOnce).path, first.path);
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(server.requests().size(), 1);
    QFile::remove(*first.path);
    EXPECT_EQ(download(CSLStyles::common().first(), server.services()).path, first.path);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(CSLStylesTest, AShippedStyleWinsWithoutARequest)
{
    CSLStyles::setResourceFolders(QStringList{debianStyles});
    ReferenceServices offline;
    // A closed port: if the shipped style were passed over, the download would fail instead of
    // quietly succeeding.
    offline.cslRepositoryHost = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    bool atOnce = false;
    const CSLStyles::Downloaded found = download({u"Nature"_qs, u"nature.csl"_qs}, offline, &atOnce);
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(found.path, debianStyles + u"/nature.csl"_qs);
}

TEST_F(CSLStylesTest, ShortErrorAndOddRepliesWriteNothing)
{
    const QString base = u"/citation-style-language/styles/master/"_qs;
    // The last number is the length of the body. 500 bytes are too few for a style and 501 are
    // enough, while the 404 reply is refused although its 2000 bytes would do.
    FakeReferenceServer server({{base + u"short.csl"_qs, 200, {}, u"GET"_qs, false, 0, {}, 500},
                                {base + u"long.csl"_qs, 200, {}, u"GET"_qs, false, 0, {}, 501},
                                {base + u"gone.csl"_qs, 404, {}, u"GET"_qs, false, 0, {}, 2000}});
    for (const QString &file : {u"short.csl"_qs, u"gone.csl"_qs}) {
        const CSLStyles::Downloaded refused = download({file, file}, server.services());
        EXPECT_FALSE(refused.path.has_value()) << file.toStdString();
        EXPECT_EQ(refused.error, CSLStyles::unusableReplyText());
        // A refused reply must leave no file, or the next call would find it in the folder and
        // take it for a downloaded style.
        EXPECT_FALSE(QFileInfo::exists(CSLStyles::folderURL() + u'/' + file));
    }
    EXPECT_TRUE(download({u"Long"_qs, u"long.csl"_qs}, server.services()).path.has_value());
    // A name that is no plain file name is never asked for.
    const int asked = int(server.requests().size());
    // The first name would climb out of the styles folder, the second would reach into a
    // subfolder. Both come back without a path, and the request count stays where it was.
    EXPECT_FALSE(download({u"Up"_qs, u"../evil.csl"_qs}, server.services()).path.has_value());
    EXPECT_FALSE(download({u"Sub"_qs, u"a/b.csl"_qs}, server.services()).path.has_value());
    EXPECT_EQ(server.requests().size(), asked);
}

} // namespace
