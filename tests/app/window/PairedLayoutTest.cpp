// The paired corkboard-and-editor layout as plain values: how entering
// chooses the board and the document, the editor lock, the outline-root
// lock, repairs after the binder changed, the stored layout and the sizes
// of the paired column and its headers.

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/Preferences.h"
#include "app/window/state/BoardHeaderRules.h"
#include "app/window/state/PairedLayout.h"
#include "app/window/state/PairedLayoutMemory.h"
#include "app/window/state/PairedSplitGeometry.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

namespace velto::testing {
namespace {

// A small binder: items with their parent, in binder order.
class FakePairedBinder final : public PairedBinder {
public:
    // The root has an id but no entry in m_items or m_parent. That is why item(root) and
    // parent(root) give nullopt, and why a walk up through the parents ends here.
    QUuid root = QUuid::createUuid();
    QUuid trash = QUuid::createUuid();

    // Trash is an ordinary folder under the root, so it also takes part in children(root) and
    // stands first in the order.
    FakePairedBinder() { m_order.append(trash), m_parent.insert(trash, root), m_items.insert(trash, {trash, true}); }

    // The parent is not checked: the root, which has no entry of its own, is accepted like a
    // folder. New items go to the end of the order, so the sequence of add() calls decides which
    // document counts as the first.
    QUuid add(const QUuid &parent, bool isFolder = false, bool isResource = false, bool isBibliography = false)
    {
        const QUuid id = QUuid::createUuid();
        m_items.insert(id, Item{id, isFolder, isResource, isBibliography, false});
        m_parent.insert(id, parent);
        m_order.append(id);
        // The guard matters because operator[] on a QMap inserts a default entry for an absent
        // key. Adding under the root would otherwise turn the root into an item.
        if (m_items.contains(parent))
            m_items[parent].hasChildren = true;
        return id;
    }
    // Takes out this one entry. Its children keep the removed id as their parent, and the
    // selection and the cards stay as they were, which lets a test leave stale ids behind for the
    // layout to deal with.
    void removeItem(const QUuid &id) { m_items.remove(id), m_parent.remove(id), m_order.removeAll(id); }
    // The item becomes the last of its new siblings. Its descendants follow without being touched,
    // because their own parent links still lead to it.
    void moveTo(const QUuid &id, const QUuid &parent)
    {
        m_parent.insert(id, parent);
        m_order.removeAll(id);
        m_order.append(id);
    }
    void select(const QList<QUuid> &ids) { selection = ids; }

    std::optional<Item> item(const QUuid &id) const override
    {
        if (!m_items.contains(id))
            return std::nullopt;
        Item found = m_items.value(id);
        // Worked out from the current parent links at each call, since removeItem() and moveTo()
        // do not update the stored flag.
        found.hasChildren = !children(id).isEmpty();
        return found;
    }
    QList<Item> children(const QUuid &id) const override
    {
        QList<Item> list;
        // Walks m_order because a QMap iterates by key, and with random ids that would give the
        // siblings a different order on each run.
        for (const QUuid &child : m_order) {
            if (m_parent.value(child) == id)
                list.append(m_items.value(child));
        }
        return list;
    }
    std::optional<QUuid> parent(const QUuid &id) const override
    {
        return m_parent.contains(id) ? std::optional<QUuid>(m_parent.value(id)) : std::nullopt;
    }
    QUuid rootID() const override { return root; }
    // Climbs from the parent, not from the item itself, so Trash does not count as being in the
    // Trash. An item deep inside a trashed folder does. The loop ends at the root, and needs
    // moveTo() not to have made a cycle.
    bool isInTrash(const QUuid &id) const override
    {
        for (std::optional<QUuid> at = parent(id); at; at = parent(*at)) {
            if (*at == trash)
                return true;
        }
        return false;
    }
    // A selected folder is itself the current folder; a document gives its parent, even when it
    // has subdocuments. With nothing selected, or a selected id that has been removed, the answer
    // is the root.
    QUuid currentFolder() const override
    {
        const std::optional<QUuid> primary = primarySelection();
        if (!primary || !m_items.contains(*primary))
            return root;
        return m_items.value(*primary).isFolder ? *primary : m_parent.value(*primary);
    }
    // The first id of the selection is the primary one, so the order of the list passed to
    // select() matters.
    std::optional<QUuid> primarySelection() const override
    {
        return selection.isEmpty() ? std::nullopt : std::optional<QUuid>(selection.first());
    }
    QList<QUuid> editorSelection() const override { return selection; }
    void setEditorSelection(const QList<QUuid> &ids) override
    {
        selection = ids;
        ++selectionWrites;
    }
    IdSet cardSelection() const override { return cards; }
    void setCardSelection(const IdSet &ids) override { cards = ids; }
    bool pairedModeShown() const override { return paired; }

    QList<QUuid> selection;
    IdSet cards;
    bool paired = true;
    int selectionWrites = 0;

private:
    // The two maps and the list must hold the same ids: add(), moveTo() and removeItem() change
    // them together, and children() relies on finding in the maps what it reads from m_order.
    QMap<QUuid, Item> m_items;
    QMap<QUuid, QUuid> m_parent;
    QList<QUuid> m_order;
};

// GoogleTest builds a new fixture for each test, so binder changes and locks do not carry over
// from one to the next.
class PairedLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order is part of the test data. The folder, the bibliography and the resource stand
        // before `one`, so a search for the first plain document has to pass over all three to
        // reach it.
        draft = binder.add(binder.root, true);
        sub = binder.add(draft, true);
        bib = binder.add(draft, false, false, true);
        picture = binder.add(draft, false, true);
        one = binder.add(draft);
        two = binder.add(draft);
        chapter = binder.add(draft); // a document with subdocuments
        scene = binder.add(chapter);
        other = binder.add(binder.root, true);
        elsewhere = binder.add(other);
    }

    FakePairedBinder binder;
    // Must be declared after binder, which it is constructed with: members are initialised in the
    // order of their declaration.
    PairedLayout layout{binder};
    QUuid draft, sub, bib, picture, one, two, chapter, scene, other, elsewhere;
};

// Entering sets the board, the editor and the cards at once, but hands a needed change of the
// binder selection back as a sync for the caller to run later. When the selection already fits,
// there is no sync.
TEST_F(PairedLayoutTest, EnteringChoosesTheBoardTheDocumentAndTheCards)
{
    // A folder: its first plain document, a sync to select the folder.
    binder.select({});
    // Nothing is selected, so entering draft has to ask for a selection. The selection changes at
    // runSync() below, not here.
    std::optional<PairedSync> sync = layout.enter(draft);
    EXPECT_EQ(layout.boardContainerID(), draft);
    EXPECT_EQ(layout.editorDocumentID(), one);
    EXPECT_EQ(binder.cards, IdSet{one});
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->kind, PairedSync::Kind::container);
    layout.runSync(*sync);
    EXPECT_EQ(binder.selection, QList<QUuid>{draft});

    // A folder holding only folders, resources and bibliographies.
    const QUuid bare = binder.add(binder.root, true);
    binder.add(bare, true);
    binder.add(bare, false, true);
    binder.add(bare, false, false, true);
    binder.select({bare});
    // The folder is already selected, so no sync comes back. With no plain document inside, the
    // editor and the card selection are both empty.
    EXPECT_FALSE(layout.enter(bare));
    EXPECT_FALSE(layout.editorDocumentID());
    EXPECT_TRUE(binder.cards.isEmpty());

    // A plain document already selected: its folder, no sync.
    binder.select({two});
    EXPECT_FALSE(layout.enter(two));
    EXPECT_EQ(layout.boardContainerID(), draft);
    EXPECT_EQ(layout.editorDocumentID(), two);

    // A document with subdocuments: its children on the board, itself in the editor.
    binder.select({chapter});
    layout.enter(chapter);
    EXPECT_EQ(layout.boardContainerID(), chapter);
    EXPECT_EQ(layout.editorDocumentID(), chapter);
    // The card selection names the editor's document even though the board shows that document's
    // children.
    EXPECT_EQ(binder.cards, IdSet{chapter});
}

// One case for each thing that can outdate a sync: a later selection step, the mode switched off,
// other cards selected, the folder gone. In all four the selection must stay empty.
TEST_F(PairedLayoutTest, AQueuedSyncRunsOnlyWhileNothingChangedInBetween)
{
    // Clearing the selection first makes enter() return a sync, which the dereference depends on.
    // It also leaves an empty list, so a sync that ran by mistake would show.
    const auto entered = [this] {
        binder.select({});
        return *layout.enter(draft);
    };
    PairedSync sync = entered();
    // The selection is still empty after this call. The step alone is enough to outdate the sync.
    layout.primarySelectionChanged(std::nullopt); // a newer selection step
    layout.runSync(sync);
    EXPECT_TRUE(binder.selection.isEmpty());

    sync = entered();
    binder.paired = false;
    layout.runSync(sync);
    EXPECT_TRUE(binder.selection.isEmpty());
    // Switched back on, or the next two cases would pass because of the mode and not for their own
    // reason.
    binder.paired = true;

    sync = entered();
    // Entering had selected the card of `one`, so this is a real change.
    binder.cards = {two};
    layout.runSync(sync);
    EXPECT_TRUE(binder.selection.isEmpty());

    sync = entered();
    // This case comes last because the others need draft to exist in order to enter it.
    binder.removeItem(draft);
    layout.runSync(sync);
    EXPECT_TRUE(binder.selection.isEmpty());
}

TEST_F(PairedLayoutTest, TheEditorLockKeepsTheDocumentUntilUnlocked)
{
    binder.select({one});
    layout.enter(one);
    layout.toggleEditorLock();
    // An assertion that stops the test, since without the lock the checks below would say nothing
    // about it.
    ASSERT_TRUE(layout.editorLocked());

    // A card clicked on the board: selected there, the editor stays.
    binder.cards = {two};
    layout.showDocumentFromBoard(two);
    EXPECT_EQ(layout.editorDocumentID(), one);

    // Another plain document in the binder: the board follows, the editor stays.
    binder.select({elsewhere});
    // For a selected document the two calls go together in this order: the primary selection is
    // reported first, then the editor is asked to follow. The folder further down needs the first
    // call alone.
    layout.primarySelectionChanged(elsewhere);
    layout.followEditorSelection();
    EXPECT_EQ(layout.editorDocumentID(), one);
    EXPECT_EQ(layout.boardContainerID(), other);
    EXPECT_EQ(binder.cards, IdSet{elsewhere});

    // A folder: the board moves there, its first document's card selected.
    binder.select({draft});
    layout.primarySelectionChanged(draft);
    EXPECT_EQ(layout.boardContainerID(), draft);
    EXPECT_EQ(binder.cards, IdSet{one});
    EXPECT_EQ(layout.editorDocumentID(), one);

    // Unlocking shows the one selected card.
    binder.cards = {two};
    layout.toggleEditorLock();
    EXPECT_FALSE(layout.editorLocked());
    EXPECT_EQ(layout.editorDocumentID(), two);
    // Unlocking also writes the binder selection, which was draft until now, so the binder and the
    // editor name the same document again.
    EXPECT_EQ(binder.selection, QList<QUuid>{two});

    // Without a document there is nothing to lock.
    binder.select({});
    // The new folder is empty, so entering it leaves the editor without a document and the toggle
    // has no effect.
    layout.enter(binder.add(binder.root, true));
    layout.toggleEditorLock();
    EXPECT_FALSE(layout.editorLocked());
}

// The title-only outline stands in the corkboard's place: choosing it keeps
// the group, the document and the stored layout, and its folder lock only
// holds the board while the outline shows.
TEST_F(PairedLayoutTest, TheOutlineTakesTheBoardsPlaceAndItsLockActsOnlyWhileShown)
{
    binder.select({one});
    layout.enter(one);
    // A copy taken before the switch. The comparison after it shows that the choice of pane is not
    // part of the stored state.
    const PairedLayoutState before = layout.state();
    layout.setShowsOutline(true);
    EXPECT_EQ(layout.state(), before);
    EXPECT_EQ(layout.boardContainerID(), draft);
    EXPECT_EQ(layout.editorDocumentID(), one);

    // Locked, then back to the corkboard: the board follows the binder again.
    layout.toggleOutlineRootLock();
    layout.setShowsOutline(false);
    binder.select({elsewhere});
    layout.primarySelectionChanged(elsewhere);
    layout.followEditorSelection();
    EXPECT_EQ(layout.boardContainerID(), other);
    EXPECT_TRUE(layout.state().outlineRootLocked); // stored, waiting for the outline

    // The stored layout brings the lock back but never the choice of pane.
    PairedLayout restored{binder};
    // The stored form is made of strings throughout: the board's id in upper case without braces,
    // and the flags as "0" or "1". No document is given here, and the layout is still accepted.
    ASSERT_TRUE(restored.restore(QJsonObject{{QStringLiteral("board"), draft.toString(QUuid::WithoutBraces).toUpper()},
                                             {QStringLiteral("locked"), QStringLiteral("0")},
                                             {QStringLiteral("outlineRootLocked"), QStringLiteral("1")}}));
    EXPECT_TRUE(restored.outlineRootLocked());
    EXPECT_FALSE(restored.showsOutline());
}

TEST_F(PairedLayoutTest, TheOutlineRootLockKeepsTheBoardWhileTheEditorFollows)
{
    binder.select({one});
    layout.enter(one);
    layout.setShowsOutline(true);
    layout.toggleOutlineRootLock();

    binder.select({elsewhere});
    layout.primarySelectionChanged(elsewhere);
    layout.followEditorSelection();
    EXPECT_EQ(layout.editorDocumentID(), elsewhere);
    // `elsewhere` lies under `other`, so without the lock the board would have moved there, as it
    // does in the test above.
    EXPECT_EQ(layout.boardContainerID(), draft);
    EXPECT_EQ(binder.cards, IdSet{one}); // nothing of the selection lies inside

    binder.select({two, scene, elsewhere});
    layout.primarySelectionChanged(two);
    layout.followEditorSelection();
    // `scene` is a child of chapter, not of draft: being inside the board means lying anywhere
    // below it. `elsewhere` is selected too but lies outside, so it gets no card.
    EXPECT_EQ(binder.cards, (IdSet{two, scene}));
    EXPECT_TRUE(layout.isInsideBoard(scene));
    EXPECT_FALSE(layout.isInsideBoard(elsewhere));

    // Leaving the mode releases both locks.
    layout.leave();
    EXPECT_FALSE(layout.outlineRootLocked());
}

TEST_F(PairedLayoutTest, SeveralSelectedDocumentsKeepTheEditorAndSelectTheirCards)
{
    binder.select({one});
    layout.enter(one);
    // `two` is the primary selection while the editor shows `one`. This shows that with several
    // documents selected the editor does not follow the primary one.
    binder.select({two, one});
    layout.primarySelectionChanged(two);
    layout.followEditorSelection();
    EXPECT_EQ(layout.editorDocumentID(), one);
    EXPECT_EQ(binder.cards, (IdSet{one, two}));
}

TEST_F(PairedLayoutTest, ADeletedOrTrashedDocumentIsReplaced)
{
    binder.select({one});
    layout.enter(one);
    layout.toggleEditorLock();

    // Trashed: the lock goes; the primary selection is usable.
    binder.moveTo(one, binder.trash);
    binder.select({two});
    layout.repair();
    EXPECT_FALSE(layout.editorLocked());
    EXPECT_EQ(layout.editorDocumentID(), two);

    // Deleted with nothing usable selected: the board's first plain document.
    binder.removeItem(two);
    binder.select({draft});
    layout.repair();
    // After the removals draft holds sub, bib, picture and chapter in that order. The folder is
    // passed over and bib comes next, although enter() would have skipped it.
    EXPECT_EQ(layout.editorDocumentID(), bib); // bibliographies count when restoring
    EXPECT_EQ(binder.cards, IdSet{bib});

    // Nothing left: no document.
    for (const QUuid &id : {bib, picture, chapter, scene})
        binder.removeItem(id);
    // Draft still exists and is still selected, but holds nothing except the folder sub.
    layout.repair();
    EXPECT_FALSE(layout.editorDocumentID());
}

TEST_F(PairedLayoutTest, AStoredLayoutComesBackWithItsFallbacks)
{
    binder.select({two});
    layout.enter(two);
    layout.toggleEditorLock();
    const PairedLayoutState state = layout.state();
    const QMap<QString, QString> dictionary = state.toDictionary();
    EXPECT_EQ(dictionary.value(QStringLiteral("board")), draft.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(dictionary.value(QStringLiteral("locked")), QStringLiteral("1"));
    EXPECT_EQ(dictionary.value(QStringLiteral("outlineRootLocked")), QStringLiteral("0"));

    // The braces are needed: with round brackets this line would declare a function instead of an
    // object.
    Preferences prefs{QString()};
    PairedLayoutMemory memory(prefs);
    const std::optional<QString> key = PairedLayoutMemory::layoutKey(QStringLiteral("file:///home/w/a/../Book.velto"));
    // The file URL is reduced to a cleaned path, "/home/w/a/../Book.velto" becoming
    // "/home/w/Book.velto", so different spellings of one path share an entry.
    ASSERT_EQ(key, QStringLiteral("pairedLayout./home/w/Book.velto"));
    memory.storeLayout(key, true, state);

    PairedLayout restored(binder);
    binder.select({});
    ASSERT_TRUE(restored.restore(memory.storedLayout(key)));
    // The binder selection was cleared before restoring, so the document and the lock can only
    // have come from the stored entry.
    EXPECT_EQ(restored.state(), state);

    // The board gone to the Trash: the current folder; a lock without a
    // usable document is released.
    binder.moveTo(draft, binder.trash);
    binder.select({other});
    ASSERT_TRUE(restored.restore(memory.storedLayout(key)));
    // Draft is in the Trash, and `two` with it through its parent. The selected folder `other`
    // becomes the board, and its first document, `elsewhere`, fills the editor.
    EXPECT_EQ(restored.boardContainerID(), other);
    EXPECT_FALSE(restored.editorLocked());
    EXPECT_EQ(restored.editorDocumentID(), elsewhere);
    EXPECT_EQ(binder.cards, IdSet{elsewhere});

    // Wrong shapes change nothing.
    EXPECT_FALSE(restored.restore(QJsonValue(QStringLiteral("x"))));
    // Valid JSON, but the flag is a number instead of a string and no board is named.
    EXPECT_FALSE(restored.restore(QJsonObject{{QStringLiteral("locked"), 1}}));
    EXPECT_FALSE(restored.restore(memory.storedLayout(std::nullopt)));

    // Leaving the mode removes the entry; a single-file window has no key.
    memory.storeLayout(key, false, state);
    EXPECT_FALSE(prefs.contains(*key));
    EXPECT_FALSE(PairedLayoutMemory::layoutKey(QString()));
}

TEST(PairedLayoutMemoryTest, BoardWidthsAndLayoutsStayBounded)
{
    Preferences prefs{QString()};
    PairedLayoutMemory memory(prefs);
    EXPECT_EQ(PairedLayoutMemory::widthKey(QString(), QStringLiteral("Notes")),
              QStringLiteral("corkboardEditorSplitWidthV4.Notes"));
    const QString key = PairedLayoutMemory::widthKey(QStringLiteral("/p/Book.velto"), QStringLiteral("Book"));
    // With no stored width the answer is the board's minimum for the scale, the same 320 and 378
    // that the geometry test expects.
    EXPECT_EQ(memory.storedWidth(key, 1.0), 320);
    EXPECT_EQ(memory.storedWidth(key, 1.5), 378);
    memory.storeWidth(key, {}, 900);
    EXPECT_FALSE(prefs.contains(key));
    memory.storeWidth(key, {0.4, 0.6}, 1000);
    // The first weight times the total gives the board's width: 0.4 × 1000 = 400.
    EXPECT_EQ(memory.storedWidth(key, 1.0), 400);
    // Written past storeWidth() to plant a value that makes no sense as a width. Reading it falls
    // back to the minimum.
    prefs.setDouble(key, -5);
    EXPECT_EQ(memory.storedWidth(key, 1.0), 320);

    // Writes 20 more entries of each kind than may be kept. Both kinds are trimmed to the capacity
    // separately, and the width of project 0, among the earliest written, is gone.
    for (int i = 0; i < PairedLayoutMemory::capacity + 20; ++i) {
        const QString path = QStringLiteral("/p/%1.velto").arg(i);
        memory.storeWidth(PairedLayoutMemory::widthKey(path, QString()), {0.5}, 800);
        memory.storeLayout(PairedLayoutMemory::layoutKey(path), true, PairedLayoutState{});
    }
    EXPECT_EQ(prefs.keysWithPrefix(QString::fromLatin1(PairedLayoutMemory::widthPrefix)).size(),
              PairedLayoutMemory::capacity);
    EXPECT_EQ(prefs.keysWithPrefix(QString::fromLatin1(PairedLayoutMemory::layoutPrefix)).size(),
              PairedLayoutMemory::capacity);
    EXPECT_FALSE(prefs.contains(PairedLayoutMemory::widthKey(QStringLiteral("/p/0.velto"), QString())));
}

TEST(PairedSplitGeometryTest, TheBoardKeepsItsWidthWithinTheWindowsBounds)
{
    // The expected values fit 220 × scale + 48 with a floor of 320: scale 1.0 gives 268 and is
    // raised to 320, 1.5 gives 378, 2.0 gives 488.
    EXPECT_EQ(PairedSplitGeometry::boardMinimumWidth(1.0), 320);
    EXPECT_EQ(PairedSplitGeometry::boardMinimumWidth(1.5), 378);
    EXPECT_EQ(PairedSplitGeometry::boardMinimumWidth(2.0), 488);
    EXPECT_EQ(PairedSplitGeometry::boardMinimumWidth(1.25), 323); // 275 + 48
    // The board's minimum, 320 for the editor and 24 between them: 320 + 320 + 24 = 664, and 488 +
    // 320 + 24 = 832.
    EXPECT_EQ(PairedSplitGeometry::areaMinimumWidth(1.0), 664);
    EXPECT_EQ(PairedSplitGeometry::areaMinimumWidth(2.0), 832);

    const QUuid group = QUuid::createUuid();
    // The fraction is taken of the area less 24, so 1224 leaves 1200 and the board may have at
    // most 1200 − 320 = 880. An area of 600 leaves 576, less than the two minimums of 320
    // together, so the fraction becomes one half while boardWidth still reports 320. An area of 0
    // takes the same path and divides by nothing.
    const struct {
        double area, stored, scale;
        double board, fraction;
    } cases[] = {
        {1224, 400, 1.0, 400, 400.0 / 1200}, // remembered width kept
        {1224, 2000, 1.0, 880, 880.0 / 1200}, // at most the available width less 320
        {1224, 100, 1.0, 320, 320.0 / 1200}, // at least the minimum
        {600, 400, 1.0, 320, 0.5},           // too narrow: the middle
        {0, 400, 1.0, 320, 0.5},
    };
    for (const auto &c : cases) {
        const PairedSplitGeometry::OuterSplit split = PairedSplitGeometry::outerSplit(c.area, c.stored, c.scale, group);
        EXPECT_DOUBLE_EQ(split.boardWidth, c.board) << c.area << " " << c.stored;
        EXPECT_DOUBLE_EQ(split.fraction, c.fraction) << c.area << " " << c.stored;
    }
    const auto split = PairedSplitGeometry::outerSplit(1224, 400.5, 1.0, group);
    // The identity carries the group's id and the stored width as a whole number, 400.5 becoming
    // 401, so it changes when either of them does.
    EXPECT_EQ(split.identity,
              QStringLiteral("corkboard-editor-") + group.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral("-401"));
    EXPECT_EQ(split.minimums, (QList<double>{320, 320}));

    EditorPaneSet set;
    set.showPreview = true;
    set.splitDocID = QUuid::createUuid();
    // The first flag stands for the preview and the third for the split. The "paired-" prefix
    // keeps these sizes apart from those of the editor outside this mode, whose key begins with
    // "editor-".
    EXPECT_EQ(PairedSplitGeometry::editorWeightsKey(set), QStringLiteral("paired-true-false-true-false"));
    EXPECT_EQ(PairedSplitGeometry::editorIdentity(set), QStringLiteral("paired-editor-true-true-false"));
}

TEST(BoardHeaderRulesTest, PathsSwitcherAndEditorSide)
{
    namespace R = BoardHeaderRules;
    const QUuid root = QUuid::createUuid();
    const QUuid group = QUuid::createUuid();
    // The project's name stands in for a missing board, for one that no longer exists and for the
    // root itself. An existing group below the root shows its own path.
    EXPECT_TRUE(R::pairedHeaderShowsProjectName(std::nullopt, false, root));
    EXPECT_TRUE(R::pairedHeaderShowsProjectName(group, false, root)); // deleted since
    EXPECT_TRUE(R::pairedHeaderShowsProjectName(root, true, root));
    EXPECT_FALSE(R::pairedHeaderShowsProjectName(group, true, root));

    using K = R::PathEntry::Kind;
    const QString t = QStringLiteral("Part");
    // The last entry of a path is the title and can be renamed; those before it are links. With a
    // count of 1, index 0 is already the last. The first field is false for index 0 and true for
    // the later entry checked here.
    EXPECT_EQ(R::pathEntry(0, 1, t, true, false, false),
              (R::PathEntry{false, K::titleButton, QStringLiteral("Click to rename \u201CPart\u201D")}));
    EXPECT_EQ(R::pathEntry(0, 3, t, true, false, false),
              (R::PathEntry{false, K::ancestorLink, QStringLiteral("Open \u201CPart\u201D in the corkboard")}));
    EXPECT_EQ(R::pathEntry(1, 3, t, false, false, false),
              (R::PathEntry{true, K::ancestorLink, QStringLiteral("Open \u201CPart\u201D in the editor")}));
    EXPECT_EQ(R::pathEntry(2, 3, t, true, true, false).kind, K::renameField);
    // The title header renames it instead; the path keeps its button.
    EXPECT_EQ(R::pathEntry(2, 3, t, true, true, true).kind, K::titleButton);

    const R::Switcher board = R::switcher(false, true);
    EXPECT_TRUE(board.showsCardSize);
    // The lock is passed as set, yet stays hidden because the corkboard is showing.
    EXPECT_FALSE(board.showsLock);
    const R::Switcher outline = R::switcher(true, true);
    EXPECT_TRUE(outline.showsLock);
    EXPECT_FALSE(outline.showsCardSize);
    EXPECT_EQ(outline.lockSymbol, QStringLiteral("lock.fill"));
    // The accessible name tells what a click will do, not the present state: unlocked, it offers
    // to lock.
    EXPECT_EQ(R::switcher(true, false).lockAccessibleName, QStringLiteral("Lock outline folder"));
    EXPECT_EQ(R::clampedCardScale(0.2), 0.7);
    EXPECT_EQ(R::clampedCardScale(3), 1.6);
    // NaN needs a case of its own, because every ordered comparison with it is false and a plain
    // clamp would let it through.
    EXPECT_EQ(R::clampedCardScale(std::numeric_limits<double>::quiet_NaN()), 1.0);

    using S = R::PairedEditorSide;
    // The first two flags must both be true and the third false, or the placeholder shows. Only
    // then does the fourth choose between the resource viewer and the editor panes.
    EXPECT_EQ(R::pairedEditorSide(false, false, false, false), S::placeholder);
    EXPECT_EQ(R::pairedEditorSide(true, false, false, false), S::placeholder);
    EXPECT_EQ(R::pairedEditorSide(true, true, true, false), S::placeholder);
    EXPECT_EQ(R::pairedEditorSide(true, true, false, true), S::resourceViewer);
    EXPECT_EQ(R::pairedEditorSide(true, true, false, false), S::editorPanes);
    EXPECT_EQ(R::editorLockButton(false, QStringLiteral("Ch 1")).help,
              QStringLiteral("Lock the editor to Ch 1; corkboard selection will not replace it"));
    EXPECT_EQ(R::editorLockButton(true, QString()).accessibleName, QStringLiteral("Unlock editor selection"));
}

} // namespace
} // namespace velto::testing
