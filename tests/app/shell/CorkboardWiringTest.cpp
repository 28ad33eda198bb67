// The corkboard in a whole window: the View menu's corkboard items show the
// shown folder's cards as a grid or in tracks, and the corkboard beside the
// editor takes the editor in and gives it back.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/WaitUntil.h"
#include "support/WholeWindow.h"
#include "tests/app/support/DarkPalette.h"

#include "app/binder/ArrowKeyRouter.h"
#include "app/board/view/CardCanvas.h"
#include "app/board/view/CorkboardView.h"
#include "app/outliner/OutlineList.h"
#include "app/outliner/OutlineView.h"
#include "app/window/content/BoardPanes.h"
#include "app/window/content/PairedColumn.h"

#include <QSlider>
#include <QToolButton>

#include <QDir>

namespace velto::testing {
namespace {

using C = CommandId;

class CorkboardWiringTest : public WholeWindowFixture {
protected:
    QList<QUuid> manuscriptChildren() const
    {
        QList<QUuid> ids;
        if (const std::optional<BinderItem> folder = model().itemWithID(sample::manuscript)) {
            for (const BinderItem &child : folder->children)
                ids << child.id;
        }
        return ids;
    }
};

TEST_F(CorkboardWiringTest, TheViewMenuShowsTheFolderAsCardsInAGridOrInTracks)
{
    select(sample::manuscript);
    ASSERT_TRUE(action(C::ViewCorkboard)->isEnabled());
    ASSERT_TRUE(commands().trigger(C::ViewCorkboard));
    QCoreApplication::processEvents();
    EXPECT_EQ(content()->modeRaw(), QStringLiteral("corkboard"));
    CorkboardPane *pane = content()->corkboardPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(content()->panes().isVisible());
    EXPECT_EQ(pane->board().shownCardIDs(), manuscriptChildren());
    EXPECT_FALSE(pane->board().isTracks());

    for (const auto &[command, arrangement] :
         {std::pair{C::ArrangeByLabel, "label"}, std::pair{C::ArrangeByStatus, "status"}}) {
        ASSERT_TRUE(commands().trigger(command));
        QCoreApplication::processEvents();
        EXPECT_EQ(content()->preferences().stringValue(QStringLiteral("corkboardArrange")), QLatin1String(arrangement));
        EXPECT_TRUE(pane->board().isTracks());
        EXPECT_EQ(pane->board().isStatusTracks(), command == C::ArrangeByStatus);
    }
    // "Corkboard" is the grid again.
    ASSERT_TRUE(commands().trigger(C::ViewCorkboard));
    EXPECT_FALSE(pane->board().isTracks());

    ASSERT_TRUE(commands().trigger(C::ViewEditor));
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_TRUE(content()->panes().isVisible());
}

TEST_F(CorkboardWiringTest, TheCorkboardBesideTheEditorWritesInTheChosenCard)
{
    select(sample::manuscript);
    ASSERT_TRUE(action(C::ViewCorkboardEditor)->isEnabled());
    ASSERT_TRUE(commands().trigger(C::ViewCorkboardEditor));
    QCoreApplication::processEvents();
    PairedColumn *paired = content()->pairedColumn();
    ASSERT_NE(paired, nullptr);
    EXPECT_TRUE(paired->isVisible());
    EXPECT_TRUE(paired->isAncestorOf(&content()->panes()));
    EXPECT_EQ(paired->board().shownCardIDs(), manuscriptChildren());

    paired->showDocumentFromBoard(sample::lighthouse);
    QCoreApplication::processEvents();
    ASSERT_TRUE(content()->panes().isVisible());
    EXPECT_TRUE(textOf(mainEditor()).contains(QStringLiteral("Lighthouse"))) << textOf(mainEditor()).left(80).toStdString();

    ASSERT_TRUE(commands().trigger(C::ViewEditor));
    QCoreApplication::processEvents();
    EXPECT_FALSE(paired->isVisible());
    EXPECT_FALSE(paired->isAncestorOf(&content()->panes()));
    EXPECT_TRUE(content()->panes().isVisible());
}

// The binder's Tab hands the keyboard to the group view beside it, the
// corkboard or the outline; arrows that then reach no widget using them
// step through the board's cards.
TEST_F(CorkboardWiringTest, TheBindersTabGoesToTheBoardOrTheOutlineAndArrowsFollowTheBoard)
{
    select(sample::manuscript);
    ASSERT_TRUE(commands().trigger(C::ViewCorkboard));
    QCoreApplication::processEvents();
    CorkboardPane *pane = content()->corkboardPane();
    ASSERT_NE(pane, nullptr);
    // Once the board has its place in the window.
    ASSERT_TRUE(velto::testing::waitUntil([pane] { return ArrowKeyRouter::isOnScreen(&pane->board()); }, 5000));
    binderList()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(binderList(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pane->board().canvas());

    QTest::keyClick(pane->board().canvas(), Qt::Key_Right);
    const QList<QUuid> cards = manuscriptChildren();
    ASSERT_GE(cards.size(), 2);
    EXPECT_EQ(pane->board().selectedIDs(), IdSet{cards.at(0)});
    // The keyboard went nowhere in particular: the arrow still finds the board.
    pane->board().canvas()->clearFocus();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(pane->board().selectedIDs(), IdSet{cards.at(1)});
    EXPECT_EQ(QApplication::focusWidget(), pane->board().canvas());

    ASSERT_TRUE(commands().trigger(C::ViewOutline));
    QCoreApplication::processEvents();
    OutlineView *outline = content()->findChild<OutlineView *>(QStringLiteral("outline"));
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(velto::testing::waitUntil([outline] { return ArrowKeyRouter::isOnScreen(outline); }, 5000));
    binderList()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(binderList(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), outline->list());
    // Shift+Tab with nothing left to outdent goes back to the binder.
    model().groupSelection().setIds({});
    QTest::keyClick(outline->list(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), binderList());
}

// A document made from a template on the corkboard stays on the corkboard,
// as a card of the shown folder with its title open for typing.
TEST_F(CorkboardWiringTest, ADocumentFromATemplateStaysOnTheBoardWithItsTitleOpen)
{
    std::optional<BinderItem> templates;
    for (const BinderItem &top : model().root().children) {
        if (top.isFolder && top.title == u"Templates")
            templates = top;
    }
    ASSERT_TRUE(templates);
    select(templates->id);
    ASSERT_TRUE(commands().trigger(C::ViewCorkboard));
    QCoreApplication::processEvents();
    CorkboardPane *pane = content()->corkboardPane();
    ASSERT_NE(pane, nullptr);
    pane->board().newCard(false);
    QCoreApplication::processEvents();
    const std::optional<QUuid> scene = model().primarySelectionID();
    ASSERT_TRUE(scene);

    select(sample::manuscript);
    ASSERT_TRUE(commands().trigger(C::ViewCorkboard));
    QCoreApplication::processEvents();
    const std::optional<BinderItem> templateItem = model().itemWithID(*scene);
    ASSERT_TRUE(templateItem);
    pane->board().newDocumentFromTemplate(*templateItem);
    ASSERT_TRUE(velto::testing::waitUntil([pane] { return pane->board().canvas()->renameField() != nullptr; }, 5000));
    EXPECT_EQ(content()->modeRaw(), QStringLiteral("corkboard"));
    const std::optional<QUuid> made = model().primarySelectionID();
    ASSERT_TRUE(made);
    EXPECT_TRUE(manuscriptChildren().contains(*made));
    EXPECT_EQ(pane->board().selectedIDs(), IdSet{*made});
}

// The board beside the editor trades its cards for a title-only outline of
// the same folder from its switcher; a row opens its document in the
// paired editor, and the outline's folder lock shows only with the outline.
TEST_F(CorkboardWiringTest, TheBoardBesideTheEditorShowsATitleOnlyOutlineOnRequest)
{
    select(sample::manuscript);
    ASSERT_TRUE(commands().trigger(C::ViewCorkboardEditor));
    QCoreApplication::processEvents();
    PairedColumn *paired = content()->pairedColumn();
    ASSERT_NE(paired, nullptr);
    BoardSwitcher &switcher = paired->switcher();
    ASSERT_NE(switcher.outlineChoice(), nullptr);
    EXPECT_TRUE(switcher.corkboardChoice()->isChecked());
    EXPECT_FALSE(switcher.lockButton()->isVisible());
    EXPECT_TRUE(switcher.slider()->isVisible());

    switcher.outlineChoice()->click();
    QCoreApplication::processEvents();
    OutlineView *outline = paired->outline();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isVisible());
    EXPECT_FALSE(paired->board().isVisible());
    EXPECT_TRUE(outline->titleOnly());
    EXPECT_EQ(outline->containerID(), sample::manuscript);
    EXPECT_TRUE(switcher.lockButton()->isVisible());
    EXPECT_FALSE(switcher.slider()->isVisible());

    const std::optional<BinderItem> lighthouse = model().itemWithID(sample::lighthouse);
    ASSERT_TRUE(lighthouse);
    outline->openItem(*lighthouse);
    QCoreApplication::processEvents();
    EXPECT_EQ(paired->layout().editorDocumentID(), sample::lighthouse);
    EXPECT_TRUE(textOf(mainEditor()).contains(QStringLiteral("Lighthouse")));

    switcher.lockButton()->click();
    EXPECT_TRUE(paired->layout().outlineRootLocked());
    EXPECT_EQ(switcher.lockButton()->accessibleName(), QStringLiteral("Unlock outline folder"));

    switcher.corkboardChoice()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(paired->board().isVisible());
    EXPECT_FALSE(outline->isVisible());
    EXPECT_FALSE(paired->layout().showsOutline());
}

// Pictures of the grid, the tracks, the board and the title-only outline
// beside the editor and the outline mode, light and dark, for looking at:
// only when VELTO_BOARD_SCREENSHOTS names a folder.
TEST_F(CorkboardWiringTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("VELTO_BOARD_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VELTO_BOARD_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    window->resize(1300, 760);
    select(sample::manuscript);
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        for (const auto &[command, name] : {std::pair{C::ViewCorkboard, "grid"}, std::pair{C::ArrangeByLabel, "label"},
                                            std::pair{C::ArrangeByStatus, "status"},
                                            std::pair{C::ViewCorkboardEditor, "paired"},
                                            std::pair{C::ViewCorkboardEditor, "paired-outline"},
                                            std::pair{C::ViewOutline, "outline"},
                                            std::pair{C::ViewCanvas, "canvas"}}) {
            ASSERT_TRUE(commands().trigger(command));
            if (PairedColumn *paired = content()->pairedColumn())
                paired->setShowsOutline(QLatin1String(name) == QLatin1String("paired-outline"));
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/board-%2-%3.png").arg(folder, QLatin1String(name),
                                                                          dark ? QStringLiteral("dark") : QStringLiteral("light"));
            EXPECT_TRUE(window->grab().save(file));
        }
        ASSERT_TRUE(commands().trigger(C::ViewEditor));
    }
    QApplication::setPalette(light);
}

} // namespace
} // namespace velto::testing
