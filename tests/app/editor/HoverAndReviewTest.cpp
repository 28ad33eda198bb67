/*
 * Exercises the editor's hover, link, comment and rewrite helpers, first as plain functions on
 * strings and ranges, then through a real MarkdownEditor. Links travel as strings: linkAt() builds
 * one from a point and linkClicked() acts on it, returning false for those it does not handle. A
 * rewrite request goes out over NotificationBus as a RewriteSession, whose callbacks later write
 * the answer into the passage. In between, the passage is followed through edits and refused once
 * it has changed inside.
 */
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/CitationHover.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/assist/ReviewRequests.h"
#include "app/editor/view/CitationTextView.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/assist/RewriteSession.h"
#include "app/model/core/NotificationBus.h"
#include "support/EditorTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;

TEST(HoverAndReviewTest, CitationKeysUnderTheMouse)
{
    // A key counts as known from either source: jones appears only in the summaries and doe:a only
    // in the key list, while other is in neither and gives no result.
    const QStringList keys{"smith2020", "doe:a"};
    const QHash<QString, QString> summaries{{"jones", "Jones, Things (1999)"}};
    const QString text = QStringLiteral("See @smith2020. And @jones, @other and @doe:a-");
    const auto at = [&](qint64 index) { return CitationHover::citationKeyAt(text, index, keys, summaries); };
    ASSERT_TRUE(at(6));
    EXPECT_EQ(at(6)->key, QStringLiteral("smith2020"));
    // The range starts at the @ sign: 4 for the sign, then nine key characters and the full stop
    // make 11, ending at 15. The returned key leaves the full stop out.
    EXPECT_EQ(at(6)->range, TextRange(4, 11)); // the full stop stays in the hovered range
    EXPECT_TRUE(at(15));                       // just after the key
    EXPECT_EQ(at(22)->key, QStringLiteral("jones"));
    EXPECT_FALSE(at(text.indexOf(QStringLiteral("other"))));
    // Punctuation inside a key is kept but trailing punctuation is dropped, so the colon stays and
    // the final hyphen goes.
    EXPECT_EQ(at(text.size() - 2)->key, QStringLiteral("doe:a"));
    EXPECT_FALSE(at(-1));

    // The offset must be that of the opening bracket; one character further in gives no result,
    // even though it is still inside the box. A capital X counts as ticked.
    EXPECT_EQ(CitationHover::toggledTaskBox(QStringLiteral("- [ ] a"), 2), QStringLiteral("[x]"));
    EXPECT_EQ(CitationHover::toggledTaskBox(QStringLiteral("- [X] a"), 2), QStringLiteral("[ ]"));
    EXPECT_FALSE(CitationHover::toggledTaskBox(QStringLiteral("- [ ] a"), 3));
    EXPECT_FALSE(CitationHover::toggledTaskBox(QStringLiteral("- [ ]"), 3));
}

// A click on a task box toggles the box it lands on, also when text typed
// above has moved it since the paragraph was last styled.
TEST(HoverAndReviewTest, AClickedTaskBoxTogglesWhereItStandsNow)
{
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("- [ ] one\n- [ ] two\n"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->resize(600, 400);
    editor->show();
    CitationTextView *view = editor->textView();
    // Styling is brought up to date before the insertion and not requested again after it, so the
    // link must be worked out from the present text. The second box moves from 12 to 25, as the
    // typed line is 13 characters long.
    editor->coordinator().runPendingWork();
    ASSERT_TRUE(view->replaceText(TextRange(0, 0), QStringLiteral("Typed above.\n")));
    const qint64 box = view->editorText().indexOf(QStringLiteral("[ ] two"));
    QTextCursor inside(view->document());
    inside.setPosition(int(box + 1));
    // The cursor rectangle lies between the bracket and the blank; two pixels to the right puts
    // the point over the box's inside.
    const QPoint point = view->cursorRect(inside).center() + QPoint(2, 0);
    CitationHover &hover = editor->assist()->hover();
    const std::optional<QString> link = hover.linkAt(point);
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, QStringLiteral("velto-check:%1").arg(box));
    EXPECT_TRUE(hover.linkClicked(*link));
    EXPECT_EQ(view->editorText(), QStringLiteral("Typed above.\n- [ ] one\n- [x] two\n"));
    editor.reset();
    test::drainEvents();
}

TEST(HoverAndReviewTest, TheCardOpensAfterAPauseOnAKnownKey)
{
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("See @smith2020 and @nokey."));
    EditorInputs inputs = store.inputs(id);
    inputs.citationKeys = {"smith2020"};
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->show();
    CitationHover &hover = editor->assist()->hover();
    // Lets the card open even when the test window is not the active one.
    hover.requireActiveWindow = false;
    hover.mouseAt(6);
    EXPECT_FALSE(hover.isCardShown());
    QTRY_VERIFY_WITH_TIMEOUT(hover.isCardShown(), 30000);
    EXPECT_EQ(hover.cardSummary(), QStringLiteral("smith2020")); // no summary: the key itself
    // Leaving the text clears the hovered range at once, without a pause.
    hover.mouseAt(std::nullopt);
    EXPECT_EQ(hover.hoveredKeyRange().location, TextRange::NotFound);

    QSignalSpy wiki(&NotificationBus::instance(), &NotificationBus::openWikilink);
    // The title is percent-decoded before it is sent. An empty title is still reported as handled
    // but sends no signal, so the count stays at 1. A box link without a number and a web link are
    // both declined.
    EXPECT_TRUE(hover.linkClicked(QStringLiteral("velto-wiki:Chapter%20One")));
    ASSERT_EQ(wiki.size(), 1);
    EXPECT_EQ(wiki.first().first().toMap().value("title").toString(), QStringLiteral("Chapter One"));
    EXPECT_TRUE(hover.linkClicked(QStringLiteral("velto-wiki:")));
    EXPECT_EQ(wiki.size(), 1);
    EXPECT_FALSE(hover.linkClicked(QStringLiteral("velto-check:x")));
    EXPECT_FALSE(hover.linkClicked(QStringLiteral("https://e.org")));
    editor.reset();
    test::drainEvents();
}

TEST(HoverAndReviewTest, CommentsSuggestionsAndRewrites)
{
    const QString text = QStringLiteral("First one. Second one here.\n\nLast.");
    // With an empty selection the target is the sentence around the caret. Offset 10 lies between
    // two sentences and goes to the one that just ended, not to the one starting at 11.
    auto target = ReviewRequests::commentTarget(text, TextRange(14, 0));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->quote, QStringLiteral("Second one here."));
    target = ReviewRequests::commentTarget(text, TextRange(10, 0)); // just after a full stop
    EXPECT_EQ(target->quote, QStringLiteral("First one."));
    // Blanks at both ends of a selection are trimmed, so 0 to 8 becomes the four letters at 2.
    target = ReviewRequests::commentTarget(QStringLiteral("  word  "), TextRange(0, 8));
    EXPECT_EQ(target->anchor, TextRange(2, 4));

    EXPECT_EQ(ReviewRequests::suggestionMarkup("same", "same", "Ann"), QStringLiteral("same"));
    EXPECT_NE(ReviewRequests::suggestionMarkup("old words", "new words", "Ann").indexOf(QStringLiteral("{~~")), -1);

    // A passage sent for rewriting, followed through edits (the edit's new
    // range and its change in length).
    const TextRange passage(10, 5);
    // The replaced length is the new length minus the change. For a range of 0 at 4 with a change
    // of -6, the old text ran from 4 to 10, ending where the passage begins, so the passage moves
    // whole. At 8 with -4 it ran to 12, cutting into the passage.
    EXPECT_EQ(ReviewRequests::followEdit(passage, TextRange(0, 3), 3), TextRange(13, 5));   // typed before
    EXPECT_EQ(ReviewRequests::followEdit(passage, TextRange(10, 2), 2), TextRange(12, 5));  // typed at its start
    EXPECT_EQ(ReviewRequests::followEdit(passage, TextRange(4, 0), -6), TextRange(4, 5));   // deleted up to it
    EXPECT_EQ(ReviewRequests::followEdit(passage, TextRange(15, 4), 4), passage);           // typed at its end
    EXPECT_FALSE(ReviewRequests::followEdit(passage, TextRange(12, 1), 0));                 // changed inside
    EXPECT_FALSE(ReviewRequests::followEdit(passage, TextRange(8, 0), -4));                 // deleted across its start
    // The text at the tracked range must still equal the original. A missing range, or one running
    // past the end of the text, gives no target.
    EXPECT_EQ(ReviewRequests::rewriteTarget("xx abc", TextRange(3, 3), "abc"), TextRange(3, 3));
    // Never the first other occurrence: that may be another passage.
    EXPECT_FALSE(ReviewRequests::rewriteTarget("abc xx abd", TextRange(7, 3), "abc"));
    EXPECT_FALSE(ReviewRequests::rewriteTarget("abc", std::nullopt, "abc"));
    EXPECT_FALSE(ReviewRequests::rewriteTarget("ab", TextRange(0, 3), "abc"));

    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Plain words here."));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    CitationTextView *view = editor->textView();
    EditorAssist &assist = *editor->assist();
    assist.askCommentBody = [](const QString &quote) {
        EXPECT_EQ(quote, QStringLiteral("words"));
        return std::optional<QString>(QStringLiteral("why?"));
    };
    view->setSelectedRange(TextRange(6, 5));
    assist.addComment();
    EXPECT_TRUE(view->editorText().contains(QStringLiteral("{==words==}{>>")));
    EXPECT_TRUE(view->editorText().contains(QStringLiteral("why?<<}")));

    QSignalSpy rewrites(&NotificationBus::instance(), &NotificationBus::rewriteRequested);
    // An empty selection means the whole document and needs this confirmation. The callback keeps
    // refusing, yet the request with a selection below still goes out.
    assist.confirmWholeDocumentRewrite = [] { return false; };
    view->setSelectedRange(TextRange(0, 0));
    assist.requestRewrite();
    EXPECT_EQ(rewrites.size(), 0); // cancelled
    view->setSelectedRange(TextRange(0, 5));
    assist.requestRewrite();
    ASSERT_EQ(rewrites.size(), 1);
    const auto session = rewrites.first().first().value<RewriteSession>();
    EXPECT_EQ(session.original, QStringLiteral("Plain"));
    EXPECT_EQ(session.requester.data(), static_cast<QObject *>(view));
    // The caret is moved away first, so the replacement has to rely on the tracked passage and not
    // on the current selection. Five characters typed at 0 shift it from 0 to 5.
    view->setSelectedRange(TextRange(0, 0));
    view->replaceText(TextRange(0, 0), QStringLiteral("New. "));
    // The passage moved with the text typed before it.
    EXPECT_TRUE(session.onReplace(QStringLiteral("Simple")));
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("New. Simple {==words")));
    EXPECT_FALSE(session.onReplace(QString())); // an empty rewrite changes nothing
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("New. Simple {==words")));

    // As tracked changes, by the writer, word by word.
    view->setSelectedRange(TextRange(5, 6));
    assist.requestRewrite();
    ASSERT_EQ(rewrites.size(), 2);
    const auto second = rewrites.last().first().value<RewriteSession>();
    EXPECT_TRUE(second.onSuggest(QStringLiteral("Plain")));
    // Drawn as the editor's tracked changes; written as review markup.
    const QString published = editor->publishedText();
    EXPECT_TRUE(published.startsWith(QStringLiteral("New. {~~Simple~>Plain~~}{>>@"))) << published.toStdString();
    EXPECT_TRUE(CriticMarkup::acceptedText(published).startsWith(QStringLiteral("New. Plain words")));
    EXPECT_TRUE(CriticMarkup::originalText(published).startsWith(QStringLiteral("New. Simple words")));
    // A passage edited meanwhile is refused, not looked for elsewhere.
    view->setSelectedRange(TextRange(0, 4));
    assist.requestRewrite();
    const auto third = rewrites.last().first().value<RewriteSession>();
    // The edit keeps the length, so only the changed character inside the passage can cause the
    // refusal.
    view->replaceText(TextRange(1, 1), QStringLiteral("E"));
    EXPECT_FALSE(third.onReplace(QStringLiteral("Old.")));
    editor.reset();
    // The session copy outlives the editor, so its callbacks must cope with the editor being gone
    // and report failure.
    EXPECT_FALSE(second.onReplace(QStringLiteral("Gone"))); // the editor went
    test::drainEvents();
}
