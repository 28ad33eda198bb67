// The snapshots sheet, the version browser and the recovery sheet on the
// offscreen platform, over a real project folder.
#include "ReviewViewsSupport.h"

#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/VersionVault.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/review/DiffLineList.h"
#include "app/review/RecoverView.h"
#include "app/review/SnapshotsView.h"
#include "app/review/VersionBrowserView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace velto::testing {
namespace {

// A cloud service holding snapshots of its own; answers at once.
class FakeSnapshotServer final : public SnapshotServer {
public:
    QList<Entry> entries;
    QHash<QString, QString> texts;
    int lists = 0;
    void createSnapshot(const QUuid &, const QString &, const QString &, const QUuid &, const QDateTime &, qint64,
                        std::function<void(Status)> done) override
    {
        // Success is reported but nothing is added to entries, so the cloud list stays exactly
        // what a test puts there.
        done(Status::success());
    }
    void listSnapshots(const QUuid &, std::function<void(Result<QList<Entry>>)> done) override
    {
        ++lists;
        // The answer arrives before the call returns, so a test can read the view's cloud list
        // right after building the view.
        done(entries);
    }
    // A file name that texts does not hold gives a Failure instead of an empty text, which is how
    // a test plays a fetch that goes wrong.
    void readSnapshot(const QUuid &, const QString &fileName, std::function<void(Result<QString>)> done) override
    {
        if (texts.contains(fileName))
            done(texts.value(fileName));
        else
            done(Failure{QStringLiteral("not there")});
    }
};

class HistorySheetsTest : public ReviewViewsFixture {
protected:
    // The order matters: the base fixture comes first, the chapter is added before the items are
    // opened, and the snapshots are built on the model that results. The chapter's five lines of
    // one word are the start for the line and word counts in the tests.
    void SetUp() override
    {
        ReviewViewsFixture::SetUp();
        chapter = add(QStringLiteral("Chapter"), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
        openItems();
        snapshots = std::make_unique<DocumentSnapshots>(*model);
        snapshots->installServices();
    }
    // The snapshots were built on the base fixture's model, so they go before that fixture takes
    // its own parts down.
    void TearDown() override
    {
        snapshots.reset();
        ReviewViewsFixture::TearDown();
    }
    bool compared(SnapshotsView &view)
    {
        // A comparison can still be running when select() or rollBack() returns. Tests assert this
        // result before they read hunks or counts, so a wait that fails ends the test instead of
        // letting it read an unfinished comparison.
        return waitUntil([&] { return !view.isComparing(); });
    }

    BinderItem chapter;
    std::unique_ptr<DocumentSnapshots> snapshots;
};

TEST_F(HistorySheetsTest, RollingBackOneChangeAndRefusingAStaleComparison)
{
    const Snapshot first = *snapshots->takeSnapshot(chapter.id, QStringLiteral("First"));
    model->setDocumentText(QStringLiteral("one\nTWO\nthree\nFOUR\nfive\nsix"), chapter.id);
    SnapshotsView view(*model, *snapshots, chapter.id, prefs);
    EXPECT_EQ(view.titleText(), QStringLiteral("Snapshots of \u201CChapter\u201D"));
    EXPECT_EQ(view.placeholderText(), QStringLiteral("Nothing selected"));
    view.select(first);
    ASSERT_TRUE(compared(view));
    // "two" became "TWO", "four" became "FOUR" and "six" was added, which makes three hunks. The
    // added lines are TWO, FOUR and six, the removed ones two and four, hence +3 and −2.
    ASSERT_EQ(view.comparison().hunks().size(), 3);
    EXPECT_EQ(view.countsText(), QStringLiteral("+3 \u22122"));
    EXPECT_TRUE(view.canRollBackHunks());

    // Hunk 1 is the change from "four" to "FOUR". Rolling it back must leave "TWO" and "six"
    // alone, so two hunks remain in the comparison that follows.
    view.rollBack(view.comparison().hunks()[1]);
    EXPECT_EQ(textOf(chapter), QStringLiteral("one\nTWO\nthree\nfour\nfive\nsix"));
    ASSERT_TRUE(compared(view));
    EXPECT_EQ(view.comparison().hunks().size(), 2);

    // Changed since the comparison: refused, the text untouched; OK compares
    // again and the next try succeeds.
    model->setDocumentText(QStringLiteral("zero\none\nTWO\nthree\nfour\nfive\nsix"), chapter.id);
    // There is no wait between the edit and this call, so the view still holds hunks worked out
    // for the text without "zero". Applying one of them by its old position could hit the wrong
    // lines.
    view.rollBack(view.comparison().hunks()[0]);
    EXPECT_TRUE(view.showsRefusal());
    EXPECT_EQ(textOf(chapter), QStringLiteral("zero\none\nTWO\nthree\nfour\nfive\nsix"));
    QMessageBox *alert = view.findChild<QMessageBox *>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Can't roll back this change"));
    alert->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(compared(view));
    // The fresh comparison has "zero" as its first hunk, before the change of "two" and the added
    // "six". Rolling back hunk 0 therefore removes "zero" and nothing else.
    ASSERT_EQ(view.comparison().hunks().size(), 3);
    view.rollBack(view.comparison().hunks()[0]);
    EXPECT_EQ(textOf(chapter), QStringLiteral("one\nTWO\nthree\nfour\nfive\nsix"));

    // Rolling back is offered only against the current text.
    const Snapshot second = *snapshots->takeSnapshot(chapter.id, QStringLiteral("Second"));
    // The second snapshot was taken through the model and not through the view, so the view is
    // told to read the list again before it compares with it.
    view.reload();
    view.setCompareWith(second);
    ASSERT_TRUE(compared(view));
    EXPECT_FALSE(view.canRollBackHunks());
    EXPECT_EQ(view.compareMenuTitle(), QStringLiteral("vs Second"));
    // The two snapshots do differ, by "TWO" and by "six", so there are changed rows here that
    // would carry the roll back if it were offered.
    for (const DiffLineList::Row &row : view.lines()->rows())
        EXPECT_FALSE(row.rollBack);
}

TEST_F(HistorySheetsTest, TakingRenamingDeletingAndRestoringSnapshots)
{
    SnapshotsView view(*model, *snapshots, chapter.id, prefs);
    EXPECT_TRUE(view.showsEmptyState());
    // A label of blanks still takes a snapshot when Return is pressed, and the field is emptied
    // for the next one.
    view.labelField()->setText(QStringLiteral("   "));
    QTest::keyClick(view.labelField(), Qt::Key_Return);
    ASSERT_EQ(view.snapshots().size(), 1);
    EXPECT_EQ(view.labelField()->text(), QString());
    EXPECT_TRUE(view.rowText(0).startsWith(QStringLiteral("Snapshot\n"))); // a blank label reads "Snapshot"
    EXPECT_TRUE(view.rowText(0).endsWith(QStringLiteral(" \u00B7 5 words")));

    const Snapshot taken = view.snapshots().first();
    view.select(taken);
    // With one snapshot the comparison menu offers the current text alone.
    EXPECT_EQ(view.compareMenuItems(), QStringList{QStringLiteral("Current text")});
    ASSERT_TRUE(compared(view));
    // A new label: the renamed snapshot stays selected, not the top one.
    clock.advance(60000);
    // The clock has moved on, so this snapshot sorts above the one that is selected. Were the
    // selection to fall back to the top row after the rename, the checks on the id and the label
    // would show it.
    const Snapshot newer = *snapshots->takeSnapshot(chapter.id, QStringLiteral("Newer"));
    view.reload();
    ASSERT_EQ(view.snapshots().first(), newer);
    view.askLabel = [](const QString &) { return std::optional<QString>(QStringLiteral("Draft one")); };
    view.rename(taken);
    ASSERT_TRUE(view.selected());
    EXPECT_EQ(view.selected()->id, taken.id);
    EXPECT_EQ(view.selected()->label, QStringLiteral("Draft one"));
    EXPECT_TRUE(view.rowText(view.currentRow()).startsWith(QStringLiteral("Draft one\n")));
    // The dialog is built on its own to check its button and the label it starts with. The test
    // owns it and frees it through the unique_ptr.
    std::unique_ptr<QInputDialog> alert(view.renameAlert(QStringLiteral("Old")));
    EXPECT_EQ(alert->okButtonText(), QStringLiteral("Rename"));
    EXPECT_EQ(alert->textValue(), QStringLiteral("Old"));
    // With the newer snapshot gone, "Draft one" is the single one left, and first() below means
    // that snapshot.
    snapshots->deleteSnapshot(newer, chapter.id);
    view.reload();

    model->setDocumentText(QStringLiteral("rewritten"), chapter.id);
    // Restoring takes a snapshot of the text it replaces. The later time puts that snapshot above
    // "Draft one" in the list.
    clock.advance(60000);
    view.select(view.snapshots().first());
    view.restore(view.snapshots().first());
    EXPECT_EQ(textOf(chapter), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    // The list now holds "Before restore", with the text "rewritten", above "Draft one".
    ASSERT_EQ(view.snapshots().size(), 2);
    EXPECT_EQ(view.snapshots().first().label, QStringLiteral("Before restore"));
    ASSERT_TRUE(compared(view));
    // No difference means that "Draft one" is still the one compared. Had the selection moved to
    // "Before restore", its one line against the five of the document would read +5 and −1.
    EXPECT_EQ(view.countsText(), QStringLiteral("+0 \u22120"));
    EXPECT_TRUE(view.restoreButton()->isDefault());

    // Deleting a snapshot that is not selected keeps the selection.
    view.deleteSnapshot(view.snapshots().first());
    ASSERT_EQ(view.snapshots().size(), 1);
    EXPECT_TRUE(view.selected());
    view.deleteSnapshot(view.snapshots().first());
    EXPECT_FALSE(view.selected());
    EXPECT_TRUE(view.showsEmptyState());
}

TEST_F(HistorySheetsTest, CloudSnapshotsListOnceAndCompareWithTheCurrentText)
{
    FakeSnapshotServer server;
    snapshots->setServer(&server);
    const Snapshot local = *snapshots->takeSnapshot(chapter.id, QStringLiteral("Here"));
    // The first entry carries the local snapshot's own id and must be left out as a duplicate. The
    // second has neither a usable id nor a date that can be read, but is listed all the same with
    // its date text as it came. The third has fractions of a second in its date and stands last
    // here, so that coming first in the view proves the sorting.
    server.entries = {
        {local.id.toString(QUuid::WithoutBraces).toLower(), QStringLiteral("2024-05-06T10:00:00Z"), QStringLiteral("Here"), 5,
         QStringLiteral("a.txt")},
        {QStringLiteral("not-a-uuid"), QStringLiteral("soon"), QString(), 3, QStringLiteral("b.txt")},
        {QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("2024-05-05T09:00:00.250Z"),
         QStringLiteral("On the web"), 4, QStringLiteral("c.txt")},
    };
    // Just one of the listed files has a text. Asking for "b.txt" runs into the Failure of
    // readSnapshot.
    server.texts.insert(QStringLiteral("c.txt"), QStringLiteral("one\ntwo"));
    SnapshotsView view(*model, *snapshots, chapter.id, prefs);
    // The local snapshot is listed once; the undated entry sorts last.
    ASSERT_EQ(view.cloudSnapshots().size(), 2);
    EXPECT_EQ(view.cloudSnapshots()[0].label, QStringLiteral("On the web"));
    EXPECT_EQ(view.cloudSnapshots()[1].date, QStringLiteral("soon"));

    // A local snapshot is selected first, to show that choosing a cloud one clears that selection.
    view.select(local);
    view.selectCloudSnapshot(view.cloudSnapshots()[0]);
    EXPECT_FALSE(view.selected());
    ASSERT_TRUE(compared(view));
    EXPECT_EQ(view.cloudText(), std::optional<QString>(QStringLiteral("one\ntwo")));
    // The cloud text has "one" and "two", the document five lines, so three lines were added since
    // and none was removed.
    EXPECT_EQ(view.countsText(), QStringLiteral("+3 \u22120"));
    // Rolling back single changes is not offered for a cloud snapshot, even though it is compared
    // with the current text. Restoring the whole of it is.
    EXPECT_FALSE(view.canRollBackHunks());
    EXPECT_TRUE(view.restoreButton()->isEnabled());

    // A text that cannot be fetched leaves the pane waiting and Restore off.
    view.selectCloudSnapshot(view.cloudSnapshots()[1]);
    EXPECT_EQ(view.placeholderText(), QStringLiteral("progress"));
    EXPECT_FALSE(view.restoreButton()->isEnabled());

    // Kept here: listed among the local snapshots, gone from the cloud list.
    view.keepCloudCopy(view.cloudSnapshots()[0]);
    // The local list grows from one to two, while the undated entry is what remains of the cloud
    // list.
    EXPECT_EQ(view.snapshots().size(), 2);
    EXPECT_EQ(view.cloudSnapshots().size(), 1);
    // The server is a local variable and is destroyed before TearDown() resets the snapshots, so
    // the pointer to it is taken back here.
    snapshots->setServer(nullptr);
}

TEST_F(HistorySheetsTest, TheSnapshotsSheetIsDrawnInLightAndDark)
{
    const Snapshot first = *snapshots->takeSnapshot(chapter.id, QStringLiteral("Before the storm"));
    model->setDocumentText(QStringLiteral("one\nTWO\nthree\nfour\nfive\nsix"), chapter.id);
    // Each layout gets a view of its own. The last pass switches side by side on, and the check
    // after the loop reads that choice back from the preferences.
    for (const bool side : {false, true}) {
        SnapshotsView view(*model, *snapshots, chapter.id, prefs);
        view.setSideBySide(side);
        view.select(first);
        ASSERT_TRUE(compared(view));
        for (const bool dark : {false, true})
            picture(view, side ? QStringLiteral("snapshots-side") : QStringLiteral("snapshots"), dark);
    }
    EXPECT_TRUE(prefs.boolValue(SnapshotsView::sideBySideKey));
}

class VersionBrowserTest : public HistorySheetsTest {
protected:
    // The age in days serves twice: it sets the date in the file name and is the tag behind it, so
    // versions of different ages get different names. The file is written by a path relative to
    // the project, while the path returned starts with the project folder.
    QString keepVersion(const QByteArray &bytes, int daysAgo)
    {
        const QString name = VersionVault::versionFileName(clock.now().addDays(-daysAgo),
                                                           QString::number(daysAgo), QStringLiteral("md"));
        writeFile(QStringLiteral(".velto-history/Chapter.md/") + name, bytes);
        return projectFolder + QStringLiteral("/.velto-history/Chapter.md/") + name;
    }
    bool settled(VersionBrowserView &view)
    {
        // The view first loads the list of versions and then compares the chosen one, so both
        // flags must be down before its contents are read.
        return waitUntil([&] { return !view.isLoading() && !view.isComparing(); });
    }
};

TEST_F(VersionBrowserTest, VersionsShowTheirChangesAndComeBack)
{
    {
        // Nothing has been kept for the chapter yet, so there is no version to show or restore.
        // The inner scope ends this view before the files below are written.
        VersionBrowserView none(*model, chapter.id, prefs);
        ASSERT_TRUE(settled(none));
        EXPECT_TRUE(none.showsEmptyState());
        EXPECT_EQ(none.countText(), QStringLiteral("0 earlier versions"));
        EXPECT_FALSE(none.showsModePicker());
        EXPECT_FALSE(none.restoreButton()->isEnabled());
    }
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    model->setDocumentText(lines.join(u'\n'), chapter.id);
    keepVersion(lines.join(u'\n').toUtf8(), 2); // the same as now
    lines[20] = QStringLiteral("an earlier line");
    // This version is a day old and the identical one two days, so it takes index 0 and the
    // identical one index 1.
    keepVersion(lines.join(u'\n').toUtf8(), 1);
    VersionBrowserView view(*model, chapter.id, prefs);
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view.countText(), QStringLiteral("2 earlier versions"));
    EXPECT_TRUE(view.rowText(0).endsWith(QStringLiteral("Synced history")));
    // The latest is chosen: one line removed and one added, with context.
    EXPECT_EQ(view.selectedIndex(), std::optional<int>(0));
    EXPECT_EQ(view.summaryText(), QStringLiteral("+ 1 \u2212 1 compared with the editor now"));
    ASSERT_EQ(view.diff().size(), 8);
    EXPECT_EQ(view.diff().first().text, QStringLiteral("line 17"));
    view.select(1);
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view.bodyText(), QStringLiteral("This version matches the current text exactly."));
    EXPECT_EQ(view.summaryText(), QStringLiteral("+ 0 \u2212 0 Identical to the current text"));
    view.setMode(QStringLiteral("text"));
    EXPECT_EQ(prefs.stringValue(VersionBrowserView::modeKey), QStringLiteral("text"));
    EXPECT_EQ(view.bodyText(), lines.join(u'\n').replace(QStringLiteral("an earlier line"), QStringLiteral("line 20")));

    view.select(0);
    ASSERT_TRUE(settled(view));
    view.restoreSelected();
    // The list with "an earlier line" is the text of version 0, so the document must now equal it.
    // Restoring also closes the dialog as accepted.
    EXPECT_EQ(textOf(chapter), lines.join(u'\n'));
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST_F(VersionBrowserTest, TheVersionBrowserIsDrawnInLightAndDark)
{
    model->setDocumentText(QStringLiteral("one\ntwo\nTHREE\nfour"), chapter.id);
    keepVersion("one\ntwo\nthree\nfour", 1);
    ConflictStore store(projectFolder);
    const Result<QString> copy = store.file("one\ntwo", QStringLiteral("Chapter.md"), store.directory());
    ConflictStore::recordOrigin(*copy, chapter.id);
    // Declared before the view, which gets a pointer to it, so that it is destroyed after the
    // view.
    ConflictCopies conflicts(*model, *snapshots);
    VersionBrowserView view(*model, chapter.id, prefs, &conflicts);
    ASSERT_TRUE(settled(view));
    // The history file and the conflict copy appear together in one list, ordered by date.
    ASSERT_EQ(view.versions().size(), 2);
    EXPECT_TRUE(view.versions()[0].isConflict); // filed today
    for (const bool dark : {false, true})
        picture(view, QStringLiteral("version-browser"), dark);
}

class RecoverViewTest : public HistorySheetsTest {
protected:
    // Files a copy and hands back the store's own record of it, found by its path. The clock moves
    // on before each copy, so a later call gives a newer copy and the order in the view is
    // certain. The origin is recorded before the store is read, since a record read earlier could
    // not have it.
    ConflictCopy fileCopy(const QByteArray &bytes, const QString &name, std::optional<QUuid> origin = std::nullopt)
    {
        clock.advance(1000);
        const ConflictStore store(projectFolder, clock);
        const Result<QString> filed = store.file(bytes, name, store.directory());
        EXPECT_TRUE(filed);
        if (origin)
            ConflictStore::recordOrigin(*filed, *origin);
        for (const ConflictCopy &copy : store.copies())
            if (copy.path == *filed)
                return copy;
        // Reached when the store does not list the file it has just filed. The empty copy matches
        // none of the real ones.
        return {};
    }
};

TEST_F(RecoverViewTest, CopiesAreComparedTakenBackAndDeleted)
{
    ConflictCopies conflicts(*model, *snapshots);
    {
        RecoverView none(*model, conflicts);
        EXPECT_EQ(none.countText(), QStringLiteral("No conflict copies"));
        EXPECT_TRUE(none.showsEmptyState());
    }
    const ConflictCopy same = fileCopy("one\ntwo\nthree\nfour\nfive", QStringLiteral("Chapter.md"));
    // No document has this file name and no origin is given, so the copy belongs to nothing. It is
    // filed second and is thus the newer one.
    const ConflictCopy orphan = fileCopy("lost\nlines", QStringLiteral("Renamed.md"));
    RecoverView view(*model, conflicts);
    EXPECT_EQ(view.countText(), QStringLiteral("2 conflict copies"));
    // Newest first: the copy whose document is gone.
    view.select(view.copies()[0]);
    EXPECT_TRUE(view.rowSubtitle(0).endsWith(QStringLiteral("\u00B7 document deleted")));
    EXPECT_FALSE(view.takeBackButton()->isEnabled());
    // "lost" and "lines" are removed, and the empty text counts as one added empty line.
    ASSERT_EQ(view.diff().size(), 3); // its two lines against the empty text
    EXPECT_EQ(view.diff()[0].kind, DiffLine::Kind::Removed);

    // A copy equal to its document: up to date, no snapshot taken.
    view.select(same);
    EXPECT_TRUE(view.takeBackButton()->isEnabled());
    view.takeBack();
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Already up to date"));
    // Taking back a copy that changes nothing overwrites no text, so there is nothing to keep a
    // snapshot of.
    EXPECT_TRUE(snapshots->snapshots(chapter.id).isEmpty());
    EXPECT_EQ(view.selected(), std::optional(same));

    view.deleteCopy();
    // After the deletion the selection stays empty and does not move on to the other copy, which
    // is still listed.
    EXPECT_FALSE(view.selected());
    EXPECT_EQ(view.paneHint(), QStringLiteral("Select a copy to compare it with the document."));
    EXPECT_EQ(view.copies().size(), 1);
    Q_UNUSED(orphan);
}

TEST_F(RecoverViewTest, ACopyGoesToTheDocumentItNamesNeverToASameNamedOne)
{
    // A second document with the same file name, in another folder.
    const BinderItem twin = document(QStringLiteral("Twin"), QStringLiteral("Research/Chapter.md"));
    writeFile(QStringLiteral("Research/Chapter.md"), "twin text");
    // The root is changed as a copy and set again. The tree index is then dropped, because the
    // checks below look the new document up by its id.
    BinderItem root = model->root();
    root.children.append(twin);
    model->setRoot(root);
    model->invalidateTreeIndex();
    ConflictCopies conflicts(*model, *snapshots);
    // Both copies have a file name that fits two documents. The first names no origin, so it
    // cannot be taken back; the second carries the id of the twin.
    const ConflictCopy unnamed = fileCopy("their edits", QStringLiteral("Chapter.md"));
    const ConflictCopy named = fileCopy("their twin edits", QStringLiteral("Chapter.md"), twin.id);
    RecoverView view(*model, conflicts);
    view.select(unnamed);
    EXPECT_FALSE(view.takeBackButton()->isEnabled());
    view.select(named);
    view.takeBack();
    EXPECT_EQ(model->documentText(twin.id), QStringLiteral("their twin edits"));
    EXPECT_EQ(textOf(chapter), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    // This time the twin's text was replaced, so its former state was kept as a snapshot first.
    EXPECT_EQ(snapshots->snapshots(twin.id).first().label, QStringLiteral("Before recovering conflict copy"));
    // After taking it back the copy stays selected and shows no difference.
    EXPECT_EQ(view.selected()->path, named.path);
    EXPECT_EQ(TextDiff::summary(view.diff()), (std::pair<int, int>{0, 0}));
    for (const bool dark : {false, true})
        picture(view, QStringLiteral("recover"), dark);
}

TEST(SnapshotRowsTest, ASnapshotOfOneWordSaysWord)
{
    const QDateTime date(QDate(2024, 5, 6), QTime(12, 0));
    // One takes the singular, while zero takes the plural like seven.
    EXPECT_TRUE(SnapshotsView::rowSubtitle(date, 1).endsWith(QStringLiteral("\u00B7 1 word")));
    EXPECT_TRUE(SnapshotsView::rowSubtitle(date, 0).endsWith(QStringLiteral("\u00B7 0 words")));
    EXPECT_TRUE(SnapshotsView::rowSubtitle(date, 7).endsWith(QStringLiteral("\u00B7 7 words")));
}

} // namespace
} // namespace velto::testing
