// Where a drag over a row lands and which drops a row takes: own subtrees,
// the fixed folders, the draft-folder rule, copies and files from outside;
// and the order in which several dragged rows are moved.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDropRules.h"

using namespace velto;
using namespace velto::testing;

namespace {

using Zones = BinderDropRules::Zones;

// Exercises the static functions of BinderDropRules on a model, without a widget or a mouse event.
// Tests name rows by title, and inherited helpers turn the titles into items and ids, so a tree
// has to be open before a title is looked up. The tests follow a drop in steps: zones turns a
// pointer height into a place, accepts judges that place for a drag, and topmostInBinderOrder cuts
// the dragged ids down to the rows that move. A Zones triple reads before, into, after; with all
// three false the drop is on the row as a whole.
class BinderDropRulesTest : public BinderFixture {
protected:
    // Draft(One,Two,Part(Three)),Intro,Research(Data),Notes,Trash with
    // Intro a top-level document right in front of... nothing: the draft
    // folder comes first here.
    void openWithDocumentBeforeDraft()
    {
        // Intro stands directly in front of Draft, so "after Intro" and "before Draft" name the
        // same gap and the draft rule can be tested from both sides. Loose is an ordinary folder
        // outside Draft, and Old is a row that lies inside the Trash.
        open({document(QStringLiteral("Intro"), QStringLiteral("Intro.md")),
              folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("Draft/One.md")),
                                               folder(QStringLiteral("Part"), {document(QStringLiteral("Three"))})}),
              folder(QStringLiteral("Loose"), {document(QStringLiteral("Four"))}),
              standardFolder(QStringLiteral("Research"), {document(QStringLiteral("Data"))}),
              document(QStringLiteral("Notes")), standardFolder(QStringLiteral("Trash"), {document(QStringLiteral("Old"))})});
    }

    // Judges a drag of this binder's own rows against the current model. Both own-row flags are
    // set, since a drag with ownDragActive false is refused whatever its target, which would hide
    // the rule under test.
    bool accepts(const QString &target, const QStringList &sources, Zones zones, bool copy = false)
    {
        BinderDropRules::Drag drag;
        drag.hasOwnRows = true;
        drag.ownDragActive = true;
        drag.sources = ids(sources);
        drag.copy = copy;
        return BinderDropRules::accepts(*model, item(target), drag, zones);
    }

    // Keeps the order of the list, so a comparison checks sequence as well as content. An id the
    // tree does not hold becomes "?" instead of dropping out, which keeps unknown ids visible in
    // the result.
    QStringList titles(const QList<QUuid> &list) const
    {
        QStringList result;
        for (const QUuid &entry : list) {
            const std::optional<BinderItem> found = model->root().find(entry);
            result.append(found ? found->title : QStringLiteral("?"));
        }
        return result;
    }
};

} // namespace

TEST_F(BinderDropRulesTest, ZonesSplitDocumentRowsInQuartersAndFoldersByABand)
{
    const BinderItem doc = document(QStringLiteral("Doc"));
    const BinderItem dir = folder(QStringLiteral("Dir"));
    // The pointer height y counts from the top of the extended zone, so the position in the row is
    // f = y - 6, held between 0 and 40. For a document the limits belong to the outer zones: f =
    // 10 is still before and f = 30 is already after. For a folder the band in front ends below f
    // = 7.
    struct Case {
        const BinderItem *target;
        bool canInsertBefore;
        double y;
        bool files;
        bool copy;
        Zones zones;
    };
    // A 40-point row whose zone reaches 6 points above and below.
    const Case cases[] = {
        {&doc, false, 16, false, false, {true, false, false}},  // f = 10
        {&doc, false, 26, false, false, {false, true, false}},  // f = 20
        {&doc, false, 36, false, false, {false, false, true}},  // f = 30
        {&doc, false, 0, false, false, {true, false, false}},   // clamped to 0
        {&doc, false, 52, false, false, {false, false, true}},  // clamped to 40
        {&dir, true, 12.9, false, false, {true, false, false}}, // f = 6.9
        {&dir, true, 13, false, false, {false, false, false}},  // f = 7: into
        {&dir, false, 6, false, false, {false, false, false}},  // no band
        {&doc, false, 16, true, false, {}},                     // files: none
        {&doc, false, 16, false, true, {}},                     // copy: none
    };
    for (const Case &c : cases)
        EXPECT_EQ(BinderDropRules::zones(*c.target, c.canInsertBefore, 40, 6, c.y, c.files, c.copy), c.zones)
            << c.target->title.toStdString() << " y=" << c.y;
}

TEST_F(BinderDropRulesTest, OnlyOrdinaryFoldersAndTheDraftFolderOfferABandInFront)
{
    openStandard();
    // Draft offers the band although it cannot be dragged itself: rows may go in front of it,
    // subject to what accepts says about their kind. One is refused because a document is split
    // into quarters and needs no band.
    EXPECT_TRUE(BinderDropRules::canInsertBefore(model->root(), item(QStringLiteral("Draft"))));
    EXPECT_TRUE(BinderDropRules::canInsertBefore(model->root(), item(QStringLiteral("Part"))));
    EXPECT_FALSE(BinderDropRules::canInsertBefore(model->root(), item(QStringLiteral("Research"))));
    EXPECT_FALSE(BinderDropRules::canInsertBefore(model->root(), item(QStringLiteral("Trash"))));
    EXPECT_FALSE(BinderDropRules::canInsertBefore(model->root(), item(QStringLiteral("One"))));
}

TEST_F(BinderDropRulesTest, ValidationRefusesOwnSubtreesFixedFoldersAndFoldersBeforeTheDraft)
{
    openWithDocumentBeforeDraft();
    const Zones into{false, true, false};
    const Zones before{true, false, false};
    const Zones after{false, false, true};
    const Zones onFolder{};
    struct Case {
        const char *name;
        QString target;
        QStringList sources;
        Zones zones;
        bool copy;
        bool accepted;
    };
    // Two rows show how sources are reduced before they are judged. Dragging Part with Three onto
    // Draft passes because Three travels inside Part, while dragging One into One fails because
    // removing the target leaves no source. Loose fails both before Draft and after Intro, but
    // Part after Notes passes, as that gap lies behind the draft folder.
    const Case cases[] = {
        {"document into another document", "One", {"Four"}, into, false, true},
        {"folder into its own descendant", "Three", {"Part"}, into, false, false},
        {"folder beside a row inside itself", "Three", {"Part"}, before, false, false},
        {"the draft folder never moves", "Loose", {"Draft"}, onFolder, false, false},
        {"a special folder never moves", "Loose", {"Research"}, onFolder, false, false},
        {"a folder and its document: only the folder", "Draft", {"Part", "Three"}, onFolder, false, true},
        {"a folder in front of the draft folder", "Draft", {"Loose"}, before, false, false},
        {"a document in front of the draft folder", "Draft", {"Four"}, before, false, true},
        {"a folder after the document that precedes the draft", "Intro", {"Loose"}, after, false, false},
        {"a document after that document", "Intro", {"Four"}, after, false, true},
        {"a folder after a document further down", "Notes", {"Part"}, after, false, true},
        {"a copy onto the Trash", "Trash", {"One"}, {}, true, false},
        {"a copy onto a row inside the Trash", "Old", {"One"}, {}, true, false},
        {"a copy into a folder", "Loose", {"One"}, {}, true, true},
        {"nothing left once the target is removed", "One", {"One"}, into, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(accepts(c.target, c.sources, c.zones, c.copy), c.accepted) << c.name;
}

TEST_F(BinderDropRulesTest, FilesAreTakenOutsideTheTrashAndRowsOnlyFromThisBinder)
{
    openStandard();
    BinderDropRules::Drag files;
    // A file drag carries no rows, so hasOwnRows and sources keep their defaults and the target
    // alone decides.
    files.fileImport = true;
    EXPECT_TRUE(BinderDropRules::accepts(*model, item(QStringLiteral("Research")), files, {}));
    EXPECT_TRUE(BinderDropRules::accepts(*model, item(QStringLiteral("Data")), files, {}));
    // Outside Research the entries are filed where the files were dropped.
    EXPECT_TRUE(BinderDropRules::accepts(*model, item(QStringLiteral("One")), files, {}));
    EXPECT_FALSE(BinderDropRules::accepts(*model, item(QStringLiteral("Trash")), files, {}));
    // The move has to come before the next check: Notes is refused for its new place inside the
    // Trash, not for its kind.
    operations->moveToTrash(id(QStringLiteral("Notes")), true);
    EXPECT_FALSE(BinderDropRules::accepts(*model, item(QStringLiteral("Notes")), files, {}));

    BinderDropRules::Drag foreign;
    foreign.hasOwnRows = true;
    foreign.ownDragActive = false; // rows from another window
    EXPECT_FALSE(BinderDropRules::accepts(*model, item(QStringLiteral("Part")), foreign, {}));
}

TEST_F(BinderDropRulesTest, DraggedRowsActInBinderOrderTopmostOnly)
{
    openStandard();
    // A payload naming one row of a larger selection carries the selection.
    const IdSet selection = ids({QStringLiteral("Three"), QStringLiteral("One")});
    const QList<QUuid> carried = BinderDropRules::draggedIDs({id(QStringLiteral("Three"))}, std::nullopt, selection);
    // Compared as sets, because the order of the carried ids is not settled at this step;
    // topmostInBinderOrder does that.
    EXPECT_EQ(IdSet(carried.cbegin(), carried.cend()), selection);
    EXPECT_EQ(BinderDropRules::draggedIDs({id(QStringLiteral("Notes"))}, std::nullopt, selection),
              QList<QUuid>{id(QStringLiteral("Notes"))});

    const QUuid gone = QUuid::createUuid();
    // The ids are shuffled on purpose. Two goes because it is the target, Three because Part is
    // dragged too, and Draft because it is fixed and must not swallow the rows below it. One, Part
    // and Notes remain in tree order, with the unknown id last.
    const QList<QUuid> dragged{gone, id(QStringLiteral("Three")), id(QStringLiteral("Notes")), id(QStringLiteral("Part")),
                               id(QStringLiteral("One")), id(QStringLiteral("Draft")), id(QStringLiteral("Two"))};
    EXPECT_EQ(titles(BinderDropRules::topmostInBinderOrder(*model, dragged, id(QStringLiteral("Two")))),
              (QStringList{QStringLiteral("One"), QStringLiteral("Part"), QStringLiteral("Notes"), QStringLiteral("?")}));
    // The anchor is the first of the given rows in binder order, so Two wins over Notes although
    // Notes is named first.
    EXPECT_EQ(BinderDropRules::anchorOf(model->root(), ids({QStringLiteral("Notes"), QStringLiteral("Two")})),
              id(QStringLiteral("Two")));
    EXPECT_EQ(BinderDropRules::anchorOf(model->root(), {}), std::nullopt);
}
