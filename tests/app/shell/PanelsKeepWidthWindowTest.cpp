// A whole window on the offscreen platform (a screen 800 wide): the panels
// that the window's own width hides and brings back leave that width as it
// is (the window shrank by the inspector's width when narrowing hid it, so
// the binder went too, and jumped wide when widening brought it back),
// while the writer's own showing or hiding of the binder or the right-hand
// column moves the window's sides by the column's width, on the screen.

#include "support/WholeWindow.h"

#include "app/window/state/DeferredStep.h"
#include "tests/app/support/PendingEvents.h"

namespace velto::testing {
namespace {

class PanelsKeepWidthWindowTest : public WholeWindowFixture {
protected:
    // The writer drags the window to `width`; its panels follow once the
    // width settles. Answers whether it did.
    [[nodiscard]] bool resizeTo(int width)
    {
        window->resize(width, window->height());
        return settledAt(width);
    }
    // Waits until the window is `width` wide and its content has settled at
    // that width (the panels have followed it, or not), then lets the frame
    // those panels asked for arrive.
    [[nodiscard]] bool settledAt(int width)
    {
        const bool settled = waitUntil(
            [&] { return window->width() == width && content()->narrowState().lastWidth == content()->width(); },
            TimerDeferredStep::settleMilliseconds * 10);
        deliverFrame();
        return settled;
    }
    // A new frame reaches the window from the window system in a later turn
    // of the event loop, after the layout that asked for it.
    static void deliverFrame() { deliverPendingEvents(); }
    // The window's width once it is `expected`, or whatever it is when the
    // wait gives up.
    int widthOnceItIs(int expected)
    {
        waitUntil([&] { return window->width() == expected; });
        return window->width();
    }
    // A menu command, as chosen in the menu or by its key.
    void choose(CommandId id)
    {
        QAction *command = action(id);
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        deliverFrame();
    }
    bool binderShown() const { return model().showBinder() && content()->sidebarShown(); }
    int centre() const { return window->geometry().center().x(); }
};

TEST_F(PanelsKeepWidthWindowTest, PanelsTheWindowsWidthHidesAndBringsBackKeepThatWidth)
{
    prefs.setBool(QString::fromUtf8(WindowSettings::Keys::autoHidePanels), true);
    model().setShowBinder(true);
    model().setShowInspector(true);
    deliverFrame();
    ASSERT_TRUE(resizeTo(1200));
    ASSERT_TRUE(model().showInspector());
    ASSERT_TRUE(binderShown());

    const struct {
        int width;
        bool inspector;
        bool binder;
    } steps[] = {
        {990, false, true},  // narrow for the inspector only
        {1100, true, true},  // wide again: the inspector comes back
        {990, false, true},  //
        {760, false, false}, // narrow for the binder too
        {1100, true, true},  // both come back at once
        {990, false, true},  //
        {760, false, false}, //
        {900, false, true},  // the binder's room again, not the inspector's
        {1100, true, true},  //
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.width);
        ASSERT_TRUE(resizeTo(step.width));
        EXPECT_EQ(model().showInspector(), step.inspector);
        EXPECT_EQ(binderShown(), step.binder);
        // Whatever the panels do, the window keeps the writer's width, and
        // its minimum lets the writer narrow it further.
        EXPECT_EQ(window->width(), step.width);
        EXPECT_LE(window->minimumSize().width(), step.width);
    }
}

// The width a writer's column takes with it is no narrowing of the
// writer's: the inspector hidden by hand narrows a window 1100 wide below
// the binder's collapse width, and the binder stays.
TEST_F(PanelsKeepWidthWindowTest, TheWidthAWritersColumnTakesHidesNoOtherPanel)
{
    prefs.setBool(QString::fromUtf8(WindowSettings::Keys::autoHidePanels), true);
    model().setShowBinder(true);
    model().setShowInspector(true);
    deliverFrame();
    ASSERT_TRUE(resizeTo(1100));
    ASSERT_TRUE(binderShown());

    choose(CommandId::ShowInspector);
    ASSERT_FALSE(model().showInspector());
    EXPECT_TRUE(settledAt(760)) << window->width();
    EXPECT_TRUE(binderShown()) << "the inspector's width took the binder with it";
    // Shown again, it widens the window as far as the 800-wide screen
    // lets it: narrow for the inspector, which stays all the same.
    choose(CommandId::ShowInspector);
    EXPECT_TRUE(settledAt(800)) << window->width();
    EXPECT_TRUE(model().showInspector());
    EXPECT_TRUE(binderShown());

    // The writer's own narrowing is judged as before.
    ASSERT_TRUE(resizeTo(1100));
    ASSERT_TRUE(model().showInspector());
    ASSERT_TRUE(resizeTo(990));
    EXPECT_FALSE(model().showInspector());
    EXPECT_EQ(window->width(), 990);
    EXPECT_TRUE(binderShown());
}

TEST_F(PanelsKeepWidthWindowTest, TheWritersBinderAndRightColumnMoveTheWindowsSides)
{
    model().setBinderColumnWidth(200);
    model().setShowInspector(false);
    model().setShowAssistant(false);
    model().setShowBinder(false);
    deliverFrame();
    window->setGeometry(60, window->y(), 640, window->height());
    ASSERT_TRUE(waitUntil([&] { return window->geometry().x() == 60 && window->width() == 640; }))
        << window->geometry().x() << " " << window->width();
    const int startCentre = centre();

    // Shown, the binder widens the window around its centre; hidden, it
    // gives the width back.
    choose(CommandId::ShowBinder);
    ASSERT_TRUE(binderShown());
    EXPECT_EQ(widthOnceItIs(800), 800);
    // Kept on the 800-wide screen (give or take the offscreen frame's margin).
    EXPECT_NEAR(window->geometry().x(), 0, 2);
    choose(CommandId::ShowBinder);
    ASSERT_FALSE(binderShown());
    EXPECT_EQ(widthOnceItIs(640), 640) << "the panes' minimum";

    model().setBinderColumnWidth(100);
    window->setGeometry(60, window->y(), 640, window->height());
    ASSERT_TRUE(waitUntil([&] { return window->geometry().x() == 60; })) << window->geometry().x();
    choose(CommandId::ShowBinder);
    EXPECT_EQ(widthOnceItIs(740), 740);
    EXPECT_NEAR(centre(), startCentre, 1);
    choose(CommandId::ShowBinder);
    EXPECT_EQ(widthOnceItIs(640), 640);
    EXPECT_NEAR(centre(), startCentre, 1);

    // The right-hand column cannot grow the window past the screen: it
    // becomes as wide as the screen, and narrows by the column again.
    choose(CommandId::ShowBinder);
    ASSERT_EQ(widthOnceItIs(740), 740);
    choose(CommandId::ShowInspector);
    ASSERT_TRUE(model().showInspector());
    EXPECT_EQ(widthOnceItIs(800), 800);
    EXPECT_NEAR(window->geometry().x(), 0, 2);
    EXPECT_LE(window->minimumSize().width(), 800);

    // Another panel in a column already shown, or the preview, keeps the
    // width.
    model().setShowAssistant(true);
    deliverFrame();
    ASSERT_FALSE(model().showInspector());
    EXPECT_EQ(window->width(), 800);
    model().setShowPreview(true);
    deliverFrame();
    EXPECT_EQ(window->width(), 800);
    model().setShowPreview(false);
    deliverFrame();
    EXPECT_EQ(window->width(), 800);

    // Hiding the column gives its width back, down to the panes' minimum.
    model().setShowAssistant(false);
    EXPECT_EQ(widthOnceItIs(640), 640);
}

} // namespace
} // namespace velto::testing
