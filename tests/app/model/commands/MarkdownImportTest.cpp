// Importing one Markdown file into the binder, cut at its headings.
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/commands/MarkdownImport.h"

namespace velto::testing {
namespace {

// The third argument is the deepest heading level that cuts the file, and the fourth says whether
// deeper sections nest. The source has a preface, two level-one headings and one level-two
// heading, so level 1 gives three parts, level 2 nested gives three with Chapter inside Part, and
// level 2 flat gives four.
TEST_F(ProjectFixture, MarkdownImportNestsSectionsUnderTheManuscriptFolder)
{
    const BinderItem draft = folder(QStringLiteral("Draft"));
    open({folder(QStringLiteral("Research")), draft, folder(QStringLiteral("Trash"))});
    int writes = 0;
    model->services().writeManifest = [&writes] { ++writes; };
    model->services().scheduleManifestSave = [&writes] { ++writes; };
    const QString source = temp.filePath(QStringLiteral("Book Notes.md"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Preface\n# Part\nPart text\n## Chapter\nChapter text\n# Second\nMore\n");
    file.close();

    // Draft stands between Research and Trash, so neither taking the first root folder nor the
    // last would pass.
    EXPECT_EQ(MarkdownImport::landingFolder(*model), draft.id);
    MarkdownImport::importFile(*model, source, 1, true);
    // Imports are appended, so the newest one is the last child. It has to be looked up again
    // after each import because this is a copy.
    const BinderItem imported = model->itemWithID(draft.id)->children.last();
    EXPECT_EQ(imported.title, QStringLiteral("Book Notes"));
    ASSERT_EQ(imported.children.size(), 3);
    EXPECT_EQ(imported.children.at(0).title, QStringLiteral("Front Matter"));
    EXPECT_EQ(imported.children.at(1).title, QStringLiteral("Part"));
    // The heading that made the cut becomes the title and leaves the text, while a deeper heading
    // stays in the text as written.
    EXPECT_EQ(model->documentText(imported.children.at(1).id), QStringLiteral("Part text\n## Chapter\nChapter text\n"));
    EXPECT_EQ(model->editorSelection(), IdSet{imported.id});

    MarkdownImport::importFile(*model, source, 2, true);
    const BinderItem nested = model->itemWithID(draft.id)->children.last();
    ASSERT_EQ(nested.children.size(), 3);
    ASSERT_EQ(nested.children.at(1).children.size(), 1);
    EXPECT_EQ(nested.children.at(1).children.at(0).title, QStringLiteral("Chapter"));
    // Exactly its text, the line break that ended it included.
    EXPECT_EQ(model->documentText(nested.children.at(1).id), QStringLiteral("Part text\n"));

    MarkdownImport::importFile(*model, source, 2, false);
    EXPECT_EQ(model->itemWithID(draft.id)->children.last().children.size(), 4);

    // Level 0 cuts nowhere, so the result is a single document with its headings intact instead of
    // a folder.
    MarkdownImport::importFile(*model, source, 0, true);
    const BinderItem whole = model->itemWithID(draft.id)->children.last();
    EXPECT_FALSE(whole.isFolder);
    EXPECT_TRUE(model->documentText(whole.id).startsWith(QStringLiteral("Preface\n# Part")));
    // Both services raise the same counter, so four imports must ask for at least four saves,
    // immediate or scheduled.
    EXPECT_GE(writes, 4);

    // A file that can't be read must leave the folder as it was, without an empty item, and report
    // the bare file name.
    const qsizetype before = model->itemWithID(draft.id)->children.size();
    MarkdownImport::importFile(*model, temp.filePath(QStringLiteral("missing.md")), 1, true);
    EXPECT_EQ(model->itemWithID(draft.id)->children.size(), before);
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Could not read “missing.md” as text."));
}

} // namespace
} // namespace velto::testing
