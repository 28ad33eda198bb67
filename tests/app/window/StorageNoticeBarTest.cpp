// The bar above the text that tells what happens to the files: a failed
// save appears there while the writer types, and every key goes on into
// the text; it is told again while saves fail, offers the writer's answers
// to a file emptied elsewhere, and goes once all is saved.

#include "tests/app/support/DocumentTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/foundation/support/SmallDisk.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/project/StorageNotices.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/storage/DocumentStore.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/StorageNoticeBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace velto::testing {
namespace {

class StorageNoticeBarTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        chapter = document(QStringLiteral("Arrival"), QStringLiteral("arrival.md"));
        writeFile(QStringLiteral("Draft/arrival.md"), "Arrival.");
        open({chapter});
        BinderTextDocument::Environment env;
        env.runtime = &runtime;
        store = std::make_unique<DocumentStore>(env);
        store->setProjectFolder(projectFolder);
        StoreDocuments::install(*model, *store);
    }

    void TearDown() override
    {
        model->setDocuments(std::make_shared<FileDocuments>());
        store.reset();
        ProjectFixture::TearDown();
    }

    BinderItem chapter;
    ManualStorageRuntime runtime;
    std::unique_ptr<DocumentStore> store;
};

TEST_F(StorageNoticeBarTest, AFailedSaveIsToldAboveTheTextAndEveryKeyGoesOnIntoIt)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *bar = new StorageNoticeBar(StorageNotices::of(*model), &window);
    auto *row = new EditorPaneRow(*model, prefs, nullptr, {}, nullptr, &window);
    column->addWidget(bar);
    column->addWidget(row, 1);
    window.resize(900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(bar->isHidden());
    model->setEditorSelection({chapter.id});
    row->showSelection();
    CitationTextView *text = row->editor()->textView();
    text->setFocus();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);

    // Nothing on the disk takes a write.
    DiskFaults faults(projectFolder);
    faults.fail(FileFaults::Step::write, ENOSPC);
    QTest::keyClicks(text, QStringLiteral(" The ferry"));
    runtime.advance(1100);
    ASSERT_FALSE(bar->isHidden());
    EXPECT_TRUE(bar->shownText().contains(QStringLiteral("could not be saved"))) << bar->shownText().toStdString();
    EXPECT_TRUE(bar->shownText().contains(QStringLiteral("No space left on device")));
    EXPECT_EQ(bar->buttonLabels(), QStringList{QStringLiteral("Save Again")});
    // The keys after the failure, spaces and Returns among them, go into
    // the text: nothing of the bar takes the keyboard.
    QTest::keyClicks(text, QStringLiteral(" left. D1"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("H1 "));
    EXPECT_EQ(QApplication::focusWidget(), text);
    for (QAbstractButton *button : bar->findChildren<QAbstractButton *>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    row->dismantle();
    EXPECT_EQ(store->text(chapter.id), QStringLiteral("Arrival. The ferry left. D1\nH1 "));

    // Failing again and again, it says so, with how often since when.
    runtime.advance(10 * 1000);
    EXPECT_TRUE(bar->shownText().contains(QStringLiteral("still could not be saved"))) << bar->shownText().toStdString();
    EXPECT_FALSE(model->isErrorPresented());

    // Room again: saved, and the bar goes.
    faults.heal();
    runtime.advance(BinderTextDocument::retryCeilingMs);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(readFile(QStringLiteral("Draft/arrival.md")), "Arrival. The ferry left. D1\nH1 ");
}

TEST_F(StorageNoticeBarTest, AFileEmptiedElsewhereIsAQuestionWithTheWritersTwoAnswers)
{
    StorageNoticeBar bar(StorageNotices::of(*model));
    bar.resize(900, 60);
    const QString path = projectFolder + QStringLiteral("/Draft/arrival.md");
    BinderTextDocument *doc = store->openDocument(chapter.id, path);
    ASSERT_TRUE(doc);
    writeFile(QStringLiteral("Draft/arrival.md"), "");
    doc->checkForOutsideChange();
    runtime.runDue();
    EXPECT_TRUE(bar.shownText().contains(QStringLiteral("was emptied by another program")));
    EXPECT_EQ(bar.buttonLabels(), (QStringList{QStringLiteral("Keep My Text"), QStringLiteral("Use the Empty File")}));
    ASSERT_TRUE(bar.press(QStringLiteral("Keep My Text")));
    runtime.runDue();
    EXPECT_EQ(readFile(QStringLiteral("Draft/arrival.md")), "Arrival.");
    EXPECT_TRUE(bar.shownText().isEmpty());
}

} // namespace
} // namespace velto::testing
