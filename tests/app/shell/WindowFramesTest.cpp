// Saved window frames and the sizing arithmetic, as plain values.

#include "support/ShellTestSupport.h"

#include "app/shell/WindowFrames.h"
#include "app/shell/WindowSizing.h"

namespace velto::testing {
namespace {

using namespace WindowFrames;

// Gives the preference key that a project's frame is stored under. The result is dereferenced, so
// it takes only paths that projectFrameKey has a key for.
QString key(const QString &path) { return *projectFrameKey(path); }

class WindowFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        // The temporary folder may itself be reached through a link. Resolving it first keeps the
        // paths built on it in the canonical form that the keys are compared in.
        root = QFileInfo(temp.path()).canonicalFilePath();
        book = makeProjectFolder(root + QStringLiteral("/Book.velto"));
    }
    QTemporaryDir temp;
    QString root;
    QString book;
    Preferences prefs{QString()};
    const QRect screen{0, 0, 1440, 875};
};

TEST_F(WindowFramesTest, RectanglesRoundTripAndJunkParsesToNothing)
{
    EXPECT_EQ(rectString(QRect(10, -20, 800, 600)), QStringLiteral("{{10, -20}, {800, 600}}"));
    EXPECT_EQ(parseRect(QStringLiteral("{{10, -20}, {800, 600}}")), QRect(10, -20, 800, 600));
    // Fractions are rounded to the nearest whole number: 1.5 becomes 2 and 300.4 becomes 300.
    EXPECT_EQ(parseRect(QStringLiteral("{{1.5, 2}, {300.4, 200}}")), QRect(2, 2, 300, 200));
    EXPECT_TRUE(parseRect(QStringLiteral("wide")).isNull());
}

TEST_F(WindowFramesTest, AFirstProjectStartsFromTheLatestFrameAndKeepsItUnderItsOwnKey)
{
    // Saving any project's frame also updates the latest one. Book has none of its own, so loading
    // falls back to that latest frame and, as a side effect, writes it under Book's key.
    saveProjectWindowFrame(prefs, {QRect(40, 50, 1000, 700), false, false, screen}, root + QStringLiteral("/Other"));
    EXPECT_EQ(loadSavedProjectFrame(prefs, book), QRect(40, 50, 1000, 700));
    EXPECT_EQ(prefs.string(key(book)), QStringLiteral("{{40, 50}, {1000, 700}}"));
}

TEST_F(WindowFramesTest, OnePathOneKeyAndOlderFormsAreCopiedToTheCanonicalKey)
{
    ASSERT_TRUE(QFile::link(book, root + QStringLiteral("/Link.velto")));
    EXPECT_EQ(key(root + QStringLiteral("/Link.velto/")), key(book));
    // No folder x is made here, so the step up has to be resolved in the path's text and not on
    // the disk.
    EXPECT_EQ(key(root + QStringLiteral("/x/../Book.velto")), key(book));

    // The older form is the prefix followed by the path as it was given, link and all. Loading
    // through the link finds it and copies it to the canonical key, but leaves the older entry in
    // place.
    const QString older = QString::fromUtf16(projectKeyPrefix) + root + QStringLiteral("/Link.velto");
    prefs.setString(older, QStringLiteral("{{1, 2}, {900, 700}}"));
    EXPECT_EQ(loadSavedProjectFrame(prefs, root + QStringLiteral("/Link.velto")), QRect(1, 2, 900, 700));
    EXPECT_EQ(prefs.string(key(book)), QStringLiteral("{{1, 2}, {900, 700}}"));
    EXPECT_TRUE(prefs.contains(older));
}

TEST_F(WindowFramesTest, AnEmptyFrameUnderTheCanonicalKeyIsNoFrame)
{
    // A usable latest frame is stored on purpose: the zero width under Book's own key must end the
    // search, not fall through to this one.
    prefs.setString(QString::fromUtf16(latestProjectKey), QStringLiteral("{{0, 0}, {900, 700}}"));
    prefs.setString(key(book), QStringLiteral("{{0, 0}, {0, 700}}"));
    EXPECT_FALSE(loadSavedProjectFrame(prefs, book).has_value());
}

TEST_F(WindowFramesTest, SavingKeepsTheStoredSizeOnlyWhenTheScreenCannotHoldIt)
{
    // The stored 1600 by 1000 is larger than the 1440 by 875 screen, so the window's present size
    // says only what the screen allowed. The save takes the new position and keeps the stored
    // size.
    prefs.setString(key(book), QStringLiteral("{{0, 0}, {1600, 1000}}"));
    saveProjectWindowFrame(prefs, {QRect(10, 20, 1440, 875), false, false, screen}, book);
    EXPECT_EQ(prefs.string(key(book)), QStringLiteral("{{10, 20}, {1600, 1000}}"));

    // During a live resize, or when the screen is big enough, the current
    // frame is what counts.
    saveProjectWindowFrame(prefs, {QRect(10, 20, 1200, 800), false, true, screen}, book);
    EXPECT_EQ(prefs.string(key(book)), QStringLiteral("{{10, 20}, {1200, 800}}"));
    // 1300 by 850 would fit this screen, so the smaller window is taken as the size wanted and
    // replaces it.
    prefs.setString(key(book), QStringLiteral("{{0, 0}, {1300, 850}}"));
    saveProjectWindowFrame(prefs, {QRect(10, 20, 1200, 800), false, false, screen}, book);
    EXPECT_EQ(prefs.string(key(book)), QStringLiteral("{{10, 20}, {1200, 800}}"));
}

TEST_F(WindowFramesTest, SavingTheSameFrameTwiceWritesTheProjectKeyOnce)
{
    int projectWrites = 0;
    int latestWrites = 0;
    QObject::connect(&prefs, &Preferences::valueChanged, [&](const QString &changed) {
        projectWrites += changed == key(book);
        latestWrites += changed == QString::fromUtf16(latestProjectKey);
    });
    const WindowState state{QRect(5, 5, 1000, 700), false, false, screen};
    saveProjectWindowFrame(prefs, state, book);
    // Emptying the latest key is a write too, which makes three for that key: the first save, this
    // line and the second save, which has to restore it. The project key already holds the same
    // frame at the second save, so it stays at one.
    prefs.setString(QString::fromUtf16(latestProjectKey), QString());
    saveProjectWindowFrame(prefs, state, book);
    EXPECT_EQ(projectWrites, 1);
    EXPECT_EQ(latestWrites, 3);
}

TEST_F(WindowFramesTest, GrowingToTheSavedFrameNeverShrinksAndNeedsRoom)
{
    prefs.setString(key(book), QStringLiteral("{{0, 0}, {1200, 800}}"));
    // The grown window is moved to leave four pixels at the right and the bottom: 236 + 1200 is
    // 1436 of 1440, and 71 + 800 is 871 of 875.
    EXPECT_EQ(grownToSavedFrame(prefs, {QRect(500, 300, 900, 600), false, false, screen}, book),
              QRect(236, 71, 1200, 800));
    // No frame comes back when the window is already larger than the saved one, when the screen is
    // too small for it, or when the state's first flag is set.
    EXPECT_FALSE(grownToSavedFrame(prefs, {QRect(0, 0, 1300, 900), false, false, screen}, book));
    EXPECT_FALSE(grownToSavedFrame(prefs, {QRect(0, 0, 900, 600), false, false, QRect(0, 0, 1000, 700)}, book));
    EXPECT_FALSE(grownToSavedFrame(prefs, {QRect(0, 0, 900, 600), true, false, screen}, book));
    // A laptop screen as tall as the saved frame cannot hold its title bar too.
    EXPECT_FALSE(grownToSavedFrame(prefs, {QRect(0, 0, 900, 600), false, false, QRect(0, 0, 1366, 800)}, book));
}

TEST_F(WindowFramesTest, WelcomeFramesBelowTheMinimumAreNeitherSavedNorUsed)
{
    // Each frame misses the 480 by 360 minimum by one pixel in one direction only, so both limits
    // are tested separately.
    saveWelcomeWindowFrame(prefs, {QRect(0, 0, 479, 600), false, false, screen});
    saveWelcomeWindowFrame(prefs, {QRect(0, 0, 800, 359), false, false, screen});
    EXPECT_FALSE(welcomeWindowFrameIsValid(prefs));
    // Written straight to the preferences to get past the check made on saving, so that loading
    // has to reject it by itself.
    prefs.setString(QString::fromUtf16(welcomeKey), QStringLiteral("{{0, 0}, {479, 600}}"));
    EXPECT_FALSE(loadWelcomeWindowFrame(prefs, {screen}, screen));

    // A frame on no current screen is centred on the given one, clamped.
    prefs.setString(QString::fromUtf16(welcomeKey), QStringLiteral("{{5000, 5000}, {2000, 600}}"));
    // The width of 2000 is cut to the screen's 1440, which puts x at 0. The height is kept, and
    // (875 - 600) / 2 gives 137 in whole pixels.
    EXPECT_EQ(loadWelcomeWindowFrame(prefs, {screen}, screen), QRect(0, 137, 1440, 600));
    prefs.setString(QString::fromUtf16(welcomeKey), QStringLiteral("{{1300, 800}, {600, 400}}"));
    // This frame still overlaps the screen, so it is pushed back inside rather than centred: 1440
    // - 600 is 840 and 875 - 400 is 475. Unlike a project frame, it may touch the edges.
    EXPECT_EQ(loadWelcomeWindowFrame(prefs, {screen}, screen), QRect(840, 475, 600, 400));
}

TEST(WindowSizingTest, DefaultFramesFollowTheScreen)
{
    // The first size is three quarters of the screen's width and 88 percent of its height. At
    // those ratios the second screen would give about 1920 by 1245, but the size stops at 1440 by
    // 1100 and is centred.
    EXPECT_EQ(WindowSizing::defaultProjectFrame(QRect(0, 0, 1440, 875)).size(), QSize(1080, 770));
    EXPECT_EQ(WindowSizing::defaultProjectFrame(QRect(0, 0, 2560, 1415)), QRect(560, 157, 1440, 1100));
    // The screen starts at x 100, and centring must count from there: 100 + (1440 - 720) / 2 is
    // 460.
    EXPECT_EQ(WindowSizing::defaultWelcomeFrame(QRect(100, 0, 1440, 880)), QRect(460, 200, 720, 480));
}

TEST(WindowSizingTest, SavedFramesAreUsedOnlyWhenTallEnoughAndOnAScreen)
{
    const QRect screen(0, 0, 1440, 875);
    // With only hasContent set, the binder counts as shown and the minimum width is 640. That is
    // why the 600 wide frame below comes out at 640, with x at 1440 - 640 - 4 = 796.
    WindowSizing::Layout layout;
    layout.hasContent = true;
    EXPECT_EQ(WindowSizing::projectFrame(QRect(10, 10, 1200, 600), layout, screen, {screen}),
              WindowSizing::defaultProjectFrame(screen));
    EXPECT_EQ(WindowSizing::projectFrame(QRect(5000, 10, 1200, 700), layout, screen, {screen}),
              WindowSizing::defaultProjectFrame(screen));
    // Moved and shrunk onto the screen with room for the title bar.
    EXPECT_EQ(WindowSizing::projectFrame(QRect(1000, -50, 600, 700), layout, screen, {screen}),
              QRect(796, 32, 640, 700));
    // A frame too large both ways is cut to the room left by four pixels at the sides and bottom
    // and 32 at the top: 1366 - 8 is 1358, and 768 - 32 - 4 is 732.
    const QRect laptop(0, 0, 1366, 768);
    EXPECT_EQ(WindowSizing::projectFrame(QRect(1, 20, 1600, 1000), layout, laptop, {laptop}),
              QRect(4, 32, 1358, 732));
}

TEST(WindowSizingTest, MinimumSizesFollowThePanes)
{
    // Each change is applied to a new layout that already has content, so a row states only how it
    // differs from a plain project window.
    struct Case {
        const char *name;
        std::function<void(WindowSizing::Layout &)> change;
        QSize minimum;
    };
    const QList<Case> cases = {
        {"empty window", [](auto &l) { l.hasContent = false; }, QSize(480, 360)},
        {"binder only", [](auto &) {}, QSize(640, 600)},
        {"binder and inspector", [](auto &l) { l.showInspector = true; }, QSize(900, 600)},
        {"single file ignores the inspector",
         [](auto &l) {
             l.showInspector = true;
             l.singleFile = true;
         },
         QSize(640, 600)},
        {"typing focus with preview and split",
         [](auto &l) {
             // Typing focus leaves the binder out of the sum even though its flag is still set;
             // the width here comes from the text, the preview and the split.
             l.typingFocus = true;
             l.showPreview = true;
             l.splitDocument = true;
         },
         QSize(960, 600)},
        {"a third pane counts only beside a split",
         [](auto &l) {
             l.typingFocus = true;
             l.thirdDocument = true;
         },
         QSize(480, 600)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WindowSizing::Layout layout;
        layout.hasContent = true;
        c.change(layout);
        EXPECT_EQ(WindowSizing::minimumContentSize(layout), c.minimum);
    }
}

TEST(WindowSizingTest, ShowingAndHidingTheBinderKeepsTheCentre)
{
    const QRect screen(0, 0, 2000, 1000);
    WindowSizing::Layout layout;
    layout.hasContent = true;
    layout.binderColumnWidth = 250;
    // The pair names the binder first and the right-hand column second. It tells what was shown
    // before the change, while the layout tells what is shown after it.
    const WindowSizing::PaneVisibility hidden{false, false};
    // The binder's 250 pixels are shared between both sides: x moves from 500 to 375 and the width
    // grows from 1000 to 1250. Hiding it again must give back the very first frame.
    const QRect widened = *WindowSizing::frameAfterPaneChange(QRect(500, 100, 1000, 700), hidden, layout, screen);
    EXPECT_EQ(widened, QRect(375, 100, 1250, 700));
    layout.showBinder = false;
    EXPECT_EQ(WindowSizing::frameAfterPaneChange(widened, {true, false}, layout, screen), QRect(500, 100, 1000, 700));
    // A window that cannot grow around its centre is kept on the screen,
    // and one that cannot grow at all becomes as wide as the screen's room.
    layout.showBinder = true;
    // Growing evenly would span 875 to 2125 on a screen that ends at 2000, so the window slides
    // left to 2000 - 1250 = 750.
    EXPECT_EQ(WindowSizing::frameAfterPaneChange(QRect(1000, 0, 1000, 700), hidden, layout, screen),
              QRect(750, 0, 1250, 700));
    EXPECT_EQ(WindowSizing::frameAfterPaneChange(QRect(0, 0, 1000, 700), hidden, layout, QRect(0, 0, 1100, 900)),
              QRect(0, 0, 1100, 700));
    // Narrowed, the window keeps the panes' minimum.
    layout.showBinder = false;
    // Taking 250 from 700 would leave 450, below the minimum of 640. The centre stays at 350, so x
    // becomes 350 - 320 = 30.
    EXPECT_EQ(WindowSizing::frameAfterPaneChange(QRect(0, 0, 700, 700), {true, false}, layout, screen),
              QRect(30, 0, 640, 700));
    layout.showBinder = true;
    // With a column this narrow the window would change by a single pixel, and no new frame is
    // returned for that.
    layout.binderColumnWidth = 1;
    EXPECT_FALSE(WindowSizing::frameAfterPaneChange(QRect(0, 0, 1000, 700), hidden, layout, screen));
}

TEST(WindowSizingTest, ThePanesAreRecordedAtEveryChangeAndOnlyTheWritersMoveTheWindow)
{
    const std::optional<QString> book = QStringLiteral("project:/b/Book.velto");
    WindowSizing::Layout layout;
    layout.hasContent = true;
    WindowSizing::PaneWidthRecord record;
    // Ties the record to this window's identity and takes the panes as they are now for its
    // starting pair.
    record.sized(book, layout);
    ASSERT_EQ(record.visibility, (WindowSizing::PaneVisibility{true, false}));

    // A panel the window's width hid, or any while the window's size is
    // not the program's, is recorded without a move, and never moves the
    // window later either.
    layout.showInspector = true;
    EXPECT_FALSE(record.changed(book, layout, false));
    EXPECT_EQ(record.visibility, (WindowSizing::PaneVisibility{true, true}));
    EXPECT_FALSE(record.changed(book, layout, true));

    // Another panel in the right-hand column that was already shown is no
    // change of the pair.
    layout.showInspector = false;
    layout.showAssistant = true;
    EXPECT_FALSE(record.changed(book, layout, true));

    // The writer hides the column and the binder: the window follows from
    // the pair it was last fitted to.
    layout.showAssistant = false;
    layout.showBinder = false;
    // The answer is the pair from before the change, the form frameAfterPaneChange takes, while
    // the record itself already holds the new pair.
    EXPECT_EQ(record.changed(book, layout, true), (WindowSizing::PaneVisibility{true, true}));
    EXPECT_EQ(record.visibility, (WindowSizing::PaneVisibility{false, false}));

    // Another window's identity, or a window without content, is not this
    // record's.
    layout.showBinder = true;
    EXPECT_FALSE(record.changed(QStringLiteral("project:/b/Other.velto"), layout, true));
    EXPECT_FALSE(record.changed(std::nullopt, layout, true));
    // The binder is shown in the layout during all three refused calls, so the last check proves
    // that none of them touched the recorded pair.
    layout.hasContent = false;
    EXPECT_FALSE(record.changed(book, layout, true));
    EXPECT_EQ(record.visibility, (WindowSizing::PaneVisibility{false, false}));
}

} // namespace
} // namespace velto::testing
