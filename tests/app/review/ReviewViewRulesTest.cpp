// The rules behind the review views, without a window: the trimmed line
// diff and the version list, the snapshot comparison and its roll back, the
// word-level change text, the review bar's status and the suggestions' review.
#include "tests/app/support/ProjectModelTestSupport.h"

#include "VeltoCore/history/TextDiff.h"
#include "VeltoCore/history/VersionVault.h"
#include "app/review/ChangeDiff.h"
#include "app/review/ReviewDiffText.h"
#include "app/review/ReviewWalkRules.h"
#include "app/review/SnapshotComparison.h"
#include "app/review/VersionList.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>

namespace velto::testing {
namespace {

using Kind = DiffLine::Kind;

// Lines 0..n-1 with the given ones changed (a removed line in their place).
QList<DiffLine> linesWithChangesAt(int n, const QList<int> &changed)
{
    // The text of a line is its index, so the expected results can be written as plain ranges of
    // numbers.
    QList<DiffLine> lines;
    for (int i = 0; i < n; ++i)
        lines.append(DiffLine(changed.contains(i) ? Kind::Removed : Kind::Same, QString::number(i)));
    return lines;
}

QStringList textsOf(const QList<DiffLine> &lines)
{
    QStringList texts;
    for (const DiffLine &line : lines)
        texts.append(line.text);
    return texts;
}

QStringList numbers(int from, int to)
{
    // Both ends are included: numbers(7, 13) gives seven entries.
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(QString::number(i));
    return list;
}

TEST(VersionListTest, ChangesKeepThreeLinesOfContextAndOneGapLinePerStretch)
{
    const QString gap = VersionList::gapText;
    struct Case {
        QList<int> changes;
        QStringList expected;
    } cases[] = {
        {{10}, numbers(7, 13)},
        {{2, 20}, numbers(0, 5) + QStringList{gap} + numbers(17, 23)},
        {{2, 9}, numbers(0, 12)},
        {{2, 10}, numbers(0, 5) + QStringList{gap} + numbers(7, 13)},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textsOf(VersionList::changesWithContext(linesWithChangesAt(30, c.changes), 3)), c.expected);
    // The gap line is a same line of its own; kept lines keep their identity.
    const QList<DiffLine> input = linesWithChangesAt(30, {2, 20});
    const QList<DiffLine> trimmed = VersionList::changesWithContext(input, 3);
    EXPECT_EQ(trimmed[6].kind, Kind::Same);
    EXPECT_EQ(trimmed[0].id, input[0].id);
    EXPECT_TRUE(VersionList::changesWithContext({}, 3).isEmpty());
    // The kept lines of a real diff hold texts of their own, not the
    // memory every line of the diff shares.
    const QList<DiffLine> diffed = TextDiff::lines(numbers(0, 29).join(u'\n'),
                                                   (numbers(0, 14) + QStringList{QStringLiteral("new")} + numbers(15, 29)).join(u'\n'),
                                                   std::numeric_limits<int>::max());
    const QList<DiffLine> kept = VersionList::changesWithContext(diffed, 3);
    // "new" was put between 14 and 15, so three lines on either side of it are kept.
    ASSERT_EQ(textsOf(kept), numbers(12, 14) + QStringList{QStringLiteral("new")} + numbers(15, 17));
    // Each kept line is held against the whole diff and not just against its own origin, because a
    // single shared text would be enough to keep the common memory alive.
    for (const DiffLine &line : kept)
        for (const DiffLine &other : diffed)
            EXPECT_FALSE(line.text.isSharedWith(other.text)) << line.text.toStdString();
}

TEST(VersionListTest, IdenticalCopiesAreListedOnceHistoryFirstThenTheLatest)
{
    QTemporaryDir project;
    // Creates the folders on the way, writes the bytes and returns the full path, which the checks
    // below compare with the paths of the versions.
    const auto write = [&](const QString &relative, const QByteArray &bytes) {
        const QString path = project.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QDateTime may(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::utc());
    const QString historyFolder = QStringLiteral(".velto-history/chapter.md/");
    // The three history files are dated May 1, 2 and 3. The first two have the same bytes, so one
    // of them must drop out.
    const QString older = write(historyFolder + VersionVault::versionFileName(may, QStringLiteral("a1"), QStringLiteral("md")), "same");
    const QString later = write(historyFolder + VersionVault::versionFileName(may.addDays(1), QStringLiteral("b2"), QStringLiteral("md")), "same");
    const QString other = write(historyFolder + VersionVault::versionFileName(may.addDays(2), QStringLiteral("c3"), QStringLiteral("md")), "other");
    // A newer conflict copy with the bytes of a history copy loses to it.
    const QString conflict = write(QStringLiteral(".velto-conflicts/chapter (conflict 2024-05-09 100000).md"), "other");
    ConflictCopy copy;
    copy.path = conflict;
    copy.sourceFileName = QStringLiteral("chapter.md");
    // May 9, later than any of the history files. If the date decided between identical copies,
    // this one would win.
    copy.date = may.addDays(8);
    ConflictCopy distinct = copy;
    distinct.path = write(QStringLiteral(".velto-conflicts/chapter (conflict 2024-05-10 100000).md"), "theirs");
    // An invalid date stands for a copy whose time is not known.
    distinct.date = QDateTime();
    ConflictCopy gone = copy;
    // No file is written at this path, so the copy has no bytes to show and must not be listed.
    gone.path = project.filePath(QStringLiteral("missing.md"));

    const QList<BrowserVersion> versions =
        VersionList::load(project.path(), QStringLiteral("chapter.md"), {copy, distinct, gone});
    // Of six candidates three remain. The older "same" loses to the later one, the conflict copy
    // with "other" loses to the history file, and the missing file drops out.
    ASSERT_EQ(versions.size(), 3);
    EXPECT_EQ(versions[0].path, other);
    EXPECT_TRUE(versions[0].isSynced);
    EXPECT_EQ(versions[1].path, later); // the later of two identical copies
    EXPECT_EQ(versions[2].path, distinct.path);
    EXPECT_TRUE(versions[2].isConflict);
    EXPECT_EQ(versions[2].date, VersionList::distantPast()); // undated: last
    EXPECT_FALSE(versions[2].device);
    Q_UNUSED(older);
    // Without a project folder the history is not asked.
    EXPECT_EQ(VersionList::load(QString(), QStringLiteral("chapter.md"), {distinct}).size(), 1);
}

TEST(SnapshotComparisonTest, HunksAndSideRowsFollowTheChanges)
{
    const SnapshotComparison comparison(QStringLiteral("a\nb\nc\nd"), QStringLiteral("a\nB1\nB2\nB3\nc\nd\ne"));
    const QList<SnapshotComparison::Hunk> hunks = comparison.hunks();
    // The joined lines are a, −b, +B1, +B2, +B3, c, d, +e, with indexes 0 to 7. The first hunk
    // runs from 1 up to but not including 5, and the added "e" is the second. Four lines are added
    // and one is removed.
    ASSERT_EQ(hunks.size(), 2);
    EXPECT_EQ(hunks[0], (SnapshotComparison::Hunk{1, 5}));
    EXPECT_EQ(comparison.counts(), (std::pair<int, int>{4, 1}));
    const QList<SnapshotComparison::SideRow> rows = comparison.sideRows(false);
    // One removed and three added lines: three rows, the first carrying the change.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].left, std::optional<QString>(QStringLiteral("b")));
    EXPECT_EQ(rows[0].hunkStart, std::optional(hunks[0]));
    EXPECT_EQ(rows[2].left, std::nullopt);
    // B3 lies inside the first hunk, and the start of a hunk is marked on its first row alone.
    EXPECT_FALSE(rows[2].hunkStart);
    EXPECT_EQ(rows[1].id, 10001);
    // With the unchanged lines, a, c and d join the four rows, which makes seven. The unified form
    // puts b and B1 on rows of their own, so it has five rows without context.
    EXPECT_EQ(comparison.sideRows(true).size(), 7);
    EXPECT_EQ(comparison.unifiedRows(false).size(), 5);

    // An empty snapshot against two lines: one removed empty line, then two added.
    const SnapshotComparison empty(QString(), QStringLiteral("x\ny"));
    // An empty text counts as one line that is empty. The three lines follow each other without an
    // unchanged one between them, so they form one hunk.
    ASSERT_EQ(empty.lines().size(), 3);
    EXPECT_EQ(empty.lines()[0].kind, Kind::Removed);
    EXPECT_EQ(empty.hunks().size(), 1);
    // Lines that differ only in trailing white space are different lines.
    EXPECT_EQ(SnapshotComparison(QStringLiteral("a "), QStringLiteral("a")).counts(), (std::pair<int, int>{1, 1}));
}

TEST(SnapshotComparisonTest, RollingBackOneChangeKeepsTheOthersAndTheTextsOwnLineBreaks)
{
    struct Case {
        const char *lineBreak;
    } cases[] = {{"\n"}, {"\r\n"}, {"\r"}};
    for (const Case &c : cases) {
        const QString br = QString::fromLatin1(c.lineBreak);
        // The same words are joined with each kind of break in turn, so a roll back that wrote
        // "\n" regardless would fail in the other two passes.
        const QString snapshot = QStringList{"one", "two", "three", "four", "five"}.join(br);
        const QString current = QStringList{"one", "TWO", "three", "FOUR", "five", "six"}.join(br);
        const SnapshotComparison comparison(snapshot, current);
        const QList<SnapshotComparison::Hunk> hunks = comparison.hunks();
        ASSERT_EQ(hunks.size(), 3) << c.lineBreak;
        // The middle change of three goes back; the document keeps its breaks.
        const std::optional<QString> reverted = comparison.revertedText(hunks[1], current);
        // The current text is passed in again and compared with the one the hunks were made from.
        // A result without a value means they differ, and the caller must compare anew.
        ASSERT_TRUE(reverted) << c.lineBreak;
        EXPECT_EQ(*reverted, QStringList({"one", "TWO", "three", "four", "five", "six"}).join(br));
        const SnapshotComparison after(snapshot, *reverted);
        // Comparing the result with the snapshot again shows the other two changes, "TWO" and
        // "six", still in place.
        EXPECT_EQ(after.hunks().size(), 2);
        // The last line added goes back: no break is left behind it.
        EXPECT_EQ(*comparison.revertedText(hunks[2], current), QStringList({"one", "TWO", "three", "FOUR", "five"}).join(br));
        // A document edited since the comparison is not rewritten.
        EXPECT_FALSE(comparison.revertedText(hunks[1], current + QStringLiteral("!")));
    }
    // A first line restored before the document's first line.
    const SnapshotComparison start(QStringLiteral("intro\nbody"), QStringLiteral("body"));
    // The hunk is a removed line at the very start, with no line before it to attach to. Its line
    // comes back together with the break that parts it from "body".
    EXPECT_EQ(*start.revertedText(start.hunks()[0], QStringLiteral("body")), QStringLiteral("intro\nbody"));
    // A long text has no all-or-nothing fallback: one changed line of 20,000.
    QStringList many;
    for (int i = 0; i < 20000; ++i)
        many.append(QStringLiteral("line %1").arg(i));
    const QString big = many.join(u'\n');
    many[10000] = QStringLiteral("changed");
    // One line of 20,000 differs, so the counts must be 1 and 1. A diff that gave up on long texts
    // and replaced the whole would report 20,000 on both sides.
    EXPECT_EQ(SnapshotComparison(big, many.join(u'\n')).counts(), (std::pair<int, int>{1, 1}));
}

TEST(ChangeDiffTest, OnlyTheWordsThatDifferAreMarked)
{
    using Segment = ChangeDiff::Segment;
    using K = Segment::Kind;
    // The removed word comes before the one that replaces it, and the common rest, with its
    // leading space, is one segment.
    EXPECT_EQ(ChangeDiff::segments(QStringLiteral("the quick fox"), QStringLiteral("a quick fox")),
              (QList<Segment>{{QStringLiteral("the"), K::removed}, {QStringLiteral("a"), K::added},
                              {QStringLiteral(" quick fox"), K::same}}));
    // When one side is empty there is a single segment for the other side and no empty one next to
    // it.
    EXPECT_EQ(ChangeDiff::segments(QString(), QStringLiteral("new words")),
              (QList<Segment>{{QStringLiteral("new words"), K::added}}));
    EXPECT_EQ(ChangeDiff::segments(QStringLiteral("gone"), QString()), (QList<Segment>{{QStringLiteral("gone"), K::removed}}));
    // Text from the document that looks like a tag must be escaped, or it would be taken as
    // formatting in the rich text instead of being shown.
    const QString html = ChangeDiff::richText({{QStringLiteral("<b>"), K::removed}}, QPalette(), Qt::white);
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("line-through")));
}

// The old and new texts are the same for each change, since the checks below depend on location,
// kind and author.
ReviewChange change(qint64 location, CriticMarkup::Kind kind, std::optional<QString> author = std::nullopt)
{
    return ReviewChange{location, kind, author, QStringLiteral("old"), QStringLiteral("new")};
}

TEST(ReviewWalkRulesTest, TheStatusLineHasFiveForms)
{
    using K = ReviewWalkRules::Status::Kind;
    const QList<ReviewChange> one{change(5, CriticMarkup::Kind::addition, QStringLiteral("Ann"))};
    const QList<ReviewChange> three{change(5, CriticMarkup::Kind::addition, QStringLiteral("Ann")),
                                    change(9, CriticMarkup::Kind::substitution),
                                    change(20, CriticMarkup::Kind::deletion, QStringLiteral("Bo"))};
    // The arguments are the changes, the location of the current change, the author filter and the
    // review stamp. With changes but no current one, the status is the invitation.
    EXPECT_EQ(ReviewWalkRules::barStatus(one, std::nullopt, std::nullopt, std::nullopt).text,
              QStringLiteral("1 change \u2014 press Alt+PgDown or Next to begin"));
    // The change at 9 is the second of 5, 9 and 20. It has no author, so the status names none.
    const ReviewWalkRules::Status current = ReviewWalkRules::barStatus(three, 9, std::nullopt, std::nullopt);
    EXPECT_EQ(current.kind, K::current);
    EXPECT_EQ(current.text, QStringLiteral("Change 2 of 3"));
    EXPECT_EQ(current.kindLabel, QStringLiteral("Replacement"));
    EXPECT_FALSE(current.author);
    // Position and total are counted within the filter. The change at 20 is third in the document
    // but the first and only one by Bo.
    EXPECT_EQ(ReviewWalkRules::barStatus(three, 20, QStringLiteral("Bo"), std::nullopt).text,
              QStringLiteral("Change 1 of 1"));
    // The filter matches nothing although the document has a change, so the text speaks of the
    // author and not of the document.
    EXPECT_EQ(ReviewWalkRules::barStatus(one, 5, QStringLiteral("Cy"), std::nullopt).text,
              QStringLiteral("No changes by Cy"));
    // A QMap is ordered by its keys, so Ann comes before Bo in both the text and the help,
    // whatever the dates or the order written here.
    const QMap<QString, QString> reviewed{{QStringLiteral("Bo"), QStringLiteral("2024-03-01")},
                                          {QStringLiteral("Ann"), QStringLiteral("2024-05-02")}};
    const ReviewWalkRules::Status stamped = ReviewWalkRules::barStatus({}, std::nullopt, std::nullopt, reviewed);
    EXPECT_EQ(stamped.text, QStringLiteral("Reviewed \u00B7 Ann, Bo"));
    EXPECT_EQ(stamped.help, QStringLiteral("Ann \u00B7 2024-05-02\nBo \u00B7 2024-03-01"));
    // Without changes and without a stamp, the status says that there is nothing to review.
    EXPECT_EQ(ReviewWalkRules::barStatus({}, std::nullopt, std::nullopt, std::nullopt).text,
              QStringLiteral("No tracked changes in this document"));
}

TEST(ReviewWalkRulesTest, AuthorsAreCountedMostFirstAndTheListStepsStopAtTheEnds)
{
    const QList<ReviewChange> changes{change(1, CriticMarkup::Kind::addition, QStringLiteral("Bo")),
                                      change(2, CriticMarkup::Kind::addition, QStringLiteral("Ann")),
                                      change(3, CriticMarkup::Kind::addition),
                                      change(4, CriticMarkup::Kind::deletion, QStringLiteral("Cy")),
                                      change(5, CriticMarkup::Kind::deletion, QStringLiteral("Cy"))};
    // Cy leads with two. Ann and Bo have one each and are ordered by name, although Bo comes first
    // in the text. The change without an author gets no entry here but is part of the total of
    // five.
    EXPECT_EQ(ReviewWalkRules::authorCounts(changes),
              (QList<ReviewWalkRules::AuthorCount>{{QStringLiteral("Cy"), 2}, {QStringLiteral("Ann"), 1},
                                                   {QStringLiteral("Bo"), 1}}));
    EXPECT_EQ(ReviewWalkRules::shown(changes, QStringLiteral("Cy")).size(), 2);
    EXPECT_EQ(ReviewWalkRules::allAuthorsTitle(int(changes.size())), QStringLiteral("All authors (5)"));
    EXPECT_EQ(ReviewWalkRules::resolveAllTitle(false, QStringLiteral("Cy")), QStringLiteral("Reject All by Cy"));
    EXPECT_EQ(ReviewWalkRules::confirmAllTitle(true, std::nullopt), QStringLiteral("Accept all changes in this document?"));
    EXPECT_EQ(ReviewWalkRules::confirmAllTitle(false, QStringLiteral("Bo")), QStringLiteral("Reject all changes by Bo?"));
    // A step past either end stays on the end it has reached.
    EXPECT_EQ(ReviewWalkRules::listStep(changes, 5, true)->location, 5);
    EXPECT_EQ(ReviewWalkRules::listStep(changes, 1, false)->location, 1);
    // With no current change, a step back goes to the first change. A location that fits no
    // change, such as 99, also leads to the first.
    EXPECT_EQ(ReviewWalkRules::listStep(changes, std::nullopt, false)->location, 1);
    EXPECT_EQ(ReviewWalkRules::listStep(changes, 99, true)->location, 1);
    EXPECT_EQ(ReviewWalkRules::changeCountText(1), QStringLiteral("1 change"));
    // A card calls a substitution "Change", where the status line of the bar says "Replacement".
    EXPECT_EQ(ReviewWalkRules::cardKindLabel(change(0, CriticMarkup::Kind::substitution)), QStringLiteral("Change"));
}

Suggestion suggestion(const QUuid &doc, const QString &quote, const QString &replacement, qint64 location)
{
    // Each suggestion gets a fresh id, and the state keeps its default, which openSuggestions()
    // counts as open.
    Suggestion s;
    s.id = QUuid::createUuid();
    s.documentID = doc;
    s.quote = quote;
    s.replacement = replacement;
    s.location = location;
    return s;
}

TEST(ReviewDiffTextTest, SuggestionsAreFoundByTheFirstPlaceOfTheirPassage)
{
    const QUuid doc = QUuid::createUuid();
    const QString text = QStringLiteral("red fish, red fish, blue fish");
    // These two are left out of the open ones for different reasons: the first is marked deleted,
    // the second is already accepted.
    Suggestion deleted = suggestion(doc, QStringLiteral("blue"), QStringLiteral("green"), 20);
    deleted.deleted = true;
    Suggestion accepted = suggestion(doc, QStringLiteral("fish"), QStringLiteral("cod"), 4);
    accepted.state = Suggestion::State::accepted;
    const QList<Suggestion> all{
        suggestion(doc, QStringLiteral("red"), QStringLiteral("pink"), 10), // stored at the second place
        suggestion(doc, QStringLiteral("red"), QStringLiteral("crimson"), 12),
        suggestion(QUuid::createUuid(), QStringLiteral("fish"), QStringLiteral("cod"), 4),
        suggestion(doc, QStringLiteral("gone"), QStringLiteral("x"), 0),
        suggestion(doc, QStringLiteral("blue fish"), QString(), -1),
        deleted,
        accepted,
    };
    const QList<Suggestion> open = ReviewDiffText::openSuggestions(all, doc);
    // The deleted one, the accepted one and the one for another document drop out. "gone" stays in
    // the list, since being open does not depend on the text.
    ASSERT_EQ(open.size(), 4);
    // Two suggestions on the same passage: only the first (by location) shows.
    EXPECT_EQ(ReviewDiffText::accepted(text, open), QStringLiteral("pink fish, red fish, blue fish"));
    // Each segment is written with a sign for its kind, so that order and kind can be checked in
    // one string.
    QString marked;
    for (const ChangeDiff::Segment &segment : ReviewDiffText::markedUp(text, open))
        marked += segment.kind == ChangeDiff::Segment::Kind::same ? segment.text
                  : segment.kind == ChangeDiff::Segment::Kind::added ? u'+' + segment.text
                                                                      : u'-' + segment.text;
    EXPECT_EQ(marked, QStringLiteral("-red+pink fish, red fish, blue fish"));
    // A deletion shows struck through and is removed when accepted.
    const QList<Suggestion> cut{suggestion(doc, QStringLiteral("blue "), QString(), 20)};
    // "blue " starts at 20 and includes the space behind the word, so no double space is left.
    EXPECT_EQ(ReviewDiffText::accepted(text, cut), QStringLiteral("red fish, red fish, fish"));
    // Without suggestions the text comes back whole, as one unchanged segment.
    EXPECT_EQ(ReviewDiffText::markedUp(text, {}), (QList<ChangeDiff::Segment>{{text, ChangeDiff::Segment::Kind::same}}));
    EXPECT_EQ(ReviewDiffText::modeFromRaw(QStringLiteral("No Markup")), ReviewDiffText::Mode::final);
    // The stored name must match in upper and lower case, otherwise there is no mode.
    EXPECT_FALSE(ReviewDiffText::modeFromRaw(QStringLiteral("no markup")));
}

TEST(ReviewDiffTextTest, TextSizesFollowTheEditorsSizeAndZoom)
{
    Preferences prefs{QString()};
    // The review size is font size times zoom, the sheet size three points less but at least 11.
    // So 20 at 1.5 gives 30 and 27, and 12 at 0.5 gives 6 and, instead of 3, the 11. A font size
    // of 40 is not accepted and 16 takes its place. A zoom of 0 counts as 1, and a zoom of 5 is
    // held at 2, so 16 gives 32 and 29.
    struct Case {
        QJsonValue size;
        QJsonValue zoom;
        double review;
        double sheet;
    } cases[] = {
        {40, QJsonValue(), 16, 13}, {12, 0.5, 6, 11}, {20, 1.5, 30, 27}, {20, 0, 20, 17}, {16, 5, 32, 29},
    };
    for (const Case &c : cases) {
        prefs.setValue(QStringLiteral("editorFontSize"), c.size);
        // The preferences are shared by the passes, so a case without a zoom removes the entry
        // instead of taking over the zoom of an earlier one.
        if (!c.zoom.isNull())
            prefs.setValue(QStringLiteral("editorZoom"), c.zoom);
        else
            prefs.remove(QStringLiteral("editorZoom"));
        EXPECT_DOUBLE_EQ(ReviewDiffText::reviewPointSize(prefs), c.review) << c.size.toDouble();
        EXPECT_DOUBLE_EQ(ReviewDiffText::sheetPointSize(prefs), c.sheet) << c.size.toDouble();
    }
}

} // namespace
} // namespace velto::testing
