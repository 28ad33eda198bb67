// Project-wide find and replace, driven as a writer does: typing, Return,
// ticking, replacing.
#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/replace/ReplaceUndo.h"
#include "app/navigation/replace/FindReplaceSheet.h"
#include "app/navigation/replace/ReplaceList.h"
#include "app/navigation/replace/ReplaceRowLayout.h"
#include "app/panels/PanelStyle.h"
#include "VeltoCore/foundation/FileFaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <mutex>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

namespace velto::testing {
namespace {

class FindReplaceSheetTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        two = document(QStringLiteral("Two"), QStringLiteral("two.md"));
        writeFile(QStringLiteral("Draft/one.md"), "The harbour wall.\nA harbourmaster and the Harbour.\n");
        writeFile(QStringLiteral("Draft/two.md"), "Harbour lights over the harbour.\n");
        open({folder(QStringLiteral("Draft"), {one, two})});
    }
    bool settled(FindReplaceSheet &sheet)
    {
        return waitUntil([&] { return !sheet.isSearching() && !sheet.isReplacing(); });
    }

    BinderItem one, two;
};

TEST_F(FindReplaceSheetTest, FindsChoosesAndReplacesAcrossDocuments)
{
    FindReplaceSheet sheet(*model);
    sheet.show();
    EXPECT_EQ(sheet.idleLabel()->text(), QStringLiteral("Find text across every document in the project."));
    EXPECT_FALSE(sheet.findButton()->isEnabled());
    EXPECT_FALSE(sheet.replaceButton()->isEnabled());
    EXPECT_FALSE(sheet.selectAllButton()->isVisibleTo(&sheet));
    sheet.matchCaseBox()->setChecked(true); // before any search: nothing runs
    EXPECT_FALSE(sheet.isSearching());
    sheet.matchCaseBox()->setChecked(false);

    QTest::keyClicks(sheet.findField(), QStringLiteral("harbour"));
    QTest::keyClicks(sheet.replaceField(), QStringLiteral("port"));
    QTest::keyClick(sheet.replaceField(), Qt::Key_Return); // searches, never replaces
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(sheet.matches().size(), 5);
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("The harbour wall.\nA harbourmaster and the Harbour.\n"));
    EXPECT_EQ(sheet.statusLabel()->text(), QStringLiteral("5 of 5 selected, in 2 documents"));
    EXPECT_EQ(sheet.selectAllButton()->text(), QStringLiteral("Deselect All"));

    // Whole words after a search searches again at once.
    sheet.wholeWordsBox()->setChecked(true);
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(sheet.matches().size(), 4);
    // Keep the second document's matches.
    for (qsizetype index = 0; index < sheet.matches().size(); ++index) {
        if (sheet.matches().at(index).documentID == two.id)
            sheet.listModel().setEnabled(index, false);
    }
    EXPECT_EQ(sheet.statusLabel()->text(), QStringLiteral("2 of 4 selected, in 1 document"));
    EXPECT_EQ(sheet.selectAllButton()->text(), QStringLiteral("Select All"));
    // The replace runs on a worker: the sheet can stop it meanwhile.
    QUndoStack undo;
    ProjectUndo::attach(*model, &undo);
    sheet.replaceButton()->click();
    EXPECT_TRUE(sheet.isReplacing());
    EXPECT_TRUE(sheet.stopButton()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.replaceButton()->isEnabled());
    ASSERT_TRUE(settled(sheet));
    EXPECT_FALSE(sheet.stopButton()->isVisibleTo(&sheet));
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("The port wall.\nA harbourmaster and the port.\n"));
    EXPECT_EQ(model->documentText(two.id), QStringLiteral("Harbour lights over the harbour.\n"));
    EXPECT_EQ(sheet.matches().size(), 2); // what is still found
    EXPECT_EQ(sheet.statusLabel()->text(), QStringLiteral("Replaced 2 occurrences in 1 document."));
    // One step of the window's undo history takes it all back.
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), QStringLiteral("Replace in Project"));
    undo.undo();
    // Its files are put back on a worker.
    ReplaceUndoCommand::waitForFiles();
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("The harbour wall.\nA harbourmaster and the Harbour.\n"));

    // Emptying the field and pressing Return clears the list.
    sheet.findField()->clear();
    QTest::keyClick(sheet.findField(), Qt::Key_Return);
    EXPECT_TRUE(sheet.matches().isEmpty());
    EXPECT_EQ(sheet.idleLabel()->text(), QStringLiteral("Find text across every document in the project."));
}

// The writer waits for a replace and for its undo: every step of writing
// their files runs at the window's own share of the processors, none on a
// thread gone behind it (which a busy machine starves).
TEST_F(FindReplaceSheetTest, TheReplaceAndItsUndoWriteAtTheWindowsShare)
{
    const int window = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
    std::mutex mutex;
    std::set<int> seen;
    int steps = 0;
    const FileFaults::Scope watching([&](FileFaults::Step, const QString &) {
        const int niceness = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
        const std::lock_guard<std::mutex> lock(mutex);
        seen.insert(niceness);
        ++steps;
        return 0;
    });
    FindReplaceSheet sheet(*model);
    sheet.show();
    sheet.findField()->setText(QStringLiteral("harbour"));
    sheet.replaceField()->setText(QStringLiteral("port"));
    sheet.search();
    ASSERT_TRUE(settled(sheet));
    QUndoStack undo;
    ProjectUndo::attach(*model, &undo);
    sheet.replaceButton()->click();
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(model->documentText(two.id), QStringLiteral("port lights over the port.\n"));
    ASSERT_EQ(undo.count(), 1);
    undo.undo();
    ReplaceUndoCommand::waitForFiles();
    EXPECT_EQ(model->documentText(two.id), QStringLiteral("Harbour lights over the harbour.\n"));
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_GT(steps, 12); // both documents, their snapshots, then back
    EXPECT_EQ(seen, std::set<int>{window});
}

TEST_F(FindReplaceSheetTest, OnlyTheNewestSearchIsShownAndNothingFoundSaysSo)
{
    FindReplaceSheet sheet(*model);
    sheet.show();
    // Two searches at once: whichever finishes first, the older result is dropped.
    sheet.findField()->setText(QStringLiteral("harbour"));
    sheet.search();
    sheet.findField()->setText(QStringLiteral("lights"));
    sheet.search();
    ASSERT_TRUE(settled(sheet));
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.matches().size(), 1);
    EXPECT_EQ(sheet.matches().first().context, QStringLiteral("Harbour lights over the harbour."));

    // Replacing a text by itself changes nothing.
    sheet.replaceField()->setText(QStringLiteral("lights"));
    sheet.replaceButton()->click();
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(sheet.statusLabel()->text(), QStringLiteral("Nothing was changed."));

    sheet.findField()->setText(QStringLiteral("nowhere"));
    sheet.search();
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(sheet.idleLabel()->text(), QStringLiteral("No matches in this project."));
    const QString folder = qEnvironmentVariable("VELTO_WINDOW_SCREENSHOTS");
    if (!folder.isEmpty()) {
        sheet.findField()->setText(QStringLiteral("harbour"));
        sheet.search();
        ASSERT_TRUE(settled(sheet));
        sheet.grab().save(QDir(folder).filePath(QStringLiteral("find-replace-light.png")));
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        sheet.grab().save(QDir(folder).filePath(QStringLiteral("find-replace-dark.png")));
        QApplication::setPalette(QPalette());
    }
}

TEST_F(FindReplaceSheetTest, RowsAreAsTallAsTheirLines)
{
    // A paragraph long enough to wrap (the occurrence near its start), beside
    // short lines.
    writeFile(QStringLiteral("Draft/two.md"),
              "Harbour lights over the harbour.\n"
              "Along the harbour wall the boats lay still in the grey water until dusk.\n"
              "The harbour slept. "
                  + QByteArray("The tide came in over the stones. ").repeated(30) + "\n"
                  // Far into a paragraph: shown from a few words before, in one line.
                  + QByteArray("The tide came in over the stones. ").repeated(30) + "At last the harbour slept.\n");
    FindReplaceSheet sheet(*model);
    sheet.show();
    sheet.findField()->setText(QStringLiteral("harbour"));
    sheet.search();
    ASSERT_TRUE(settled(sheet));
    QCoreApplication::processEvents();
    QListView *list = sheet.list();
    const QFont callout = PanelStyle::font(list->font(), PanelStyle::TextStyle::callout);
    const int oneLine = ReplaceRowLayout(QStringLiteral("x"), TextRange(0, 1), callout, 600).rowHeight();
    int shortRows = 0;
    int longRows = 0;
    for (int row = 0; row < sheet.listModel().rowCount(); ++row) {
        const qsizetype match = sheet.listModel().matchAt(row);
        if (match < 0)
            continue;
        const int height = list->visualRect(sheet.listModel().index(row)).height();
        const ReplaceMatch &found = sheet.matches().at(match);
        SCOPED_TRACE(found.context.toStdString());
        // A line of seventy characters fits the sheet's width in one line.
        if (!found.context.startsWith(QStringLiteral("The harbour slept."))) {
            EXPECT_EQ(height, oneLine);
            ++shortRows;
        } else {
            // Two lines, the second ending in an ellipsis.
            EXPECT_GT(height, oneLine);
            EXPECT_LT(height, 2 * oneLine);
            ++longRows;
        }
    }
    EXPECT_EQ(shortRows, 7);
    EXPECT_EQ(longRows, 1);
}

} // namespace
} // namespace velto::testing
