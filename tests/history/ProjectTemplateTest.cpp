/*
 * Checks project templates from their JSON description to the files they put into a new project.
 * Decoding yields a TemplateFile, from which a ProjectTemplate is made with defaults filled in and
 * a compile card inferred; catalogues and the picker then order and merge such templates. The file
 * tests work in temporary directories and look both at what gets written and at what must stay
 * out, such as paths and links that lead outside.
 */
#include "VeltoCore/history/ProjectTemplate.h"
#include "FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// A file that cannot be opened reads as empty, so comparing with non-empty content also proves
// that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::optional<QString> card(const QString &name, const QString &yaml, const QList<TemplateNode> &nodes = {})
{
    return ProjectTemplate::inferredCompileCard(name, yaml, nodes);
}

} // namespace

TEST(ProjectTemplate, DescriptionDefaultsAndErrors)
{
    // Unknown keys are ignored, so a description with extra fields still loads.
    const auto onlyName = TemplateFile::decode(R"({"name":"Mine","unknown":{"x":1}})");
    ASSERT_TRUE(onlyName.ok());
    EXPECT_EQ(onlyName->formatVersion, 1);
    EXPECT_TRUE(onlyName->summary.isEmpty());
    EXPECT_FALSE(onlyName->category.has_value());
    // The decoded file leaves gaps as they are, with an empty summary and no category; the
    // constructor fills them in, and with neither a file nor a package the name serves as the id.
    const ProjectTemplate t(*onlyName, std::nullopt, std::nullopt);
    EXPECT_EQ(t.id, "Mine");
    EXPECT_EQ(t.category, "My Templates");
    EXPECT_EQ(t.summary, "Imported template.");
    EXPECT_EQ(t.systemImage, "star.square");
    EXPECT_FALSE(t.defaultCompileCardID.has_value());

    EXPECT_EQ(TemplateFile::decode("{}")->name, "Imported Template");
    const auto node = TemplateFile::decode(R"({"nodes":[{}]})");
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node->nodes[0], TemplateNode());
    // A missing node field falls back to its default, but a project file with only a path is
    // refused. A value of the wrong type fails the whole decode, even deep inside nested children.
    EXPECT_FALSE(TemplateFile::decode(R"({"projectFiles":[{"path":"a"}]})").ok());
    EXPECT_FALSE(TemplateFile::decode(R"({"name":3})").ok());
    EXPECT_FALSE(TemplateFile::decode(R"({"nodes":[1]})").ok());
    EXPECT_FALSE(TemplateFile::decode(R"({"nodes":[{"children":[{"isFolder":"yes"}]}]})").ok());

    TemplateFile file;
    file.name = "Out/put";
    file.nodes = {TemplateNode()};
    const QJsonObject object = QJsonDocument::fromJson(file.encoded()).object();
    // An absent category is left out of the output, while the empty summary is written.
    // QJsonObject returns its keys sorted, so this list has to be alphabetical.
    EXPECT_EQ(object.keys(), (QStringList{"formatVersion", "metadataYAML", "name", "nodes", "summary"}));
    EXPECT_EQ(object.value("nodes").toArray().first().toObject().size(), 12);
    // The slash is expected in escaped form, which QJsonDocument does not write by itself.
    EXPECT_TRUE(file.encoded().contains("Out\\/put"));
    EXPECT_EQ(TemplateFile::decode(file.encoded()).value(), file);
}

TEST(ProjectTemplate, InfersCompileCards)
{
    // The extension is in capitals and the node sits inside a folder, so the search for Typst
    // files must ignore case and descend into children.
    TemplateNode typ;
    typ.fileExtension = "TYP";
    TemplateNode folder;
    folder.isFolder = true;
    folder.children = {typ};
    EXPECT_EQ(card("x", "  typst-template: foo"), "typstPDF");
    EXPECT_EQ(card("x", "# typst-template: foo"), std::nullopt);
    // Without metadata, Typst needs two signs together: the word in the template's name and a
    // Typst file among its nodes. The next two lines take away one sign each and get no card.
    EXPECT_EQ(card("My TYPST thing", "", {folder}), "typstPDF");
    EXPECT_EQ(card("My TYPST thing", ""), std::nullopt);
    EXPECT_EQ(card("plain", "", {folder}), std::nullopt);
    // "quarto-to" wins over "format", whatever format names.
    EXPECT_EQ(card("x", "quarto-to: docx\nformat: pdf"), "quartoWord");
    EXPECT_EQ(card("x", "format: html"), "quartoHTML");
    EXPECT_EQ(card("x", "format: 'revealjs'"), "quartoSlides");
    // With several formats the first one listed decides, here docx before pdf; the nested option,
    // the blank line and the comment between them do not disturb the search.
    EXPECT_EQ(card("x", "format:\n  docx:\n    toc: true\n\n  # note\n  pdf: default"), "quartoWord");
    EXPECT_EQ(card("x", "format:\n  custom: 1\ntitle: x\n  pdf: default"), "quartoPDF");
    EXPECT_EQ(card("Quarto Book", ""), "quartoPDF");
    EXPECT_EQ(card("Blank", ""), std::nullopt);
    // A card passed to the constructor beats inference, which would give "quartoHTML" for this
    // metadata.
    const ProjectTemplate explicitCard("x", "c", "s", "i", "format: html", {}, {}, std::nullopt, QString("typstPDF"), {},
                                       std::nullopt, std::nullopt);
    EXPECT_EQ(explicitCard.defaultCompileCardID, "typstPDF");
}

TEST(ProjectTemplate, WritesProjectFilesInsideTheProject)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("Book.velto");
    const QString outside = dir.filePath("outside");
    QDir().mkpath(project);
    QDir().mkpath(outside);
    writeFile(project + "/keep.txt", "old");
    // The link lies inside the project but points out of it, so a check of the path text alone
    // would let "escape/x.txt" through.
    QFile::link(outside, project + "/escape");
    ProjectTemplate t;
    // Four cases in turn: a path climbing out of the project, a leading slash that is taken as
    // relative to the project, a file that already exists and must keep its content, and a path
    // through the link.
    t.projectFiles = {{"../evil.txt", "x"}, {"/a/b/c.txt", "nested"}, {"keep.txt", "new"}, {"escape/x.txt", "x"}};
    // Entries that may not be written are skipped without an error, so the call succeeds and the
    // remaining files still arrive.
    ASSERT_TRUE(t.writeProjectFiles(project).ok());
    EXPECT_EQ(readFile(project + "/a/b/c.txt"), "nested");
    EXPECT_EQ(readFile(project + "/keep.txt"), "old");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("evil.txt")));
    EXPECT_FALSE(QFileInfo::exists(outside + "/x.txt"));
}

TEST(ProjectTemplate, CopiesResearchFiles)
{
    QTemporaryDir dir;
    const QString package = dir.filePath("T.veltotemplate");
    // With nothing but a junk file to copy, not even the Research folder may appear in the
    // project.
    writeFile(package + "/Research/.DS_Store", "junk");
    ProjectTemplate t;
    t.bundledPackageURL = package;
    const QString project = dir.filePath("P");
    QDir().mkpath(project);
    t.copyAssets(project);
    EXPECT_FALSE(QFileInfo::exists(project + "/Research"));

    writeFile(package + "/Research/image.png", "png");
    writeFile(package + "/Research/sub/notes.md", "notes");
    writeFile(dir.filePath("secret.txt"), "secret");
    // A link inside the package could pull any file of the user into the project, so links are not
    // followed.
    QFile::link(dir.filePath("secret.txt"), package + "/Research/link.txt");
    t.copyAssets(project);
    EXPECT_EQ(readFile(project + "/Research/image.png"), "png");
    EXPECT_EQ(readFile(project + "/Research/sub/notes.md"), "notes");
    EXPECT_FALSE(QFileInfo::exists(project + "/Research/link.txt"));
    EXPECT_FALSE(QFileInfo::exists(project + "/Research/.DS_Store"));

    ProjectTemplate single;
    // A template stored as a single file has no folder beside it that could hold assets.
    single.fileURL = dir.filePath("single.veltotemplate");
    writeFile(*single.fileURL, "{}");
    EXPECT_FALSE(single.assetsURL().has_value());
}

TEST(ProjectTemplate, LuaFilterDocuments)
{
    EXPECT_TRUE(ProjectTemplate::isLuaFilterDocument(QString("filter.LUA"), {}));
    // The extension matches in any case, but the folder title must match exactly, and it counts
    // only with the flag set to true.
    EXPECT_TRUE(ProjectTemplate::isLuaFilterDocument(QString("notes.md"), {{true, "Lua Filters"}}));
    EXPECT_FALSE(ProjectTemplate::isLuaFilterDocument(QString("notes.md"), {{true, "lua filters"}}));
    EXPECT_FALSE(ProjectTemplate::isLuaFilterDocument(std::nullopt, {{false, "Lua Filters"}}));
}

TEST(ProjectTemplate, CatalogueOrderHiddenAndBroken)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Listed names come first in the order of the index, and "missing" is passed over because no
    // such template exists. Templates the index does not mention follow, and the unreadable one is
    // dropped without spoiling the rest.
    writeFile(folder + "/index.json", R"(["B", "A", "missing"])");
    writeFile(folder + "/A.veltotemplate", R"({"name":"A"})");
    writeFile(folder + "/B.veltotemplate/template.json", R"({"name":"B","hidden":true})");
    writeFile(folder + "/C.veltotemplate", R"({"name":"C"})");
    // This must be a different file from A.veltotemplate, so the test presumes a file system that
    // tells upper and lower case apart.
    writeFile(folder + "/a.veltotemplate", R"({"name":"small a"})");
    writeFile(folder + "/Broken.veltotemplate", "not json");
    auto [templates, hidden] = ProjectTemplate::loadCatalogue(folder);
    QStringList names;
    for (const auto &t : templates)
        names.append(t.name);
    EXPECT_EQ(names, (QStringList{"B", "A", "C", "small a"}));
    // A hidden template stays in the list; its name is only reported separately, so the caller has
    // to do the hiding.
    EXPECT_EQ(hidden, QStringList{"B"});
    // B is a folder with a template.json and so counts as a package, while A is a plain file and
    // has none.
    EXPECT_TRUE(templates[0].bundledPackageURL.has_value());
    EXPECT_FALSE(templates[1].bundledPackageURL.has_value());

    QFile::remove(folder + "/index.json");
    names.clear();
    for (const auto &t : ProjectTemplate::loadCatalogue(folder).first)
        names.append(t.name);
    EXPECT_EQ(names, (QStringList{"A", "B", "C", "small a"}));
}

TEST(ProjectTemplate, PickerLetsUserTemplatesStandIn)
{
    ProjectTemplate essay("Essay", "Non-fiction", "s", "doc.text", "", {}, {}, std::nullopt, std::nullopt, {},
                          std::nullopt, QString(":/pkg"));
    ProjectTemplate novel("Novel", "Fiction", "s", "book", "", {}, {}, std::nullopt, std::nullopt, {}, std::nullopt,
                          std::nullopt);
    ProjectTemplate mine("Essay", "My Templates", "mine", "star.square", "format: html", {}, {}, std::nullopt,
                         std::nullopt, {}, QString("/u/Essay.veltotemplate"), std::nullopt);
    // Same name but another file: only the first user template called "Essay" takes the built-in's
    // place, and this second one does not show up, which leaves three entries.
    ProjectTemplate mine2 = mine;
    mine2.fileURL = "/u/Essay-2.veltotemplate";
    ProjectTemplate other("Zed", "My Templates", "z", "star.square", "", {}, {}, std::nullopt, std::nullopt, {},
                          QString("/u/Zed.veltotemplate"), std::nullopt);
    const auto list = ProjectTemplate::picker({essay, novel}, {mine, other, mine2});
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].summary, "mine");
    EXPECT_EQ(list[0].category, "Non-fiction");
    EXPECT_EQ(list[0].systemImage, "doc.text");
    EXPECT_TRUE(list[0].overridesBuiltIn);
    EXPECT_FALSE(list[0].bundledPackageURL.has_value());
    EXPECT_EQ(list[0].id, "/u/Essay.veltotemplate");
    EXPECT_EQ(list[0].defaultCompileCardID, "quartoHTML");
    EXPECT_EQ(list[1].name, "Novel");
    EXPECT_EQ(list[2].name, "Zed");
}

TEST(ProjectTemplate, BuiltInResources)
{
    ASSERT_TRUE(ProjectTemplate::builtInDirectory().has_value());
    EXPECT_FALSE(ProjectTemplate::builtIn().isEmpty());
    const ProjectTemplate blank = ProjectTemplate::blank();
    EXPECT_EQ(blank.name, "Blank");
    EXPECT_FALSE(blank.defaultCompileCardID.has_value());
    const ProjectTemplate showcase = ProjectTemplate::showcase();
    EXPECT_EQ(showcase.name, "Velto Showcase");
    ASSERT_TRUE(showcase.bundledPackageURL.has_value());
    ASSERT_TRUE(showcase.assetsURL().has_value());
    QTemporaryDir dir;
    showcase.copyAssets(dir.path());
    // QFile::copy from a Qt resource path leaves the copy read-only, so the permissions matter if
    // the user is to edit the file.
    EXPECT_TRUE(QFileInfo(dir.filePath("Research/About this folder.md")).isWritable());
    for (const auto &t : ProjectTemplate::builtIn())
        EXPECT_FALSE(t.fileURL.has_value());

    const ProjectTemplate fallback = ProjectTemplate::fallbackBlank();
    EXPECT_EQ(fallback.summary, "An empty project.");
    EXPECT_EQ(fallback.systemImage, "doc");
    ASSERT_EQ(fallback.nodes.size(), 1);
    EXPECT_EQ(fallback.nodes[0].title, "Manuscript");
    EXPECT_EQ(fallback.nodes[0].children[0].title, "Untitled");
    EXPECT_FALSE(fallback.defaultCompileCardID.has_value());
}
