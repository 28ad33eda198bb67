/*
 * Exercises the review of tracked changes, from finding them in the text to stamping a finished
 * document. ReviewChanges parses the markup; TrackedChangeReview keeps a cursor and an author
 * filter over the result. Resolving does not touch the text: it posts a request on the bus for the
 * editor, and the document is stamped later, once no change is left in it. The fixture records the
 * posts, and tests play the editor by setting the text themselves. A last test turns an earlier
 * version into such changes.
 */
#include "ReviewTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/TrackedChangeReview.h"

namespace velto::testing {
namespace {

TEST(ReviewChangesTest, ChangesAndTheirAuthorsTable)
{
    // One entry is expected for each change, empty where it has no author. A highlight or a
    // comment is no change. The author's comment must follow the change directly, so a single
    // blank between them breaks the link, and an empty name counts as none.
    struct Case {
        const char *text;
        QList<std::optional<QString>> authors;
    } cases[] = {
        {"only {==highlight==}{>>comment<<}", {}},
        {"a{++b++}{>>@Ann<<}c", {QStringLiteral("Ann")}},
        {"a{++b++} {>>@Ann<<}c", {std::nullopt}},
        {"a{--b--}{>>@<<}c{~~x~>y~~}", {std::nullopt, std::nullopt}},
    };
    for (const Case &c : cases) {
        QList<std::optional<QString>> authors;
        for (const ReviewChange &change : ReviewChanges::of(QString::fromUtf8(c.text)))
            authors << change.author;
        EXPECT_EQ(authors, c.authors) << c.text;
    }
    const ReviewChange substitution = ReviewChanges::of(QStringLiteral("x{~~a~>b~~}")).value(0);
    // The location is that of the opening brace, one unit after the x.
    EXPECT_EQ(substitution.location, 1);
    EXPECT_EQ(substitution.oldText, QStringLiteral("a"));
    EXPECT_EQ(substitution.newText, QStringLiteral("b"));
    EXPECT_EQ(substitution.kindTitle(), QStringLiteral("Replacement"));
}

TEST(ReviewChangesTest, ReviewersAreSummarisedLatestFirst)
{
    // The map iterates by name, A before B, so the expected text can only come from ordering by
    // date.
    const QMap<QString, QString> reviewed{{QStringLiteral("A"), QStringLiteral("2024-03-01")},
                                          {QStringLiteral("B"), QStringLiteral("2024-05-02")}};
    EXPECT_EQ(ReviewChanges::reviewedBySummary(reviewed),
              QStringLiteral("B \u00B7 2024-05-02\nA \u00B7 2024-03-01"));
}

class TrackedChangeReviewTest : public ReviewFixture {
protected:
    // The chapter holds four changes: "one" and "four" by Ann, "three" by Bo, and a replacement
    // without an author. Listening starts after the project is open, so `posts` leaves out what
    // opening it sends.
    void SetUp() override
    {
        ReviewFixture::SetUp();
        chapter = add(QStringLiteral("Chapter"),
                      QStringLiteral("{++one++}{>>@Ann<<} two {--three--}{>>@Bo<<} {++four++}{>>@Ann<<} {~~x~>y~~}"));
        openItems();
        model->setEditorSelection({chapter.id});
        connection = QObject::connect(&NotificationBus::instance(), &NotificationBus::posted,
                                      [this](NotificationBus::Name name, const QVariant &object,
                                             const QVariantMap &info) { posts.append({name, object, info}); });
    }
    void TearDown() override
    {
        // The lambda writes to this fixture, while the bus is shared and lives on, so it is cut
        // off first.
        QObject::disconnect(connection);
        ReviewFixture::TearDown();
    }
    // No change can lie at -1, so it stands for a missing cursor.
    qint64 cursor() { return review().changes().reviewCursor().value_or(-1); }

    struct Post {
        NotificationBus::Name name;
        QVariant object;
        QVariantMap info;
    };
    BinderItem chapter;
    QList<Post> posts;
    QMetaObject::Connection connection;
};

TEST_F(TrackedChangeReviewTest, SteppingWalksTheVisibleChangesAndRevealsThem)
{
    TrackedChangeReview &changes = review().changes();
    const QList<ReviewChange> all = changes.visibleReviewChanges(chapter.id);
    ASSERT_EQ(all.size(), 4);
    changes.stepReview(false); // Previous with no cursor: the last change
    EXPECT_EQ(cursor(), all[3].location);
    changes.stepReview(true); // Next on the last change stays
    EXPECT_EQ(cursor(), all[3].location);
    // Going back from here must reach the third change at once, which shows that the extra step
    // forward was not counted.
    changes.stepReview(true);
    changes.stepReview(false);
    EXPECT_EQ(cursor(), all[2].location);
    ASSERT_FALSE(posts.isEmpty());
    EXPECT_EQ(posts.last().name, NotificationBus::Name::RevealInEditor);
    EXPECT_EQ(posts.last().object.toMap().value(QStringLiteral("word")).toString(), QStringLiteral("four"));

    // Only Ann's changes: "four" is the last of them, Next stays on it,
    // Previous on "one" wraps round to it.
    changes.setReviewAuthorFilter(QStringLiteral("Ann"));
    changes.stepReview(true);
    EXPECT_EQ(cursor(), all[2].location);
    changes.stepReview(false);
    EXPECT_EQ(cursor(), all[0].location);
    changes.stepReview(false);
    EXPECT_EQ(cursor(), all[2].location);
}

TEST_F(TrackedChangeReviewTest, ResolvingAsksTheEditorThenMovesOnAndStampsTheFinishedDocument)
{
    TrackedChangeReview &changes = review().changes();
    // Accept with no cursor: the first visible change.
    changes.resolveCurrentChange(true);
    ASSERT_EQ(posts.last().name, NotificationBus::Name::ResolveChange);
    EXPECT_EQ(posts.last().info.value(QStringLiteral("location")).toLongLong(), 0);
    EXPECT_TRUE(posts.last().info.value(QStringLiteral("accept")).toBool());

    changes.setReviewAuthorFilter(QStringLiteral("Bo"));
    // With a filter set, resolving everything becomes a request for that one author.
    changes.resolveAllChanges(false);
    EXPECT_EQ(posts.last().name, NotificationBus::Name::ResolveChangesByAuthor);
    EXPECT_EQ(posts.last().info.value(QStringLiteral("author")).toString(), QStringLiteral("Bo"));
    // Other authors' changes remain: no stamp.
    spin(20);
    EXPECT_FALSE(model->itemWithID(chapter.id)->reviewedBy);

    // The editor resolved everything: the document is stamped once.
    model->setDocumentText(QStringLiteral("one two four y"), chapter.id);
    changes.setReviewAuthorFilter(std::nullopt);
    changes.resolveAllChanges(true);
    EXPECT_FALSE(posts.last().info.contains(QStringLiteral("author")));
    EXPECT_TRUE(waitUntil([&] { return model->itemWithID(chapter.id)->reviewedBy.has_value(); }));
    // The stamp maps the collaborator's name to a plain date, so finishing again leaves a single
    // entry.
    EXPECT_EQ(model->itemWithID(chapter.id)->reviewedBy->value(ReviewDocuments::collaboratorName(prefs)),
              QStringLiteral("2024-05-06"));
    changes.finishReviewIfDone(chapter.id);
    EXPECT_EQ(model->itemWithID(chapter.id)->reviewedBy->size(), 1);
}

TEST_F(TrackedChangeReviewTest, TheListIsParsedOncePerTickAndAgainAfterAnEdit)
{
    TrackedChangeReview &changes = review().changes();
    // No event loop runs between the two calls, so the second one is answered from the list
    // already parsed.
    changes.cachedReviewChanges(chapter.id);
    changes.cachedReviewChanges(chapter.id);
    EXPECT_EQ(changes.parseCount(), 1);
    // An edit makes the list stale within the same tick.
    model->setDocumentText(QStringLiteral("{++one++}"), chapter.id);
    EXPECT_EQ(changes.cachedReviewChanges(chapter.id).size(), 1);
    EXPECT_EQ(changes.parseCount(), 2);
}


class VersionAsChangesTest : public ReviewFixture {};

// Bringing an earlier text back as tracked changes marks only the words that
// differ, each attributed to the writer, so each can be resolved alone.
TEST_F(VersionAsChangesTest, AnEarlierTextComesBackAsWordLevelChanges)
{
    // The name must be set before the version is applied, because the changes are attributed to
    // it.
    prefs.setString(QStringLiteral("collaboratorName"), QStringLiteral("Ann"));
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("The quick brown fox jumps."));
    openItems();
    model->applyVersionAsTrackedChanges(QStringLiteral("The slow brown fox jumps."), chapter.id,
                                        QStringLiteral("Before reviewing restore"));
    const QString text = textOf(chapter);
    EXPECT_TRUE(text.startsWith(QStringLiteral("The {~~quick~>slow~~}{>>@Ann<<} brown fox jumps.")))
        << text.toStdString();
    // Accepting everything yields the earlier text and rejecting everything the current one, so
    // neither is lost.
    EXPECT_EQ(CriticMarkup::acceptedText(text), QStringLiteral("The slow brown fox jumps."));
    EXPECT_EQ(CriticMarkup::originalText(text), QStringLiteral("The quick brown fox jumps."));
}

} // namespace
} // namespace velto::testing
