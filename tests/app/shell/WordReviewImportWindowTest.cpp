// File ▸ Import ▸ Word Review… in a whole window: the writer picks the
// reviewed .docx in the file panel, the progress window follows the import,
// the comment and the change appear in the editor that shows the chapter,
// the alert says what came in, and Undo in that editor takes it back.

#include "support/WholeWindow.h"
#include "tests/app/support/FilePanelAnswer.h"
#include "tests/app/support/ModalAnswer.h"
#include "tests/app/support/PendingEvents.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/review/WordReviewImportWindow.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/window/inspectors/InspectorWindowParts.h"
#include "tests/app/model/review/WordTestPackages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace velto::testing {
namespace {

using C = CommandId;

class WordReviewImportWindowTest : public WholeWindowFixture {};

// The menu of the window's menu bar that holds the action, as titles.
QStringList menuPath(QMenuBar *bar, QAction *target)
{
    std::function<bool(QMenu *, QStringList &)> find = [&](QMenu *menu, QStringList &path) {
        for (QAction *action : menu->actions()) {
            if (action == target)
                return true;
            if (action->menu()) {
                path.append(action->menu()->title().remove(u'&'));
                if (find(action->menu(), path))
                    return true;
                path.removeLast();
            }
        }
        return false;
    };
    for (QAction *top : bar->actions()) {
        QStringList path{top->text().remove(u'&')};
        if (top->menu() && find(top->menu(), path))
            return path;
    }
    return {};
}

TEST_F(WordReviewImportWindowTest, AReviewedFileLandsInTheOpenChapterAndUndoTakesItBack)
{
    const QString docx = temp.filePath(QStringLiteral("Arrival reviewed.docx"));
    ASSERT_TRUE(writeWordPackage(
        {QStringLiteral(
             "<w:p><w:r><w:t xml:space=\"preserve\">The ferry left Orla on the quay with </w:t></w:r>"
             "<w:commentRangeStart w:id=\"1\"/><w:r><w:t>two suitcases</w:t></w:r><w:commentRangeEnd w:id=\"1\"/>"
             "<w:r><w:commentReference w:id=\"1\"/></w:r><w:r><w:t xml:space=\"preserve\"> and a box of seed packets "
             "she had not meant to bring. The island was smaller than the map had promised, a </w:t></w:r>"
             "<w:del w:id=\"2\" w:author=\"Bo\" w:date=\"2024-03-05T10:00:00Z\"><w:r><w:delText xml:space=\"preserve\">"
             "grey </w:delText></w:r></w:del><w:r><w:t xml:space=\"preserve\">back of rock with a single road running "
             "along its spine.</w:t></w:r></w:p>"),
         QStringLiteral("<w:comment w:id=\"1\" w:author=\"Ann\" w:date=\"2024-03-05T09:00:00Z\"><w:p><w:r><w:t>Only "
                        "two?</w:t></w:r></w:p></w:comment>"),
         QString()},
        docx));
    select(sample::arrival);
    const QString before = mainEditor()->publishedText();
    ASSERT_TRUE(before.contains(QStringLiteral("two suitcases")));

    QAction *import = action(C::ImportReviewFromWord);
    ASSERT_TRUE(import && import->isEnabled());
    EXPECT_EQ(import->text().remove(u'&'), QStringLiteral("Word Review…"));
    EXPECT_EQ(menuPath(window->menuBar(), import), (QStringList{QStringLiteral("File"), QStringLiteral("Import")}));

    // The writer picks the file in the panel.
    ModalAnswer panel([&](QWidget *shown) {
        auto *dialog = qobject_cast<QFileDialog *>(shown);
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import Review from Word"));
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return label->text() == QStringLiteral("Choose the edited .docx a co-author sent back.");
        }));
        return chooseInFilePanel(dialog, docx);
    });
    import->trigger();
    ASSERT_TRUE(panel.answered());
    // One import at a time: the command is off while it runs.
    EXPECT_FALSE(action(C::ImportReviewFromWord)->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return model().isErrorPresented(); }, 60000));
    EXPECT_TRUE(model().errorMessage().startsWith(QStringLiteral("Imported 1 comment and 1 suggested edit.")))
        << model().errorMessage().toStdString();
    EXPECT_TRUE(waitUntil([&] { return window->findChildren<WordReviewImportWindow *>().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return action(C::ImportReviewFromWord)->isEnabled(); }));

    // The editor shows the deletion as marked text; what it holds is the
    // document's markup.
    const QString after = mainEditor()->publishedText();
    EXPECT_TRUE(after.contains(QStringLiteral("{==two suitcases==}{>>Ann (2024-03-05 09:00): Only two?<<}")))
        << after.toStdString();
    // The change is signed with its date, in the editor as in the document.
    EXPECT_TRUE(after.contains(QStringLiteral("a {--grey --}{>>@Bo (2024-03-05 ")) && after.contains(QStringLiteral(")<<}back of rock")))
        << after.toStdString();
    EXPECT_EQ(CriticMarkup::originalText(after), before);
    EXPECT_EQ(model().documentText(sample::arrival), after);
    // The chapter as it was is among the window's snapshots.
    DocumentSnapshots *snapshots = InspectorWindowParts::find<DocumentSnapshots>(model());
    ASSERT_TRUE(snapshots);
    QStringList kept;
    for (const Snapshot &snapshot : snapshots->snapshots(sample::arrival))
        if (snapshot.label == QStringLiteral("Before importing a Word review"))
            kept.append(snapshots->snapshotText(snapshot, sample::arrival).value_or(QString()));
    EXPECT_EQ(kept, QStringList{before});

    // The import is one step of the editor's undo.
    model().setErrorPresented(false);
    focus(mainEditor()->textView());
    ASSERT_TRUE(action(C::Undo)->isEnabled());
    action(C::Undo)->trigger();
    EXPECT_TRUE(waitUntil([&] { return model().documentText(sample::arrival) == before; }))
        << model().documentText(sample::arrival).toStdString();
    EXPECT_EQ(mainEditor()->publishedText(), before);
}

// The writer presses Return once too often in the file panel, or Space: the
// key lands in the progress window and the import goes on; Escape cancels,
// and a cancelled import says so.
TEST_F(WordReviewImportWindowTest, KeysMeantForTheFilePanelNeverCancelAndACancelSaysSo)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    // A pandoc slow enough to press keys while it converts.
    const QString slow = temp.filePath(QStringLiteral("slow-pandoc"));
    QFile script(slow);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ncase \"$*\" in *--version*) ;; *) sleep 2 ;; esac\nexec '%1' \"$@\"\n")
                     .arg(pandoc)
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    prefs.setString(QString::fromLatin1(ToolSettings::pandocPathKey), slow);

    const QString docx = temp.filePath(QStringLiteral("Arrival reviewed.docx"));
    ASSERT_TRUE(writeWordPackage(
        {QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">The ferry left Orla on the quay with </w:t></w:r>"
                        "<w:commentRangeStart w:id=\"1\"/><w:r><w:t>two suitcases</w:t></w:r>"
                        "<w:commentRangeEnd w:id=\"1\"/><w:r><w:commentReference w:id=\"1\"/></w:r></w:p>"),
         QStringLiteral("<w:comment w:id=\"1\" w:author=\"Ann\" w:date=\"2024-03-05T09:00:00Z\"><w:p><w:r><w:t>Only "
                        "two?</w:t></w:r></w:p></w:comment>"),
         QString()},
        docx));
    select(sample::arrival);
    const QString before = model().documentText(sample::arrival);

    const auto startImport = [&] {
        ModalAnswer panel([&](QWidget *shown) { return chooseInFilePanel(shown, docx); });
        action(C::ImportReviewFromWord)->trigger();
        EXPECT_TRUE(panel.answered());
        const QList<WordReviewImportWindow *> shown = window->findChildren<WordReviewImportWindow *>();
        if (shown.size() != 1)
            return static_cast<WordReviewImportWindow *>(nullptr);
        shown.first()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown.first()));
        return shown.first();
    };

    QPointer<WordReviewImportWindow> progress = startImport();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->cancelButton()->isDefault());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_TRUE(target && target->window() == progress.data());
        QTest::keyClick(target, key);
        ASSERT_TRUE(progress) << "a key closed the progress window: " << int(key);
        EXPECT_TRUE(progress->isVisible());
    }
    ASSERT_TRUE(waitUntil([&] { return model().isErrorPresented(); }, 60000));
    EXPECT_TRUE(model().errorMessage().startsWith(QStringLiteral("Imported 1 comment and 0 suggested edits.")))
        << model().errorMessage().toStdString();
    EXPECT_TRUE(model().documentText(sample::arrival).contains(QStringLiteral("{==two suitcases==}")));
    model().setErrorPresented(false);
    EXPECT_TRUE(waitUntil([&] { return !progress; }));
    ASSERT_TRUE(waitUntil([&] { return action(C::ImportReviewFromWord)->isEnabled(); }));

    // Escape is the writer's word for Cancel.
    model().setDocumentText(before, sample::arrival);
    progress = startImport();
    ASSERT_TRUE(progress);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !progress; }));
    ASSERT_TRUE(model().transientNotice());
    EXPECT_EQ(model().transientNotice()->text,
              QStringLiteral("Import cancelled \u2014 nothing came in from \u201CArrival reviewed.docx\u201D"));
    // The slow converter ends, and its outcome, sent to the window, is dropped.
    ASSERT_TRUE(waitUntil([] { return BackgroundWork::waitForDone(0); }, 30000));
    deliverPendingEvents();
    EXPECT_FALSE(model().isErrorPresented()) << model().errorMessage().toStdString();
    EXPECT_EQ(model().documentText(sample::arrival), before);
}

// The file panel's answer picks the file whether the panel has already
// become the active window, its file name line holding the keyboard, or
// not yet; and wherever the panel opened.
TEST(FilePanelAnswerTest, TheFileIsTakenWhetherThePanelIsActiveOrNot)
{
    ensureGuiApplication();
    QTemporaryDir temp;
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("elsewhere")));
    const QString docx = temp.filePath(QStringLiteral("Arrival reviewed.docx"));
    QFile file(docx);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char *name;
        bool active;
        QString folder;
    } cases[] = {
        {"not yet active", false, temp.path()},
        {"active", true, temp.path()},
        {"active, opened in another folder", true, temp.filePath(QStringLiteral("elsewhere"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFileDialog dialog(nullptr, QStringLiteral("Import Review from Word"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(c.folder);
        dialog.show();
        if (c.active) {
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(name->hasFocus());
        }
        EXPECT_TRUE(chooseInFilePanel(&dialog, docx));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.selectedFiles(), QStringList{docx});
    }
}

} // namespace
} // namespace velto::testing
