// The corkboard in a whole window: the View menu's corkboard items show the
// shown folder's cards as a grid or in tracks, and the corkboard beside the
// editor takes the editor in and gives it back.

#include "support/WholeWindow.h"
#include "tests/app/DarkPalette.h"

#include "app/board/view/CorkboardView.h"
#include "app/window/content/BoardPanes.h"
#include "app/window/content/PairedColumn.h"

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

// Pictures of the grid, the tracks and the board beside the editor, light
// and dark, for looking at: only when VELTO_BOARD_SCREENSHOTS names a folder.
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
                                            std::pair{C::ViewCorkboardEditor, "paired"}}) {
            ASSERT_TRUE(commands().trigger(command));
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
