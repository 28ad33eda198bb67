/*
 * Pins down how revision pass marks follow edits of a text and how they reach the project's side
 * file. The plain tests hand literal marks to the RevisionPasses functions and compare the lists
 * that come back. The fixture tests go the long way: the model gets a new text while a pass is
 * active, RevisionMarks records the mark and posts a notice on the bus, and a save writes JSON
 * keyed by document id. A mark is written as pass, start, length.
 */
#include "ReviewTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/review/RevisionMarks.h"

namespace velto::testing {
namespace {

using Marks = QList<RevisionPassMark>;

// Each row replaces `removed` units at `start` with `inserted` new ones. Pass 0 stands for no
// active pass: marks still move and shrink, but the new text gets none. In the row that deletes
// across the start, units 8 to 12 go, so a mark over 10 to 14 loses two units and lands at 8 with
// length 2.
TEST(RevisionPassesTest, EditsShiftSplitShrinkAndMergeMarks)
{
    struct Case {
        const char *name;
        Marks before;
        int pass;
        qint64 start, removed, inserted;
        Marks after;
    } cases[] = {
        {"typing with a pass", {}, 2, 10, 0, 3, {{2, 10, 3}}},
        {"typing at the end merges", {{2, 10, 3}}, 2, 13, 0, 1, {{2, 10, 4}}},
        {"another pass splits", {{2, 10, 4}}, 1, 12, 0, 1, {{2, 10, 2}, {1, 12, 1}, {2, 13, 2}}},
        {"deleting across the start", {{1, 10, 4}}, 0, 8, 4, 0, {{1, 8, 2}}},
        {"deleting the whole mark", {{1, 10, 4}}, 0, 10, 4, 0, {}},
        {"typing before moves", {{1, 10, 4}}, 0, 5, 0, 3, {{1, 13, 4}}},
        {"typing after leaves", {{1, 10, 4}}, 0, 14, 0, 2, {{1, 10, 4}}},
        {"a replacement takes the pass", {{1, 0, 6}}, 3, 2, 2, 2, {{1, 0, 2}, {3, 2, 2}, {1, 4, 2}}},
        {"no pass, replacement unmarks", {{1, 0, 6}}, 0, 2, 2, 2, {{1, 0, 2}, {1, 4, 2}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RevisionPasses::afterEdit(c.before, c.pass, c.start, c.removed, c.inserted), c.after) << c.name;
}

// The edits at 20 lie past every mark, so the results show what tidying the list does by itself.
TEST(RevisionPassesTest, OverlapsOfTwoPassesSurviveAndNamesClamp)
{
    // Marks of one pass that touch merge; of two passes they both stay.
    EXPECT_EQ(RevisionPasses::afterEdit({{1, 0, 5}, {1, 5, 2}}, 0, 20, 0, 1), (Marks{{1, 0, 7}}));
    EXPECT_EQ(RevisionPasses::afterEdit({{1, 0, 5}, {2, 3, 5}}, 0, 20, 0, 1), (Marks{{1, 0, 5}, {2, 3, 5}}));
    // A number above the last pass takes the last pass's name; zero and below have no name.
    EXPECT_EQ(RevisionPasses::name(9), QStringLiteral("Pass 5 \u2014 Purple"));
    EXPECT_EQ(RevisionPasses::name(0), QString());
    EXPECT_EQ(RevisionPasses::name(-3), QString());
    EXPECT_FALSE(RevisionPasses::color(0));
    EXPECT_TRUE(RevisionPasses::color(4));
}

class RevisionMarksTest : public ReviewFixture {};

TEST_F(RevisionMarksTest, TextEditsRecordMarksWhileAPassIsActiveAndClearingDeletesTheFile)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("0123456789"));
    openItems();
    RevisionMarks &marks = review().revisionMarks();
    // No pass, no marks: nothing is stored, nothing written.
    model->setDocumentText(QStringLiteral("0123456789x"), chapter.id);
    marks.save();
    EXPECT_FALSE(marks.hasMarks(chapter.id));
    EXPECT_FALSE(QFile::exists(marks.filePath()));

    QList<QVariantMap> posted;
    const auto connection = QObject::connect(&NotificationBus::instance(), &NotificationBus::revisionMarksChanged,
                                             [&](const QVariantMap &info) { posted.append(info); });
    model->setActiveRevisionPass(2);
    // Only whole texts are handed over, so the edit comes from comparing them: ten units in common
    // before and the final x after leave an insertion of 3 at 10.
    model->setDocumentText(QStringLiteral("0123456789abcx"), chapter.id);
    EXPECT_EQ(marks.marks(chapter.id), (Marks{{2, 10, 3}}));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].value(QStringLiteral("doc")).toString(), chapter.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(posted[0].value(QStringLiteral("marks")).toList().value(0).toList(), (QVariantList{2, 10, 3}));

    model->saveAll();
    // Keys come out in alphabetical order without blanks, which the literal below depends on.
    const QByteArray json = readFile(QStringLiteral(".velto-revisions.json"));
    EXPECT_TRUE(json.contains("\"length\":3,\"location\":10,\"pass\":2")) << json.constData();

    marks.clear(std::nullopt);
    // The notice for clearing names no document.
    EXPECT_EQ(posted.last().value(QStringLiteral("doc")).toString(), QString());
    marks.save();
    // The lambda refers to the local list while the bus outlives this test, so the connection must
    // end first.
    QObject::disconnect(connection);
    EXPECT_FALSE(QFile::exists(marks.filePath()));
}

TEST_F(RevisionMarksTest, AnUnreadableFileIsKeptBeforeTheNextSaveReplacesIt)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("abc"));
    writeFile(QStringLiteral(".velto-revisions.json"), "[not json");
    openItems();
    RevisionMarks &marks = review().revisionMarks();
    EXPECT_TRUE(marks.marks(chapter.id).isEmpty());
    model->setActiveRevisionPass(1);
    model->setDocumentText(QStringLiteral("abcd"), chapter.id);
    marks.save();
    EXPECT_EQ(readFile(QStringLiteral(".velto-revisions.json.unreadable")), QByteArray("[not json"));
    // A file that fails to decode becomes an empty hash here, so the comparison fails instead of
    // reading an empty optional.
    EXPECT_EQ(RevisionPasses::decode(readFile(QStringLiteral(".velto-revisions.json")))
                  .value_or(QHash<QString, Marks>{})
                  .value(chapter.id.toString(QUuid::WithoutBraces).toUpper()),
              (Marks{{1, 3, 1}}));
}

TEST(RevisionPassesTest, DecodingSkipsBrokenRecordsOnly)
{
    const QUuid id = QUuid::createUuid();
    // One good record, one whose pass is no number, and one with pass 9. Decoding drops the last,
    // although `name` would clamp that number. The size checked below counts documents, so the key
    // that is no id must be gone too.
    const QByteArray json = "{\"" + id.toString(QUuid::WithoutBraces).toUpper().toUtf8()
        + "\":[{\"pass\":1,\"location\":0,\"length\":2},{\"pass\":\"x\"},{\"pass\":9,\"location\":1,\"length\":1}],"
          "\"not-a-uuid\":[]}";
    const auto decoded = RevisionPasses::decode(json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->value(id.toString(QUuid::WithoutBraces).toUpper()), (Marks{{1, 0, 2}}));
    EXPECT_EQ(decoded->size(), 1);
}

} // namespace
} // namespace velto::testing
