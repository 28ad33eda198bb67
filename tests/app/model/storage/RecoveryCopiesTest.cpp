// Where the text of a document that could not be saved is kept.

#include "tests/app/support/DocumentTestSupport.h"

#include "VeltoCore/history/ConflictStore.h"
#include "app/model/storage/RecoveryCopies.h"

#include <QTimeZone>

using namespace velto;
using namespace velto::testing;

namespace {

// Points the user's data folder into the fixture's temporary folder, so that copies kept outside a
// project do not land among the files of whoever runs the tests.
class RecoveryCopiesTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previous); }

    QByteArray previous;
    // One fixed time for all copies: two copies of one document cannot differ by their time.
    const QDateTime now{QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc()};
};

TEST_F(RecoveryCopiesTest, KeptInTheProjectWhileItIsThereElseInTheUsersDataFolder)
{
    const std::optional<QString> inProject = RecoveryCopies::keep("text one", "Chapter-1a2b.md", project, now);
    ASSERT_TRUE(inProject);
    EXPECT_TRUE(inProject->contains("Recover Synced Edits")) << inProject->toStdString();
    // Read back through ConflictStore under the same document name, which shows that the copy is
    // filed where the project's other conflict copies are found.
    const QList<ConflictCopy> copies = ConflictStore(project).copies("Chapter-1a2b.md");
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(ConflictStore::text(copies[0].path), QStringLiteral("text one"));

    // The project folder is gone: the user's data folder, under the
    // project's name, named after the document and the time, private.
    ASSERT_TRUE(QDir(project).removeRecursively());
    const std::optional<QString> elsewhere = RecoveryCopies::keep("text two", "Chapter-1a2b.md", project, now);
    ASSERT_TRUE(elsewhere);
    const QDir folder(RecoveryCopies::recoveredFolder() + "/Book");
    EXPECT_TRUE(folder.absolutePath().startsWith(dir.path()));
    // Keeping a copy must not bring the removed project folder back.
    EXPECT_FALSE(QFileInfo::exists(project));
    // Same document and same time as the copy before, yet it must not replace that one: two files
    // are expected.
    ASSERT_TRUE(RecoveryCopies::keep("text three", "Chapter-1a2b.md", project, now));
    const QFileInfoList kept = folder.entryInfoList(QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), 2);
    for (const QFileInfo &info : kept) {
        EXPECT_TRUE(info.fileName().startsWith("Chapter-1a2b (unsaved ")) << info.fileName().toStdString();
        EXPECT_TRUE(info.fileName().endsWith(".md")) << info.fileName().toStdString();
        // The mask leaves just the read bits of group and others, and both must be clear.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
    EXPECT_TRUE(elsewhere->contains(folder.absolutePath())) << elsewhere->toStdString();
    // Compared as sets, because the order of the names does not tell which text is in which file.
    const QSet<QByteArray> texts{readFile(kept[0].absoluteFilePath()), readFile(kept[1].absoluteFilePath())};
    EXPECT_EQ(texts, (QSet<QByteArray>{"text two", "text three"}));

    // A name from a synced manifest never leads the copy elsewhere.
    ASSERT_TRUE(RecoveryCopies::keep("loose", "../../escape.md", QString(), now));
    // Without a project folder the copy goes under "Single Files", and of "../../escape.md" only
    // "escape" is left in its name.
    const QFileInfoList loose = QDir(RecoveryCopies::recoveredFolder() + "/Single Files").entryInfoList(QDir::Files);
    ASSERT_EQ(loose.size(), 1);
    EXPECT_TRUE(loose[0].fileName().startsWith("escape (unsaved "));
}

} // namespace
