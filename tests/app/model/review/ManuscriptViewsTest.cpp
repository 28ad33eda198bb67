/*
 * Runs project-wide views and file operations on a real project folder: links between documents,
 * the manuscript as it stood at an earlier time, the files that go with a submission, front matter
 * and media. The functions under test take the model or plain paths and give back values or change
 * files, so the checks look at both. Documents are gathered first, and openItems hands them to the
 * model, so flags and folders must be set on the gathered items before that call.
 */
#include "ReviewTestSupport.h"

#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/review/ManuscriptViews.h"
#include "app/model/review/ProjectFileOperations.h"
#include "app/model/review/SubmissionExtras.h"

namespace velto::testing {
namespace {

class ManuscriptViewsTest : public ReviewFixture {};

TEST_F(ManuscriptViewsTest, LinksFollowCrossReferencesAndWikiLinks)
{
    const BinderItem figures = add(QStringLiteral("Figures"), QStringLiteral("![Map](m.png){#fig:map} {#sec:intro}"));
    // Several references lead to Figures but give a single edge. The wiki link finds "Chapter One"
    // from "Notes/chapter one": the folder part and the text after the bar play no part, and case
    // is ignored.
    const BinderItem text = add(QStringLiteral("Text"),
                                QStringLiteral("See @Fig:map. And @sec:intro- and @sec:intro-2, @fig:map again. "
                                               "[[Notes/chapter one|the first]] [[Figures#x]]"));
    // A document that refers to its own label gets no edge to itself.
    const BinderItem chapter = add(QStringLiteral("Chapter One"), QStringLiteral("self @fig:own {#fig:own}"));
    BinderItem excluded = add(QStringLiteral("Excluded"), QStringLiteral("@fig:map"));
    // The flag goes on the gathered item, as the returned one is a separate copy. Excluded refers
    // to fig:map, yet a document left out of the compile adds no edge.
    items[3].includeInCompile = false;
    openItems();
    const QList<std::pair<QUuid, QUuid>> edges = ManuscriptViews::mapTheManuscript(*model);
    const QList<std::pair<QUuid, QUuid>> expected{{text.id, figures.id}, {text.id, chapter.id}};
    EXPECT_EQ(edges, expected);
    Q_UNUSED(excluded);
}

TEST_F(ManuscriptViewsTest, ThePastManuscriptComesFromTheLatestEarlierSnapshots)
{
    const BinderItem one = add(QStringLiteral("One"), QStringLiteral("one now"));
    const BinderItem two = add(QStringLiteral("Two"), QStringLiteral("two now"));
    const BinderItem blank = add(QStringLiteral("Blank"), QStringLiteral("blank now"));
    openItems();
    const SnapshotStore store(projectFolder);
    const QDateTime nine(QDate(2024, 5, 1), QTime(9, 0, 10), QTimeZone::utc());
    // The snapshots at 9:00:10 and 9:00:30 fall in the same minute and make one comparison point,
    // dated 9:00:00.
    ASSERT_TRUE(store.take(QStringLiteral("one at nine"), one.id, QStringLiteral("Intro revised"), QUuid::createUuid(),
                           nine));
    ASSERT_TRUE(store.take(QStringLiteral("two at nine"), two.id, QStringLiteral("Intro"), QUuid::createUuid(),
                           nine.addSecs(20)));
    // This snapshot has no title, so its point is labelled with the document's title, "Blank". It
    // was taken an hour later and comes first, as points run from newest to oldest.
    ASSERT_TRUE(store.take(QStringLiteral("  \n"), blank.id, QString(), QUuid::createUuid(), nine.addSecs(3600)));
    const QList<ManuscriptViews::ComparisonPoint> points = ManuscriptViews::manuscriptComparisonPoints(*model);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].label, QStringLiteral("Blank"));
    EXPECT_EQ(points[1].label, QStringLiteral("Intro revised"));
    EXPECT_EQ(points[1].date, QDateTime(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::utc()));

    // At 9:01:10 One and Two have earlier snapshots, but Blank's dates from 10:00:10, so its
    // current text stands in.
    EXPECT_EQ(ManuscriptViews::snapshotManuscriptText(*model, nine.addSecs(60)),
              QStringLiteral("## One\n\none at nine\n\n## Two\n\ntwo at nine\n\n## Blank\n\nblank now"));
    // At 11:00:10 Blank's own snapshot counts. It holds only white space, so the document drops
    // out together with its heading.
    EXPECT_EQ(ManuscriptViews::snapshotManuscriptText(*model, nine.addSecs(7200)),
              QStringLiteral("## One\n\none at nine\n\n## Two\n\ntwo at nine"));
}

TEST_F(ManuscriptViewsTest, SubmissionExtrasCopyOnlyImagesInsideTheProject)
{
    // Three figures cover the cases: a path with %20 that must be decoded to find "my plot.png", a
    // file with neither extension nor caption, and a path that leaves the project. The table's
    // label adds no entry to the captions.
    add(QStringLiteral("Figures"),
        QStringLiteral("![A plot](images/my%20plot.png){#fig:plot}\n\n![](raw){#fig:bare}\n\n"
                       "![Escape](../secret.png){#fig:out}\n\n| t |\n\nTable: x {#tbl:t}"));
    writeFile(QStringLiteral("images/my plot.png"), "png bytes");
    writeFile(QStringLiteral("raw"), "raw bytes");
    // The outside file is really written, so fig:out is reported as missing because of where it
    // lies, not because nothing is there.
    QFile outside(temp.filePath(QStringLiteral("secret.png")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("secret");
    outside.close();
    items.append(folder(QStringLiteral("Bibliography"), {document(QStringLiteral("refs"), QStringLiteral("refs.bib"))}));
    writeFile(QStringLiteral("Draft/refs.bib"), "@book{a, title={A}}");
    openItems();
    const QString out = temp.filePath(QStringLiteral("bundle"));
    QDir().mkpath(out);
    // The second run meets the files of the first in the same folder and must report the same
    // counts, so existing copies may not make it fail or skip.
    for (int run = 0; run < 2; ++run) {
        const SubmissionExtras::Written written = SubmissionExtras::writeSubmissionExtras(*model, out);
        EXPECT_EQ(written.copied, 2);
        EXPECT_EQ(written.missing, QStringList{QStringLiteral("fig:out")});
        EXPECT_TRUE(written.bibliography);
    }
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/Figure 1.png")));
    // The name is the number, a dot and the extension. With no extension the dot stays, giving
    // "Figure 2.".
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/Figure 2.")));
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/Figure 3.png")));
    QFile captions(out + QStringLiteral("/Figure captions.md"));
    ASSERT_TRUE(captions.open(QIODevice::ReadOnly));
    // Figures are numbered in text order whether or not they were copied, so the refused one still
    // takes number 3 and keeps its caption.
    EXPECT_EQ(captions.readAll(), QByteArray("# Figure captions\n\nFigure 1. A plot\n\nFigure 2. (no caption)\n\n"
                                             "Figure 3. Escape\n"));
}

TEST_F(ManuscriptViewsTest, FrontMatterAndMediaFolders)
{
    // The block may end with "..." as well as "---", and what follows the closing line is not part
    // of the result.
    BinderItem metadata = add(QStringLiteral("Metadata"), QStringLiteral("---\ntitle: A\n...\n```\n"));
    openItems();
    EXPECT_EQ(ProjectFileOperations::frontMatterDocumentYAML(*model), QStringLiteral("title: A"));
    // A block holding only a blank line gives no value at all, not an empty text.
    model->setDocumentText(QStringLiteral("---\n\n..."), metadata.id);
    EXPECT_FALSE(ProjectFileOperations::frontMatterDocumentYAML(*model));

    writeFile(QStringLiteral("media/image2.png"), "2");
    writeFile(QStringLiteral("media/image10.png"), "10");
    // The files become items in a new folder, "Paper Media", inside a Research folder that ends up
    // last at the root.
    ProjectFileOperations::importMediaFolder(*model, QStringLiteral("media"), QStringLiteral("Paper"));
    const BinderItem research = model->root().children.last();
    EXPECT_EQ(research.title, QStringLiteral("Research"));
    ASSERT_EQ(research.children.value(0).children.size(), 2);
    EXPECT_EQ(research.children[0].title, QStringLiteral("Paper Media"));
    // Names are ordered character by character, not by number: "image10" precedes "image2" because
    // '1' sorts before '2'.
    EXPECT_EQ(research.children[0].children[0].fileName, QStringLiteral("media/image10.png"));
    QDir().mkpath(projectFolder + QStringLiteral("/empty/sub"));
    // A folder with no files anywhere in it, only an empty subfolder, is removed from disk.
    ProjectFileOperations::importMediaFolder(*model, QStringLiteral("empty"), QStringLiteral("None"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/empty")));

    writeFile(QStringLiteral("a.txt"), "a");
    writeFile(QStringLiteral("b.txt"), "b");
    // The target already exists, so the move is refused. The source must still be at its old path,
    // and nothing may be left at the staging path.
    const Status refused = ProjectFileOperations::moveResourceViaStaging(
        projectFolder + QStringLiteral("/a.txt"), projectFolder + QStringLiteral("/b.txt"),
        projectFolder + QStringLiteral("/a.staging"));
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/a.staging")));
}

} // namespace
} // namespace velto::testing
