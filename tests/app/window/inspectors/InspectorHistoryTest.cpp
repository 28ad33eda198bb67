// The inspector's history panes and comments on the offscreen platform:
// snapshots taken, compared, rolled back behind a "Before restore" snapshot
// and deleted after asking; file versions listed, compared, restored the
// same way and never shown for the wrong document; comments answered,
// resolved and deleted (asking first when no undo could bring them back);
// and the new comment sheet.

#include "InspectorTestSupport.h"

#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/review/NewCommentSheet.h"
#include "app/window/inspectors/CommentsSection.h"
#include "app/window/inspectors/InspectorDiffList.h"
#include "app/window/inspectors/InspectorView.h"
#include "app/window/inspectors/SnapshotsInspectorPane.h"
#include "app/window/inspectors/VersionsInspectorPane.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace velto::testing {
namespace {

// Each test builds a pane directly over the fixture's model, calls the methods behind its buttons,
// and then checks both what the pane shows and what the model, the snapshot store or the
// preferences hold. Questions are answered by replacing a pane's confirm callback with
// answering(), which records the title in asked, so that list tells whether and how often a
// question was put. Lists and comparisons that load in the background are awaited with waitUntil
// before they are read. Snapshots are set apart in time by advancing the fixture's clock by hand.
class InspectorHistoryTest : public InspectorFixture {
protected:
    // Reads the store and not the pane, so an expectation on it proves what was kept. An unnamed
    // snapshot gives "" here, while the pane's list shows "Untitled" for it.
    QStringList snapshotLabels()
    {
        QStringList labels;
        for (const Snapshot &snapshot : snapshots->snapshots(chapter.id))
            labels.append(snapshot.label);
        return labels;
    }
    // Answers every question with `answer` and records it.
    InspectorPrompts::Confirm answering(bool answer)
    {
        // The answer is captured by value because the parameter is gone by the time the pane asks.
        // Only the title is recorded; the other arguments are ignored.
        return [this, answer](const QString &title, const QString &, const QString &, bool) {
            asked.append(title);
            return answer;
        };
    }
    // Titles in the order asked. It is not cleared within a test, so a later check also counts the
    // earlier questions; each test gets a fresh fixture and starts with an empty list.
    QStringList asked;
};

TEST_F(InspectorHistoryTest, SnapshotsAreTakenComparedRolledBackAndDeleted)
{
    SnapshotsInspectorPane pane(*model, chapter.id);
    EXPECT_TRUE(pane.showsEmptyState());
    EXPECT_EQ(pane.detailText(), QString());
    // The casts give the braced list one element type; without them the loop could not deduce it
    // from different button classes.
    for (QWidget *control : {static_cast<QWidget *>(pane.deleteButton()), static_cast<QWidget *>(pane.compareToggle()),
                             static_cast<QWidget *>(pane.rollBackButton())})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(pane.takeButton()->isEnabled());

    // Kept to prove later that rolling back restores exactly this text.
    const QString original = model->documentText(chapter.id);
    pane.takeSnapshot();
    ASSERT_EQ(pane.snapshots().size(), 1);
    // Taking a snapshot also selects it; the checks and the dereferences of selected() further
    // down rely on that.
    ASSERT_TRUE(pane.selected());
    EXPECT_EQ(pane.list()->topLevelItem(0)->text(1), QStringLiteral("Untitled"));
    EXPECT_EQ(pane.detailText(), original);

    pane.setCompare(true);
    EXPECT_TRUE(prefs.boolValue(SnapshotsInspectorPane::compareKey));
    // The snapshot was taken from the text as it stands, so comparing finds no difference yet.
    EXPECT_EQ(pane.detailText(), SnapshotsInspectorPane::identicalText());

    // The text changes; compared, the snapshot shows the line it had.
    model->setDocumentText(QStringLiteral("A new beginning.\n"), chapter.id);
    pane.select(pane.snapshots().first().id);
    pane.setCompare(true);
    EXPECT_FALSE(pane.diffList()->showsIdentical());
    EXPECT_TRUE(pane.detailText().contains(QStringLiteral("A new beginning.")));

    // Rolling back asks, keeps the current text as "Before restore" first,
    // and then shows the two texts matching.
    pane.confirm = answering(false);
    // The answer is no, so the new text must stay, yet the question is still recorded in asked.
    pane.askToRollBack(*pane.selected());
    EXPECT_EQ(model->documentText(chapter.id), QStringLiteral("A new beginning.\n"));
    pane.confirm = answering(true);
    // A minute passes so that the snapshot made by the rollback is later than the first one; the
    // label list below expects it in front.
    clock.advance(60000);
    pane.askToRollBack(*pane.selected());
    EXPECT_EQ(asked, (QStringList{"Roll back to this snapshot?", "Roll back to this snapshot?"}));
    EXPECT_EQ(model->documentText(chapter.id), original);
    // The empty label is the snapshot rolled back to: taking "Before restore" adds to the list and
    // replaces nothing.
    EXPECT_EQ(snapshotLabels(), (QStringList{"Before restore", ""}));
    EXPECT_EQ(pane.snapshots().size(), 2);
    EXPECT_EQ(pane.detailText(), SnapshotsInspectorPane::identicalText());

    // Rename, then delete after asking.
    pane.askText = [](const QString &, const QString &, const QString &, const QString &) {
        return std::optional<QString>(QStringLiteral("  Dawn draft  "));
    };
    // The selection is still on the snapshot rolled back to, not on the newer "Before restore".
    // That is why the deletion below leaves "Before restore" as the one label.
    pane.rename(*pane.selected());
    EXPECT_TRUE(snapshotLabels().join(u'|').contains(QStringLiteral("Dawn draft")));
    pane.confirm = answering(false);
    pane.askToDelete(*pane.selected());
    EXPECT_EQ(snapshots->snapshots(chapter.id).size(), 2);
    pane.confirm = answering(true);
    pane.askToDelete(*pane.selected());
    EXPECT_EQ(snapshotLabels(), QStringList{"Before restore"});
    // One snapshot remains, but the selection does not move on to it; the pane falls back to its
    // hint.
    EXPECT_FALSE(pane.selected());
    EXPECT_EQ(pane.detailText(), QStringLiteral("Select a snapshot to see its text."));
}

TEST_F(InspectorHistoryTest, ALongComparisonRunsOffTheMainThreadAndAStaleOneIsDropped)
{
    QStringList lines;
    // With 3000 lines the comparison does not finish inside the pane's constructor, which the
    // isComparing() check below depends on.
    for (int i = 0; i < 3000; ++i)
        lines.append(QStringLiteral("Line %1 of the harbour.").arg(i));
    model->setDocumentText(lines.join(u'\n'), chapter.id);
    snapshots->takeSnapshot(chapter.id, QStringLiteral("Long"));
    clock.advance(60000);
    // One line in the middle differs, so the correct comparison has a small, known result.
    lines[1500] = QStringLiteral("A changed line.");
    model->setDocumentText(lines.join(u'\n'), chapter.id);
    snapshots->takeSnapshot(chapter.id, QStringLiteral("Changed"));
    // Set before the pane is built, so that it starts comparing as soon as it is constructed.
    prefs.setBool(SnapshotsInspectorPane::compareKey, true);

    SnapshotsInspectorPane pane(*model, chapter.id);
    ASSERT_EQ(pane.snapshots().size(), 2);
    // No events have been processed since the constructor, so a background answer cannot have been
    // delivered yet.
    EXPECT_TRUE(pane.isComparing());
    // Another snapshot chosen before the answer came: only its own counts.
    pane.select(pane.snapshots().last().id);
    // last() is the older snapshot, "Long". The wait ends when the comparison for the current
    // choice is done, with up to 20 seconds allowed.
    ASSERT_TRUE(waitUntil([&] { return !pane.isComparing(); }, 20000));
    const QList<DiffLine> diff = pane.diffList()->diff();
    // A changed line counts twice, once as the old line and once as the new one: 1 changed line
    // gives 2 entries that are not Same. "Changed" holds the current text, so a stale answer for
    // it would give 0.
    EXPECT_EQ(std::count_if(diff.cbegin(), diff.cend(), [](const DiffLine &l) { return l.kind != DiffLine::Kind::Same; }),
              2);
    EXPECT_TRUE(pane.detailText().contains(QStringLiteral("A changed line.")));
}

TEST_F(InspectorHistoryTest, VersionsAreListedComparedAndRestoredBehindASnapshot)
{
    {
        // The letters have no kept version, so the load must end in the empty state and not stay
        // at the loading text.
        VersionsInspectorPane none(*model, letters.id);
        ASSERT_TRUE(waitUntil([&] { return !none.isLoading(); }));
        EXPECT_TRUE(none.showsEmptyState());
        EXPECT_EQ(none.emptyText(), QStringLiteral("No earlier versions"));
        EXPECT_FALSE(none.restoreButton()->isEnabled());
    }
    // Serves twice: as the content of the newest version, and as the text the "Before restore"
    // snapshot must hold.
    const QString current = model->documentText(chapter.id);
    keepVersion(QStringLiteral("chapter.md"), current.toUtf8(), 1);
    // The last argument sets the order: the version kept with 1 is listed before the one kept with
    // 3, as the checks on first() and last() show.
    keepVersion(QStringLiteral("chapter.md"), "The harbour sleeps.\n", 3);
    VersionsInspectorPane pane(*model, chapter.id);
    // Checked before events run, while the list is still loading, so the text must not yet claim
    // that there are no versions.
    EXPECT_EQ(pane.emptyText(), QStringLiteral("Looking for versions\u2026"));
    // Two steps have to end: loading the list, then preparing the preview of the version selected
    // from it.
    ASSERT_TRUE(waitUntil([&] { return !pane.isLoading() && !pane.isPreviewing(); }));
    ASSERT_EQ(pane.versions().size(), 2);
    EXPECT_EQ(pane.sourceText(0), QStringLiteral("Synced history"));
    ASSERT_TRUE(pane.selectedVersion());
    EXPECT_EQ(pane.selectedVersion()->id(), pane.versions().first().id()); // the newest
    EXPECT_EQ(pane.detailText(), VersionsInspectorPane::identicalText());

    pane.select(pane.versions().last().id());
    ASSERT_TRUE(waitUntil([&] { return !pane.isPreviewing(); }));
    EXPECT_TRUE(pane.detailText().contains(QStringLiteral("The harbour sleeps.")));
    pane.setMode(QStringLiteral("text"));
    ASSERT_TRUE(waitUntil([&] { return !pane.isPreviewing(); }));
    // In text mode the pane shows the version itself; in diff mode it shows the comparison with
    // the current text.
    EXPECT_EQ(pane.detailText(), QStringLiteral("The harbour sleeps.\n"));
    EXPECT_EQ(prefs.stringValue(VersionsInspectorPane::modeKey), QStringLiteral("text"));
    // Back to diff, because the last check expects the "identical" text, which is a comparison
    // result.
    pane.setMode(QStringLiteral("diff"));

    pane.confirm = answering(true);
    pane.askToRestore(*pane.selectedVersion());
    EXPECT_EQ(asked, QStringList{"Restore this version?"});
    // Read without waiting: the restored text is in the model by the time askToRestore returns.
    EXPECT_EQ(model->documentText(chapter.id), QStringLiteral("The harbour sleeps.\n"));
    EXPECT_EQ(snapshotLabels(), QStringList{"Before restore"});
    // The snapshot's content proves the order of steps. Had it been taken after the restore, it
    // would hold the version's text and the writer's own text would be lost.
    const std::optional<QString> kept = snapshots->snapshotText(snapshots->snapshots(chapter.id).first(), chapter.id);
    EXPECT_EQ(kept, std::optional<QString>(current));
    ASSERT_TRUE(waitUntil([&] { return !pane.isPreviewing(); }));
    EXPECT_EQ(pane.detailText(), VersionsInspectorPane::identicalText());
}

TEST_F(InspectorHistoryTest, SwitchingDocumentsWhileVersionsLoadNeverShowsTheOldList)
{
    // The chapter alone gets a version, so an entry seen while the letters are shown could only
    // come from the chapter's load.
    keepVersion(QStringLiteral("chapter.md"), "An older chapter.\n", 2);
    VersionsInspectorPane pane(*model, chapter.id);
    // The chapter's list is still on its way when the letters are shown.
    pane.setDocID(letters.id);
    EXPECT_TRUE(pane.versions().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !pane.isLoading(); }));
    // isLoading() speaks for the letters' list. The extra time lets a late answer for the chapter
    // arrive, which the pane has to drop.
    spin(100);
    EXPECT_TRUE(pane.versions().isEmpty());
    EXPECT_TRUE(pane.showsEmptyState());
    pane.setDocID(chapter.id);
    // Going back finds the one version, which shows that the list was empty above because of the
    // document and not because nothing had been kept.
    ASSERT_TRUE(waitUntil([&] { return !pane.isLoading() && pane.versions().size() == 1; }));
}

TEST_F(InspectorHistoryTest, CommentsAreAnsweredResolvedAndDeleted)
{
    CommentsSection section(*model, chapter.id);
    ASSERT_EQ(section.openComments().size(), 1);
    EXPECT_FALSE(section.showsHint());
    // value(0) gives a null pointer for an empty list, so a missing card fails the next check and
    // does not crash the test.
    CommentCard *card = section.cards().value(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bodyText(), QStringLiteral("which gulls?"));
    EXPECT_TRUE(card->metaText().startsWith(QStringLiteral("Alice")));
    // The empty string stands for the separator above Delete.
    EXPECT_EQ(card->menuTitles(), (QStringList{"Resolve", "Edit…", "Reply…", "", "Delete"}));

    // A reply of white space only sends nothing and leaves the field open.
    const DocComment comment = section.openComments().first();
    section.startReply(comment);
    EXPECT_EQ(section.replyingTo(), std::optional<QUuid>(comment.id));
    // Looked up again after startReply, so the checks do not depend on the earlier card object
    // still being in use.
    card = section.cards().value(0);
    ASSERT_NE(card->replyField(), nullptr);
    // At the inspector's width the field spans the card, so a short reply
    // stays on one line; a long one grows the field instead of hiding.
    section.resize(300, 600);
    section.show();
    QCoreApplication::processEvents();
    // Evaluated from left to right in whole pixels: for a card 280 wide the limit is 280 * 3 / 4 =
    // 210, and the field must be wider than that.
    EXPECT_GT(card->replyField()->width(), card->width() * 3 / 4);
    // The height of the empty field is the measure for one line; the short reply must match it and
    // the long one exceed it.
    const int oneLine = card->replyField()->height();
    card->replyField()->setPlainText(QStringLiteral("Herring gulls, I think."));
    QCoreApplication::processEvents();
    EXPECT_EQ(card->replyField()->height(), oneLine);
    card->replyField()->setPlainText(QStringLiteral("Herring gulls, I think, and a few black-headed ones that "
                                                    "follow the ferry in from the outer islands each morning."));
    QCoreApplication::processEvents();
    EXPECT_GT(card->replyField()->height(), oneLine);
    card->replyField()->setPlainText(QStringLiteral("  \n "));
    EXPECT_FALSE(card->sendButton()->isEnabled());
    // Calls the method past the disabled button, because sendReply has to refuse blank text by
    // itself.
    section.sendReply(comment, QStringLiteral("  \n "));
    EXPECT_TRUE(section.replyingTo().has_value());
    section.sendReply(comment, QStringLiteral("  The herring gulls.  "));
    EXPECT_FALSE(section.replyingTo().has_value());
    // The reply is written into the document's own text, trimmed, right before the mark that
    // closes the comment.
    EXPECT_TRUE(model->documentText(chapter.id).contains(QStringLiteral("The herring gulls.<<}")));
    ASSERT_EQ(section.openComments().first().replies.size(), 1);

    // Resolved, it moves to the closed group.
    section.toggleResolved(section.openComments().first());
    EXPECT_TRUE(section.openComments().isEmpty());
    ASSERT_EQ(section.resolvedComments().size(), 1);
    EXPECT_EQ(section.resolvedToggleText(), QStringLiteral("1 resolved"));
    EXPECT_FALSE(section.showsResolved());
    EXPECT_TRUE(section.cards().isEmpty());
    // No card is visible, but a resolved comment still exists, so the hint stays away. It appears
    // below once that comment is deleted too.
    EXPECT_FALSE(section.showsHint());
    section.setShowResolved(true);
    ASSERT_EQ(section.cards().size(), 1);
    EXPECT_EQ(section.cards().first()->menuTitles().first(), QStringLiteral("Reopen"));

    // No editor shows the document: deleting asks, and a no keeps it.
    section.confirm = answering(false);
    section.remove(section.resolvedComments().first());
    EXPECT_EQ(asked, QStringList{"Delete this comment?"});
    EXPECT_EQ(section.resolvedComments().size(), 1);
    section.confirm = answering(true);
    section.remove(section.resolvedComments().first());
    EXPECT_TRUE(section.resolvedComments().isEmpty());
    EXPECT_TRUE(section.showsHint());
    // Deleting takes the comment out of the text and leaves the prose around it as it was.
    EXPECT_TRUE(model->documentText(chapter.id).startsWith(QStringLiteral("The harbour wakes. Gulls cry")));
}

TEST_F(InspectorHistoryTest, EditingACommentAndSideFileCommentsStayReadOnly)
{
    CommentsSection section(*model, chapter.id);
    const DocComment comment = section.openComments().first();
    section.startEditing(comment);
    CommentCard *card = section.cards().value(0);
    ASSERT_NE(card->bodyEditor(), nullptr);
    EXPECT_EQ(card->bodyEditor()->toPlainText(), QStringLiteral("which gulls?"));
    // While the body is being edited the card offers no reply button.
    EXPECT_EQ(card->replyButton(), nullptr);
    section.saveEdit(comment, QStringLiteral("Which gulls, exactly?"));
    EXPECT_TRUE(model->documentText(chapter.id).contains(QStringLiteral("Which gulls, exactly?<<}")));
    EXPECT_EQ(section.cards().value(0)->bodyEditor(), nullptr);

    // An old side-file comment: listed as legacy, no reply or edit.
    ProjectComments &comments = ProjectReview::of(*model).comments();
    SidecarComment old;
    old.id = QUuid::createUuid();
    old.documentID = chapter.id;
    // This quote does not occur in the chapter, so anchoring finds no place for it and the card
    // reports "passage gone".
    old.quote = QStringLiteral("no such passage");
    old.location = 4;
    old.body = QStringLiteral("An old note");
    old.author = QStringLiteral("Bob");
    old.created = QDateTime(QDate(2023, 1, 2), QTime(3, 4), QTimeZone::utc());
    comments.setSidecarComments({old});
    comments.reanchorSidecarComments(chapter.id);
    section.refresh();
    ASSERT_EQ(section.openComments().size(), 2);
    // The side-file comment is listed after the one written in the text.
    CommentCard *legacy = section.cards().value(1);
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->menuTitles(), (QStringList{"Resolve", "", "Delete"}));
    EXPECT_EQ(legacy->replyButton(), nullptr);
    EXPECT_TRUE(legacy->metaText().contains(QStringLiteral("passage gone")));
    EXPECT_TRUE(legacy->metaText().contains(QStringLiteral("legacy")));
    section.confirm = answering(true);
    section.remove(section.openComments().last());
    // Removing the legacy card must delete the record from the side-file list, since it has no
    // marks in the document.
    EXPECT_TRUE(comments.sidecarComments().isEmpty());
}

TEST_F(InspectorHistoryTest, TheNewCommentSheet)
{
    // Braces are needed here: with round brackets the line would declare a function named empty
    // and not a sheet.
    NewCommentSheet empty{QString()};
    EXPECT_FALSE(empty.showsQuote());
    NewCommentSheet sheet(QStringLiteral("Gulls"));
    EXPECT_TRUE(sheet.showsQuote());
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    sheet.bodyEditor()->setPlainText(QStringLiteral(" \n "));
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    QString committed;
    sheet.onCommit = [&](const QString &body) { committed = body; };
    sheet.bodyEditor()->setPlainText(QStringLiteral("  Which ones?  "));
    EXPECT_TRUE(sheet.addButton()->isEnabled());
    sheet.show();
    // The focus check below needs the sheet to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_TRUE(sheet.bodyEditor()->hasFocus() || QApplication::focusWidget() == sheet.bodyEditor());
    sheet.addButton()->click();
    // The body is handed over exactly as typed, with its spaces; the sheet trims just to decide
    // whether there is something to add.
    EXPECT_EQ(committed, QStringLiteral("  Which ones?  "));
    EXPECT_FALSE(NewCommentSheet::canAdd(QStringLiteral("\t")));
}

TEST_F(InspectorHistoryTest, TheHistoryPanesAndCommentsAreDrawnInLightAndDark)
{
    // Taken before the text changes, so that the comparison drawn below has differences in it.
    snapshots->takeSnapshot(chapter.id, QStringLiteral("First draft"));
    model->setDocumentText(QStringLiteral("The harbour sleeps.\nGulls cry.\n"), chapter.id);
    prefs.setBool(SnapshotsInspectorPane::compareKey, true);
    SnapshotsInspectorPane pane(*model, chapter.id);
    pane.resize(320, 520);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    drawLightAndDark(pane, QStringLiteral("snapshots-compare"));
    NewCommentSheet sheet(QStringLiteral("Gulls cry over the water, circling the boats as they leave the harbour "
                                         "at dawn and the keeper counts them one by one."));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    drawLightAndDark(sheet, QStringLiteral("new-comment-sheet"));
}

} // namespace
} // namespace velto::testing
