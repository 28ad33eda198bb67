/*
 * Checks how an item's kind and a folder's role follow from its title, file name, section type,
 * flags and place in the tree. The items come from make and folder, which give them fresh
 * identifiers. The kind tests look at single items, while the folder tests use ordered top-level
 * lists, because position decides which folder is the draft and where the Journal belongs.
 * Promotion reorders the root's children in place, so identifiers are taken beforehand and refused
 * calls are compared with a saved copy.
 */
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BinderStructure.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// An item without a file is nullopt here, which differs from an empty file name.
BinderItem make(const char *title, bool folder, std::optional<QString> file = std::nullopt,
                bool resource = false, const char *sectionType = "")
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = QString::fromUtf8(title);
    item.isFolder = folder;
    item.fileName = file;
    item.isResource = resource;
    item.sectionType = QString::fromUtf8(sectionType);
    return item;
}

BinderItem folder(const char *title, bool compile = true, QList<BinderItem> kids = {})
{
    BinderItem item = make(title, true);
    item.includeInCompile = compile;
    item.children = std::move(kids);
    return item;
}

QStringList titlesOf(const QList<BinderItem> &items)
{
    QStringList list;
    for (const auto &i : items)
        list << i.title;
    return list;
}

} // namespace

TEST(BinderKinds, ExtensionsAndKindTests)
{
    // Case in the extension is ignored. The same .BIB file stops being a bibliography once it is a
    // resource, when it counts as a text resource, and a folder is not one despite its file name.
    EXPECT_TRUE(make("x", false, u"refs/Library.BIB"_qs).isBib());
    EXPECT_FALSE(make("x", false, u"refs/Library.BIB"_qs, true).isBib());
    EXPECT_TRUE(make("x", false, u"refs/Library.BIB"_qs, true).isTextResource());
    EXPECT_FALSE(make("x", true, u"a.bib"_qs).isBib());

    // Either the title or the section type is enough, and the type matches in a different case.
    EXPECT_TRUE(make("Metadata", false).isMetadata());
    EXPECT_TRUE(make("Front matter", false, std::nullopt, false, "METADATA").isMetadata());

    BinderItem notesResource = make("n", false, u"n.md"_qs, true, "Notes");
    EXPECT_TRUE(notesResource.isNotes());
    // The Notes type keeps a document out of compile by itself. A folder of that type is not notes
    // and is left out through includeInCompile.
    EXPECT_TRUE(notesResource.isExcludedFromCompile());
    BinderItem notesFolder = make("n", true, std::nullopt, false, "Notes");
    EXPECT_FALSE(notesFolder.isNotes());
    EXPECT_FALSE(notesFolder.isExcludedFromCompile());
    notesFolder.includeInCompile = false;
    EXPECT_TRUE(notesFolder.isExcludedFromCompile());

    BinderItem tif = make("s", false, u"scan.TIF"_qs, true);
    // Needing conversion and being an image are separate answers: the TIFF needs conversion
    // without counting as an image, while the GIF is both.
    EXPECT_TRUE(tif.needsPNGConversion());
    EXPECT_FALSE(tif.isImage());
    BinderItem gif = make("p", false, u"photo.gif"_qs, true);
    EXPECT_TRUE(gif.needsPNGConversion() && gif.isImage());

    EXPECT_FALSE(make("r", false, std::nullopt, true).isTextResource());
    BinderItem plain = make("d", false, u"README"_qs);
    EXPECT_FALSE(plain.isBib() || plain.isTypst() || plain.isLua());

    // The kinds read the extension fileExtension() names: after the last
    // dot of the last path part, a leading dot naming no extension.
    const struct {
        const char *fileName;
        bool bib, typst, lua;
    } kinds[] = {
        {"refs/a.bib", true, false, false},   {"a.Bib", true, false, false},
        {"a.bibx", false, false, false},      {".bib", false, false, false},
        {"refs.bib/a", false, false, false},  {"a.tar.bib", true, false, false},
        {"sheet.TYP", false, true, false},    {"filter.lua", false, false, true},
        {"a.bib.md", false, false, false},    {"a.", false, false, false},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.fileName);
        // The rows are built as plain documents, since being a folder or a resource would also
        // make isBib false.
        const BinderItem item = make("k", false, QString::fromLatin1(k.fileName));
        EXPECT_EQ(item.isBib(), k.bib);
        EXPECT_EQ(item.isTypst(), k.typst);
        EXPECT_EQ(item.isLua(), k.lua);
        // Ties isBib to fileExtension, which has to return lower case for this to hold: "a.Bib"
        // must give "bib".
        EXPECT_EQ(item.isBib(), item.fileExtension() == u"bib");
    }
}

TEST(BinderKinds, Vocabularies)
{
    BinderItem item = make("x", false);
    item.label = u"red"_qs;
    // Labels match exactly, including case and spelling, so "red" and "Grey" give no colour.
    EXPECT_FALSE(item.labelColor());
    item.label = u"Gray"_qs;
    EXPECT_EQ(item.labelColor(), BinderItem::LabelColor::Gray);
    item.label = u"Grey"_qs;
    EXPECT_FALSE(item.labelColor());

    EXPECT_EQ(item.availableSectionTypes(),
              (QStringList{u"Section"_qs, u"Text"_qs, u"Heading"_qs, u"Metadata"_qs, u"Notes"_qs}));
    item.children.append(make("kid", false));
    // Having a child adds a sixth type to the five above.
    EXPECT_EQ(item.availableSectionTypes().size(), 6);
    // The lookup ignores case for this type, unlike the colour labels.
    EXPECT_EQ(BinderItem::sectionTypeLabel(u"CONTAINER"_qs), u"Container (No Heading)");
    EXPECT_EQ(BinderItem::sectionTypeLabel(u"Heading"_qs), u"Heading");

    const auto &snippets = BinderItem::sectionSnippets();
    ASSERT_EQ(snippets.size(), 9);
    // The length counts 11 characters for the opening fence, 10 for the command, 3 for the closing
    // fence and 2 line breaks, so there is no trailing newline.
    EXPECT_EQ(snippets[1].markup.size(), 26);
    EXPECT_EQ(snippets[1].markup, u"```{=latex}\n\\clearpage\n```");
    EXPECT_EQ(snippets[0].markup.size(), 17);
}

TEST(BinderFolders, SpecialDraftAndJournalRoles)
{
    // Special titles match exactly: lower case or a trailing space makes an ordinary folder, and a
    // document called Trash is no trash folder.
    EXPECT_FALSE(folder("research").isResearchFolder());
    EXPECT_FALSE(folder("Research ").isPeripheryFolder());
    EXPECT_FALSE(make("Trash", false).isTrashFolder());

    QList<BinderItem> top = {folder("Research"), folder("Journal", false), folder("Manuscript"), folder("Notes")};
    // The draft is the first ordinary folder included in compile. Research at 0 has a fixed role
    // and the Journal at 1 is excluded, which leaves Manuscript at 2.
    EXPECT_EQ(BinderItem::draftContainerIndex(top), 2);
    EXPECT_EQ(BinderItem::draftContainer(top)->title, u"Manuscript");
    EXPECT_EQ(BinderStructure::journalInsertionIndex(top), 3);
    // The pair is the source and the target, with the target counted after removal. Taking the
    // Journal out of 1 moves Manuscript up to 1, so 2 is the place right below it.
    EXPECT_EQ(BinderStructure::journalBelowDraftMove(top), std::make_pair(qsizetype(1), qsizetype(2)));
    EXPECT_EQ(BinderStructure::contentIndices(top), (QList<qsizetype>{2, 3}));

    QList<BinderItem> noDraft = {make("doc", false), folder("Trash")};
    EXPECT_FALSE(BinderItem::draftContainer(noDraft));
    // Without a draft to follow, the Journal goes to the top.
    EXPECT_EQ(BinderStructure::journalInsertionIndex(noDraft), 0);
    EXPECT_FALSE(BinderItem::isFixedFolder(0, noDraft));
    EXPECT_TRUE(BinderItem::isFixedFolder(1, noDraft));
    // Indices outside the list answer false, on both sides.
    EXPECT_FALSE(BinderItem::isFixedFolder(-1, noDraft));
    EXPECT_FALSE(BinderItem::isFixedFolder(2, noDraft));
    BinderItem noDraftRoot = folder("root", true, noDraft);
    // Neither a document nor Trash can become the draft, even when there is none yet.
    for (const auto &child : noDraft)
        EXPECT_FALSE(BinderItem::makeDraftContainer(noDraftRoot, child.id));

    // A Journal included in compile before other ordinary folders is the draft.
    QList<BinderItem> journalDraft = {folder("Journal"), folder("Book")};
    EXPECT_EQ(BinderItem::draftContainerIndex(journalDraft), 0);
    EXPECT_EQ(BinderItem::journalPath(journalDraft), (QList<qsizetype>{0}));
}

TEST(BinderFolders, MakeDraftContainerAndPromotion)
{
    BinderItem root = folder("root", true,
                             {folder("Research"), folder("Draft"), make("doc", false), folder("Second")});
    const QUuid second = root.children[3].id;
    // The answer is the slot of the current draft. Draft itself, the fixed Research folder and the
    // document give no index.
    EXPECT_EQ(BinderItem::draftPromotionIndex(3, root.children), 1);
    EXPECT_FALSE(BinderItem::draftPromotionIndex(1, root.children));
    EXPECT_FALSE(BinderItem::draftPromotionIndex(0, root.children));
    EXPECT_FALSE(BinderItem::draftPromotionIndex(2, root.children));
    EXPECT_TRUE(BinderItem::makeDraftContainer(root, second));
    // Second takes slot 1, and Draft and doc each move down one. Being first among the eligible
    // folders is what makes it the draft.
    EXPECT_EQ(titlesOf(root.children), (QStringList{u"Research"_qs, u"Second"_qs, u"Draft"_qs, u"doc"_qs}));
    const BinderItem before = root;
    EXPECT_FALSE(BinderItem::makeDraftContainer(root, second));
    // Research is at 0 and, after the move, the document is at 3. Refusals must leave the tree as
    // it was.
    EXPECT_FALSE(BinderItem::makeDraftContainer(root, root.children[0].id));
    EXPECT_FALSE(BinderItem::makeDraftContainer(root, root.children[3].id));
    EXPECT_EQ(root, before);
    // The current draft counts as fixed too, while an unknown identifier does not.
    EXPECT_TRUE(BinderItem::isFixedRootFolder(root, second));
    EXPECT_FALSE(BinderItem::isFixedRootFolder(root, QUuid::createUuid()));
}

TEST(BinderFolders, JournalPath)
{
    BinderItem root = folder("root", true, {folder("Draft", true, {make("Chapter 1", false), folder("Journal")})});
    // The path lists child indices from the top: Draft at 0, then its child at 1.
    EXPECT_EQ(BinderItem::journalPath(root.children), (QList<qsizetype>{0, 1}));
    EXPECT_EQ(BinderItem::journalFolder(root)->title, u"Journal");
    root.children.append(folder("Journal", false));
    // A top-level Journal wins over the one inside the draft, even though it is excluded from
    // compile.
    EXPECT_EQ(BinderItem::journalPath(root.children), (QList<qsizetype>{1}));

    QList<BinderItem> nested = {folder("Draft", true, {folder("Part", true, {folder("Journal")})}),
                                folder("Research", true, {folder("Journal")})};
    // The search covers the top level and the draft's direct children, so a Journal inside Part or
    // Research is not found.
    EXPECT_FALSE(BinderItem::journalPath(nested));
    // A Journal excluded from compile after the draft needs no move.
    QList<BinderItem> after = {folder("Draft"), folder("Journal", false)};
    EXPECT_FALSE(BinderStructure::journalBelowDraftMove(after));
}
