/*
 * Checks four features that work on a whole project: the letter that answers reviewers, replacing
 * text across documents, adding starter snippets, and exporting the project as a template. Each
 * test fills the fixture's items and files first and then calls openItems, since the model works
 * from what was there when the project was opened. The tests share a concern for existing work:
 * text about to be overwritten goes into a snapshot, a replaced package goes to the trash, and
 * titles already present are not added again.
 */
#include "ReviewTestSupport.h"

#include "VeltoCore/history/ProjectTemplate.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/replace/ProjectReplace.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ResponseToReviewers.h"
#include "app/model/review/Suggestions.h"
#include "app/model/templates/StarterSnippets.h"
#include "app/model/templates/TemplateExport.h"

namespace velto::testing {
namespace {

class ResponseLetterTest : public ReviewFixture {};

TEST_F(ResponseLetterTest, PointsAreGroupedByReviewerWithTheirChanges)
{
    // The highlight holds an addition inside it, so this one comment supplies both a quote and a
    // change. The second comment has no author and no highlight.
    const BinderItem one = add(QStringLiteral("One"),
                               QStringLiteral("{==the {++quick ++}fox==}{>>Ann (2024-05-01 10:00): Why *fox*?<<} "
                                              "x{>>anonymous<<}"));
    openItems();
    Suggestion s;
    s.id = QUuid::createUuid();
    s.documentID = one.id;
    s.quote = QStringLiteral("x");
    // A replacement of nothing but whitespace counts as a deletion: the point's `proposed` is
    // empty and the letter says "delete the passage".
    s.replacement = QStringLiteral("  \n");
    s.author = QStringLiteral("Ann");
    s.created = clock.now();
    s.location = 3;
    review().suggestions().setSuggestions({s});
    const QList<ResponseToReviewers::Point> points = ResponseToReviewers::gatherReviewerPoints(*model, false);
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].changes, QStringList{QStringLiteral("inserted \u201Cquick \u201D")});
    EXPECT_EQ(points[2].proposed, QString());

    const QString letter = ResponseToReviewers::markdown(points);
    // The quote reads as if the addition were accepted, without its markup, and asterisks in the
    // comment are escaped so that they don't turn into emphasis in the letter.
    EXPECT_TRUE(letter.contains(QStringLiteral("\n## Ann\n\n### 1. One\n\n> the quick fox\n\nWhy \\*fox\\*?\n\n"
                                               "**Response.** \n\n**Changes.** inserted \u201Cquick \u201D\n")))
        << letter.toStdString();
    EXPECT_TRUE(letter.contains(QStringLiteral("### 2. One\n\n> x\n\n**Proposed:** delete the passage.\n\n")));
    // A comment without an author goes under "Reviewer". Numbering starts again for each reviewer:
    // Ann has 1 and 2, and this one is 1.
    EXPECT_TRUE(letter.contains(QStringLiteral("\n## Reviewer\n\n### 1. One\n\nanonymous\n\n")));
    EXPECT_TRUE(ResponseToReviewers::markdown({}).startsWith(QStringLiteral("# Response to Reviewers\n\n*No comments")));
}

TEST_F(ResponseLetterTest, BuildingTwiceRewritesTheSameDocumentAfterASnapshot)
{
    add(QStringLiteral("One"), QStringLiteral("{==a==}{>>Ann (2024-05-01 10:00): b<<}"));
    // Has the letter's title but lies in the Trash. A lookup by title alone would pick it up and
    // write over it, which the comparison of IDs below would show.
    BinderItem trashed = document(QStringLiteral("Response to Reviewers"), QStringLiteral("Old.md"));
    writeFile(QStringLiteral("Draft/Old.md"), "old letter");
    items.append(folder(QStringLiteral("Trash"), {trashed}));
    openItems();
    const std::optional<QUuid> first = ResponseToReviewers::build(*model, false);
    ASSERT_TRUE(first);
    EXPECT_NE(*first, trashed.id);
    const BinderItem letter = *model->itemWithID(*first);
    EXPECT_FALSE(letter.includeInCompile);
    EXPECT_TRUE(textOf(letter).contains(QStringLiteral("## Ann")));
    // Stands for an answer typed into the letter. The second build discards it from the document,
    // so the snapshot is the place where it survives.
    model->setDocumentText(textOf(letter) + QStringLiteral("My answer."), *first);
    EXPECT_EQ(ResponseToReviewers::build(*model, false), first);
    EXPECT_FALSE(textOf(letter).contains(QStringLiteral("My answer.")));
    // Two builds leave one snapshot: the first build created the document and had no earlier text
    // to keep.
    const QList<Snapshot> kept = SnapshotStore(projectFolder).snapshots(*first);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].label, QStringLiteral("Before rebuilding the response"));
    EXPECT_TRUE(SnapshotStore(projectFolder).text(kept[0], *first)->contains(QStringLiteral("My answer.")));
}

class ReplaceReviewTest : public ReviewFixture {};

TEST_F(ReplaceReviewTest, ReplacingInAQuotedPassageSnapshotsAndReanchors)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("The red door opened."));
    // The quote "red door" starts at offset 4 of the chapter. The comment is written to the
    // project's comments file before opening, so that it is loaded with the project.
    SidecarComment c{QUuid::createUuid(), chapter.id, QStringLiteral("red door"), 4, QStringLiteral("b"),
                     QStringLiteral("Ann"), clock.now(), false};
    writeFile(QStringLiteral(".velto-comments.json"), DocComments::encode({c}));
    openItems();
    const QList<ReplaceMatch> matches =
        ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    ProjectReplace::replaceInProject(*model, matches, QStringLiteral("blue"));
    // Replacing "red" changes the text under the quote, so the stored offset 4 no longer holds and
    // becomes -1.
    EXPECT_EQ(review().comments().sidecarComments()[0].location, -1);
    const QList<Snapshot> kept = SnapshotStore(projectFolder).snapshots(chapter.id);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].label, QStringLiteral("Before Replace in Project"));
}

class TemplatesReviewTest : public ReviewFixture {};

TEST_F(TemplatesReviewTest, StarterSnippetsAreAddedOnceAndSkipExistingTitles)
{
    // A "Figure" one folder further down does not stop a "Figure" from being added to Templates
    // itself, where it turns up as children[2].
    BinderItem lua =
        folder(QStringLiteral("Lua Filters"), {document(QStringLiteral("Figure"), QStringLiteral("f.lua"))});
    items.append(
        folder(QStringLiteral("Templates"), {document(QStringLiteral("equation"), QStringLiteral("e.md")), lua}));
    openItems();
    EXPECT_EQ(StarterSnippets::addStarterSnippets(*model), 4);
    EXPECT_EQ(StarterSnippets::addStarterSnippets(*model), 0);
    EXPECT_EQ(StarterSnippets::notice(0), QStringLiteral("Starter snippets are already in Templates"));
    const BinderItem templates = model->root().children.last();
    // The two entries that were there plus the four added; the second call added none.
    ASSERT_EQ(templates.children.size(), 6);
    EXPECT_EQ(templates.children[2].title, QStringLiteral("Figure"));
    EXPECT_TRUE(model->expandedFolders().contains(templates.id));
    EXPECT_TRUE(textOf(templates.children[2]).startsWith(QStringLiteral("![{{prompt:Caption}}]")));
}

bool anyFileHolds(const QString &folder, const QByteArray &bytes)
{
    // Searches subfolders and hidden files too, so a caller needn't know what name the trash gave
    // an item. A folder that doesn't exist yields no files and the answer is false, and files that
    // can't be opened are passed over.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            return true;
    }
    return false;
}

TEST_F(TemplatesReviewTest, TemplateExportWritesThePackageAndNeverDeletesWhatItReplaces)
{
    add(QStringLiteral("Notes"), QStringLiteral("text"));
    // The item now points to a .txt file, so the export has to take the extension and the content
    // from this file.
    items[0].fileName = QStringLiteral("Notes.txt");
    writeFile(QStringLiteral("Draft/Notes.txt"), "plain notes");
    items.append(resource(QStringLiteral("Photo"), QStringLiteral("Research/photo.png")));
    writeFile(QStringLiteral("Research/photo.png"), "png");
    openItems();
    const QString target = temp.filePath(QStringLiteral("Mine.veltotemplate"));
    // The package is a folder, and one already exists at the target with a recognisable
    // template.json, so the export has something to replace.
    QDir().mkpath(target);
    QFile old(target + QStringLiteral("/template.json"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("{\"previous\":true}");
    old.close();
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    // The desktop trash lives under XDG_DATA_HOME. Pointing it into the temporary folder keeps the
    // user's own trash out of the test and lets the last check look inside.
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("data"))));

    // Never into the project (also through a link to it), over a folder
    // that holds it, or without the package's extension.
    ASSERT_TRUE(QFile::link(projectFolder, temp.filePath(QStringLiteral("Shortcut"))));
    for (const QString &refused : {projectFolder + QStringLiteral("/Inside.veltotemplate"), temp.path(),
                                   temp.filePath(QStringLiteral("Mine.zip")),
                                   temp.filePath(QStringLiteral("Shortcut/Inside.veltotemplate"))})
        EXPECT_FALSE(TemplateExport::exportTemplate(*model, refused).ok()) << refused.toStdString();
    // The refused targets include the folder around the project, so this makes sure that a refusal
    // left the project's files in place.
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Notes.txt")));

    const Status written = TemplateExport::exportTemplate(*model, target);
    // Restored before the ASSERT below, which would leave the test at once on failure and let
    // later tests run with the changed variable.
    qputenv("XDG_DATA_HOME", previousDataHome);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    // readFile starts from the project folder, so "../" leads to the package beside it.
    const Result<TemplateFile> file = TemplateFile::decode(readFile(QStringLiteral("../Mine.veltotemplate/template.json")));
    ASSERT_TRUE(file) << file.error().toStdString();
    // The text document is the single node, with its content held in template.json; the photo
    // travels as a file inside the package.
    ASSERT_EQ(file->nodes.size(), 1);
    EXPECT_EQ(file->nodes[0].fileExtension, QStringLiteral("txt"));
    EXPECT_EQ(file->nodes[0].content, QStringLiteral("plain notes"));
    EXPECT_FALSE(file->defaultCompileCardID);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/Research/photo.png")));
    // The package it replaced went to the desktop trash.
    EXPECT_TRUE(anyFileHolds(temp.filePath(QStringLiteral("data/Trash/files")), "previous"));
}

} // namespace
} // namespace velto::testing
