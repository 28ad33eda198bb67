/*
 * These tests drive the model's bookmark and notice calls on a project opened by the shared
 * fixture, then read the outcome back through the model's own accessors. BookmarkTest swaps the
 * save service for a counter, so a test can tell a call that asks for a save from one that is
 * ignored. The notice tests use the plain fixture and let real time pass, because the dismissal
 * runs on a live timer.
 */
#include "ProjectModelTestSupport.h"

#include <QPointer>
#include <QTimer>

using namespace velto;
using namespace velto::testing;

class BookmarkTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already use the model and
        // open().
        ProjectFixture::SetUp();
        doc = document("Chapter");
        open({doc});
        // The counter goes in after open(), so whatever opening the project saves is not counted.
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
    // One request for adding the bookmark and one for taking it away.
    EXPECT_EQ(saves, 2);
}

TEST_F(BookmarkTest, LinksAreTrimmedAndEmptyInputIgnored)
{
    // A title of nothing but white space counts as missing, and the trimmed address takes its
    // place.
    model->addBookmark(QStringLiteral("  https://example.org \n"), QStringLiteral(" \t"));
    model->addBookmark(QStringLiteral("   "), QStringLiteral("Title"));
    ASSERT_EQ(model->bookmarks().size(), 1);
    const ProjectBookmark link = model->bookmarks().first();
    EXPECT_EQ(link.urlString, QStringLiteral("https://example.org"));
    EXPECT_EQ(link.title, QStringLiteral("https://example.org"));
    EXPECT_EQ(saves, 1);

    // A blank new title is ignored and the old one stays; any other title is trimmed before it is
    // stored.
    model->renameBookmark(link.id, QStringLiteral("   "));
    EXPECT_EQ(model->bookmarks().first().title, QStringLiteral("https://example.org"));
    model->renameBookmark(link.id, QStringLiteral(" Site "));
    EXPECT_EQ(model->bookmarks().first().title, QStringLiteral("Site"));

    model->toggleBookmark(doc.id);
    const QUuid documentBookmark = model->bookmarks().last().id;
    // A document's bookmark has no title of its own, as the shown one comes from the document, so
    // renaming it leaves the field empty.
    model->renameBookmark(documentBookmark, QStringLiteral("Renamed"));
    EXPECT_TRUE(model->bookmarks().last().title.isEmpty());

    // This bookmark is not in the model's list: bookmarkTitle() works from the value it is given
    // and falls back to the address.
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
    const int before = saves;
    model->moveBookmark(first, -1);
    model->moveBookmark(last, +1);
    EXPECT_EQ(saves, before);
    // The order becomes two, one, so the bookmark that was first is now last.
    model->moveBookmark(first, +1);
    EXPECT_EQ(model->bookmarks().last().id, first);
    model->removeBookmark(QUuid::createUuid());
    EXPECT_EQ(model->bookmarks().size(), 2);
    // One request comes from the move and one from the removal, which asks for a save even though
    // the id is unknown and the list keeps both entries.
    EXPECT_EQ(saves, before + 2);
}

TEST_F(BookmarkTest, MissingDocumentShowsAnErrorAndKeepsTheSelection)
{
    model->toggleBookmark(doc.id);
    const ProjectBookmark bookmark = model->bookmarks().first();
    model->selectItem(doc.id);
    // Reopening with an empty tree takes the document away while the bookmark and the selection
    // still carry its id.
    open({});
    EXPECT_EQ(model->bookmarkTitle(bookmark), QStringLiteral("Missing Document"));
    model->openBookmark(bookmark);
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_EQ(model->errorMessage(), QStringLiteral("The bookmarked document no longer exists."));
    EXPECT_EQ(model->editorSelection(), QSet<QUuid>{doc.id});
}

TEST_F(BookmarkTest, OnlyWebAndMailAddressesOpenAndFilesAreRevealed)
{
    // The two hooks record what would be handed to the desktop, so nothing is launched during the
    // test.
    QStringList opened, revealed;
    model->services().openAddress = [&](const QString &a) { opened.append(a); };
    model->services().revealPath = [&](const QString &p) { revealed.append(p); };
    const auto openLink = [&](const QString &address) {
        ProjectBookmark bookmark;
        bookmark.urlString = address;
        model->openBookmark(bookmark);
    };
    openLink(QStringLiteral("https://example.org/a"));
    openLink(QStringLiteral("mailto:me@example.org"));
    openLink(QStringLiteral("file:///tmp/run-me.sh"));
    openLink(QStringLiteral("~/notes/todo.txt"));
    openLink(QStringLiteral("javascript:alert(1)"));
    openLink(QStringLiteral("ssh://host"));
    // Comparing whole lists also shows that the javascript and ssh addresses reached neither hook.
    EXPECT_EQ(opened, QStringList({"https://example.org/a", "mailto:me@example.org"}));
    EXPECT_EQ(revealed, QStringList({"/tmp/run-me.sh", QDir::homePath() + "/notes/todo.txt"}));
}

TEST_F(BookmarkTest, DocumentBookmarkSelectsTheItemThroughTheHistory)
{
    BinderItem other = document("Other");
    open({doc, other});
    model->selectItem(other.id);
    model->toggleBookmark(doc.id);
    model->openBookmark(model->bookmarks().first());
    EXPECT_EQ(model->editorSelection(), QSet<QUuid>{doc.id});
    // The step back to "Other" exists only if opening the bookmark goes through the history
    // instead of setting the selection directly.
    EXPECT_EQ(model->navBackStack().size(), 1);
}

using NoticeTest = ProjectFixture;

TEST_F(NoticeTest, ANewNoticeRestartsTheDismissal)
{
    model->showNotice(QStringLiteral("Saved"), QStringLiteral("checkmark"));
    const QUuid first = model->transientNotice()->id;
    spin(1000);
    model->showNotice(QStringLiteral("Saved"), QStringLiteral("checkmark"));
    // The texts are equal, so the id is what tells the second notice from the first.
    EXPECT_NE(model->transientNotice()->id, first);
    spin(800); // 1.8 s after the first notice
    EXPECT_TRUE(model->transientNotice().has_value());
    ASSERT_TRUE(waitUntil([&] { return !model->transientNotice().has_value(); }, 2000));
}

TEST_F(NoticeTest, ADismissalAfterTheModelIsGoneDoesNothing)
{
    model->showNotice(QStringLiteral("Bye"), QStringLiteral("hand.wave"));
    // The dismissal is timed by the model's own timer, so it cannot outlive it.
    QList<QPointer<QTimer>> running;
    // The timers are collected while the model lives; a QPointer turns null once its object is
    // destroyed, which makes the check after the reset possible.
    for (QTimer *timer : model->findChildren<QTimer *>())
        if (timer->isActive())
            running.append(timer);
    // Without a running timer the loop at the end would check nothing and still pass.
    ASSERT_FALSE(running.isEmpty());
    model.reset();
    for (const QPointer<QTimer> &timer : running)
        EXPECT_TRUE(timer.isNull());
}
