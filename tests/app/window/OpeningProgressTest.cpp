// The progress dialog over a window whose project is still arranged on the
// worker: it must come soon enough for its Cancel to matter.

#include "app/window/OpeningProgress.h"
#include "tests/app/support/WaitUntil.h"

#include <QProgressDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace velto::testing {
namespace {

TEST(OpeningProgressTest, TheDialogComesWellBeforeQtsDefaultFourSeconds)
{
    QWidget window;
    window.show();
    std::unique_ptr<QProgressDialog> dialog(openingProgressDialog(QStringLiteral("/tmp/Huge.velto"), &window));
    EXPECT_TRUE(dialog->labelText().startsWith(QStringLiteral("Opening ")));
    EXPECT_TRUE(dialog->labelText().contains(QStringLiteral("Huge.velto")));
    EXPECT_FALSE(dialog->isVisible());
    // Shown by the dialog's own timer at 400 ms; before the fix it kept
    // Qt's default of four seconds, which this bound stays well below.
    EXPECT_TRUE(velto::testing::waitUntil([&dialog] { return dialog->isVisible(); }, 3000));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
}

} // namespace
} // namespace velto::testing
