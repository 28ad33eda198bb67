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

TEST(CommentActionsInEditorTest, WhileSuggestingAReplyAResolveAndARemovalChangeTheCommentItselfUntracked)
{
    // Review > Suggesting tracks the writer's typing; a comment action is
    // no typing: it changes the comment's own markup, never as a suggested
    // insertion or deletion beside it.
    ensureGuiApplication();
    const QString comment = QStringLiteral("{>>Ann (2024-05-01 10:00): note<<}");
    const QString text = QStringLiteral("The {==lamp==}") + comment + QStringLiteral(" was cold.");
    OneChapterEditor project(text);
    project.inputs.trackChangesWhileTyping = true;
    project.editor->applyInputs(project.inputs);
    qint64 location = text.indexOf(QStringLiteral("{>>"));
    QString body = QStringLiteral("note");
    const auto act = [&](const CommentActionRequest::Action &action) {
        CommentActionRequest request;
        request.documentID = project.chapter.id;
        request.commentLocation = location;
        request.action = action;
        request.expectedQuote = QStringLiteral("lamp");
        request.expectedBody = body;
        NotificationBus::instance().post(NotificationBus::Name::CommentAction, QVariant::fromValue(&request));
        return request.handled;
    };
    ASSERT_TRUE(act(CommentActionRequest::Reply{QStringLiteral("Ben"), QStringLiteral("Which lamp?")}));
    QString published = project.editor->publishedText();
    EXPECT_FALSE(published.contains(QStringLiteral("{++"))) << published.toStdString();
    EXPECT_TRUE(published.contains(QStringLiteral("Which lamp?"))) << published.toStdString();
    EXPECT_EQ(published.count(QStringLiteral("{>>")), published.count(QStringLiteral("<<}")));

    ASSERT_TRUE(act(CommentActionRequest::SetResolved{true}));
    published = project.editor->publishedText();
    EXPECT_FALSE(published.contains(QStringLiteral("{++")) || published.contains(QStringLiteral("{--")))
        << published.toStdString();
    EXPECT_TRUE(published.contains(QStringLiteral("[resolved]"))) << published.toStdString();

    ASSERT_TRUE(act(CommentActionRequest::Remove{}));
    EXPECT_EQ(project.editor->publishedText(), QStringLiteral("The lamp was cold.")) << published.toStdString();
}

} // namespace
} // namespace velto::testing
