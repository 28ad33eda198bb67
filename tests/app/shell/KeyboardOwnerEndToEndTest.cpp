// The real program under a private X server, driven as a writer drives it:
// the keyboard belongs to what the writer last clicked or typed in. A word
// double-clicked in the editor after a click in the binder is deleted by
// Backspace, never its document; the letters typed right after Split Editor
// go on into the text; and an alert takes the keyboard while it shows, so
// the Return that dismisses it never reaches the text behind it.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QPoint>
#include <QThread>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int ownerPatience = 60000;

class KeyboardOwnerEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        original = ProjectFiles::documents(project);
        window = openSample();
        ASSERT_TRUE(window) << "no window named Sample was mapped";
    }

    bool click(const QPoint &spot) { return session.clickAt(*window, spot); }
    bool press(const QStringList &keys) { return session.pressKeys(*window, keys); }
    bool type(const QString &text) { return session.typeInto(*window, text); }
    // Presses keys on whatever has the keyboard now, activating nothing
    // (an alert over the window).
    bool pressHere(const QString &keys) const
    {
        return session.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys})
            .has_value();
    }
    // Double-clicks at a point of the window, once the program is quiet.
    bool doubleClick(const QPoint &point)
    {
        if (!session.activate(*window))
            return false;
        session.waitForQuiet();
        if (!session.moveTo(*window, point))
            return false;
        return session
            .run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")})
            .has_value();
    }

    QString text(const QString &id) const { return QString::fromUtf8(ProjectFiles::document(project, id)); }
    bool waitForText(const QString &id, const QString &words) const
    {
        return ProjectFiles::waitForText(project, id, words, ownerPatience);
    }
    void quit() { EXPECT_EQ(session.terminateProgram(), 0); }
    // The documents of the manifest in binder order (the Trash's last).
    QStringList documentIDs() const
    {
        QStringList ids;
        for (const auto &[id, file] : ProjectFiles::documentFiles(project))
            ids << id;
        return ids;
    }

    QMap<QString, QByteArray> original;
    std::optional<QString> window;
};

TEST_F(KeyboardOwnerEndToEndTest, BackspaceOnAWordDoubleClickedAfterTheBinderDeletesTheWordNotTheDocument)
{
    const QStringList order = documentIDs();
    ASSERT_TRUE(click(lighthouseRow));
    ASSERT_TRUE(session.waitForQuiet());
    ASSERT_TRUE(doubleClick(editorSpot));
    ASSERT_TRUE(press({QStringLiteral("BackSpace")}));
    ASSERT_TRUE(type(QStringLiteral("Zephyr")));
    ASSERT_TRUE(waitForText(lighthouseID(), QStringLiteral("Zephyr")))
        << "the letters typed after Backspace never reached The Lighthouse; it reads:\n"
        << text(lighthouseID()).left(400).toStdString();
    quit();

    EXPECT_EQ(documentIDs(), order) << "a document went to the Trash";
    EXPECT_TRUE(text(lighthouseID()).startsWith(QStringLiteral("# The Lighthouse")));
}

TEST_F(KeyboardOwnerEndToEndTest, TheLettersTypedRightAfterSplitEditorGoOnIntoTheText)
{
    ASSERT_TRUE(click(editorSpot) && press({QStringLiteral("ctrl+End")}));
    ASSERT_TRUE(type(QStringLiteral(" AAA")));
    // At once, no pause: the keys wait in the queue while the split builds.
    ASSERT_TRUE(press({QStringLiteral("ctrl+alt+backslash"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B")}));
    EXPECT_TRUE(waitForText(firstChapterID(), QStringLiteral(" AAABBB")))
        << "the letters after Split Editor were lost; Arrival ends:\n"
        << text(firstChapterID()).right(120).toStdString();
    quit();
    EXPECT_EQ(text(firstChapterID()), QString::fromUtf8(original.value(firstChapterID())) + QStringLiteral(" AAABBB"));
}

TEST_F(KeyboardOwnerEndToEndTest, AnAlertTakesTheKeyboardAndItsReturnNeverReachesTheText)
{
    ASSERT_TRUE(click(editorSpot) && press({QStringLiteral("ctrl+End"), QStringLiteral("Left"), QStringLiteral("Left")}));
    // Project > Move to Velto Cloud…, signed out: an alert says why not,
    // and the Return typed with it must not dismiss it unseen.
    ASSERT_TRUE(press({QStringLiteral("alt+p"), QStringLiteral("m"), QStringLiteral("Return")}));
    const std::optional<QString> alert = session.waitForWindow(QStringLiteral("^Not Signed In"), ownerPatience);
    ASSERT_TRUE(alert) << "no alert titled Not Signed In";
    EXPECT_TRUE(session.visibleWindows(QStringLiteral("^Error")).isEmpty()) << "a warning titled Error";
    QThread::msleep(1000);
    EXPECT_FALSE(session.visibleWindows(QStringLiteral("^Not Signed In")).isEmpty())
        << "the Return typed as the alert appeared dismissed it unseen";
    // Read, it is dismissed by Return, which goes to its OK.
    ASSERT_TRUE(pressHere(QStringLiteral("Return")));
    EXPECT_TRUE(waitUntil([&] { return session.visibleWindows(QStringLiteral("^Not Signed In")).isEmpty(); }, ownerPatience))
        << "Return did not reach the alert's OK";
    ASSERT_TRUE(type(QStringLiteral("Q")));
    ASSERT_TRUE(waitForText(firstChapterID(), QStringLiteral("Q")));
    quit();
    QString expected = QString::fromUtf8(original.value(firstChapterID()));
    expected.insert(expected.size() - 2, u'Q');
    EXPECT_EQ(text(firstChapterID()), expected) << "a key of the alert reached the text";
}

} // namespace
} // namespace velto::testing
