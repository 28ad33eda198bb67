/*
 * Exercises the bookmarks of a project model and the timing of its transient notices. The bookmark
 * tests share a fixture that opens a project with one document and swaps the manifest-save
 * callback for a counter, so a change can be judged by the resulting list and by the saves it
 * asked for. Opening an address reaches the desktop through callbacks, which one test replaces
 * with recorders to see where each address is sent. The notice tests use the plain project fixture
 * and read the timers that are children of the model.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QTimer>

using namespace velto;
using namespace velto::testing;

class BookmarkTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        doc = document("Chapter");
        open({doc});
        // Installed after open(), so a save asked for while the project opens is not counted and
        // each test starts from 0.
        model->services().scheduleManifestSave = [this] { ++saves; };
    }
    BinderItem doc;
    int saves = 0;
};

TEST_F(BookmarkTest, ToggleTwiceRestoresTheList)
{
    model->toggleBookmark(doc.id);
    EXPECT_TRUE(model->isBookmarked(doc.id));
    EXPECT_EQ(model->bookmarkTitle(model->bookmarks().first()), QStringLiteral("Chapter"));
    model->toggleBookmark(doc.id);
    EXPECT_TRUE(model->bookmarks().isEmpty());
    EXPECT_EQ(saves, 2);
}

TEST_F(BookmarkTest, LinksAreTrimmedAndEmptyInputIgnored)
{
    // The title is blank once trimmed, so the trimmed address stands in for it. The second call
    // has a title but a blank address: it adds nothing and asks for no save, which is why the
    // count below is 1.
    model->addBookmark(QStringLiteral("  https://example.org \n"), QStringLiteral(" \t"));
    model->addBookmark(QStringLiteral("   "), QStringLiteral("Title"));
    ASSERT_EQ(model->bookmarks().size(), 1);
    const ProjectBookmark link = model->bookmarks().first();
    EXPECT_EQ(link.urlString, QStringLiteral("https://example.org"));
    EXPECT_EQ(link.title, QStringLiteral("https://example.org"));
    EXPECT_EQ(saves, 1);

    // A blank name leaves the old title in place instead of clearing it.
    model->renameBookmark(link.id, QStringLiteral("   "));
    EXPECT_EQ(model->bookmarks().first().title, QStringLiteral("https://example.org"));
    model->renameBookmark(link.id, QStringLiteral(" Site "));
    EXPECT_EQ(model->bookmarks().first().title, QStringLiteral("Site"));

    model->toggleBookmark(doc.id);
    // A toggled bookmark goes to the end of the list, behind the link, so last() is the
    // document's. Renaming it stores nothing: its shown title comes from the document, not from
    // its own title field.
    const QUuid documentBookmark = model->bookmarks().last().id;
    model->renameBookmark(documentBookmark, QStringLiteral("Renamed"));
    EXPECT_TRUE(model->bookmarks().last().title.isEmpty());

    // Never added to the model: bookmarkTitle works from the value it is given and falls back to
    // the address.
    ProjectBookmark untitled;
    untitled.urlString = QStringLiteral("https://a.example");
    EXPECT_EQ(model->bookmarkTitle(untitled), QStringLiteral("https://a.example"));
}

TEST_F(BookmarkTest, MovingPastTheEndsChangesNothing)
{
    model->addBookmark(QStringLiteral("https://one"), QString());
    model->addBookmark(QStringLiteral("https://two"), QString());
    const QUuid first = model->bookmarks().first().id;
    const QUuid last = model->bookmarks().last().id;
    // The two additions have already been counted, so the moves are measured from here.
    const int before = saves;
    // With two bookmarks, these moves would lead to positions -1 and 2, both outside 0 to 1: the
    // order stays and no save is asked for.
    model->moveBookmark(first, -1);
    model->moveBookmark(last, +1);
    EXPECT_EQ(saves, before);
    model->moveBookmark(first, +1);
    EXPECT_EQ(model->bookmarks().last().id, first);
    model->removeBookmark(QUuid::createUuid());
    EXPECT_EQ(model->bookmarks().size(), 2);
    // One save for the valid move and one for the removal, which is counted although its id
    // matched nothing.
    EXPECT_EQ(saves, before + 2);
}

TEST_F(BookmarkTest, MissingDocumentShowsAnErrorAndKeepsTheSelection)
{
    model->toggleBookmark(doc.id);
    // A copy, so it can still be opened after the binder has been replaced by an empty one.
    const ProjectBookmark bookmark = model->bookmarks().first();
    model->selectItem(doc.id);
    open({});
    EXPECT_EQ(model->bookmarkTitle(bookmark), QStringLiteral("Missing Document"));
    model->openBookmark(bookmark);
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_EQ(model->errorMessage(), QStringLiteral("The bookmarked document no longer exists."));
    // The selection still names the document that is gone: a failed open leaves it alone.
    EXPECT_EQ(model->editorSelection(), IdSet{doc.id});
}

TEST_F(BookmarkTest, OnlyWebAndMailAddressesOpenAndProgramsAreNeverRun)
{
    // The callbacks below refer to these locals, so they may be called only while this test body
    // runs.
    QStringList opened, asked, revealed;
    model->services().openAddress = [&](const QString &a) { opened.append(a); };
    model->services().openLocalPath = [&](const QString &p) { asked.append(p); };
    model->services().revealPath = [&](const QString &p) { revealed.append(p); };
    const auto openLink = [&](const QString &address) {
        ProjectBookmark bookmark;
        bookmark.urlString = address;
        model->openBookmark(bookmark);
    };
    QTemporaryDir files;
    const auto make = [&](const QString &name, QFile::Permissions permissions) {
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The same script text goes into all the files, notes.txt included, so only the name and
        // the execute bit can tell them apart.
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(permissions);
        return file.fileName();
    };
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
    const QString notes = make(u"notes.txt"_qs, readable);
    const QString script = make(u"run-me.sh"_qs, readable | QFile::ExeOwner);
    // Has no execute bit, so its being shown rather than opened rests on its being a desktop
    // entry.
    const QString entry = make(u"launch.desktop"_qs, readable);
    const QString disguised = files.filePath(u"notes-link.txt"_qs);
    QFile::link(entry, disguised); // a link that leads to a desktop entry

    openLink(u"https://example.org/a"_qs);
    openLink(u"mailto:me@example.org"_qs);
    // Given as a file URL, but expected below as a plain path.
    openLink(QUrl::fromLocalFile(notes).toString());
    openLink(files.path());           // a folder opens in the file manager
    openLink(script);                 // a program is only shown
    openLink(entry);                  // so is a desktop entry
    openLink(disguised);
    openLink(files.filePath(u"gone.txt"_qs)); // nothing there: its folder is shown
    openLink(u"javascript:alert(1)"_qs);
    openLink(u"ssh://host"_qs);
    // Of the ten addresses two are opened, two go to openLocalPath and four are revealed. The
    // javascript and ssh ones appear in none of the lists. The link is revealed under its own
    // path, not its target's.
    EXPECT_EQ(opened, QStringList({"https://example.org/a", "mailto:me@example.org"}));
    EXPECT_EQ(asked, (QStringList{notes, files.path()}));
    EXPECT_EQ(revealed, (QStringList{script, entry, disguised, files.filePath(u"gone.txt"_qs)}));

    // "~" is the home folder.
    asked.clear();
    revealed.clear();
    openLink(u"~"_qs);
    EXPECT_EQ(asked, QStringList{QDir::homePath()});
}

TEST_F(BookmarkTest, DocumentBookmarkSelectsTheItemThroughTheHistory)
{
    BinderItem other = document("Other");
    open({doc, other});
    // Gives the history a place to go back to: after both selections the back stack holds exactly
    // one entry.
    model->selectItem(other.id);
    model->toggleBookmark(doc.id);
    model->openBookmark(model->bookmarks().first());
    EXPECT_EQ(model->editorSelection(), IdSet{doc.id});
    EXPECT_EQ(model->navBackStack().size(), 1);
}

using NoticeTest = ProjectFixture;

TEST_F(NoticeTest, ANewNoticeRestartsTheDismissal)
{
    model->showNotice(QStringLiteral("Saved"), QStringLiteral("checkmark"));
    const QUuid first = model->transientNotice()->id;
    spin(1000);
    model->showNotice(QStringLiteral("Saved"), QStringLiteral("checkmark"));
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    // Text and symbol are the same both times, so only the id tells the two notices apart.
    EXPECT_NE(model->transientNotice()->id, first);
    // The first notice's dismissal was due 0.6 s after the second: the
    // notice stays the second's 1.6 s instead (a busy machine only makes it
    // go later).
    ASSERT_TRUE(waitUntil([&] { return !model->transientNotice().has_value(); }, 20000));
    // Had the first timer kept running, the notice would have gone after about 600 ms. The bound
    // sits 200 ms under the full 1600 to allow for timer slack.
    EXPECT_GE(sinceSecond.elapsed(), 1400);
}

// A notice of where the writer's text went stays until it can be read; a
// short confirmation stays 1.6 s.
TEST_F(NoticeTest, ALongNoticeStaysLongEnoughToBeRead)
{
    // Reads how long a notice would stay without waiting for it: the longest interval among the
    // model's running single-shot timers, or 0 if none runs.
    const auto stay = [&](const QString &text) {
        model->showNotice(text, QStringLiteral("exclamationmark.triangle"));
        int longest = 0;
        for (QTimer *timer : model->findChildren<QTimer *>())
            if (timer->isActive() && timer->isSingleShot())
                longest = std::max(longest, timer->interval());
        return longest;
    };
    EXPECT_EQ(stay(QStringLiteral("Saved")), 1600);
    const QString kept = QStringLiteral("“Arrival” was shortened by another program. Your longer text is kept in "
                                        ".velto-conflicts/Arrival-2a3b (conflict 2026-12-19 173204 95a9c8).md: Project ▸ "
                                        "File History ▸ Recover Synced Edits… brings it back.");
    EXPECT_GE(stay(kept), 8000);
    // Ten times the text does not stay ten times as long: the stay is capped at 12 s.
    EXPECT_EQ(stay(kept.repeated(10)), 12000);
}

TEST_F(NoticeTest, ADismissalAfterTheModelIsGoneDoesNothing)
{
    model->showNotice(QStringLiteral("Bye"), QStringLiteral("hand.wave"));
    // The dismissal is timed by the model's own timer, so it cannot outlive it.
    QList<QPointer<QTimer>> running;
    for (QTimer *timer : model->findChildren<QTimer *>())
        if (timer->isActive())
            running.append(timer);
    // Without a running timer the loop at the end would check nothing and pass.
    ASSERT_FALSE(running.isEmpty());
    // Destroys the model and with it its child timers; each QPointer turns null when its timer is
    // deleted.
    model.reset();
    for (const QPointer<QTimer> &timer : running)
        EXPECT_TRUE(timer.isNull());
}
