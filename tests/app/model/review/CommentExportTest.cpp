/*
 * Checks how comments leave the project in four forms: marked spans, LaTeX commands, Word comment
 * ranges and a Markdown appendix. The first tests call the text functions directly with hand-made
 * comments. The later ones open a project, because Word numbers and the appendix draw on several
 * documents. For Word the entries are collected first, which also fills the table of numbers, and
 * the text is then exported with ranges carrying those same numbers.
 */
#include "ReviewTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/CommentExport.h"
#include "app/model/compile/run/DocxComments.h"
#include "app/model/core/PreferenceDefaults.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ReviewDocuments.h"

namespace velto::testing {
namespace {

using namespace CommentExport;

// Sets no date, quote or source, so the rendering tests depend on nothing but author and body.
DocComment comment(const QString &author, const QString &body)
{
    DocComment c;
    c.author = author;
    c.body = body;
    return c;
}

TEST(CommentExportTest, RenderingOneCommentTable)
{
    // The empty author gives the label "Comment:". The leading space is dropped and the line break
    // becomes a space, so the comment stays within one inline span, with the reply after the
    // arrow.
    DocComment replied = comment(QString(), QStringLiteral(" Line one\nline two"));
    replied.replies.append({QStringLiteral("Bo"), QString(), QStringLiteral("ok")});
    // The two flags choose the form: latex switches from a span to a raw LaTeX command, and
    // removed adds the words "(on removed text)" to the label.
    struct Case {
        DocComment comment;
        bool latex;
        bool removed;
        const char *expected;
    } cases[] = {
        {replied, false, false, "[**Comment:** Line one line two \u21A9 Bo: ok]{.velto-comment}"},
        {comment(QStringLiteral("Ann"), QStringLiteral("gone")), false, true,
         "[**Ann \\(on removed text\\):** gone]{.velto-comment}"},
        {comment(QStringLiteral("A\\n"), QStringLiteral("it`s 50% {x}")), true, false,
         "`\\veltocomment{A\\textbackslash n}{it's 50\\% \\{x\\}}`{=latex}"},
        // A reviewer's text cannot open markup, raw HTML or a script.
        {comment(QStringLiteral("<b>Eve</b>"), QStringLiteral("<script>alert(1)</script> ]{.x} *y*")), false, false,
         "[**\\<b\\>Eve\\</b\\>:** \\<script\\>alert\\(1\\)\\</script\\> \\]\\{.x\\} \\*y\\*]{.velto-comment}"},
    };
    // The expected text is also the failure message, which shows which row failed. In the LaTeX
    // row the backtick of "it`s" must turn into an apostrophe, since a backtick would end the raw
    // code span early.
    for (const Case &c : cases)
        EXPECT_EQ(renderExportComment(c.comment, c.latex, c.removed), QString::fromUtf8(c.expected)) << c.expected;
    // The space after \textbackslash ends the command name, and the empty braces after \^ and \~
    // keep them from becoming accents on the next character.
    EXPECT_EQ(latexEscape(QStringLiteral("\\{}#$%&_^~")),
              QStringLiteral("\\textbackslash \\{\\}\\#\\$\\%\\&\\_\\^{}\\~{}"));
}

TEST(CommentExportTest, InlineCommentsRenderAfterTheirPassage)
{
    const QUuid doc = QUuid::createUuid();
    // Two comments share one passage, and a third piece of markup holds just "@Ann". That last one
    // must pass through unchanged in all the forms tested here.
    const QString two = QStringLiteral("A {==passage==}{>>Ann (2024-05-01 10:00): one<<}{>>Bo (2024-05-01 10:00): two<<} "
                                       "end{>>@Ann<<}");
    EXPECT_EQ(exportTextWithComments(two, doc, {}, {}, false, false),
              QStringLiteral("A passage [**Ann:** one]{.velto-comment} [**Bo:** two]{.velto-comment} end{>>@Ann<<}"));
    // LaTeX output puts no space between the passage and the first command, unlike the span form
    // above, but does separate the two commands.
    EXPECT_EQ(exportTextWithComments(two, doc, {}, {}, false, true),
              QStringLiteral("A passage`\\veltocomment{Ann}{one}`{=latex} `\\veltocomment{Bo}{two}`{=latex} "
                             "end{>>@Ann<<}"));
    // A resolved comment is not rendered: its markup, passage marks included, comes back exactly
    // as it went in.
    const QString resolved = QStringLiteral("A {==passage==}{>>Ann (2024-05-01 10:00) [resolved]: one<<} b");
    EXPECT_EQ(exportTextWithComments(resolved, doc, {}, {}, false, false), resolved);
    EXPECT_EQ(exportTextWithComments(QStringLiteral("plain"), doc, {}, {}, false, false), QStringLiteral("plain"));

    // For Word: the comments' ranges, numbered as the entries were.
    const QList<DocComment> inlines = DocComments::inlineComments(two, doc);
    // The table is keyed by comment id, and ids depend on the document. The list must therefore be
    // read with the same doc that is passed to the export, or no number would be found.
    const IdTable<int> numbers{{inlines[0].id, 1}, {inlines[1].id, 2}};
    // Both comments cover "passage", so both ranges open before it and close after it, in number
    // order. The bodies are absent from the text because Word takes them from the entries.
    EXPECT_EQ(exportTextWithComments(two, doc, {}, numbers, true, false),
              QStringLiteral("A ") + WordMarkup::commentRangeStart(1) + WordMarkup::commentRangeStart(2)
                  + QStringLiteral("passage") + WordMarkup::commentRangeEnd(1) + WordMarkup::commentRangeEnd(2)
                  + QStringLiteral(" end{>>@Ann<<}"));
}

TEST(CommentExportTest, SideFileCommentsFollowTheirQuoteOrGoToTheEnd)
{
    const auto sidecar = [](const char *quote, qint64 location, const char *body) {
        DocComment c;
        c.source = DocComment::Source::sidecar;
        c.quote = QString::fromUtf8(quote);
        c.location = location;
        c.author = QStringLiteral("Ann");
        c.body = QString::fromUtf8(body);
        return c;
    };
    // "same" stands at 4. The second comment claims 9, where "words" begins, so it falls back to
    // the one place its quote occurs and follows the first. "vanished" occurs nowhere, so its
    // comment becomes a closing paragraph marked as being on removed text.
    const QString out = exportTextWithComments(
        QStringLiteral("The same words."), QUuid::createUuid(),
        {sidecar("same", 4, "first"), sidecar("same", 9, "second"), sidecar("vanished", 0, "gone")}, {}, false,
        false);
    EXPECT_EQ(out, QStringLiteral("The same [**Ann:** first]{.velto-comment} [**Ann:** second]{.velto-comment} "
                                  "words.\n\n[**Ann \\(on removed text\\):** gone]{.velto-comment}"));
}

class ProjectCommentExportTest : public ReviewFixture {};

TEST_F(ProjectCommentExportTest, WordNumbersRunAcrossTheManuscriptAndTheReviewFileListsOpenComments)
{
    // The first body has a line break, which the appendix keeps. The second comment is resolved,
    // so it takes no number and doesn't appear in the appendix.
    const BinderItem one = add(QStringLiteral("One"),
                               QStringLiteral("{==a==}{>>Ann (2024-05-01 10:00): first\nline<<} "
                                              "{==b==}{>>Bo (2024-05-01 10:00) [resolved]: done<<}"));
    add(QStringLiteral("Empty"), QStringLiteral("nothing"));
    const BinderItem two = add(QStringLiteral("Two"), QStringLiteral("x{>>Cy (2024-05-02 09:00): <script><<}"));
    openItems();
    ProjectComments &comments = review().comments();
    // Fills compileCommentIDs as well as returning the entries. It has to run before the export
    // below, which is handed no numbers itself. Ann's comment gets 1 and Cy's gets 2: neither the
    // resolved comment nor the document without comments uses one up.
    const QList<WordMarkup::CommentEntry> entries = wordCommentEntries(*model, comments.compileCommentIDs);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id, 1);
    EXPECT_EQ(entries[1].author, QStringLiteral("Cy"));
    EXPECT_EQ(comments.compileCommentIDs.value(comments.commentList(two.id, false).value(0).id), 2);
    EXPECT_TRUE(exportTextWithComments(*model, textOf(one), one.id, true, false)
                    .startsWith(WordMarkup::commentRangeStart(1)));

    const QString appendix = commentsAppendix(*model, QStringLiteral("6 May 2024"), {one.id, two.id});
    // No manuscript title is set, so the heading shows the project's name, put in here to match
    // whatever the fixture uses. Cy's comment has no passage and so no quoted line, and its angle
    // brackets are escaped.
    EXPECT_EQ(appendix, QStringLiteral("# Comments\n\n*Book.velto \u2014 6 May 2024*\n\n"
                                       "## One\n\n> a\n\n**Ann** \u2014 first\nline\n\n"
                                       "## Two\n\n**Cy** \u2014 \\<script\\>\n")
                            .replace(QStringLiteral("Book.velto"), model->projectName()));
    // A document left out keeps its comments to itself.
    EXPECT_FALSE(commentsAppendix(*model, QStringLiteral("6 May 2024"), {one.id}).contains(u"Cy"_qs));
}

// The sample's private note names no one and has no date: in Word it is the
// writer's, undated, never an empty author dated the year 1.
TEST_F(ProjectCommentExportTest, AnUnsignedCommentGoesToWordAsTheWritersUndated)
{
    add(QStringLiteral("One"), QStringLiteral("The entry{>>Check the tide tables.<<} ends."));
    openItems();
    // The spaces around the name must be trimmed before it reaches the author attribute. The
    // initials OQ come from its two words.
    prefs.setString(QString::fromLatin1(PreferenceDefaults::Keys::collaboratorName), QStringLiteral(" Orla Quinn "));
    IdTable<int> numbers;
    const QList<WordMarkup::CommentEntry> entries = wordCommentEntries(*model, numbers);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].author, QStringLiteral("Orla Quinn"));
    EXPECT_FALSE(entries[0].date.isValid());
    const QByteArray xml = DocxComments::commentsXml(entries);
    EXPECT_TRUE(xml.contains("w:author=\"Orla Quinn\" w:initials=\"OQ\">")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("w:date"));
    // Without a name of the writer's, the manuscript's first author.
    prefs.setString(QString::fromLatin1(PreferenceDefaults::Keys::collaboratorName), QString());
    // The account's full name goes before the manuscript's authors, so the expected value depends
    // on the machine running the test. In the author list the blank part before the first
    // semicolon is skipped.
    EXPECT_EQ(ReviewDocuments::senderName(prefs, u" ; Ada Lovelace; Bo"_qs),
              ReviewDocuments::accountFullName().isEmpty() ? u"Ada Lovelace"_qs : ReviewDocuments::accountFullName());
    EXPECT_EQ(ReviewDocuments::senderName(prefs, QString()),
              ReviewDocuments::accountFullName().isEmpty() ? u"Velto"_qs : ReviewDocuments::accountFullName());
}

TEST_F(ProjectCommentExportTest, AProjectWithoutOpenCommentsSaysSo)
{
    const BinderItem one = add(QStringLiteral("One"), QStringLiteral("text"));
    openItems();
    // Once a title is set it replaces the project name in the heading, trimmed to "My Book".
    model->setManuscriptTitle(QStringLiteral("  My Book "));
    EXPECT_EQ(commentsAppendix(*model, QStringLiteral("today"), {one.id}),
              QStringLiteral("# Comments\n\n*My Book \u2014 today*\n\n*No open comments.*"));
}

} // namespace
} // namespace velto::testing
