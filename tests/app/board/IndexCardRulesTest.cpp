// What an index card shows: its presentation, the face that decides a
// repaint, and its texts.

#include "app/board/rules/IndexCardModel.h"
#include "app/board/rules/IndexCardText.h"

#include "tests/app/binder/BinderTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace velto {
namespace {

using testing::document;
using testing::folder;
using testing::standardFolder;

// The binder these tests share. Tests look items up by title, and two items are titled "Trash":
// the folder comes before the document, so a lookup that takes the first match finds the folder.
// Keep other titles unique and that order unchanged.
class CardPresentationTest : public testing::BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        BinderItem journal = folder("Journal", {document("Day")});
        open({folder("Manuscript", {document("Scene", "Draft/Scene.md"), folder("Part", {document("Deep")})}),
              standardFolder("Research", {document("Notes"), testing::resource("Photo", "Research/photo.JPG"),
                                          testing::resource("Paper", "Research/paper.pdf")}),
              document("Loose", "Loose.md"), standardFolder("Trash", {document("Gone")}), journal,
              document("Trash")});
    }
    // Goes through the same factory for each card and varies only the context and the id whose
    // title is to be edited; no rename id means no card asks for editing.
    IndexCardPresentation presentation(const QString &title, const IndexCardContext &context,
                                       std::optional<QUuid> rename = std::nullopt)
    {
        return IndexCardPresentations::make(item(title), *model, context, rename, std::nullopt);
    }
};

TEST_F(CardPresentationTest, ContextOfDraftTrashAndPeriphery)
{
    // The draft set holds what lies inside a compiled folder at any depth (Deep sits two levels
    // down), but not the top folder itself: neither Manuscript nor Journal is in it. Loose, a
    // document at the top level, is not in it either.
    const IndexCardContext context = IndexCardContext::build(model->root());
    // A Journal included in compile is no periphery folder.
    EXPECT_EQ(context.draftItemIDs, ids({"Scene", "Part", "Deep", "Day"}));
    EXPECT_EQ(context.trashItemIDs, ids({"Gone"}));
    // The folder "Trash" (found first), not the document of that title.
    EXPECT_EQ(context.rootPeripheryIDs, ids({"Research", "Trash"}));
    // This relies on the document "Trash" being the last child that SetUp gives the root.
    EXPECT_FALSE(context.rootPeripheryIDs.contains(model->root().children.last().id));

    // The draft folder and the cards inside it are told apart by two flags, and the folder carries
    // only the first.
    EXPECT_TRUE(presentation("Manuscript", context).isDraftFolder);
    EXPECT_FALSE(presentation("Manuscript", context).isDraft);
    EXPECT_TRUE(presentation("Deep", context).isDraft);
    // Two different reasons forbid renaming: Gone lies in the Trash, while Research is itself a
    // standard folder. Notes, inside Research, can still be renamed.
    EXPECT_FALSE(presentation("Gone", context).canRename);
    EXPECT_TRUE(presentation("Notes", context).canRename);
    EXPECT_FALSE(presentation("Research", context).canRename);
    // A PDF gets a figure path just as a picture does, and the upper-case "JPG" must not prevent
    // it.
    EXPECT_TRUE(presentation("Photo", context).figureImagePath.has_value());
    EXPECT_TRUE(presentation("Paper", context).figureImagePath.has_value());
    EXPECT_FALSE(presentation("Scene", context).figureImagePath.has_value());
    // The rename id is compared with each card's own id, so a pending rename of Scene leaves Loose
    // alone.
    EXPECT_TRUE(presentation("Scene", context, id("Scene")).requestsTitleEdit);
    EXPECT_FALSE(presentation("Loose", context, id("Scene")).requestsTitleEdit);
}

TEST_F(CardPresentationTest, ContextIsBuiltOncePerStructureVersionAndContainer)
{
    IndexCardContextCache cache;
    cache.context(*model, item("Manuscript"));
    cache.context(*model, item("Manuscript"));
    EXPECT_EQ(cache.builds(), 1);
    // The container stays the same here, so only the changed structure can cause the second build.
    operations->renameItem(id("Scene"), "Opening");
    cache.context(*model, item("Manuscript"));
    EXPECT_EQ(cache.builds(), 2);
    // The structure stays the same here, so only the other container can cause the third build.
    cache.context(*model, item("Part"));
    EXPECT_EQ(cache.builds(), 3);
}

// A board's context is found from its container alone; for every card it
// shows it must say what the whole binder's context says, before and after
// the binder changes under it.
TEST_F(CardPresentationTest, AContainersContextAgreesWithTheWholeBindersForItsCards)
{
    const auto check = [this](const QString &when) {
        const IndexCardContext whole = IndexCardContext::build(model->root());
        // The root is listed first so that top-level cards are compared too. Items without
        // children have no cards and are left out.
        QList<BinderItem> containers = {model->root()};
        model->root().forEachDescendant([&](const BinderItem &each) {
            if (!each.children.isEmpty())
                containers.append(each);
        });
        for (const BinderItem &container : containers) {
            // A new cache for each container, so that no answer can come from a context built for
            // another one.
            IndexCardContextCache cache;
            const IndexCardContext &own = cache.context(*model, container);
            // Only the container's direct children are compared, since its context need not be
            // right for cards it does not show.
            for (const BinderItem &card : container.children) {
                const QString what = when + ": " + container.title + " / " + card.title;
                EXPECT_EQ(own.draftItemIDs.contains(card.id), whole.draftItemIDs.contains(card.id)) << what.toStdString();
                EXPECT_EQ(own.trashItemIDs.contains(card.id), whole.trashItemIDs.contains(card.id)) << what.toStdString();
                EXPECT_EQ(own.rootPeripheryIDs.contains(card.id), whole.rootPeripheryIDs.contains(card.id))
                    << what.toStdString();
            }
        }
    };
    check("opened");
    // The steps build on each other. Notes has to arrive in Part, because Deep leaves it next;
    // without Notes, Part would be empty when it is trashed and its cards would go unchecked.
    ASSERT_TRUE(operations->moveItemsToParent(id("Notes"), id("Part")));
    check("a research document moved into the draft");
    operations->moveToTrash(id("Deep"), true);
    check("a nested document in the Trash");
    operations->moveToTrash(id("Part"), true);
    check("its folder in the Trash");
    // Day counted as draft through Journal, so this move has to take it out of the draft set and
    // put it in the trash set.
    operations->moveToTrash(id("Journal"), true);
    check("a top-level folder in the Trash");
}

TEST(IndexCardFaceTest, OnlyWhatTheCardShowsMakesItDiffer)
{
    BinderItem item = document("Scene", "Draft/Scene.md");
    const IndexCardFace face = IndexCardFace::of(item, {}, false, 150);
    BinderItem notes = item;
    // Notes, keywords and the board position are not drawn on the card, so changing all three must
    // leave the face equal.
    notes.notes = "changed notes";
    notes.keywords = QStringList{"a"};
    notes.boardX = 4;
    EXPECT_EQ(IndexCardFace::of(notes, {}, false, 150), face);

    BinderItem titled = item;
    titled.title = "Other";
    BinderItem child = item;
    child.children.append(document("Child"));
    IndexCardPresentation counted;
    counted.wordCount = 3;
    // Each variant differs from the first face in one respect only, so a failure names the part
    // that the comparison misses.
    EXPECT_NE(IndexCardFace::of(titled, {}, false, 150), face);
    EXPECT_NE(IndexCardFace::of(child, {}, false, 150), face);
    EXPECT_NE(IndexCardFace::of(item, counted, false, 150), face);
    EXPECT_NE(IndexCardFace::of(item, {}, true, 150), face);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN never equals itself, so two faces made from identical input still differ and an equality
    // check cannot treat them as unchanged.
    EXPECT_NE(IndexCardFace::of(item, {}, false, nan), IndexCardFace::of(item, {}, false, nan));
}

TEST(IndexCardTextTest, WordBadgesAndTheirTooltips)
{
    // A fixed locale, so the thousands separators in the tooltips do not depend on the machine.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto badge = [&english](bool isFolder, qint64 children, qint64 words, qint64 target) {
        IndexCardFace face;
        face.isFolder = isFolder;
        face.childCount = children;
        face.presentation.wordCount = words;
        face.target = target;
        return IndexCardText::wordBadge(face, english);
    };
    EXPECT_EQ(badge(true, 0, 0, 0), (IndexCardText::WordBadge{"0", std::nullopt, "0 items"}));
    EXPECT_EQ(badge(true, 1, 0, 0).toolTip, "1 item");
    EXPECT_EQ(badge(false, 0, 1, 0),
              (IndexCardText::WordBadge{"1 w", std::nullopt, "1 word — set a target in the inspector to see progress here"}));
    // A negative target counts as none. The badge leaves out the separator that the tooltip shows.
    EXPECT_EQ(badge(false, 0, 1234, -5).text, "1234 w");
    EXPECT_TRUE(badge(false, 0, 1234, 0).toolTip.startsWith("1,234 words — set a target"));
    // 2500 / 2000 is 1.25: the progress value stops at 1.0 while the tooltip keeps the true 125%.
    EXPECT_EQ(badge(false, 0, 2500, 2000), (IndexCardText::WordBadge{{}, 1.0, "2,500 of 2,000 words — 125%"}));
    // 1 / 200 is 0.5%, which is rounded up to 1%.
    EXPECT_EQ(badge(false, 0, 1, 200).toolTip, "1 of 200 words — 1%");
    EXPECT_EQ(badge(false, 0, 0, 1), (IndexCardText::WordBadge{{}, 0.0, "0 of 1 words — 0%"}));
}

TEST(IndexCardTextTest, SizesLinesBadgesAndMenuTitles)
{
    EXPECT_EQ(IndexCardText::titleFontSize("small"), 12);
    EXPECT_EQ(IndexCardText::titleFontSize("huge"), 13);
    EXPECT_EQ(IndexCardText::synopsisFontSize("xlarge"), 15);
    EXPECT_EQ(IndexCardText::synopsisLineLimit(150, 11), 5);
    EXPECT_EQ(IndexCardText::synopsisLineLimit(121, 11), 2);
    // Converting NaN to an integer is undefined in C++, so it has to be caught first; it gives the
    // same 2 lines as a height of 121.
    EXPECT_EQ(IndexCardText::synopsisLineLimit(std::numeric_limits<double>::quiet_NaN(), 11), 2);
    // 150 * 0.13 is about 19.5 and stays under the cap; 400 * 0.13 would be 52 and is held at 22.
    EXPECT_EQ(IndexCardText::stampFontSize(150), 150 * 0.13);
    EXPECT_EQ(IndexCardText::stampFontSize(400), 22);

    IndexCardFace face;
    // The section type is matched whatever its case. The same face is changed step by step below,
    // so the order of these checks matters.
    face.sectionType = "NOTES";
    EXPECT_EQ(IndexCardText::compileBadge(face), "Notes — never compiled");
    face.isFolder = true;
    // The section type is still "NOTES", but a folder gets no badge for it, only for being
    // excluded.
    EXPECT_EQ(IndexCardText::compileBadge(face), std::nullopt);
    face.includeInCompile = false;
    EXPECT_EQ(IndexCardText::compileBadge(face), "Excluded from compile");
    EXPECT_EQ(IndexCardText::chevronToolTip(face), "Show folder contents (Ctrl+↓)");
    face.isFolder = false;
    EXPECT_EQ(IndexCardText::chevronToolTip(face), std::nullopt);
    face.childCount = 2;
    EXPECT_EQ(IndexCardText::chevronToolTip(face), "Show child documents (Ctrl+Shift+↓)");

    const QMap<QString, QString> names{{"Red", "  Plot "}, {"Blue", "   "}};
    // Custom names are trimmed, and one that is blank after trimming falls back to the label's own
    // key.
    EXPECT_EQ(IndexCardText::labelDisplayName(names, "Red"), "Plot");
    EXPECT_EQ(IndexCardText::labelDisplayName(names, "Blue"), "Blue");
    EXPECT_EQ(IndexCardText::labelMenuTitle(names, ""), "Label");
    EXPECT_EQ(IndexCardText::labelMenuTitle(names, "Red"), "Plot");
    EXPECT_EQ(IndexCardText::statusMenuTitle(""), "Status");
    EXPECT_EQ(IndexCardText::sectionTypeMenuTitle(""), "Type");
    EXPECT_EQ(IndexCardText::sectionTypeTitle("Container"), "Container (No Heading)");
    EXPECT_EQ(IndexCardText::synopsisShown(""), "No synopsis");
}

} // namespace
} // namespace velto
