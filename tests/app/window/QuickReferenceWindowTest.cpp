// Quick reference windows on the offscreen platform: one window per
// document and project, the breadcrumb and word count, the messages for a
// folder and a removed document, and windows that go with their project
// window.

#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include "app/window/inspectors/InspectorView.h"
#include "app/window/quickref/QuickReferenceWindow.h"

#include <QTest>
#include <QToolButton>

namespace velto::testing {
namespace {

// Opens detached windows on a small project of two documents and a nested folder, and checks what
// they show and how long they live. SetUp writes the files before it opens the tree, so the word
// counts come from real text. A plain QWidget is passed to each open() call as the project window.
// The first test destroys that widget itself to see the windows go with it; TearDown does the same
// for the other test, and its reset() does nothing when the widget is already gone.
class QuickReferenceWindowTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/scene.md"), "One\n");
        writeFile(QStringLiteral("Draft/long.md"), QByteArray("word ").repeated(750));
        scene = document(QStringLiteral("Scene"), QStringLiteral("scene.md"));
        longer = document(QStringLiteral("Long"), QStringLiteral("long.md"));
        // Set before longer goes into the tree below. The target turns the readout from a plain
        // count into count/target: 750 repeats of "word " against 500 read "750/500".
        longer.target = 500;
        part = folder(QStringLiteral("Part"), {folder(QStringLiteral("Chapter"), {scene})});
        open({folder(QStringLiteral("Draft"), {part, longer})});
        projectWindow = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The windows were opened on the fixture's model, so they go before the base TearDown. No
        // event loop runs here, so pending deleteLater() calls have to be flushed by hand.
        projectWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProjectFixture::TearDown();
    }
    BinderItem scene, longer, part;
    std::unique_ptr<QWidget> projectWindow;
};

TEST_F(QuickReferenceWindowTest, OneWindowPerDocumentShowingItsPlaceAndCount)
{
    QuickReferenceWindow *window = QuickReferenceWindow::open(*model, prefs, scene.id, projectWindow.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Scene"));
    EXPECT_TRUE(window->breadcrumbText().contains(QStringLiteral("Part")));
    EXPECT_TRUE(window->breadcrumbText().contains(QStringLiteral("<b>Scene</b>")));
    EXPECT_LT(window->breadcrumbText().indexOf(QStringLiteral("Chapter")),
              window->breadcrumbText().indexOf(QStringLiteral("Scene")));
    // The count is polled because it may arrive after open() returns; "One\n" is one word, hence
    // the singular.
    EXPECT_TRUE(waitUntil([&] { return window->statsText() == QStringLiteral("1 word"); }, 5000));

    // Closing does not end this window: it is pinned while closed, and opening the same id must
    // give back the same pointer, visible and still pinned.
    window->close();
    window->setPinned(true);
    EXPECT_EQ(QuickReferenceWindow::open(*model, prefs, scene.id, projectWindow.get()), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isPinned());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(QuickReferenceWindow::open(*model, prefs, QUuid::createUuid(), projectWindow.get()), nullptr);

    QuickReferenceWindow *goal = QuickReferenceWindow::open(*model, prefs, longer.id, projectWindow.get());
    EXPECT_TRUE(waitUntil([&] { return goal->statsText() == QStringLiteral("750/500"); }, 5000));
    // Two, for scene and longer: reopening scene reused its window, and the unknown id above gave
    // null and added none.
    EXPECT_EQ(QuickReferenceWindow::windowsOf(*model).size(), 2);

    QuickReferenceWindow *folderWindow = QuickReferenceWindow::open(*model, prefs, part.id, projectWindow.get());
    EXPECT_EQ(folderWindow->placeholderText(), QStringLiteral("Folders can't be detached — open one of their documents."));
    EXPECT_TRUE(folderWindow->statsText().isEmpty());

    // The document leaves the project: the window says so.
    open({folder(QStringLiteral("Draft"), {longer})});
    EXPECT_EQ(window->placeholderText(), QStringLiteral("This document is no longer in the project."));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));

    // The windows go with their project window.
    QPointer<QuickReferenceWindow> watched(window);
    // The QPointer turns null when its object is destroyed, so it can be asked afterwards, where
    // the raw window pointer could not.
    projectWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(QuickReferenceWindow::windowsOf(*model).isEmpty());
}

TEST_F(QuickReferenceWindowTest, ADocumentsInspectorOpensBelowItsButtonAndAFolderHasNone)
{
    QuickReferenceWindow *window = QuickReferenceWindow::open(*model, prefs, scene.id, projectWindow.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->inspectorButton()->isVisible());
    window->inspectorButton()->click();
    ASSERT_NE(window->inspectorPopup(), nullptr);
    EXPECT_EQ(window->inspectorPopup()->size(), QSize(300, 460));
    auto *inspector = window->inspectorPopup()->findChild<InspectorView *>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->itemID(), scene.id);
    EXPECT_FALSE(inspector->fixedPane().has_value());
    window->inspectorPopup()->close();
    EXPECT_TRUE(waitUntil([&] { return window->inspectorPopup() == nullptr; }, 5000));

    QuickReferenceWindow *folderWindow = QuickReferenceWindow::open(*model, prefs, part.id, projectWindow.get());
    EXPECT_FALSE(folderWindow->inspectorButton()->isVisible());
    // Called directly, past the hidden button, to show that the method itself opens no popup for a
    // folder.
    folderWindow->showInspector();
    EXPECT_EQ(folderWindow->inspectorPopup(), nullptr);
}

} // namespace
} // namespace velto::testing
