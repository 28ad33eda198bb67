/*
 * Checks the comment model from parsing up to editing in a project. Comments come from two
 * sources: markup inside a document's text, and a JSON side file whose records point at a passage
 * by quote and offset. The first tests cover the plain functions for ids, order, encoding and
 * finding a quote again. The project tests then open documents and act on comments through listed
 * snapshots, checking the text, the side file and the open count. Items and side files are written
 * before the project is opened, since loading happens then.
 */
#include "ReviewTestSupport.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/review/DocComments.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ReviewDocuments.h"

namespace velto::testing {
namespace {

// Author and minute are the same in both comments, so nothing but their order of occurrence can
// tell their ids apart.
const QString twoByAnn = QStringLiteral("A {==one==}{>>Ann (2024-05-01 10:00): first<<} and "
                                        "{==two==}{>>Ann (2024-05-01 10:00): second<<}.");

TEST(DocCommentsTest, IdsFollowAuthorDateAndOccurrenceNotPosition)
{
    const QUuid doc = QUuid::createUuid();
    const QList<DocComment> both = DocComments::inlineComments(twoByAnn, doc);
    ASSERT_EQ(both.size(), 2);
    EXPECT_NE(both[0].id, both[1].id);
    EXPECT_EQ(both[0].quote, QStringLiteral("one"));
    // Offsets count from 0: "A " takes 0 and 1, "{==" takes 2 to 4, so "one" begins at 5. The
    // comment's own markup begins later, at 11.
    EXPECT_EQ(both[0].location, 5); // the passage inside "{=="
    EXPECT_EQ(both[0].commentLocation, twoByAnn.indexOf(QStringLiteral("{>>")));

    // The first goes: the second takes its occurrence, and so its id.
    const QString second = QStringLiteral("B {==two==}{>>Ann (2024-05-01 10:00): second<<}.");
    // The id now belongs to a comment with another body and passage. An id by itself therefore
    // doesn't prove that a comment is the one seen earlier, and actions need to compare more than
    // that.
    EXPECT_EQ(DocComments::inlineComments(second, doc).value(0).id, both[0].id);
    // Another document gives other ids.
    EXPECT_NE(DocComments::inlineComments(twoByAnn, QUuid::createUuid()).value(0).id, both[0].id);
}

TEST(DocCommentsTest, UnreadableDateKeepsItsTextAndReadsAsDistantPast)
{
    const QList<DocComment> comments =
        DocComments::inlineComments(QStringLiteral("x{>>Ann (2024-13-45 99:99): hm<<}"), QUuid::createUuid());
    ASSERT_EQ(comments.size(), 1);
    // Month 13 and hour 99 can't be parsed. The raw text is kept as written, while created takes a
    // fixed early value that still compares with other dates.
    EXPECT_EQ(comments[0].createdText, QStringLiteral("2024-13-45 99:99"));
    EXPECT_EQ(comments[0].created, DocComments::distantPast());
    EXPECT_TRUE(comments[0].quote.isEmpty());
    // Without a passage the location is where the markup itself starts, right after the "x".
    EXPECT_EQ(comments[0].location, 1);
}

TEST(DocCommentsTest, SortPutsOpenInlineFirstThenByLocation)
{
    const auto make = [](bool resolved, bool sidecar, qint64 location, const char *body) {
        DocComment c;
        c.resolved = resolved;
        c.source = sidecar ? DocComment::Source::sidecar : DocComment::Source::inlineMarkup;
        c.location = location;
        c.body = QString::fromLatin1(body);
        return c;
    };
    // Locations are chosen to work against the expected order. The side-file comment at 0 still
    // comes after inline ones at 2 and 9, and the resolved one at 1 comes last, so being resolved
    // outweighs the source. The two at 2 keep their given order.
    QList<DocComment> list{make(true, false, 1, "r"), make(false, true, 0, "s"), make(false, false, 9, "i9"),
                           make(false, false, 2, "i2a"), make(false, false, 2, "i2b")};
    DocComments::sort(list);
    QStringList bodies;
    for (const DocComment &c : list)
        bodies << c.body;
    EXPECT_EQ(bodies, (QStringList{"i2a", "i2b", "i9", "s", "r"}));
}

TEST(DocCommentsTest, SideFileRoundTripsAndOneIncompleteRecordSpoilsIt)
{
    SidecarComment c;
    c.id = QUuid::createUuid();
    c.documentID = QUuid::createUuid();
    // A slash and quotation marks in the passage test that JSON escaping survives the round trip.
    c.quote = QStringLiteral("a/b \"q\"");
    c.location = 12;
    c.body = QStringLiteral("body");
    c.author = QStringLiteral("Ann");
    c.created = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 7), QTimeZone::utc());
    const QByteArray json = DocComments::encode({c});
    // Pins the stored form: compact, keys in alphabetical order, times in UTC with whole seconds.
    // The id is written in capitals without braces.
    EXPECT_TRUE(json.startsWith("[{\"author\":\"Ann\",\"body\":\"body\",\"created\":\"2024-05-01T10:00:07Z\","));
    EXPECT_TRUE(json.contains(c.id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
    EXPECT_EQ(DocComments::decode(json), (QList<SidecarComment>{c}));

    QByteArray incomplete = json;
    // Removes one required field. Decoding must then give no value at all, not a record with
    // resolved assumed false. If the encoder wrote the field differently, nothing would be
    // replaced and the check below would fail.
    incomplete.replace(",\"resolved\":false", "");
    EXPECT_FALSE(DocComments::decode(incomplete).has_value());
    QByteArray fractional = json;
    // Half a second is enough to make the date unreadable, and the decode is refused as a whole.
    fractional.replace("10:00:07Z", "10:00:07.5Z");
    EXPECT_FALSE(DocComments::decode(fractional).has_value());
}

TEST(DocCommentsTest, ReanchoringTable)
{
    // location is the old offset and expected the start of the nearest occurrence, with -1 when
    // the quote is gone. Distance is measured from start to start, in both directions: in the
    // fourth row the candidates are 3 and 12, and from 7 the earlier is nearer.
    struct Case {
        const char *text;
        const char *quote;
        qint64 location;
        qint64 expected;
    } cases[] = {
        {"abc quote def", "quote", 4, 4},       // still in place
        {"xx quote yy quote", "quote", 10, 12}, // the nearer of two (7 and 2 away)
        {"quote....quote", "quote", 2, 0},      // 2 and 7 away
        {"ab quote cd quote", "quote", 7, 3},   // 4 and 5 away
        {"no passage here", "quote", 3, -1},    // gone
        {"", "quote", 0, -1},                   // empty text
    };
    for (const Case &c : cases)
        EXPECT_EQ(DocComments::reanchoredLocation(QString::fromUtf8(c.text), QString::fromUtf8(c.quote), c.location),
                  c.expected)
            << c.text;
    // Two occurrences exactly as far from the old place: the earlier wins.
    EXPECT_EQ(DocComments::reanchoredLocation(QStringLiteral("q....xq"), QStringLiteral("q"), 3), 0);
}

class ProjectCommentsTest : public ReviewFixture {};

TEST_F(ProjectCommentsTest, SideFileCommentsLoadReanchorAndLeaveWithTheLastOne)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("The old passage stays."));
    SidecarComment c;
    c.id = QUuid::createUuid();
    c.documentID = chapter.id;
    c.quote = QStringLiteral("old passage");
    c.location = 4;
    c.body = QStringLiteral("Why?");
    c.author = QStringLiteral("Ann");
    c.created = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc());
    // Has to be on disk before the project opens, because the comments are expected to be loaded
    // right after that.
    writeFile(QStringLiteral(".velto-comments.json"), DocComments::encode({c}));
    openItems();
    ProjectComments &comments = review().comments();
    ASSERT_EQ(comments.sidecarComments().size(), 1);
    EXPECT_EQ(comments.openCommentCount(), 1);

    model->setDocumentText(QStringLiteral("The new passage stays."), chapter.id);
    // Called directly so the test needn't wait for the pause that normally comes before
    // re-anchoring.
    comments.reanchorSidecarComments(chapter.id);
    // A lost passage doesn't delete the comment. It stays with location -1, and that is saved to
    // the side file too.
    EXPECT_EQ(comments.sidecarComments()[0].location, -1);
    EXPECT_TRUE(readFile(QStringLiteral(".velto-comments.json")).contains("\"location\":-1"));
    model->setDocumentText(QStringLiteral("Now the old passage is back."), chapter.id);
    comments.reanchorSidecarComments(chapter.id);
    // The quote was kept while the location was -1, so the comment finds its passage again once
    // the words return: "Now the " is 8 characters long.
    EXPECT_EQ(comments.sidecarComments()[0].location, 8);

    // Editing or replying to a side-file comment does nothing; deleting
    // the last one removes the file.
    const DocComment listed = comments.commentList(chapter.id, true).value(0);
    comments.performCommentAction(CommentActionRequest::SetBody{QStringLiteral("x")}, listed);
    EXPECT_EQ(comments.sidecarComments()[0].body, QStringLiteral("Why?"));
    comments.toggleSidecarCommentResolved(listed, true);
    EXPECT_EQ(comments.openCommentCount(), 0);
    comments.deleteSidecarComment(listed);
    EXPECT_TRUE(comments.sidecarComments().isEmpty());
    EXPECT_FALSE(QFile::exists(projectFolder + QStringLiteral("/.velto-comments.json")));
}

TEST_F(ProjectCommentsTest, ReanchoringFollowsTypingAfterAPause)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("A quoted bit."));
    // The braces fill the fields by position: id, document, quote, location, body, author,
    // created, resolved. Reordering the struct would break this line.
    SidecarComment c{QUuid::createUuid(), chapter.id, QStringLiteral("quoted"), 2, QStringLiteral("b"),
                     QStringLiteral("Ann"), QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc()), false};
    writeFile(QStringLiteral(".velto-comments.json"), DocComments::encode({c}));
    openItems();
    model->setDocumentText(QStringLiteral("Now a quoted bit."), chapter.id);
    // No call to re-anchor is made here: the edit alone must bring it about. "Now a " moves the
    // quote from 2 to 6, and the wait gives the delayed work time to run.
    EXPECT_TRUE(waitUntil([&] { return review().comments().sidecarComments()[0].location == 6; }));
}

TEST_F(ProjectCommentsTest, ActionsEditTheTextOnceAndRecheckWhatTheyWereAskedAbout)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), twoByAnn);
    openItems();
    ProjectComments &comments = review().comments();
    const QList<DocComment> listed = comments.commentList(chapter.id, false);
    ASSERT_EQ(listed.size(), 2);

    // Resolving is an edit of the text: the mark goes inside the markup, after the date. The open
    // count falls from 2 to 1.
    comments.performCommentAction(CommentActionRequest::SetResolved{true}, listed[1]);
    EXPECT_TRUE(textOf(chapter).contains(QStringLiteral("[resolved]: second")));
    EXPECT_EQ(comments.openCommentCount(), 1);

    // An editor that shows the document carries the action out itself.
    int received = 0;
    // The request comes as a pointer so that setting handled reaches the sender. That works
    // because a lambda connected without a context object runs directly, during the emit.
    const auto connection = QObject::connect(&NotificationBus::instance(), &NotificationBus::commentAction,
                                             [&](const QVariant &object) {
                                                 auto *request = object.value<CommentActionRequest *>();
                                                 // A failed assertion here leaves the lambda, not the
                                                 // test. The count then stays at 0 and is caught
                                                 // after the call.
                                                 ASSERT_NE(request, nullptr);
                                                 ++received;
                                                 request->handled = true;
                                             });
    const QString before = textOf(chapter);
    comments.performCommentAction(CommentActionRequest::Remove{}, listed[0]);
    // The bus outlives the test while the lambda refers to a local counter, so the connection must
    // end here. It would also keep claiming the actions below, and the text would never change.
    QObject::disconnect(connection);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(textOf(chapter), before);

    // The writer acted on a comment that changed meanwhile: nothing happens.
    DocComment stale = listed[0];
    // The id still matches and the body doesn't. Since another comment can inherit an id, the body
    // is compared before anything is removed.
    stale.body = QStringLiteral("what it said before");
    comments.performCommentAction(CommentActionRequest::Remove{}, stale);
    EXPECT_EQ(textOf(chapter), before);

    comments.performCommentAction(CommentActionRequest::Reply{QStringLiteral("Bo"), QStringLiteral("Done")},
                                  listed[0]);
    // Passing true includes resolved comments, hence two. Open ones sort first, so after[0] is the
    // comment that was just answered.
    const QList<DocComment> after = comments.commentList(chapter.id, true);
    ASSERT_EQ(after.size(), 2);
    ASSERT_EQ(after[0].replies.size(), 1);
    EXPECT_EQ(after[0].replies[0].text, QStringLiteral("Done"));
    // The comment is inline, yet this call handles it too: the markup leaves the text and the
    // passage "one" remains without its braces.
    comments.deleteSidecarComment(after[0]);
    EXPECT_FALSE(textOf(chapter).contains(QStringLiteral("first")));
    EXPECT_TRUE(textOf(chapter).startsWith(QStringLiteral("A one and ")));
}

TEST_F(ProjectCommentsTest, AddingACommentChecksTheRangeAndTrashIsNotCounted)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("Hello world"));
    // Built by hand because it has to sit inside the Trash folder. Its comment is open, yet the
    // count below must be 0.
    BinderItem trashed = document(QStringLiteral("Old"), QStringLiteral("Old.md"));
    writeFile(QStringLiteral("Draft/Old.md"), "x{>>Ann (2024-05-01 10:00): trashed<<}");
    items.append(folder(QStringLiteral("Trash"), {trashed}));
    openItems();
    ProjectComments &comments = review().comments();
    EXPECT_EQ(comments.openCommentCount(), 0);
    const QDateTime date(QDate(2024, 5, 1), QTime(10, 0));
    // "Hello world" has 11 characters. A start of 6 with length 6 would end at 12, so nothing is
    // added; length 5 ends exactly at 11 and is accepted.
    EXPECT_FALSE(comments.addInlineComment(chapter.id, 6, 6, QStringLiteral("b"), QStringLiteral("Ann"), date));
    const auto added = comments.addInlineComment(chapter.id, 6, 5, QStringLiteral("Big?"), QStringLiteral("Ann"), date);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->quote, QStringLiteral("world"));
    EXPECT_EQ(added->body, QStringLiteral("Big?"));
    EXPECT_EQ(comments.openCommentCount(), 1);
    EXPECT_TRUE(comments.findInlineComment(added->id).has_value());
    // A comment in the Trash is still found by its id.
    const QList<DocComment> old = DocComments::inlineComments(textOf(trashed), trashed.id);
    ASSERT_EQ(old.size(), 1);
    // Looking up by id covers more than counting does, so a link to a comment still works after
    // its document is thrown away.
    EXPECT_TRUE(comments.findInlineComment(old[0].id).has_value());
}

TEST_F(ProjectCommentsTest, CollaboratorNameFallsBackWhenTheSettingIsBlank)
{
    prefs.setString(QStringLiteral("collaboratorName"), QStringLiteral("  Ann Lee\t"));
    EXPECT_EQ(ReviewDocuments::collaboratorName(prefs), QStringLiteral("Ann Lee"));
    // A name of spaces counts as no name. The account's full name comes next, and "Me" when that
    // is empty too, so the expected value depends on the machine.
    prefs.setString(QStringLiteral("collaboratorName"), QStringLiteral("   "));
    const QString account = ReviewDocuments::accountFullName();
    EXPECT_EQ(ReviewDocuments::collaboratorName(prefs), account.isEmpty() ? QStringLiteral("Me") : account);
}

} // namespace
} // namespace velto::testing
