// The project window's content on the offscreen platform: a selection
// shows its document in the one editor, the split editor opens beside it,
// a narrowed window hides the inspector once its width has settled, and a
// keystroke re-creates no widget.

#include "WindowTestSupport.h"
#include "tests/app/ProjectModelTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/panels/split/ResizableSplitView.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/content/SecondaryEditorPane.h"
#include "app/window/content/WindowToolbar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QTest>

namespace velto::testing {
namespace {

// Counts the widgets that come into being anywhere in the application.
class WidgetBirths final : public QObject {
public:
    WidgetBirths() { qApp->installEventFilter(this); }
    ~WidgetBirths() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++count;
        return false;
    }
};

class ProjectContentViewTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/one.md"), "First chapter text.\n");
        writeFile(QStringLiteral("Draft/two.md"), "Second chapter text.\n");
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        two = document(QStringLiteral("Two"), QStringLiteral("two.md"));
        part = folder(QStringLiteral("Part"));
        open({one, two, part});
    }

    void TearDown() override
    {
        view.reset();
        ProjectFixture::TearDown();
    }

    ProjectContentView &makeView(int width = 1200)
    {
        ProjectContentOptions options;
        options.prefs = &prefs;
        options.steps = steps.factory();
        options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
        view = std::make_unique<ProjectContentView>(*model, std::move(options));
        view->resize(width, 800);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }

    // The steps in the order the view makes them: window width, sidebar
    // width, typing focus.
    ManualDeferredStep &widthSettle() { return *steps.created.at(0); }

    void resizeAndSettle(int width)
    {
        view->resize(width, 800);
        ASSERT_TRUE(waitUntil([&] { return view->width() == width && widthSettle().isPending(); }));
        widthSettle().fire();
    }

    QString shownText() const { return view->panes().editor()->textView()->editorText(); }

    BinderItem one, two, part;
    ManualSteps steps;
    std::unique_ptr<ProjectContentView> view;
};

TEST_F(ProjectContentViewTest, ASelectionShowsItsDocumentInTheSameEditor)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *editor = content.panes().editor();

    model->selectItem(one.id);
    EXPECT_EQ(content.panes().shownDocument(), one.id);
    EXPECT_TRUE(shownText().contains(QStringLiteral("First chapter text.")));

    model->selectItem(two.id);
    EXPECT_TRUE(shownText().contains(QStringLiteral("Second chapter text.")));
    EXPECT_EQ(content.panes().editor(), editor);

    // A folder holds no text to write in: the editor rests.
    model->selectItem(part.id);
    EXPECT_FALSE(content.panes().shownDocument());
    EXPECT_EQ(content.panes().editor(), editor);
    EXPECT_TRUE(content.toolbar().backAction()->isEnabled());
}

TEST_F(ProjectContentViewTest, TheSplitEditorOpensBesideAndItsSizesAreKeptPerCombination)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    content.toggleSplitEditor();
    ASSERT_EQ(model->splitDocID(), one.id);
    SecondaryEditorPane *pane = content.panes().splitPane();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->title(), QStringLiteral("One"));
    ResizableSplitView *split = content.panes().split();
    ASSERT_EQ(split->paneCount(), 2);

    emit split->weightsChanged({0.7, 0.3});
    EXPECT_EQ(model->storedPaneWeights(QStringLiteral("editor-false-false-true-false"), 2), (QList<double>{0.7, 0.3}));

    // Another document in the split keeps the pane and its editor.
    MarkdownEditor *splitEditor = pane->editor();
    model->setSplitDocID(two.id);
    EXPECT_EQ(content.panes().splitPane(), pane);
    EXPECT_EQ(pane->editor(), splitEditor);
    EXPECT_EQ(pane->title(), QStringLiteral("Two"));

    content.closeSplitEditor();
    EXPECT_FALSE(model->splitDocID());
    EXPECT_FALSE(content.panes().splitPane());
    EXPECT_EQ(content.panes().split()->paneCount(), 1);
    content.toggleSplitEditor();
    EXPECT_EQ(content.panes().split()->weights(), (QList<double>{0.7, 0.3}));
}

TEST_F(ProjectContentViewTest, NarrowingHidesTheInspectorOnceTheWidthHasSettled)
{
    model->setShowInspector(true);
    ProjectContentView &content = makeView(1200);
    ASSERT_TRUE(waitUntil([&] { return widthSettle().isPending(); }));
    widthSettle().fire();
    EXPECT_TRUE(model->showInspector());

    content.resize(900, 800);
    ASSERT_TRUE(waitUntil([&] { return content.width() == 900 && widthSettle().isPending(); }));
    // Nothing moves before the delay has passed.
    EXPECT_TRUE(model->showInspector());
    widthSettle().fire();
    EXPECT_FALSE(model->showInspector());
    EXPECT_TRUE(content.narrowState().autoHiddenInspector);
    EXPECT_TRUE(content.sidebarShown()); // 900 is above the binder's 800

    resizeAndSettle(700);
    EXPECT_FALSE(content.sidebarShown());
    EXPECT_FALSE(model->showBinder());

    resizeAndSettle(1100);
    EXPECT_TRUE(model->showInspector());
    EXPECT_TRUE(content.sidebarShown());
}

TEST_F(ProjectContentViewTest, AKeystrokeRecreatesNoWidget)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    CitationTextView *text = content.panes().editor()->textView();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("warm"));
    QCoreApplication::processEvents();

    WidgetBirths births;
    QTest::keyClicks(text, QStringLiteral(" and more words"));
    QCoreApplication::processEvents();
    EXPECT_EQ(births.count, 0);
    EXPECT_TRUE(shownText().contains(QStringLiteral("warm and more words")));
}

// Renders the window in the light and dark palettes, wide and narrow. With
// VELTO_WINDOW_SCREENSHOTS naming a folder the pictures are kept there to be
// looked at; the test checks the split editor's header follows the palette.
TEST_F(ProjectContentViewTest, LightAndDarkWideAndNarrow)
{
    const QString folder = qEnvironmentVariable("VELTO_WINDOW_SCREENSHOTS");
    const auto keep = [&](const QImage &image, const QString &name) {
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name));
    };
    ProjectContentView &content = makeView(1400);
    model->selectItem(one.id);
    content.toggleSplitEditor();
    model->setSplitDocID(two.id);
    content.toggleBibliography();
    QCoreApplication::processEvents();
    QWidget *header = content.panes().splitPane()->findChild<QWidget *>(QStringLiteral("secondaryPaneHeader"));
    ASSERT_TRUE(header);

    const auto headerColour = [&](const QImage &image) {
        const QPoint corner = header->mapTo(&content, QPoint(header->width() / 2, 2));
        return image.pixelColor(corner).rgb() & 0xFFFFFF;
    };
    QImage light = content.grab().toImage();
    keep(light, QStringLiteral("window-light-wide.png"));
    EXPECT_EQ(headerColour(light), 0xFCFCFCu);

    QPalette dark = content.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QImage darkImage = content.grab().toImage();
    keep(darkImage, QStringLiteral("window-dark-wide.png"));
    EXPECT_EQ(headerColour(darkImage), 0x1A1A1Au);

    resizeAndSettle(760);
    QCoreApplication::processEvents();
    keep(content.grab().toImage(), QStringLiteral("window-dark-narrow.png"));
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    keep(content.grab().toImage(), QStringLiteral("window-light-narrow.png"));
}

} // namespace
} // namespace velto::testing
