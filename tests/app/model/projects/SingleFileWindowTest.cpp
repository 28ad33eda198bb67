/*
 * Checks how an open project gives way to a binder built around one outside file, which file
 * extensions count for that, and how the start window's frame is fitted. The first test fills the
 * model with unsaved text and non-default settings, makes the switch, then reads back both the old
 * project's files and the new model state. The sizing test passes the window in as a callback, so
 * it can be missing at first and its frame is a plain local rectangle.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/projects/SecurityBookmarks.h"
#include "app/model/projects/SingleFileWindow.h"

using namespace velto;
using namespace velto::testing;

class SingleFileWindowTest : public OperationsFixture {};

TEST_F(SingleFileWindowTest, AFileBecomesAOneDocumentBinder)
{
    writeFile("Draft/chapter.md", "saved");
    ProjectManifest manifest;
    manifest.title = QStringLiteral("Book");
    manifest.authors = QStringLiteral("Ann");
    manifest.journalGrouping = QStringLiteral("year");
    manifest.items = {folder("Draft", {document("Chapter", "chapter.md")})};
    model->openManifest(projectFolder, manifest);
    // The file on disk starts as "saved", so finding "unsaved" there after the switch proves that
    // the pending edit was written before the project closed.
    model->setDocumentText(QStringLiteral("unsaved"), id("Chapter"));
    // Both panes are switched on so that the later checks for false show a reset and not merely a
    // default.
    model->setShowInspector(true);
    model->setShowPreview(true);

    const QString file = temp.filePath("Notes.markdown");
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("# Notes");
    // QFile buffers its writes, so the file is closed before it is opened through its path.
    notes.close();
    int announced = 0;
    SingleFileWindow::openSingleFile(*model, file, prefs, [&] { ++announced; });

    // The project was written before it went.
    EXPECT_EQ(readFile("Draft/chapter.md"), QByteArray("unsaved"));
    EXPECT_GE(writes, 1);
    EXPECT_TRUE(documents->openIDs().isEmpty());

    EXPECT_TRUE(SingleFileWindow::isSingleFile(*model));
    EXPECT_FALSE(SingleFileWindow::isEmpty(*model));
    EXPECT_TRUE(model->projectURL().isEmpty());
    EXPECT_EQ(model->root().title, QStringLiteral("ROOT"));
    ASSERT_EQ(model->root().children.size(), 1);
    const BinderItem only = model->root().children.first();
    EXPECT_EQ(only.title, QStringLiteral("Notes"));
    // With no project folder to be relative to, the item keeps the full path it was opened with.
    EXPECT_EQ(only.fileName, file);
    EXPECT_EQ(only.sectionType, QStringLiteral("Text"));
    EXPECT_EQ(model->editorSelection(), IdSet{only.id});
    EXPECT_EQ(model->documentText(only.id), QStringLiteral("# Notes"));

    EXPECT_TRUE(model->showBinder());
    EXPECT_FALSE(model->showPreview());
    EXPECT_FALSE(model->showInspector());
    EXPECT_FALSE(model->showJournal());
    EXPECT_TRUE(model->authors().isEmpty());
    EXPECT_FALSE(model->currentManifest().journalGrouping.has_value());
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(SecurityBookmarks::hasSecurityBookmark(prefs, file));
}

TEST_F(SingleFileWindowTest, ExtensionsAndTheEmptyWindow)
{
    EXPECT_TRUE(SingleFileWindow::isEmpty(*model));
    for (const char *extension : {"md", "markdown", "txt", "typ"})
        EXPECT_TRUE(SingleFileWindow::singleFileExtensions().contains(QString::fromUtf8(extension)));
    EXPECT_FALSE(SingleFileWindow::singleFileExtensions().contains(QStringLiteral("docx")));
}

TEST_F(SingleFileWindowTest, WelcomeWindowSizing)
{
    EXPECT_EQ(WelcomeWindow::fittedFrame(QRectF(0, 0, 771, 561), 770), std::nullopt);
    // The surplus width is split between both sides: (800 - 770) / 2 = 15 moves x from 100 to 115,
    // while a height of 560 already fits. One unit too much each way, as in 771 by 561, causes no
    // change.
    EXPECT_EQ(WelcomeWindow::fittedFrame(QRectF(100, 100, 800, 560), 770), QRectF(115, 100, 770, 560));

    // No window yet and no attempts left: nothing happens.
    int ready = 0;
    WelcomeWindow::fitWelcomeWindow(*model, [] { return std::optional<WelcomeWindow::Frame>(); }, prefs, 0, 770,
                                    [&] { ++ready; });
    EXPECT_EQ(ready, 0);

    // The window appears on the second look; its frame is fitted and kept.
    QRectF frame(0, 0, 1000, 800);
    int looks = 0;
    const auto window = [&]() -> std::optional<WelcomeWindow::Frame> {
        if (++looks < 2)
            return std::nullopt;
        return WelcomeWindow::Frame{[&] { return frame; }, [&](const QRectF &f) { frame = f; }, [] { return false; }};
    };
    WelcomeWindow::fitWelcomeWindow(*model, window, prefs, 5, 520, [&] { ++ready; });
    // The first look finds no window, so the retry comes later and the test has to wait for it.
    // The wait also keeps the captured locals alive until the callback has run.
    ASSERT_TRUE(waitUntil([&] { return ready == 1; }));
    // Centred in the old frame: x = (1000 - 520) / 2 = 240 and y = (800 - 560) / 2 = 120.
    EXPECT_EQ(frame, QRectF(240, 120, 520, 560));
    EXPECT_TRUE(WelcomeWindow::savedFrameIsValid(prefs));

    // A valid saved frame is left alone.
    frame = QRectF(0, 0, 900, 700);
    WelcomeWindow::fitWelcomeWindow(*model, window, prefs, 5, 520, [&] { ++ready; });
    // By now the window is found on the first look, so the callback has run before the call
    // returns and no wait is needed.
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(frame, QRectF(0, 0, 900, 700));
}
