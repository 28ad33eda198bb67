// A whole window on the offscreen platform: a panel or sheet that shows or
// hides never changes the window's width. The writer gave the window its
// width; the panes share it (the window grew by the inspector's width when
// it showed, and by the assistant's when Rewrite opened it, and shrank
// again when they went).

#include "support/WholeWindow.h"

namespace velto::testing {
namespace {

class PanelsKeepWidthWindowTest : public WholeWindowFixture {};

TEST_F(PanelsKeepWidthWindowTest, ShowingOrHidingAPanelNeverChangesTheWindowsWidth)
{
    const struct {
        const char *name;
        void (ProjectModel::*show)(bool);
    } panels[] = {
        {"binder", &ProjectModel::setShowBinder},
        {"inspector", &ProjectModel::setShowInspector},
        {"assistant", &ProjectModel::setShowAssistant},
        {"preview", &ProjectModel::setShowPreview},
    };
    model().setShowInspector(false);
    model().setShowAssistant(false);
    model().setShowPreview(false);
    model().setShowBinder(true);
    QCoreApplication::processEvents();
    // Narrower than the binder, the editor and a right-hand panel need.
    window->resize(660, window->height());
    QTest::qWait(50);
    const int width = window->width();
    ASSERT_LE(width, 700);
    for (const auto &panel : panels) {
        for (const bool shown : {true, false, true, false}) {
            (model().*panel.show)(shown);
            // The window is fitted after the layout settles.
            QTest::qWait(50);
            EXPECT_EQ(window->width(), width) << (shown ? "showing the " : "hiding the ") << panel.name;
            EXPECT_LE(window->minimumSize().width(), width) << panel.name << " would widen the window";
        }
    }
    // Hiding the binder keeps the width too, and showing it again.
    model().setShowBinder(false);
    QTest::qWait(50);
    EXPECT_EQ(window->width(), width);
    model().setShowBinder(true);
    QTest::qWait(50);
    EXPECT_EQ(window->width(), width);
}

} // namespace
} // namespace velto::testing
