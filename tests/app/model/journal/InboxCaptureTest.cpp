// Quick captures filed into the Inbox and the captures that wait for the
// next project: the Inbox made on first use, entries under one another,
// continuation lines indented, the waiting file private and appended, and
// an import that renames the file before reading it.

#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/journal/InboxCapture.h"
#include "app/model/journal/JournalCapture.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

// Opens a project without an Inbox, so the first capture has to make one. The waiting file's path
// lies in the temporary folder, away from the user's own data.
class InboxCaptureTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        // Entry dates such as "Aug 14, 2026" come from the default locale.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        open({folder("Draft", {document("Chapter", "chapter.md")}), standardFolder("Research"),
              standardFolder("Trash")});
        pending = temp.filePath(QStringLiteral("data/Velto/PendingCaptures.md"));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        OperationsFixture::TearDown();
    }
    QString pending;
};

TEST_F(InboxCaptureTest, TheFirstCaptureMakesTheInboxAndLaterOnesFollowUnderIt)
{
    InboxCapture::captureToInbox(*model, QStringLiteral("First thought"), false);
    // The Inbox is added as the last child of Draft.
    EXPECT_EQ(tree(), QStringLiteral("Draft(Chapter,Inbox),Research,Trash"));
    const BinderItem inbox = item("Inbox");
    ASSERT_TRUE(inbox.fileName.has_value());
    EXPECT_TRUE(inbox.fileName->startsWith(QStringLiteral("Inbox-")));
    // Captured notes stay out of the compiled text although they live in Draft.
    EXPECT_FALSE(inbox.includeInCompile);
    // Continuation lines get two spaces, the width of "- ", so Markdown keeps them in the same
    // list item; the blank line stays truly empty.
    InboxCapture::captureToInbox(*model, QStringLiteral("Second\nline two\n\nline four"), false);
    const QStringList lines = model->documentText(inbox.id).split(u'\n');
    // Guards the fixed indexes up to 6 below.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("# Inbox"));
    EXPECT_EQ(lines[1], QString()); // a blank line after the heading
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("- **")) && lines[2].endsWith(QStringLiteral("** First thought")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("** Second"))); // no blank line between entries
    EXPECT_EQ(lines[4], QStringLiteral("  line two"));
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[6], QStringLiteral("  line four"));

    // An Inbox in the Trash is not the Inbox.
    BinderItem root = model->root();
    BinderItem moved = inbox;
    // Takes the Inbox out of Draft, where it is the last child, and puts it into Trash, the third
    // top-level folder.
    root.children[0].children.removeLast();
    root.children[2].children.append(moved);
    model->setRoot(root);
    // The tree was replaced behind the index, so the index is dropped before the next capture
    // searches for an Inbox.
    model->invalidateTreeIndex();
    InboxCapture::captureToInbox(*model, QStringLiteral("Third"), false);
    EXPECT_EQ(tree(), QStringLiteral("Draft(Chapter,Inbox),Research,Trash(Inbox)"));
}

TEST_F(InboxCaptureTest, EntriesFollowTheirTemplatesListMarker)
{
    const QDateTime at(QDate(2026, 8, 14), QTime(10, 30));
    // The indent follows the marker's width: "1. " is three characters, so the second line gets
    // three spaces.
    EXPECT_EQ(JournalCapture::formatEntry(QStringLiteral("a\nb"), QStringLiteral("1. {{text}}"), at),
              QStringLiteral("1. a\n   b\n"));
    // Without a list marker nothing is indented, and without a text placeholder the capture
    // follows the template after a space.
    EXPECT_EQ(JournalCapture::formatEntry(QStringLiteral("a\nb"), QStringLiteral("{{date}}"), at),
              QStringLiteral("Aug 14, 2026 a\nb\n"));
    // A template of blanks falls back to the bulleted default with date and time in bold.
    EXPECT_TRUE(JournalCapture::formatEntry(QStringLiteral("a"), QStringLiteral("   "), at)
                    .startsWith(QStringLiteral("- **Aug 14, 2026, ")));
}

TEST_F(InboxCaptureTest, CapturesWaitPrivatelyAndGoIntoTheNextProjectOnce)
{
    ASSERT_TRUE(InboxCapture::addPendingCapture(QStringLiteral("- one\n"), pending));
    ASSERT_TRUE(InboxCapture::addPendingCapture(QStringLiteral("- two\n"), pending));
    QFile file(pending);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("- one\n- two\n"));
    file.close();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pending).constData(), &info), 0);
    // The mask leaves the permission bits: read and write for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_TRUE(InboxCapture::importPendingCaptures(*model, pending));
    EXPECT_FALSE(QFile::exists(pending));
    // The renamed file has to be gone as well, or the captures could be imported again.
    EXPECT_EQ(QDir(QFileInfo(pending).absolutePath()).entryList(QDir::Files), QStringList());
    // Waiting entries are taken over as written, without a new bullet or time.
    EXPECT_EQ(model->documentText(item("Inbox").id), QStringLiteral("# Inbox\n\n- one\n- two\n"));
    EXPECT_FALSE(InboxCapture::importPendingCaptures(*model, pending)); // nothing left

    // A file of blanks stays where it is.
    ASSERT_TRUE(InboxCapture::addPendingCapture(QStringLiteral(" \n\n"), pending));
    EXPECT_FALSE(InboxCapture::importPendingCaptures(*model, pending));
    EXPECT_TRUE(QFile::exists(pending));
}
