// A comment action handed to the editor that shows the document: carried out
// on the editor's own text only when the comment at the named place still
// quotes and says what the writer acted on.

#include "support/OneChapterEditor.h"
#include "support/ShellTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/review/CommentActions.h"

namespace velto::testing {
namespace {

TEST(CommentActionsInEditorTest, TheEditorActsOnlyOnTheCommentItWasAskedAbout)
{
    ensureGuiApplication();
    const QString comment = QStringLiteral("{>>Ann (2024-05-01 10:00): note<<}");
    const QString text = QStringLiteral("A {==one==}") + comment + QStringLiteral(" and {==two==}") + comment + u'.';
    OneChapterEditor project(text);
    ASSERT_EQ(project.editor->publishedText(), text);
    const qint64 second = text.lastIndexOf(QStringLiteral("{>>"));

    const auto ask = [&](const QString &quote) {
        CommentActionRequest request;
        request.documentID = project.chapter.id;
        request.commentLocation = second;
        request.action = CommentActionRequest::SetResolved{true};
        request.expectedQuote = quote;
        request.expectedBody = QStringLiteral("note");
        NotificationBus::instance().post(NotificationBus::Name::CommentAction, QVariant::fromValue(&request));
        return request.handled;
    };
    // Same author, date and body, another passage: the ids shifted since.
    EXPECT_FALSE(ask(QStringLiteral("one")));
    EXPECT_EQ(project.editor->publishedText(), text);
    EXPECT_TRUE(ask(QStringLiteral("two")));
    EXPECT_TRUE(project.editor->publishedText().endsWith(QStringLiteral("{==two==}{>>Ann (2024-05-01 10:00) [resolved]: note<<}.")));
    EXPECT_TRUE(project.editor->publishedText().startsWith(QStringLiteral("A {==one==}") + comment));
}

} // namespace
} // namespace velto::testing
