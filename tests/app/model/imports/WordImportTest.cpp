/*
 * Checks how word processor files enter a project: which files qualify, which binder item takes
 * them, how their media folders are named, and what a finished import leaves in the binder and on
 * disk. The import test has pandoc write real .docx files, hands them to WordImport::importFiles
 * and waits on ImportJobs before it looks at the model. It is skipped where pandoc isn't
 * installed; the test of the rules runs without it.
 */
#include "tests/app/model/support/OperationsTestSupport.h"
#include "tests/app/support/ProcessFinished.h"
#include "tests/QStringPrinting.h"

#include "app/model/imports/ImportJobs.h"
#include "app/model/imports/WordImport.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

using namespace velto;
using namespace velto::testing;

namespace {

class WordImportTest : public OperationsFixture {
protected:
    // A Word file made by pandoc from Markdown, with a picture when asked.
    QString makeDocx(const QString &name, const QString &text, bool picture)
    {
        // Calls share this folder and its in.md, so one call overwrites the text of the one
        // before; only the output names differ.
        const QString folder = temp.filePath(QStringLiteral("sources"));
        QDir().mkpath(folder);
        QString markdown = text;
        if (picture) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(folder + QStringLiteral("/dot.png"));
            // The picture is named relative to the Markdown file, which pandoc finds because its
            // working directory is set to the folder below.
            markdown += QStringLiteral("\n\n![A dot](dot.png)\n");
        }
        velto::testing::writeBytes(folder + QStringLiteral("/in.md"), markdown.toUtf8());
        const QString out = QDir(folder).filePath(name);
        QProcess pandoc;
        pandoc.setWorkingDirectory(folder);
        pandoc.start(pandocPath, {QStringLiteral("in.md"), QStringLiteral("-o"), out});
        velto::testing::processFinished(pandoc, 30000);
        // Returned without a look at pandoc's result; a failed run shows up later as a failed
        // import.
        return out;
    }

    // Empty when pandoc isn't on the PATH, so a test has to check it before calling makeDocx.
    QString pandocPath = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
};

} // namespace

TEST_F(WordImportTest, RulesForFilesParentsAndMediaFolders)
{
    // Extensions match in any case, while the paths keep their order and spelling. The older .doc
    // format is left out.
    EXPECT_EQ(WordImport::wordFiles({QStringLiteral("/a/One.docx"), QStringLiteral("/a/Two.ODT"), QStringLiteral("/a/Old.doc"),
                                     QStringLiteral("/a/notes.txt")}),
              (QStringList{QStringLiteral("/a/One.docx"), QStringLiteral("/a/Two.ODT")}));

    const BinderItem chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
    const BinderItem paper = resource(QStringLiteral("Paper"), QStringLiteral("Research/paper.pdf"));
    const BinderItem bib = document(QStringLiteral("References"), QStringLiteral("Bibliography/refs.bib"));
    const BinderItem old = document(QStringLiteral("Old"), QStringLiteral("old.md"));
    const BinderItem trash = standardFolder(QStringLiteral("Trash"), {old});
    open({folder(QStringLiteral("Draft"), {chapter}), standardFolder(QStringLiteral("Research"), {paper}),
          standardFolder(QStringLiteral("Bibliography"), {bib}), trash});
    // A text document can take imports directly beneath itself.
    EXPECT_EQ(WordImport::importParent(*model, chapter.id), chapter.id);
    // No parent results from a resource, a bibliography file, the Trash, something inside it or an
    // unknown id.
    for (const QUuid &id : {paper.id, bib.id, trash.id, old.id, QUuid::createUuid()})
        EXPECT_FALSE(WordImport::importParent(*model, id));

    EXPECT_EQ(WordImport::mediaFolder(projectFolder, QStringLiteral("Chapter 1")), QStringLiteral("Research/Chapter_1_media"));
    // A folder differing only in case counts as taken, as the two would collide on a file system
    // that ignores case. The next name gets _V2.
    QDir().mkpath(projectFolder + QStringLiteral("/Research/chapter_1_MEDIA"));
    EXPECT_EQ(WordImport::mediaFolder(projectFolder, QStringLiteral("Chapter 1")),
              QStringLiteral("Research/Chapter_1_media_V2"));
}

TEST_F(WordImportTest, AWordFileBecomesADocumentWithItsPicturesInResearch)
{
    if (pandocPath.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    const BinderItem chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
    open({folder(QStringLiteral("Draft"), {chapter}), standardFolder(QStringLiteral("Research"))});
    model->setEditorSelection({chapter.id});
    const QString withPicture = makeDocx(QStringLiteral("Chapter 1.docx"), QStringLiteral("# Start\n\nIt *began*."), true);
    // The same file twice: the two documents may share a title, but their pictures need separate
    // media folders.
    WordImport::importFiles(*model, {withPicture, withPicture}, pandocPath);
    ImportJobs::of(*model).waitForIdle();

    // Pandoc names the picture after its place in the Word file.
    const BinderItem research = model->root().children[1];
    // The sizes are asserted because the lines below index into these lists.
    ASSERT_EQ(research.children.size(), 2);
    ASSERT_EQ(research.children[0].children.size(), 1);
    const QString picture = research.children[0].children[0].title;
    // The documents went under the selected Chapter, the pictures into one media folder for each
    // import in Research.
    EXPECT_EQ(outline(model->root().children),
              QStringLiteral("Draft(Chapter(Chapter 1,Chapter 1)),Research(Chapter 1 Media(%1),Chapter 1 Media(%1))").arg(picture));
    const BinderItem imported = model->root().children[0].children[0].children[0];
    ASSERT_TRUE(imported.fileName);
    EXPECT_TRUE(imported.fileName->endsWith(QStringLiteral(".md")));
    const QString text = QString::fromUtf8(readFile(QStringLiteral("Draft/") + *imported.fileName));
    EXPECT_TRUE(text.contains(QStringLiteral("It *began*."))) << qPrintable(text);
    // The link in the text, the binder item and the file on disk have to agree on this one
    // project-relative path.
    const QString first = QStringLiteral("Research/Chapter_1_media/media/%1.png").arg(picture);
    EXPECT_TRUE(text.contains(first)) << qPrintable(text);
    EXPECT_EQ(research.children[0].children[0].fileName, first);
    EXPECT_TRUE(QFileInfo(projectFolder + u'/' + first).isFile());
    EXPECT_TRUE(QFileInfo(projectFolder + QStringLiteral("/Research/Chapter_1_media_V2/media/%1.png").arg(picture)).isFile());

    // Without a selection, and without pictures: into Research, no media folder.
    model->setEditorSelection({});
    // The extension passes the file filter but the content isn't a zip archive, so the failure
    // comes from the conversion itself.
    velto::testing::writeBytes(temp.filePath(QStringLiteral("sources/broken.docx")), "not a zip");
    // One failing file must not hold back the other: Plain arrives, and the error names
    // broken.docx.
    WordImport::importFiles(*model, {makeDocx(QStringLiteral("Plain.docx"), QStringLiteral("Plain text."), false),
                                     temp.filePath(QStringLiteral("sources/broken.docx"))},
                            pandocPath);
    ImportJobs::of(*model).waitForIdle();
    // The two media folders from the first import come before Plain, hence the closing bracket in
    // front of it.
    EXPECT_TRUE(outline({model->root().children[1]}).endsWith(QStringLiteral("),Plain)")));
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Could not import ") +
                                                 Unicode::quotedName(u"broken.docx") + QStringLiteral(": ")))
        << qPrintable(model->errorMessage());
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/Plain_media")));
}
