#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/CitationHover.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/assist/ReviewRequests.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/assist/RewriteSession.h"
#include "app/model/core/NotificationBus.h"
#include "support/EditorTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;

TEST(HoverAndReviewTest, CitationKeysUnderTheMouse)
{
    const QStringList keys{"smith2020", "doe:a"};
    const QHash<QString, QString> summaries{{"jones", "Jones, Things (1999)"}};
    const QString text = QStringLiteral("See @smith2020. And @jones, @other and @doe:a-");
    const auto at = [&](qint64 index) { return CitationHover::citationKeyAt(text, index, keys, summaries); };
    ASSERT_TRUE(at(6));
    EXPECT_EQ(at(6)->key, QStringLiteral("smith2020"));
    EXPECT_EQ(at(6)->range, TextRange(4, 11)); // the full stop stays in the hovered range
    EXPECT_TRUE(at(15));                       // just after the key
    EXPECT_EQ(at(22)->key, QStringLiteral("jones"));
    EXPECT_FALSE(at(text.indexOf(QStringLiteral("other"))));
    EXPECT_EQ(at(text.size() - 2)->key, QStringLiteral("doe:a"));
    EXPECT_FALSE(at(-1));

    EXPECT_EQ(CitationHover::toggledTaskBox(QStringLiteral("- [ ] a"), 2), QStringLiteral("[x]"));
    EXPECT_EQ(CitationHover::toggledTaskBox(QStringLiteral("- [X] a"), 2), QStringLiteral("[ ]"));
    EXPECT_FALSE(CitationHover::toggledTaskBox(QStringLiteral("- [ ] a"), 3));
    EXPECT_FALSE(CitationHover::toggledTaskBox(QStringLiteral("- [ ]"), 3));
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
    hover.requireActiveWindow = false;
    hover.mouseAt(6);
    EXPECT_FALSE(hover.isCardShown());
    QTRY_VERIFY_WITH_TIMEOUT(hover.isCardShown(), 5000);
    EXPECT_EQ(hover.cardSummary(), QStringLiteral("smith2020")); // no summary: the key itself
    hover.mouseAt(std::nullopt);
    EXPECT_EQ(hover.hoveredKeyRange().location, TextRange::NotFound);

    QSignalSpy wiki(&NotificationBus::instance(), &NotificationBus::openWikilink);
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
    auto target = ReviewRequests::commentTarget(text, TextRange(14, 0));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->quote, QStringLiteral("Second one here."));
    target = ReviewRequests::commentTarget(text, TextRange(10, 0)); // just after a full stop
    EXPECT_EQ(target->quote, QStringLiteral("First one."));
    target = ReviewRequests::commentTarget(QStringLiteral("  word  "), TextRange(0, 8));
    EXPECT_EQ(target->anchor, TextRange(2, 4));

    EXPECT_EQ(ReviewRequests::suggestionMarkup("same", "same", "Ann"), QStringLiteral("same"));
    EXPECT_NE(ReviewRequests::suggestionMarkup("old words", "new words", "Ann").indexOf(QStringLiteral("{~~")), -1);

    EXPECT_EQ(ReviewRequests::locateRewriteRange("xx abc", TextRange(3, 3), "abc"), TextRange(3, 3));
    EXPECT_EQ(ReviewRequests::locateRewriteRange("more xx abc", TextRange(3, 3), "abc"), TextRange(8, 3));
    EXPECT_FALSE(ReviewRequests::locateRewriteRange("gone", TextRange(0, 3), "abc"));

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
    assist.confirmWholeDocumentRewrite = [] { return false; };
    view->setSelectedRange(TextRange(0, 0));
    assist.requestRewrite();
    EXPECT_EQ(rewrites.size(), 0); // cancelled
    view->setSelectedRange(TextRange(0, 5));
    assist.requestRewrite();
    ASSERT_EQ(rewrites.size(), 1);
    const auto session = rewrites.first().first().value<RewriteSession>();
    EXPECT_EQ(session.original, QStringLiteral("Plain"));
    view->setSelectedRange(TextRange(0, 0));
    view->replaceText(TextRange(0, 0), QStringLiteral("New. "));
    session.onReplace(QStringLiteral("Simple"));
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("New. Simple {==words")));
    session.onReplace(QString()); // an empty rewrite changes nothing
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("New. Simple {==words")));
    editor.reset();
    test::drainEvents();
}
