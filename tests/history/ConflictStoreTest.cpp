/*
 * Checks that conflict copies can be named, listed, read, tied to a document and removed, and that
 * filing one fails cleanly when its folder cannot be used. A copy's file name carries the source
 * name, the time and a short content hash; parse takes the first two back out, and the list of
 * copies reports them. A manual clock starting at noon UTC on 1 May 2024 makes names and order
 * predictable, and files the store would not write itself are laid out with the shared helpers.
 */
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/ContentHash.h"
#include "FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// The store is built from the folder's path and the clock, so both must be declared before it.
// GoogleTest makes a new fixture for each test, which therefore starts with an empty folder and
// the clock back at noon.
class ConflictStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0), Qt::UTC)};
    ConflictStore store{dir.path(), clock};
};

} // namespace

TEST_F(ConflictStoreTest, NamesReadBack)
{
    const QString name = ConflictStore::conflictName("Chapter 1.md", clock.now(), "abc123");
    EXPECT_TRUE(name.startsWith("Chapter 1 (conflict "));
    EXPECT_TRUE(name.endsWith(" abc123).md"));
    const auto parsed = ConflictStore::parse(name);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->sourceFileName, QStringLiteral("Chapter 1.md"));
    EXPECT_EQ(parsed->date, clock.now());

    // Without a hash the name ends in the seconds, here 00. A document name without an extension
    // gets .md, and parse returns it with that extension.
    EXPECT_TRUE(ConflictStore::conflictName("Notes", clock.now(), QString()).endsWith(QStringLiteral("00).md")));
    EXPECT_EQ(ConflictStore::parse(ConflictStore::conflictName("Notes", clock.now(), QString()))->sourceFileName,
              QStringLiteral("Notes.md"));

    // Only the last conflict suffix is taken off, so the source of a copy of a copy is the earlier
    // copy, its own suffix intact.
    const auto twice = ConflictStore::parse("A (conflict x) (conflict 2024-05-01 120000 abcdef).md");
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(twice->sourceFileName, QStringLiteral("A (conflict x).md"));

    // A missing suffix, an unclosed bracket and an empty source name each make parse return
    // nothing; an unreadable date, below, only leaves the date empty.
    EXPECT_FALSE(ConflictStore::parse("Chapter.md").has_value());
    EXPECT_FALSE(ConflictStore::parse("Chapter (conflict 2024-05-01 120000.md").has_value());
    EXPECT_FALSE(ConflictStore::parse(" (conflict 2024-05-01 120000).md").has_value());
    const auto undated = ConflictStore::parse("Chapter (conflict soon).md");
    ASSERT_TRUE(undated.has_value());
    EXPECT_FALSE(undated->date.has_value());
}

TEST_F(ConflictStoreTest, PreserveListReadDelete)
{
    ASSERT_TRUE(store.preserve("mine", "Chapter.md", store.directory()).ok());
    // Five seconds on, so that Notes is the newer copy and comes first in the list.
    clock.advance(5000);
    ASSERT_TRUE(store.preserve(QByteArray("caf\xE9"), "Notes", store.directory()).ok());
    writeFile(store.directory() + "/stray.md", "x");
    writeFile(store.directory() + "/.hidden (conflict 2024-05-01 120000).md", "x");
    writeFile(store.directory() + "/Undated (conflict later).md", "x");
    // Left alone, the modification time would be the real present, later than the manual clock; a
    // day back, it agrees with the last place expected below.
    setModified(store.directory() + "/Undated (conflict later).md", clock.now().addDays(-1));

    const auto all = store.copies();
    // Five files lie in the folder, but stray.md has no conflict suffix and the hidden one starts
    // with a dot, so three are listed.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].sourceFileName, QStringLiteral("Notes.md"));
    EXPECT_EQ(all[1].sourceFileName, QStringLiteral("Chapter.md"));
    EXPECT_EQ(all[2].sourceFileName, QStringLiteral("Undated.md"));
    // The expected name is rebuilt from the time before the clock moved, hence the five seconds
    // taken off, and from the hash of the bytes filed.
    EXPECT_EQ(QFileInfo(all[1].path).fileName(),
              ConflictStore::conflictName("Chapter.md", clock.now().addSecs(-5), ContentHash::shortHex("mine")));
    EXPECT_EQ(all[1].byteCount, 4);
    // A lone E9 byte is not valid UTF-8, yet it reads as é, as in Latin-1, and not as a
    // replacement character.
    EXPECT_EQ(ConflictStore::text(all[0].path), QStringLiteral("caf") + QChar(0xE9));

    // Only the file name counts in the lookup: the copy was filed under Chapter.md, without the
    // Draft folder.
    const auto ofChapter = store.copies("Draft/Chapter.md");
    ASSERT_EQ(ofChapter.size(), 1);
    store.remove(ofChapter[0].path);
    // Removing a copy that is already gone must do no harm.
    store.remove(ofChapter[0].path);
    EXPECT_TRUE(store.copies("Chapter.md").isEmpty());
    EXPECT_FALSE(store.isEmpty());
    store.deleteAll();
    EXPECT_TRUE(store.isEmpty());
}

TEST_F(ConflictStoreTest, ACopyCanNameItsDocument)
{
    // Filing returns the path of the new copy, which is the key for recording its origin
    // afterwards.
    const Result<QString> filed = store.file("mine", "Draft/Chapter.md", store.directory());
    ASSERT_TRUE(filed);
    ASSERT_TRUE(store.preserve("other", "Notes.md", store.directory()).ok());
    const QUuid document = QUuid::createUuid();
    ConflictStore::recordOrigin(*filed, document);
    for (const ConflictCopy &copy : store.copies())
        EXPECT_EQ(copy.documentID, copy.path == *filed ? std::optional<QUuid>(document) : std::nullopt);
    // The list is hidden, so it is never taken for a copy.
    EXPECT_EQ(store.copies().size(), 2);
    store.remove(*filed);
    // An origin can still be recorded after another copy has been removed, and doing so must not
    // add an entry to the list.
    ConflictStore::recordOrigin(store.copies().constFirst().path, QUuid::createUuid());
    EXPECT_EQ(store.copies().size(), 1);
    EXPECT_TRUE(store.copies().constFirst().documentID.has_value());
}

TEST_F(ConflictStoreTest, PreserveReportsFailure)
{
    // The target folder cannot be created: a file stands in its place.
    writeFile(store.directory(), "in the way");
    EXPECT_FALSE(store.preserve("mine", "Chapter.md", store.directory()).ok());
    // A document name never steers the copy out of the folder.
    QDir().mkpath(dir.filePath("inner"));
    ASSERT_TRUE(store.preserve("mine", "../../x.md", dir.filePath("inner")).ok());
    EXPECT_EQ(QDir(dir.filePath("inner")).entryList(QDir::Files).size(), 1);
    // Two dots alone give no file name to file under, so this is refused, while ../../x.md above
    // ends up inside the folder.
    EXPECT_FALSE(store.preserve("mine", "..", dir.filePath("inner")).ok());
}

TEST(ConflictStoreLinks, RefusesAConflictsFolderLinkedOutOfTheProject)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("project"));
    QDir().mkpath(dir.filePath("elsewhere"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("project/.velto-conflicts")));
    const ConflictStore store(dir.filePath("project"));
    EXPECT_FALSE(store.preserve("mine", "Chapter.md", store.directory()).ok());
    // The refusal has to come before anything is written, or the copy would already lie behind the
    // link.
    EXPECT_TRUE(QDir(dir.filePath("elsewhere")).isEmpty());
}
