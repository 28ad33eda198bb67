/*
 * Covers suggestions from their JSON form up to the project's list. The SuggestionFile tests
 * encode, decode and merge records against a fixed time. The fixture tests put a side file in the
 * project folder, open the project, change the list through ProjectSuggestions and read the folder
 * again. Saving merges the file's records with those in memory by id, so what another program
 * wrote meanwhile survives, and a file that could not be read in full is renamed before a new one
 * takes its place.
 */
#include "ReviewTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/RevisionMarks.h"
#include "app/model/review/Suggestions.h"

#include <sys/stat.h>

namespace velto::testing {
namespace {

// The document id is random, so a record belongs to no document of the project until a test sets
// it. The slash in the replacement is there for the escaping check in the encoding test.
Suggestion make(const QString &quote, const QDateTime &created, Suggestion::State state = Suggestion::State::open)
{
    Suggestion s;
    s.id = QUuid::createUuid();
    s.documentID = QUuid::createUuid();
    s.quote = quote;
    s.replacement = QStringLiteral("new/text");
    s.author = QStringLiteral("Ann");
    s.created = created;
    s.location = 3;
    s.state = state;
    return s;
}

// Ages in these tests are counted from this fixed moment, so the 30 day limit does not depend on
// the day the tests run.
const QDateTime now(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());

TEST(SuggestionFileTest, EncodingIsCompactSortedAndRoundTrips)
{
    const Suggestion s = make(QStringLiteral("old"), now.addDays(-1));
    const QByteArray json = SuggestionFile::encode({s});
    // The two literals pin the sorted keys, the UTC time in whole seconds, the escaped slash and
    // the absence of blanks.
    EXPECT_TRUE(json.startsWith("[{\"author\":\"Ann\",\"created\":\"2024-05-05T12:00:00Z\",\"deleted\":false,"));
    EXPECT_TRUE(json.contains("\"replacement\":\"new\\/text\",\"state\":\"open\"}]"));
    const auto decoded = SuggestionFile::decode(json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->records, (QList<Suggestion>{s}));
}

TEST(SuggestionFileTest, OneBadRecordIsSkippedNotTheWholeFile)
{
    const Suggestion good = make(QStringLiteral("old"), now);
    QByteArray pending = SuggestionFile::encode({make(QStringLiteral("x"), now)});
    // A state that does not exist spoils the first record; the second loses a key that decoding
    // requires.
    pending.replace("\"state\":\"open\"", "\"state\":\"pending\"");
    QByteArray missing = SuggestionFile::encode({make(QStringLiteral("y"), now)});
    missing.replace("\"deleted\":false,", "");
    // Each encoded list holds one record, so cutting its first and last character leaves the bare
    // object, and three of them are joined into one array.
    const QByteArray json = "[" + SuggestionFile::encode({good}).mid(1).chopped(1) + "," + pending.mid(1).chopped(1)
        + "," + missing.mid(1).chopped(1) + "]";
    const auto decoded = SuggestionFile::decode(json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->records, (QList<Suggestion>{good}));
    EXPECT_EQ(decoded->skipped, 2);
    // A top level that is no array fails as a whole, unlike a bad record, which is just counted as
    // skipped.
    EXPECT_FALSE(SuggestionFile::decode("{}"));
}

TEST(SuggestionFileTest, MergeKeepsFileRecordsLetsMemoryWinAndPurgesOldTombstones)
{
    Suggestion onlyOnDisk = make(QStringLiteral("disk"), now.addDays(-3));
    Suggestion both = make(QStringLiteral("both"), now.addDays(-2));
    // The copy keeps the id, and that is how the merge knows both as one record.
    Suggestion bothInMemory = both;
    bothInMemory.state = Suggestion::State::accepted;
    // Deleted 31 days ago (made long before): purged. Deleted 29 days ago,
    // made 100 days ago: kept, since age counts from the deletion.
    Suggestion oldTombstone = make(QStringLiteral("gone"), now.addDays(-100));
    oldTombstone.deleted = true;
    oldTombstone.deletedAt = now.addDays(-31);
    Suggestion recentTombstone = make(QStringLiteral("recent"), now.addDays(-100));
    recentTombstone.deleted = true;
    recentTombstone.deletedAt = now.addDays(-29);
    // A tombstone written without its date is dated by this save.
    Suggestion undated = make(QStringLiteral("undated"), now.addDays(-200));
    undated.deleted = true;

    // The file's records come first, those in memory second. Five different ids go in and one is
    // purged. The four left are ordered by creation, oldest first: 200, 100, 3 and 2 days ago.
    const QList<Suggestion> merged = SuggestionFile::merged({onlyOnDisk, both, oldTombstone, undated},
                                                           {bothInMemory, recentTombstone}, now);
    QStringList quotes;
    for (const Suggestion &s : merged)
        quotes << s.quote;
    EXPECT_EQ(quotes, (QStringList{"undated", "recent", "disk", "both"}));
    EXPECT_EQ(merged.last().state, Suggestion::State::accepted);
    // Dating it now starts its 30 days with this save, even though it was made 200 days ago.
    EXPECT_EQ(merged.first().deletedAt, now);
}

class ProjectSuggestionsTest : public ReviewFixture {};

TEST_F(ProjectSuggestionsTest, RequestsAddRecordsThatTheFileMergeKeeps)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("Hello world!"));
    const Suggestion elsewhere = make(QStringLiteral("other"), now.addDays(-1));
    writeFile(QStringLiteral(".velto-suggestions.json"), SuggestionFile::encode({elsewhere}));
    openItems();
    // The requests posted on the bus carry no document, so the selected one receives them.
    model->setEditorSelection({chapter.id});
    ProjectSuggestions &suggestions = review().suggestions();
    ASSERT_EQ(suggestions.suggestions().size(), 1);

    // The values are passed as variants so that a wrong type can be sent as well.
    const auto request = [](const QVariant &location, const QVariant &length) {
        return QVariantMap{{QStringLiteral("location"), location},
                           {QStringLiteral("length"), length},
                           {QStringLiteral("replacement"), QStringLiteral("there")}};
    };
    // Out of range, the not-found marker, and a wrong type add nothing.
    EXPECT_FALSE(suggestions.addFromRequest(request(10, 5), chapter.id));
    // The length is 0 here, so the location alone has to be refused.
    EXPECT_FALSE(suggestions.addFromRequest(request(std::numeric_limits<qint64>::max(), 0), chapter.id));
    EXPECT_FALSE(suggestions.addFromRequest(request(QStringLiteral("6"), 5), chapter.id));
    // A request for another window's project adds nothing here.
    ProjectModel other;
    NotificationBus::instance().postFor(&other, NotificationBus::Name::AddSuggestion, request(10, 2));
    ASSERT_EQ(suggestions.suggestions().size(), 1);
    // The text has 12 units, so 10 plus 2 ends exactly at its end and is still accepted, while 10
    // plus 5 above was not.
    NotificationBus::instance().postFor(model.get(), NotificationBus::Name::AddSuggestion, request(10, 2));
    ASSERT_EQ(suggestions.suggestions().size(), 2);
    const Suggestion added = suggestions.suggestionsForDocument(chapter.id, false).value(0);
    EXPECT_EQ(added.quote, QStringLiteral("d!"));
    EXPECT_TRUE(added.rationale.isEmpty());
    EXPECT_EQ(added.author, ReviewDocuments::collaboratorName(prefs));

    // Another program added a record meanwhile: the next save keeps it.
    const Suggestion outside = make(QStringLiteral("outside"), now);
    // The file now shares records with memory and has one that memory lacks. Matching by id gives
    // three after the save, with no duplicates.
    writeFile(QStringLiteral(".velto-suggestions.json"),
              SuggestionFile::encode({elsewhere, outside, suggestions.suggestions().last()}));
    suggestions.saveSuggestions();
    EXPECT_EQ(suggestions.suggestions().size(), 3);
    // Records of documents that are not in the project count as open too.
    EXPECT_EQ(suggestions.openSuggestionCount(), 3);
}

TEST_F(ProjectSuggestionsTest, AFileWithUnreadableRecordsIsKeptBeforeItIsReplaced)
{
    add(QStringLiteral("Chapter"), QStringLiteral("text"));
    // Well-formed JSON with a record that cannot be read. The list loads empty, yet overwriting
    // the file would lose these bytes, so they must turn up under the other name.
    const QByteArray damaged = "[{\"id\":\"broken\"}]";
    writeFile(QStringLiteral(".velto-suggestions.json"), damaged);
    openItems();
    ProjectSuggestions &suggestions = review().suggestions();
    EXPECT_TRUE(suggestions.suggestions().isEmpty());
    suggestions.setSuggestions({make(QStringLiteral("q"), now)});
    suggestions.saveSuggestions();
    EXPECT_EQ(readFile(QStringLiteral(".velto-suggestions.json.unreadable")), damaged);
    EXPECT_EQ(SuggestionFile::decode(readFile(QStringLiteral(".velto-suggestions.json")))->records.size(), 1);
    // A record withdrawn more than 30 days ago goes, and with nothing left
    // the file goes too.
    Suggestion withdrawn = suggestions.suggestions().constFirst();
    withdrawn.deleted = true;
    withdrawn.deletedAt = now.addDays(-31);
    suggestions.setSuggestions({withdrawn});
    suggestions.saveSuggestions();
    // The purge reaches the list in memory as well as the file.
    EXPECT_TRUE(suggestions.suggestions().isEmpty());
    EXPECT_FALSE(QFile::exists(suggestions.filePath()));
}

TEST_F(ProjectSuggestionsTest, DocumentListsLeaveOutDeletedAndOptionallyResolvedRecords)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("text"));
    openItems();
    QList<Suggestion> list;
    // The locations are out of order on purpose, since the lists below must come back sorted by
    // location.
    for (const auto &[location, state, deleted] :
         {std::tuple{5, Suggestion::State::open, false}, std::tuple{1, Suggestion::State::accepted, false},
          std::tuple{2, Suggestion::State::open, true}, std::tuple{0, Suggestion::State::rejected, false}}) {
        Suggestion s = make(QStringLiteral("q"), now);
        s.documentID = chapter.id;
        s.location = location;
        s.state = state;
        s.deleted = deleted;
        list.append(s);
    }
    review().suggestions().setSuggestions(list);
    const auto locations = [&](bool includeResolved) {
        QList<qint64> result;
        for (const Suggestion &s : review().suggestions().suggestionsForDocument(chapter.id, includeResolved))
            result << s.location;
        return result;
    };
    // Accepted and rejected both count as resolved. The deleted record at 2 is missing from either
    // list.
    EXPECT_EQ(locations(false), (QList<qint64>{5}));
    EXPECT_EQ(locations(true), (QList<qint64>{0, 1, 5}));
}

// What stands in a side file's place may be no file of the project at all: a
// FIFO (reading it would block opening for ever) or a link to a file outside.
// Neither is read; both are moved aside before the project's own file is
// written, and the outside file is never touched.
TEST_F(ProjectSuggestionsTest, AFifoOrALinkLeadingOutIsNeitherReadNorWrittenThrough)
{
    add(QStringLiteral("Chapter"), QStringLiteral("text"));
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(QStringLiteral("elsewhere.json"));
    // Valid records, so following the link would show up as a list that is not empty.
    const QByteArray outsideBytes = SuggestionFile::encode({make(QStringLiteral("outside"), now)});
    {
        // The block closes the file, which flushes the bytes before anything looks at them.
        QFile file(outsideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(outsideBytes);
    }
    const QString path = projectFolder + QStringLiteral("/.velto-suggestions.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(projectFolder + QStringLiteral("/.velto-revisions.json")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outsideFile, path));
    openItems();
    ProjectSuggestions &suggestions = review().suggestions();
    EXPECT_TRUE(suggestions.suggestions().isEmpty());
    // No process writes to the FIFO, so a plain blocking read would hang here rather than fail.
    EXPECT_TRUE(review().revisionMarks().marks(items.constFirst().id).isEmpty());

    suggestions.setSuggestions({make(QStringLiteral("mine"), now)});
    suggestions.saveSuggestions();
    // The link itself was renamed, not the file it leads to, and an ordinary file now stands at
    // the old path.
    EXPECT_TRUE(QFileInfo(projectFolder + QStringLiteral("/.velto-suggestions.json.unreadable")).isSymLink());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(SuggestionFile::decode(readFile(QStringLiteral(".velto-suggestions.json")))->records.size(), 1);
    QFile kept(outsideFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), outsideBytes);

    model->setActiveRevisionPass(1);
    // Saving without a mark writes no file, so an edit under an active pass is needed to make the
    // save replace the FIFO.
    model->setDocumentText(QStringLiteral("text!"), items.constFirst().id);
    review().revisionMarks().save();
    EXPECT_TRUE(QFileInfo(projectFolder + QStringLiteral("/.velto-revisions.json.unreadable")).exists());
    // This holds for a regular file but not for a FIFO, so it shows that the new file took its
    // place.
    EXPECT_TRUE(QFileInfo(projectFolder + QStringLiteral("/.velto-revisions.json")).isFile());
}

} // namespace
} // namespace velto::testing
