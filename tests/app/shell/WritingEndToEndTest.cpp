// The real program under a private X server, driven as a writer drives it:
// clicks in the binder and the panes, real key events, the Review menu.
// Both panes of a split editor write one text and show each other's words;
// Bold goes to the pane the writer types in and never acts from the binder;
// the editor keeps its own keys (delete the previous word, select to the
// paragraph's end) against the binder's; the key of a command that is off
// types nothing; and Review > Suggesting reaches the editor already open.
//
// Every wait polls for what the writer would see (a file on disk, the
// clipboard) with a generous limit; key events and clicks reach the program
// in the order they were sent, so a later event that shows is the proof
// that an earlier one was handled.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QPoint>
#include <QRegularExpression>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int patience = 60000;

// Where the writer clicks besides the fixture's places, in the coordinates
// of the window as it first opens: the two panes of a split editor, the
// title of the Review menu.
namespace spot {
const QPoint leftPane(470, 440);
const QPoint rightPane(960, 440);
const QPoint reviewMenu(306, 9);
} // namespace spot

class WritingEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        original = ProjectFiles::documents(project);
        ASSERT_TRUE(original.value(firstChapterID()).endsWith("would be.\n"));
        window = openSample();
        ASSERT_TRUE(window) << "no window named Sample was mapped";
    }

    bool click(const QPoint &spot) { return session.clickAt(*window, spot); }
    bool press(const QStringList &keys) { return session.pressKeys(*window, keys); }
    bool type(const QString &text) { return session.typeInto(*window, text); }

    QString text(const QString &id) const { return QString::fromUtf8(ProjectFiles::document(project, id)); }

    // Waits until the document's file holds `words`.
    bool waitForText(const QString &id, const QString &words) const
    {
        return ProjectFiles::waitForText(project, id, words, patience);
    }

    // Waits until the window's preferences hold a match of `pattern` (the
    // window remembers its panes and view modes there as it shows them).
    bool waitForPreference(const QRegularExpression &pattern) const
    {
        return waitUntil(
            [&] {
                return pattern
                    .match(QString::fromUtf8(readFile(
                        session.home() + QStringLiteral("/XDG_CONFIG_HOME/Velto/Writer/preferences.json"))))
                    .hasMatch();
            },
            patience);
    }

    // Waits until the window shows a split editor on the document.
    bool waitForSplitOn(const QString &id) const
    {
        return waitForPreference(QRegularExpression(QStringLiteral("splitDoc\\W+") + id));
    }

    // Selects all of the pane's text and copies it; answers the clipboard
    // once it holds `words`, or whatever it holds when time runs out.
    QString copyAllOf(const QPoint &pane, const QString &words)
    {
        if (!click(pane) || !press({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}))
            return QStringLiteral("(the keys could not be sent)");
        QString copied;
        waitUntil(
            [&] {
                copied = session.clipboardText().value_or(QString());
                return copied.contains(words);
            },
            patience);
        return copied;
    }

    // Ends the program the way a logout does, so that everything is on disk.
    void quit() { EXPECT_EQ(session.terminateProgram(), 0); }

    QMap<QString, QByteArray> original;
    std::optional<QString> window;
};

TEST_F(WritingEndToEndTest, BothPanesOfASplitEditorWriteOneTextAndShowEachOthersWords)
{
    ASSERT_TRUE(press({QStringLiteral("ctrl+alt+backslash")}));
    ASSERT_TRUE(waitForSplitOn(firstChapterID())) << "View > Split Editor opened no second pane on Arrival";

    const QString left = QStringLiteral(" Gulls circled the quay.");
    const QString right = QStringLiteral(" The bell rang twice.");
    ASSERT_TRUE(click(spot::leftPane) && press({QStringLiteral("ctrl+End")}) && type(left));
    const QString rightShows = copyAllOf(spot::rightPane, left);
    EXPECT_TRUE(rightShows.contains(left)) << "the right pane does not show the words typed in the left one; it holds:\n"
                                           << rightShows.right(200).toStdString();

    ASSERT_TRUE(press({QStringLiteral("ctrl+End")}) && type(right));
    const QString leftShows = copyAllOf(spot::leftPane, right);
    EXPECT_TRUE(leftShows.contains(left + right))
        << "the left pane does not show the words typed in the right one; it holds:\n"
        << leftShows.right(200).toStdString();

    EXPECT_TRUE(waitForText(firstChapterID(), left + right))
        << "the file does not hold both panes' sentences in order; it holds:\n"
        << text(firstChapterID()).right(200).toStdString();
    quit();
    EXPECT_EQ(text(firstChapterID()), QString::fromUtf8(original.value(firstChapterID())) + left + right);
}

TEST_F(WritingEndToEndTest, BoldActsOnTheFocusedPaneOnlyAndNeverFromTheBinder)
{
    ASSERT_TRUE(press({QStringLiteral("ctrl+alt+backslash")}));
    ASSERT_TRUE(waitForSplitOn(firstChapterID())) << "View > Split Editor opened no second pane on Arrival";

    // In the right pane, "be" of the last sentence.
    ASSERT_TRUE(click(spot::rightPane));
    ASSERT_TRUE(press({QStringLiteral("ctrl+End"), QStringLiteral("Left"), QStringLiteral("Left"),
                       QStringLiteral("ctrl+shift+Left"), QStringLiteral("ctrl+b")}));
    EXPECT_TRUE(waitForText(firstChapterID(), QStringLiteral("would **be**.")))
        << "Ctrl+B in the right pane did not embolden its selected word; Arrival ends:\n"
        << text(firstChapterID()).right(120).toStdString();

    // The main pane moves on to The Lighthouse, the binder keeps the focus:
    // Bold has nothing to act on.
    ASSERT_TRUE(click(lighthouseRow) && press({QStringLiteral("ctrl+b")}));
    quit();

    QString expected = QString::fromUtf8(original.value(firstChapterID()));
    expected.replace(QStringLiteral("would be."), QStringLiteral("would **be**."));
    EXPECT_EQ(text(firstChapterID()), expected) << "Arrival changed elsewhere than at the selected word";
    EXPECT_EQ(ProjectFiles::document(project, lighthouseID()), original.value(lighthouseID()))
        << "The Lighthouse, shown in the other pane, changed";
    for (const auto &[id, bytes] : ProjectFiles::documents(project).asKeyValueRange())
        EXPECT_FALSE(bytes.contains("****")) << id.toStdString() << " took an empty bold pair";
}

TEST_F(WritingEndToEndTest, TheEditorKeepsItsOwnKeysAgainstTheBinders)
{
    const QList<std::pair<QString, QString>> order = ProjectFiles::documentFiles(project);
    ASSERT_TRUE(click(editorSpot) && press({QStringLiteral("ctrl+End")}));
    // Ctrl+Backspace deletes the word before the caret (the binder's Move
    // to Trash has the same key); Ctrl+Shift+Down selects to the end of the
    // text (the binder's Move Item Down has the same key).
    ASSERT_TRUE(type(QStringLiteral(" Salt wind")));
    ASSERT_TRUE(press({QStringLiteral("ctrl+BackSpace"), QStringLiteral("ctrl+shift+Down")}));
    ASSERT_TRUE(type(QStringLiteral("harbour.")));
    EXPECT_TRUE(waitForText(firstChapterID(), QStringLiteral("would be.\n Salt harbour.")))
        << "Ctrl+Backspace did not delete the previous word in the editor; Arrival ends:\n"
        << text(firstChapterID()).right(120).toStdString();
    quit();

    EXPECT_EQ(ProjectFiles::documentFiles(project), order) << "the binder's items moved or went to the Trash";
    EXPECT_EQ(text(firstChapterID()), QString::fromUtf8(original.value(firstChapterID())) + QStringLiteral(" Salt harbour."));
}

TEST_F(WritingEndToEndTest, TheKeysOfCommandsThatAreOffTypeNothing)
{
    // Alt+Shift+R belongs to a command that is off (the assistant is off);
    // Alt+S takes a snapshot where there is a document. Neither may type its
    // letter.
    ASSERT_TRUE(click(editorSpot) && press({QStringLiteral("ctrl+End")}));
    ASSERT_TRUE(type(QStringLiteral(" Tide")));
    ASSERT_TRUE(press({QStringLiteral("alt+s"), QStringLiteral("alt+shift+r")}));
    ASSERT_TRUE(type(QStringLiteral("mark")));

    const QRegularExpression typed(QStringLiteral("Tide\\w*mark"));
    QString found;
    const bool arrived = waitUntil(
        [&] {
            for (const QByteArray &bytes : ProjectFiles::documents(project)) {
                const QRegularExpressionMatch match = typed.match(QString::fromUtf8(bytes));
                if (match.hasMatch()) {
                    found = match.captured();
                    return true;
                }
            }
            return false;
        },
        patience);
    ASSERT_TRUE(arrived) << "the words typed around the keys never reached a document";
    EXPECT_EQ(found, QStringLiteral("Tidemark")) << "the keys of commands that are off typed their letters";
    quit();
}

TEST_F(WritingEndToEndTest, SuggestingReachesTheEditorAlreadyOpen)
{
    ASSERT_TRUE(click(editorSpot) && press({QStringLiteral("ctrl+End")}));
    // Review > Suggesting: the menu's first item, once the menu is open
    // (on a busy machine the keys could come before it and go to the text).
    ASSERT_TRUE(click(spot::reviewMenu) && session.waitForMenu() && press({QStringLiteral("Down"), QStringLiteral("Return")}));
    const QString words = QStringLiteral(" Quiet tide.");
    ASSERT_TRUE(type(words));
    ASSERT_TRUE(waitForText(firstChapterID(), QStringLiteral("Quiet tide.")))
        << "the typed words never reached Arrival; it ends:\n"
        << text(firstChapterID()).right(200).toStdString();
    // Autosave may write the words before their markup is closed; what
    // counts is the text once the writer stops.
    quit();
    const QRegularExpression tracked(QStringLiteral("\\{\\+\\+ ?Quiet tide\\.\\+\\+\\}"));
    EXPECT_TRUE(tracked.match(text(firstChapterID())).hasMatch())
        << "typing after Review > Suggesting was saved untracked; Arrival ends:\n"
        << text(firstChapterID()).right(200).toStdString();
}

} // namespace
} // namespace velto::testing
