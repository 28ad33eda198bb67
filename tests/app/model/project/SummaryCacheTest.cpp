/*
 * Checks how document summaries, a word count with an opening text, travel between the project's
 * files, the model's tables and a JSON file in the caches folder. The central path opens a
 * project, loads the stored summaries, then runs a warm pass that reads new or changed files and
 * hands the table to a background write. Loading comes before the pass, and the write is waited
 * for before the JSON file is looked at. Later openings are played by further models that share
 * the folders on disk but no memory. The excerpt function is tested alone, without a model.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/project/DocumentSummaryCache.h"
#include "app/model/project/FirstLinesExcerpt.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace velto;
using namespace velto::testing;

class SummaryCacheTest : public ProjectFixture {
protected:
    QString cacheFile() const { return model->makeDocumentSummaryCacheURL(projectFolder); }
    void writeCache(const QByteArray &json)
    {
        // Opening a QFile for writing makes the file but not its folder, and a test may call this
        // before a pass has written anything.
        QDir().mkpath(QFileInfo(cacheFile()).absolutePath());
        QFile file(cacheFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    // A failed ASSERT in here leaves only this helper; the calling test still goes on to its own
    // checks.
    void openAndWarm(const QList<BinderItem> &items)
    {
        open(items);
        model->loadDocumentSummaryCache();
        model->scheduleWordCountWarm({}, 0);
        ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }, 10000));
        // The pass being over does not mean its table is on disk: the write runs in the background
        // and needs its own wait.
        ProjectModel::waitForBackgroundWrites();
    }
};

TEST_F(SummaryCacheTest, CacheFileIsNamedByTheStandardizedPath)
{
    // Both spellings lead to one folder, so they must share one cache; the folder name with "2"
    // added is another project.
    EXPECT_EQ(model->makeDocumentSummaryCacheURL(projectFolder + "/./"), cacheFile());
    EXPECT_NE(model->makeDocumentSummaryCacheURL(projectFolder + "2"), cacheFile());
    EXPECT_TRUE(cacheFile().endsWith(".json"));
    EXPECT_EQ(QFileInfo(cacheFile()).completeBaseName().size(), 64);
}

TEST_F(SummaryCacheTest, MalformedFilesLoadEmptyAndBadKeysAreSkipped)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString entry = R"({"byteCount":3,"modified":1.5,"openingText":"Hi","wordCount":1})";
    // The entry itself is good, so the version number alone makes the whole file read as empty.
    writeCache(QString(R"({"version":2,"entries":{"%1":%2}})").arg(id, entry).toUtf8());
    EXPECT_TRUE(DocumentSummaryCache::read(cacheFile()).isEmpty());
    // Here the version is right but the entry lacks openingText. One incomplete entry empties the
    // whole result, unlike the bad key below, which costs only its own entry.
    writeCache(QString(R"({"version":1,"entries":{"%1":{"byteCount":3,"modified":1.5,"wordCount":1}}})").arg(id).toUtf8());
    EXPECT_TRUE(DocumentSummaryCache::read(cacheFile()).isEmpty());
    writeCache(QString(R"({"version":1,"entries":{"%1":%2,"not-a-uuid":%2}})").arg(id, entry).toUtf8());
    const auto entries = DocumentSummaryCache::read(cacheFile());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.constBegin()->openingText, QStringLiteral("Hi"));
}

TEST_F(SummaryCacheTest, WarmPassFillsCountsAndAWarmOpenReadsNoFile)
{
    BinderItem a = document("A", "a.md"), b = document("B", "b.md");
    BinderItem latin = document("Latin", "latin.md");
    writeFile("Draft/a.md", "# Title\n\nSome words here");
    writeFile("Draft/b.md", "more words");
    writeFile("Draft/latin.md", "na\xefve caf\xe9");
    openAndWarm({a, b, latin});
    // Words are split at white space and the heading mark counts: "#", "Title", "Some", "words",
    // "here" make 5. The opening text drops the mark.
    EXPECT_EQ(model->wordCountCache().value(a.id), 5);
    EXPECT_EQ(model->documentSummaryCache().value(a.id).openingText, QStringLiteral("Title"));
    EXPECT_EQ(model->documentSummaryCache().value(latin.id).wordCount, 2);
    // The bytes EF and E9 are not valid UTF-8 as placed here; they come out as the Latin-1 letters
    // ï and é.
    EXPECT_EQ(model->documentSummaryCache().value(latin.id).openingText, QString::fromUtf8("naïve café"));
    ASSERT_TRUE(QFile::exists(cacheFile()));
    QJsonObject top = QJsonDocument::fromJson([&] {
        QFile f(cacheFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()).object();
    EXPECT_EQ(top.value("version").toInt(), 1);
    EXPECT_EQ(top.value("entries").toObject().size(), 3);

    // Same date and size, other bytes: the cached summary stays (not read).
    const QDateTime stamp = QFileInfo(projectFolder + "/Draft/b.md").lastModified();
    // Both texts are 10 bytes long, but the new one is a single word, so a count that stays at 2
    // shows the file was not read. The old date is set after writing, because writing changes it.
    writeFile("Draft/b.md", "xxxxxxxxxx");
    {
        QFile f(projectFolder + "/Draft/b.md");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    // Same size, new date: read again.
    writeFile("Draft/a.md", "# Title\n\nSomewords here!");
    {
        QFile f(projectFolder + "/Draft/a.md");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Both texts for A are 24 bytes, so only the date can give the change away. A full minute
        // keeps it apart from the stored date however close together the files were written.
        ASSERT_TRUE(f.setFileTime(stamp.addSecs(60), QFileDevice::FileModificationTime));
    }
    ProjectModel second;
    second.setPreferences(&prefs);
    second.setCachesFolder(temp.filePath("caches"));
    second.adoptProject(projectFolder, {a, b, latin});
    second.loadDocumentSummaryCache();
    // Checked before the pass is scheduled: this count can only come from the cache file.
    EXPECT_EQ(second.wordCountCache().value(b.id), 2);
    second.scheduleWordCountWarm({}, 0);
    ASSERT_TRUE(waitUntil([&] { return !second.wordCountWarmScheduled(); }, 10000));
    EXPECT_EQ(second.wordCountCache().value(b.id), 2);
    EXPECT_EQ(second.documentSummaryCache().value(a.id).wordCount, 4);
    EXPECT_EQ(second.documentSummaryCache().value(a.id).openingText, QStringLiteral("Title"));
    ProjectModel::waitForBackgroundWrites();
}

TEST_F(SummaryCacheTest, AnUnchangedCacheIsNotWrittenAgain)
{
    BinderItem a = document("A", "a.md"), b = document("B", "b.md");
    writeFile("Draft/a.md", "one");
    writeFile("Draft/b.md", "two words");
    openAndWarm({a, b});
    // Two days back, so that any new write would show as a changed date.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-2);
    {
        QFile f(cacheFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
    }

    // A later opening, by a model of its own.
    auto reopen = [&](const QList<BinderItem> &items, ProjectModel &later) {
        later.setPreferences(&prefs);
        later.setCachesFolder(temp.filePath("caches"));
        later.adoptProject(projectFolder, items);
        later.loadDocumentSummaryCache();
        later.scheduleWordCountWarm({}, 0);
        ASSERT_TRUE(waitUntil([&] { return !later.wordCountWarmScheduled(); }, 10000));
        ProjectModel::waitForBackgroundWrites();
    };
    // Every summary still holds: the file stays as it is.
    ProjectModel same;
    reopen({a, b}, same);
    EXPECT_EQ(QFileInfo(cacheFile()).lastModified().toUTC(), past);
    EXPECT_EQ(same.wordCountCache().value(b.id), 2);

    // An item gone from the binder: the file is written without it.
    ProjectModel fewer;
    // Neither file changed on disk; the entry for B, now without an item, is reason enough to
    // write.
    reopen({a}, fewer);
    EXPECT_NE(QFileInfo(cacheFile()).lastModified().toUTC(), past);
    EXPECT_EQ(DocumentSummaryCache::read(cacheFile()).keys(), QList<IdKey>{a.id});
}

TEST_F(SummaryCacheTest, OpenDocumentsFoldersAndDeletedItemsAreLeftOut)
{
    BinderItem a = document("A", "a.md"), b = document("B", "b.md"), dirDoc = document("Dir", "dir.md");
    writeFile("Draft/a.md", "one");
    writeFile("Draft/b.md", "two words");
    // A folder stands where the document's file should be, so there is no text to summarize.
    QDir().mkpath(projectFolder + "/Draft/dir.md");
    openAndWarm({a, b, dirDoc});
    EXPECT_TRUE(model->documentSummaryCache().contains(b.id));
    EXPECT_FALSE(model->documentSummaryCache().contains(dirDoc.id));

    model->setDocumentText(QStringLiteral("open now"), a.id);
    const auto before = model->documentSummaryCache().value(a.id);
    BinderItem bAsFolder = b;
    bAsFolder.isFolder = true;
    model->adoptProject(projectFolder, {a, bAsFolder});
    model->loadDocumentSummaryCache();
    // Set again after the project is adopted anew, so that A is open when the pass runs. Its two
    // words must not replace the summary taken from the file.
    model->setDocumentText(QStringLiteral("open now"), a.id);
    model->scheduleWordCountWarm({}, 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }, 10000));
    EXPECT_EQ(model->documentSummaryCache().value(a.id), before);
    // The cache file still held B from the first pass; as a folder it has to leave both tables.
    EXPECT_FALSE(model->documentSummaryCache().contains(b.id));
    EXPECT_FALSE(model->wordCountCache().contains(b.id));
}

TEST_F(SummaryCacheTest, ManyChangedDocumentsRedrawOncePerBatch)
{
    QList<BinderItem> items;
    for (int i = 0; i < 65; ++i) {
        items.append(document(QString::number(i), QStringLiteral("d%1.md").arg(i)));
        writeFile(QStringLiteral("Draft/d%1.md").arg(i), "word");
    }
    open(items);
    int redraws = 0;
    // Connected before the pass is scheduled, so no tick is missed. One tick per document would
    // give 65 instead of 3.
    QObject::connect(&model->editTicker(), &EditTicker::tickChanged, [&] { ++redraws; });
    model->scheduleWordCountWarm({}, 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }, 10000));
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(model->documentSummaryCache().size(), 65);
}

TEST_F(SummaryCacheTest, CompletionsRunInOrderOrAreDroppedByANewOpening)
{
    BinderItem a = document("A", "a.md");
    writeFile("Draft/a.md", "one");
    open({a});
    QStringList ran;
    model->scheduleWordCountWarm([&] { ran.append("first"); }, 0.05);
    // The second request has the shorter delay, yet completions run in the order they were asked
    // for.
    model->scheduleWordCountWarm([&] { ran.append("second"); }, 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    EXPECT_EQ(ran, QStringList({"first", "second"}));

    ran.clear();
    model->scheduleWordCountWarm([&] { ran.append("dropped"); }, 0.05);
    open({a});
    model->scheduleWordCountWarm([&] { ran.append("kept"); }, 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    // Waits on past the delay of the dropped request, so that a completion still pending would
    // show up in the list.
    spin(80);
    EXPECT_EQ(ran, QStringList({"kept"}));

    ran.clear();
    open({});
    // With no document to count, the completion still has to run, or callers waiting for it would
    // hang.
    model->scheduleWordCountWarm([&] { ran.append("empty"); }, 0);
    ASSERT_TRUE(waitUntil([&] { return !ran.isEmpty(); }));
}

TEST(FirstLinesExcerptTest, FirstLineOfProse)
{
    const struct {
        const char *text;
        int limit;
        const char *expected;
    } cases[] = {
        {"---\ntitle: x\n---\n\n## Heading {#id}\nBody", 80, "Heading"},
        {"```\ncode\n```", 80, "code"},
        {"<!-- note -->\n> *Quoted* [link](http://x) ![img](a.png)", 80, "Quoted link img"},
        {"1. __Item__", 80, "Item"},
        {"  \n\t\nSecond line", 80, "Second line"},
        {"abcdefghij", 5, "abcde…"},
        {"abcde", 5, "abcde"},
        {"", 80, ""},
    };
    // The message names the failing case, as EXPECT lets the loop go on. The cases show that front
    // matter, fence lines and comments are passed over, while code, link text and image text stay.
    // The ellipsis comes on top of the limit: 10 letters at limit 5 give 5 and the mark, exactly 5
    // stay whole.
    for (const auto &c : cases)
        EXPECT_EQ(firstLinesExcerpt(QString::fromUtf8(c.text), c.limit), QString::fromUtf8(c.expected)) << c.text;
}
