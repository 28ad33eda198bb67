/*
 * Writes small in-memory templates to disk with NewProject::createProject, then reads back the
 * manifest and the files. Together the tests fix where documents go: those below a top-level
 * folder titled exactly "Templates" get a path made from their titles, while the others get a bare
 * name and lie flat in Draft. They also fix that a target folder may exist only if it is empty.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/projects/NewProject.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QDirIterator>

using namespace velto;
using namespace velto::testing;

namespace {

TemplateNode node(const QString &title, bool isFolder, const QString &content = {}, QList<TemplateNode> children = {})
{
    TemplateNode n;
    n.title = title;
    n.isFolder = isFolder;
    n.content = content;
    n.children = std::move(children);
    return n;
}

ProjectTemplate templateOf(QList<TemplateNode> nodes)
{
    ProjectTemplate t;
    t.name = QStringLiteral("Test");
    t.nodes = std::move(nodes);
    return t;
}

} // namespace

class NewProjectTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    // Takes the decoded value without checking it, so it suits only packages whose manifest is
    // expected to be readable.
    ProjectManifest manifestAt(const QString &package)
    {
        QFile file(package + "/velto.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ProjectManifest::decode(file.readAll()).value();
    }
    // Gives empty bytes for a file that can't be opened as well as for an empty one, so compare
    // its result only with content that isn't empty.
    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Lists files only, relative to the package. Hidden ones are included so that leftovers show
    // up, and the list is sorted because QDirIterator promises no order.
    QStringList files(const QString &package)
    {
        QStringList found;
        QDirIterator it(package, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(package).relativeFilePath(it.next()));
        found.sort();
        return found;
    }
    QTemporaryDir temp;
};

TEST_F(NewProjectTest, OneUntitledDocumentGetsAUniqueBareName)
{
    const QString package = temp.filePath("Book.VELTO");
    QString opened;
    ASSERT_TRUE(NewProject::createProject(package, templateOf({node("Untitled", false)}),
                                          [&](const QString &folder) { opened = folder; })
                    .ok());
    EXPECT_EQ(opened, package);
    const ProjectManifest manifest = manifestAt(package);
    // The suffix is kept in the folder name as typed, but removed from the title whatever its
    // letter case.
    EXPECT_EQ(manifest.title, QStringLiteral("Book"));
    ASSERT_EQ(manifest.items.size(), 1);
    const BinderItem &item = manifest.items.first();
    // The expected name is built from the item's own id: an id starting with 3fa8 gives
    // Untitled-3fa8.md. Without WithoutBraces the first of the four characters would be a brace.
    const QString fragment = item.id.toString(QUuid::WithoutBraces).left(4).toLower();
    EXPECT_EQ(item.fileName, "Untitled-" + fragment + ".md");
    EXPECT_FALSE(item.onBoard);
    EXPECT_EQ(files(package), (QStringList{"Draft/" + *item.fileName, "velto.json"}));
    // A template without filters leaves the entry absent, which differs from an empty list.
    EXPECT_FALSE(manifest.luaFilters.has_value());
}

TEST_F(NewProjectTest, TemplatesSubtreeIsWrittenByTitleAndOtherFoldersAreOrdinary)
{
    // The checks below address these nodes by position. Under Templates, 0 is Letters, 1 is "A/B:
    // C", 2 is the blank title, 3 is Empty and 4 is "..". The lower-case folder and the document
    // titled Templates show that both the exact title and being a folder matter.
    ProjectTemplate t = templateOf({
        node("Templates", true, {},
             {node("Letters", true, {}, {node("Cover letter", false, "Dear")}), node("A/B: C", false, "abc"),
              node("  ", false, "blank"), node("Empty", true), node("..", true, {}, {node("Up", false, "up")})}),
        node("templates", true, {}, {node("Lower", false, "lower")}),
        node("Research", true, {}, {node("Paper", false, "paper")}),
        node("Templates", false, "a document, not special"),
    });
    // The first project file aims at the same path as the Cover letter node. The node's text must
    // win, so "Dear" is expected there later.
    t.projectFiles = {{QStringLiteral("Templates/Letters/Cover letter.md"), QStringLiteral("project file")},
                      {QStringLiteral("notes/readme.txt"), QStringLiteral("readme")}};
    t.luaFilters = {QStringLiteral("a.lua"), QStringLiteral("b.lua")};
    const QString package = temp.filePath("Notes");
    ASSERT_TRUE(NewProject::createProject(package, t).ok());

    const ProjectManifest manifest = manifestAt(package);
    EXPECT_EQ(manifest.title, QStringLiteral("Notes"));
    EXPECT_EQ(manifest.luaFilters, (QStringList{"a.lua", "b.lua"}));
    const BinderItem templates = manifest.items.at(0);
    EXPECT_EQ(templates.children.at(0).children.at(0).fileName, QStringLiteral("Templates/Letters/Cover letter.md"));
    // The slash and the colon each become a hyphen and the space stays, so "A/B: C" turns into
    // "A-B- C" and the slash creates no subfolder.
    EXPECT_EQ(templates.children.at(1).fileName, QStringLiteral("Templates/A-B- C.md"));
    // A title of spaces only falls back to Untitled, here without the id fragment that names in
    // Draft carry.
    EXPECT_EQ(templates.children.at(2).fileName, QStringLiteral("Templates/Untitled.md"));
    // A folder titled ".." cannot lead out of Templates.
    EXPECT_EQ(templates.children.at(4).children.at(0).fileName, QStringLiteral("Templates/Untitled/Up.md"));
    EXPECT_EQ(read(package + "/Templates/Letters/Cover letter.md"), QByteArray("Dear"));
    EXPECT_EQ(read(package + "/notes/readme.txt"), QByteArray("readme"));
    // An empty folder is not created on disk, but it keeps its place in the manifest: the node
    // after it is still found at index 4.
    EXPECT_FALSE(QFileInfo::exists(package + "/Templates/Empty"));
    // Items 1 and 2 are folders, so their first child is the document; item 3 is a document
    // itself. All must have a bare file name and lie directly in Draft.
    for (int i : {1, 2, 3}) {
        const BinderItem &top = manifest.items.at(i);
        const BinderItem &document = top.isFolder ? top.children.first() : top;
        ASSERT_TRUE(document.fileName);
        EXPECT_FALSE(document.fileName->contains(u'/')) << top.title.toStdString();
        EXPECT_TRUE(QFileInfo::exists(package + "/Draft/" + *document.fileName));
    }
}

TEST_F(NewProjectTest, NoNodesGiveAnEmptyDraftAndAManifest)
{
    const QString package = temp.filePath("Empty.velto");
    ASSERT_TRUE(NewProject::createProject(package, templateOf({})).ok());
    // Draft is created even when there is no document to put in it.
    EXPECT_TRUE(QFileInfo(package + "/Draft").isDir());
    EXPECT_TRUE(manifestAt(package).items.isEmpty());
}

TEST_F(NewProjectTest, NeverWritesIntoAFolderThatHoldsSomething)
{
    const QString package = temp.filePath("Taken.velto");
    QDir().mkpath(package);
    QFile existing(package + "/velto.json");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("{\"title\": \"Mine\"}");
    existing.close();
    const Status status = NewProject::createProject(package, templateOf({node("Untitled", false)}));
    ASSERT_FALSE(status.ok());
    // The name stands between the Unicode characters U+2068 and U+2069, which isolate its writing
    // direction from the sentence. They are invisible but part of the comparison.
    EXPECT_EQ(status.error(), QStringLiteral("“\u2068Taken.velto\u2069” already exists and isn't empty. Choose another name or place."));
    EXPECT_EQ(read(package + "/velto.json"), QByteArray("{\"title\": \"Mine\"}"));

    // What counts is whether the folder holds something, not whether it exists.
    const QString empty = temp.filePath("Empty.velto");
    QDir().mkpath(empty);
    EXPECT_TRUE(NewProject::createProject(empty, templateOf({})).ok());
}
