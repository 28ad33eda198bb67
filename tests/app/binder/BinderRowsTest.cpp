// The visible rows of the binder (hidden journal folders, open folders,
// documents with children), the cache that spares repaints a walk of the
// tree, the row sizes of the two settings and the trace's form of ids.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "app/binder/BinderReviewCounts.h"
#include "app/binder/BinderRowFace.h"
#include "app/binder/BinderRowMetrics.h"
#include "app/binder/BinderRows.h"
#include "app/binder/BinderTrace.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Checks the functions that decide what the binder shows, mostly on trees built by hand and partly
// on an opened model. BinderRows::flatten turns a tree and a set of open ids into rows with a
// depth, and FlatRowCache repeats that walk when its inputs change. Badges, row sizes, icon
// colours and trace texts are plain results of their arguments and are tested as tables. The tests
// that need a model or files on disk use a second fixture, because open rows and comment counts
// depend on them.
QString shown(const QList<FlatRow> &rows)
{
    QStringList parts;
    for (const FlatRow &row : rows)
        parts.append(QString(row.depth * 2, u' ') + row.item.title);
    return parts.join(u'|');
}

// The compile flag is the point of this helper: the same title is hidden or shown depending on it.
// The entry inside proves that a hidden folder takes its content along.
BinderItem journal(const QString &title, bool compiled)
{
    BinderItem item = folder(title, {document(QStringLiteral("Entry"))});
    item.includeInCompile = compiled;
    return item;
}

} // namespace

TEST(BinderRowsTest, FlatteningHidesJournalFoldersAndFollowsOpenFolders)
{
    // Puts a journal folder one level down, so hiding is tested below the root as well; Kept shows
    // that its neighbour is not lost with it.
    BinderItem nested = folder(QStringLiteral("Deep"), {journal(QStringLiteral("Journal"), false), document(QStringLiteral("Kept"))});
    BinderItem docWithChildren = document(QStringLiteral("Parent"), std::nullopt, {document(QStringLiteral("Child"))});
    BinderItem closed = folder(QStringLiteral("Closed"), {folder(QStringLiteral("Inner"), {document(QStringLiteral("Hidden"))})});
    BinderItem marked = folder(QStringLiteral("Diary"), {document(QStringLiteral("Day"))});
    // Four children are called Journal in some spelling, and one of them is hidden. The lower-case
    // folder stays because the title must match exactly, the compiled folder because of its flag,
    // and the document because it is no folder.
    BinderItem root = folder(QStringLiteral("root"),
                             {journal(QStringLiteral("Journal"), false), journal(QStringLiteral("journal"), false),
                              [] {
                                  BinderItem compiled = journal(QStringLiteral("Journal"), true);
                                  compiled.title = QStringLiteral("Journal");
                                  return compiled;
                              }(),
                              document(QStringLiteral("Journal")), nested, docWithChildren, closed, marked});
    // Every folder is open except "Closed"; its inner folder is open but
    // stays out of sight.
    IdSet expanded;
    // Documents enter the set too, so Parent counts as open and shows its Child.
    for (const auto &entry : root.flattened(0)) {
        if (entry.first.title != u"Closed")
            expanded.insert(entry.first.id);
    }

    struct Case {
        const char *name;
        std::optional<QUuid> journalID;
        QString rows;
    };
    // The first Journal is missing here in both cases, so passing a journal id adds a second way
    // to hide a folder and leaves the title rule in force. With the id of Diary, that folder and
    // its Day drop off the end.
    const QString common = QStringLiteral("journal|  Entry|Journal|  Entry|Journal|Deep|  Kept|Parent|  Child|Closed");
    const Case cases[] = {
        {"no journal id", std::nullopt, common + QStringLiteral("|Diary|  Day")},
        {"journal id hides its folder whatever its title", marked.id, common},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shown(BinderRows::flatten(root, expanded, c.journalID)), c.rows) << c.name;

    // The root itself is not a row, so a root without children yields an empty list.
    EXPECT_TRUE(BinderRows::flatten(folder(QStringLiteral("root")), expanded).isEmpty());
}

TEST(BinderRowsTest, CacheWalksTheTreeOnlyWhenVersionOrOpenFoldersChange)
{
    const BinderItem root = folder(QStringLiteral("root"), {folder(QStringLiteral("A"), {document(QStringLiteral("B"))})});
    FlatRowCache cache;
    // With A closed there is one row; the repeated call has the same version and open folders and
    // is answered without a second walk.
    EXPECT_EQ(cache.rows(1, {}, root, std::nullopt).size(), 1);
    EXPECT_EQ(cache.rows(1, {}, root, std::nullopt).size(), 1);
    EXPECT_EQ(cache.flattenCount(), 1);
    // Opening a folder flattens again with the same version.
    EXPECT_EQ(cache.rows(1, {root.children.first().id}, root, std::nullopt).size(), 2);
    EXPECT_EQ(cache.flattenCount(), 2);
    // The tree is the same object as before, yet the new version alone causes a walk. The version
    // stands for the state of the tree, so whoever changes the tree has to pass a new one.
    EXPECT_EQ(cache.rows(2, {root.children.first().id}, root, std::nullopt).size(), 2);
    EXPECT_EQ(cache.flattenCount(), 3);
}

TEST(BinderRowsTest, RowMarksStandInTheirOrderAndACloudOnlyForFiles)
{
    BinderItem reviewed = document(QStringLiteral("Reviewed"), QStringLiteral("Draft/r.md"));
    // The map is ordered by name, which puts Ann first, while the help text expects Bo first. The
    // reviewers must therefore be sorted by their date.
    reviewed.reviewedBy = QMap<QString, QString>{{QStringLiteral("Ann"), QStringLiteral("2024-03-01")},
                                                 {QStringLiteral("Bo"), QStringLiteral("2024-05-02")}};
    BinderItem excluded = document(QStringLiteral("Aside"), QStringLiteral("Draft/a.md"));
    excluded.includeInCompile = false;
    // The folder is given both flags and still shows just the export mark, since it has no file
    // that could be waiting for download.
    const struct {
        BinderItem item;
        bool notDownloaded;
        bool changedSinceExport;
        QStringList symbols;
    } cases[] = {
        {document(QStringLiteral("Plain"), QStringLiteral("Draft/p.md")), false, false, {}},
        {reviewed, true, true,
         {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("doc.badge.clock"), QStringLiteral("checkmark.seal")}},
        {excluded, true, false, {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("nosign")}},
        {folder(QStringLiteral("Part")), true, true, {QStringLiteral("doc.badge.clock")}},
    };
    for (const auto &c : cases) {
        QStringList symbols;
        for (const BinderRowFace::Badge &badge : BinderRowFace::badges(c.item, c.notDownloaded, c.changedSinceExport))
            symbols << badge.symbol;
        EXPECT_EQ(symbols, c.symbols) << c.item.title.toStdString();
    }
    // Reviewers are listed latest first, one per line.
    EXPECT_EQ(BinderRowFace::reviewedBadge(reviewed)->help,
              QStringLiteral("Bo \u00B7 2024-05-02\nAnn \u00B7 2024-03-01"));
    EXPECT_EQ(BinderRowFace::exportChangedBadge(true)->help, QStringLiteral("Changed since the last export"));
}

TEST(BinderRowsTest, RowMetricsFollowDensityAndTextSize)
{
    // An empty height means the row has no fixed size and the minimum applies. Height follows both
    // settings: standard gives 23 at font size 12 and 25 at 15. Unknown names are accepted:
    // "roomy" with "huge" gets font size 13 and the spacing of comfortable, but a drop reach of 0
    // instead of 6.
    struct Case {
        const char *density;
        const char *size;
        int font;
        std::optional<int> height;
        int minimum;
        std::optional<QMargins> insets;
        int indent;
        int reach;
    };
    const Case cases[] = {
        {"compact", "xlarge", 17, 23, 16, QMargins(6, 0, 6, 0), 10, 0},
        {"standard", "small", 12, 23, 20, QMargins(7, 1, 6, 1), 12, 0},
        {"comfortable", "medium", 13, std::nullopt, 24, std::nullopt, 14, 6},
        {"roomy", "huge", 13, std::nullopt, 24, std::nullopt, 14, 0},
        {"standard", "large", 15, 25, 20, QMargins(7, 1, 6, 1), 12, 0},
    };
    for (const Case &c : cases) {
        const BinderRowMetrics m = BinderRowMetrics::fromSettings(QString::fromLatin1(c.density), QString::fromLatin1(c.size));
        SCOPED_TRACE(std::string(c.density) + "/" + c.size);
        EXPECT_EQ(m.fontSize(), c.font);
        EXPECT_EQ(m.fixedRowHeight(), c.height);
        EXPECT_EQ(m.minimumRowHeight(), c.minimum);
        EXPECT_EQ(m.rowInsets(), c.insets);
        EXPECT_EQ(m.indentStep(), c.indent);
        EXPECT_EQ(m.dropReach(), c.reach);
    }
    // Indentation is depth times step, 3 * 12 = 36. The title threshold adds 34 to the indentation
    // in both cases below: 2 * 14 + 34 = 62 and 2 * 10 + 34 = 54.
    EXPECT_EQ(BinderRowMetrics::fromSettings(QStringLiteral("standard"), {}).indentation(3), 36);
    EXPECT_EQ(BinderRowMetrics::fromSettings(QStringLiteral("comfortable"), {}).titleThreshold(2), 62);
    EXPECT_EQ(BinderRowMetrics::fromSettings(QStringLiteral("compact"), {}).titleThreshold(2), 54);
}

TEST(BinderRowsTest, TraceWritesSetsOfShortIdsInOrder)
{
    // The two ids differ in letter case, and the larger one is named first, so the expected text
    // shows both the change to upper case and the sorting. Four characters of each id are kept.
    const QUuid a(QStringLiteral("C3D4A000-0000-0000-0000-000000000000"));
    const QUuid b(QStringLiteral("1a2b0000-0000-0000-0000-000000000000"));
    // A missing set and an empty set are written differently, so a trace can tell "no value" from
    // "nothing in it".
    EXPECT_EQ(BinderTrace::ids(std::nullopt), QStringLiteral("nil"));
    EXPECT_EQ(BinderTrace::ids(IdSet{}), QStringLiteral("[]"));
    EXPECT_EQ(BinderTrace::ids(IdSet{a, b}), QStringLiteral("[1A2B,C3D4]"));
}

class BinderRowsModelTest : public BinderFixture {};

TEST_F(BinderRowsModelTest, AllOpenAgreesWithTheModelsExpandAllState)
{
    openStandard();
    // The sets run from nothing open to mixtures of ordinary and special folders. Each is given
    // both to the model and to allOpen, so the two implementations cannot drift apart on these
    // states.
    const QList<IdSet> cases = {
        {},
        ids({QStringLiteral("Draft")}),
        ids({QStringLiteral("Draft"), QStringLiteral("Part")}),
        ids({QStringLiteral("Part"), QStringLiteral("Research")}),
        ids({QStringLiteral("Research"), QStringLiteral("Trash")}),
    };
    for (const IdSet &expanded : cases) {
        model->setExpandedFolders(expanded);
        EXPECT_EQ(BinderRows::allOpen(model->root(), expanded), model->allFoldersExpanded()) << expanded.size();
    }
    // Draft and Part are enough: Research and Trash are left out of this set and do not count as
    // closed.
    EXPECT_TRUE(BinderRows::allOpen(model->root(), ids({QStringLiteral("Draft"), QStringLiteral("Part")})));
}

TEST_F(BinderRowsModelTest, ReviewCountsOpenCommentsAndFollowsTheText)
{
    const QDateTime date(QDate(2024, 5, 6), QTime(9, 0), QTimeZone::utc());
    // The last argument separates an open comment from a resolved one, and only the open kind is
    // counted. Highlights and insertions use similar marks and must not be counted either.
    const QString open = InlineComments::commentMarkup(QStringLiteral("Ann"), date, QStringLiteral("Check"), false);
    const QString done = InlineComments::commentMarkup(QStringLiteral("Bo"), date, QStringLiteral("Fixed"), true);
    const struct {
        QString text;
        int count;
    } texts[] = {
        {QString(), 0},
        {QStringLiteral("Plain prose, {++an insertion++}."), 0},
        {QStringLiteral("{==Seen==}") + open + QStringLiteral(" and ") + open, 2},
        {open + done, 1},
    };
    for (const auto &t : texts)
        EXPECT_EQ(BinderReviewCounts::openComments(t.text), t.count) << t.text.toStdString();

    openStandard();
    BinderReviewCounts counts(*model);
    writeFile(QStringLiteral("Draft/One.md"), (QStringLiteral("Text ") + open).toUtf8());
    EXPECT_EQ(counts.count(item(QStringLiteral("One"))), 1);
    // The same counter object is asked again after the file changed, so an answer kept from the
    // first call would show up as 1 instead of 2.
    writeFile(QStringLiteral("Draft/One.md"), (QStringLiteral("Longer text ") + open + open).toUtf8());
    EXPECT_EQ(counts.count(item(QStringLiteral("One"))), 2);
    // A folder has no text of its own, and the comments of the documents inside it are not summed
    // up.
    EXPECT_EQ(counts.count(item(QStringLiteral("Draft"))), 0);
    EXPECT_EQ(BinderReviewCounts::help(2), QStringLiteral("Comments: 2"));
}

// The icon's colour stands out from the row it is drawn on: a label shown
// on a selection of its own shade gives way to the selection's text colour.
TEST(BinderRowsTest, IconColoursStandOutFromTheSelection)
{
    // The fields are, in order, the accent, the secondary colour, the selection's background and
    // the text colour on it. The light selection is close to the light blue label but not equal to
    // it, so the comparison has to work by similarity.
    const BinderRowFace::IconColours light{QColor(0x3D, 0xAE, 0xE9), QColor(0x80, 0x80, 0x80), QColor(0x3D, 0xAE, 0xE9),
                                           Qt::white};
    const BinderRowFace::IconColours dark{QColor(0x0A, 0x84, 0xFF), QColor(0x99, 0x99, 0x99), QColor(0x0A, 0x84, 0xFF),
                                          Qt::white};
    const QColor blue(0x0A, 0x84, 0xFF), lightBlue(0x00, 0x7A, 0xFF), purple(0xBF, 0x5A, 0xF2), gray(0x98, 0x98, 0x9D);
    struct Case {
        const char *what;
        bool folder;
        std::optional<QColor> label;
        bool selected;
        BinderRowFace::IconColours colours;
        QColor expected;
    };
    // Folders and documents differ when selected: a folder takes the text colour even with a
    // purple label, while a document keeps its label unless that resembles the background. In the
    // last case the background is a dark grey, so the same blue that gave way to white before is
    // kept.
    const Case cases[] = {
        {"a selected folder", true, purple, true, dark, Qt::white},
        {"a folder without a label", true, std::nullopt, false, dark, dark.accent},
        {"a labelled folder", true, purple, false, dark, purple},
        {"a document without a label", false, std::nullopt, true, dark, dark.secondary},
        {"a selected blue document, dark", false, blue, true, dark, Qt::white},
        {"a selected blue document, light", false, lightBlue, true, light, Qt::white},
        {"a blue document not selected", false, blue, false, dark, blue},
        {"a selected purple document", false, purple, true, dark, purple},
        {"a selected gray document", false, gray, true, dark, gray},
        {"a selected blue document, window inactive", false, blue, true,
         {dark.accent, dark.secondary, QColor(0x48, 0x48, 0x4C), Qt::white}, blue},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BinderRowFace::iconColour(c.folder, c.label, c.selected, c.colours), c.expected) << c.what;
}
