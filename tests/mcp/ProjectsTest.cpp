// Which folders a workspace serves, how `project` picks one, how a manifest
// is read and how the binder is flattened.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "support/McpFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::writeProject;

namespace {

// Keeps the order in which the workspace lists its projects, so comparing the result checks
// sorting as well as membership.
QStringList names(const VeltoMCPWorkspace &workspace)
{
    QStringList out;
    for (const auto &project : workspace.projects())
        out.append(project.name());
    return out;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own empty folder,
// which is deleted with the fixture.
class Projects : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
};

} // namespace

TEST_F(Projects, ArgumentsAndEnvironment)
{
    // Neither "--" nor the unknown "--verbose" after it may turn into a root. The variable is
    // split at colons and its empty pieces are dropped, leaving /p1 and /p2.
    const VeltoMCPWorkspace workspace({"--read-only", "--", "--verbose", "a", "/x/./y/../z/"},
                                      {{"VELTO_PROJECTS", "::/p1::/p2/:"}, {"VELTO_MCP_AUTHOR", " \n Ada \n"}});
    EXPECT_TRUE(workspace.readOnly());
    // Roots from the arguments come before those from the environment. A relative path is resolved
    // against the current directory, and "/x/./y/../z/" is cleaned to "/x/z" without its closing
    // slash.
    EXPECT_EQ(workspace.roots(), (QStringList{QDir::currentPath() + "/a", "/x/z", "/p1", "/p2"}));
    EXPECT_EQ(workspace.author(), "Ada");

    // An author of nothing but spaces counts as not set.
    EXPECT_EQ(VeltoMCPWorkspace({}, {{"VELTO_MCP_AUTHOR", "   "}}).author(), "Claude");
    EXPECT_EQ(VeltoMCPWorkspace({}, {}).author(), "Claude");
    // The flag must match whole; a longer word that starts with it does not switch writing off.
    EXPECT_FALSE(VeltoMCPWorkspace({"--read-onlyx"}, {}).readOnly());
    EXPECT_EQ(VeltoMCPWorkspace({"~/Novel.velto"}, {}).roots(), QStringList{QDir::homePath() + "/Novel.velto"});
}

TEST_F(Projects, AuthorCannotCarryReviewMarkup)
{
    // The author is written inside {>>@name<<}, so a delimiter in the name could close the note
    // early and start markup of its own. The four delimiters here vanish, the line break becomes a
    // space, and the plain @ stays.
    const VeltoMCPWorkspace workspace({}, {{"VELTO_MCP_AUTHOR", "Eve<<}{++forged++}{>>@x\nY"}});
    EXPECT_EQ(workspace.author(), "Eveforged@x Y");
}

TEST_F(Projects, DiscoveryRules)
{
    // The tree holds one case per rule: a hidden folder and a link met on the way are not entered,
    // the search stops after four levels, and a folder without a manifest is searched further.
    writeProject(root(), "A.velto", "A", {});
    writeProject(root() + "/.hidden", "B.velto", "B", {});
    QTemporaryDir elsewhere;
    writeProject(elsewhere.path(), "C.velto", "C", {});
    ASSERT_TRUE(QFile::link(elsewhere.path(), root() + "/linked"));
    writeProject(root() + "/1/2/3", "Deep4", "D4", {});     // four levels below the root
    writeProject(root() + "/1/2/3/4", "Deep5", "D5", {});   // five
    writeProject(root() + "/Notes", "Inner.velto", "inner", {}); // Notes is not a project itself
    // The manifest makes Plain a project although its name has no .velto ending. Nested lies
    // inside it and must not be listed, since the search does not go into a project.
    mcptest::writeFile(root() + "/Plain/velto.json", "{}");
    writeProject(root() + "/Plain", "Nested.velto", "nested", {});

    // The same root is given twice, once with a closing slash, and still each project is listed
    // once.
    const VeltoMCPWorkspace workspace({root(), root() + "/"}, {});
    EXPECT_EQ(names(workspace), (QStringList{"A", "Deep4", "Inner", "Plain"}));
    EXPECT_EQ(workspace.projectCount(), 4);

    // A root that is itself a project yields exactly it; a linked root is searched.
    EXPECT_EQ(names(VeltoMCPWorkspace({root() + "/Plain"}, {})), QStringList{"Plain"});
    // The link that was skipped during the search of its parent is followed when it is named as
    // the root.
    EXPECT_EQ(names(VeltoMCPWorkspace({root() + "/linked"}, {})), QStringList{"C"});
    // A root that does not exist adds no projects and raises no error here.
    EXPECT_TRUE(names(VeltoMCPWorkspace({root() + "/missing"}, {})).isEmpty());
}

TEST_F(Projects, SortedCaseInsensitively)
{
    // A plain comparison by character code would put "beta" after "Gamma". In "my.book.velto" only
    // the final extension is removed from the name.
    writeProject(root(), "beta.velto", "b", {});
    writeProject(root(), "Alpha.velto", "a", {});
    writeProject(root(), "Gamma.velto", "g", {});
    writeProject(root(), "my.book.velto", "m", {});
    EXPECT_EQ(names(VeltoMCPWorkspace({root()}, {})), (QStringList{"Alpha", "beta", "Gamma", "my.book"}));
}

TEST_F(Projects, ResolveByNameOrPath)
{
    const QString novel = writeProject(root(), "Novel.velto", "The Novel", {});
    writeProject(root(), "Essays.velto", "Essays", {});
    const VeltoMCPWorkspace workspace({root()}, {});

    // Case, the extension, surrounding blanks and a closing slash on a path make no difference;
    // each spelling leads to the same url.
    for (const QString &value : {QString("novel"), QString("Novel.velto"), QString(" \tNovel "), novel, novel + "/"})
        EXPECT_EQ(workspace.resolveProject(value).url, novel) << value.toStdString();

    // The start of a name is not enough for a match. FAIL ends the test if nothing is thrown, so
    // the check in the handler cannot be passed over silently.
    try {
        workspace.resolveProject(QString("Nov"));
        FAIL();
    } catch (const velto::ToolError &error) {
        EXPECT_EQ(error.message, QString::fromUtf8("No project named \u201CNov\u201D. Available: Essays, Novel"));
    }
    // A blank value is treated like a missing one: with two projects, neither may be picked by
    // guesswork.
    for (const std::optional<QString> &missing : {std::optional<QString>(), std::optional<QString>(" ")}) {
        try {
            workspace.resolveProject(missing);
            FAIL();
        } catch (const velto::ToolError &error) {
            EXPECT_EQ(error.message,
                      QString::fromUtf8("Several projects are available \u2014 pass `project`: Essays, Novel"));
        }
    }
    // With a single project there is nothing to choose, so the argument may be left out.
    EXPECT_EQ(VeltoMCPWorkspace({novel}, {}).resolveProject(std::nullopt).url, novel);

    // Asked through a tool call, the lack of projects arrives as an error outcome with text for
    // the reader, not as an exception.
    const auto none = call(VeltoMCPWorkspace({root() + "/nothing"}, {}), "get_binder");
    EXPECT_TRUE(none.isError);
    EXPECT_EQ(none.text, "No Velto projects are available. Start velto-mcp with the path of a .velto project, or "
                         "of a folder that contains projects.");
}

TEST_F(Projects, SameNameUnderTwoRootsNeedsThePath)
{
    QTemporaryDir other;
    const QString first = writeProject(root(), "Novel.velto", "one", {});
    const QString second = writeProject(other.path(), "Novel.velto", "two", {});
    const VeltoMCPWorkspace workspace({root(), other.path()}, {});
    // The bare name fits both, so the message lists the full paths in the order of the roots.
    // Temporary folder names are random, so an order sorted by path would not pass reliably.
    try {
        workspace.resolveProject(QString("Novel"));
        FAIL();
    } catch (const velto::ToolError &error) {
        EXPECT_EQ(error.message, QString::fromUtf8("More than one project is named \u201CNovel\u201D \u2014 pass its "
                                                   "full path: ") + first + ", " + second);
    }
    EXPECT_EQ(workspace.resolveProject(second).url, second);
}

TEST_F(Projects, ManifestRefusals)
{
    const QString encrypted = writeProject(root(), "Sealed.velto", "x", {}, QJsonObject{{"e2ee", true}});
    const QString array = root() + "/Array.velto";
    // Valid JSON, but an array where an object is needed. The next project has the object but a
    // number for its title; both get the same message.
    mcptest::writeFile(array + "/velto.json", "[1,2]");
    const QString broken = root() + "/Broken.velto";
    mcptest::writeFile(broken + "/velto.json", "{\"title\": 5}");
    QTemporaryDir outside;
    mcptest::writeFile(outside.path() + "/velto.json", "{\"title\":\"stolen\"}");
    // The folder itself lies under the root and only its manifest is a link leading out, so
    // checking the folder's location alone would let the outside title through.
    QDir().mkpath(root() + "/Linked.velto");
    ASSERT_TRUE(QFile::link(outside.path() + "/velto.json", root() + "/Linked.velto/velto.json"));
    QDir().mkpath(root() + "/Fifo.velto");
    ASSERT_EQ(mkfifo(QFile::encodeName(root() + "/Fifo.velto/velto.json").constData(), 0600), 0);

    // All five must still be discovered, because a project left out would answer with "No project
    // named" and not with its own reason.
    const VeltoMCPWorkspace workspace({root()}, {});
    const struct {
        QString project;
        QString message;
    } cases[] = {
        {"Sealed", "Sealed is an encrypted Velto Cloud download and can't be read here. Open the project in Velto "
                   "Writer, or download it from the web app, which decrypts it."},
        {"Array", "velto.json in Array couldn't be understood."},
        {"Broken", "velto.json in Broken couldn't be understood."},
        {"Linked", "The manifest is outside the shared project."},
        // A FIFO would block a reader: it is refused, not opened for reading.
        {"Fifo", "Couldn't read velto.json in Fifo. If the project is in a cloud folder, make sure it is "
                 "downloaded to this computer."},
    };
    for (const auto &c : cases) {
        const auto outcome = call(workspace, "get_binder", QJsonObject{{"project", c.project}});
        EXPECT_TRUE(outcome.isError);
        EXPECT_EQ(outcome.text, c.message);
    }
}

TEST_F(Projects, BinderEntriesPathsDepthsAndTrash)
{
    // Three near misses come before the real trash: a Trash folder below Draft, a document called
    // Trash, and a folder in lower case. Only a folder at the top level with exactly that name
    // counts.
    const QJsonArray items{
        mcptest::folder("00000000-0000-4000-8000-000000000001", "Draft",
                        {mcptest::folder("00000000-0000-4000-8000-000000000002", "Trash",
                                         {mcptest::doc("00000000-0000-4000-8000-000000000003", "Inner", "a.md")})}),
        mcptest::doc("00000000-0000-4000-8000-000000000004", "Trash", "t.md"),
        mcptest::folder("00000000-0000-4000-8000-000000000005", "trash", {}),
        mcptest::folder("00000000-0000-4000-8000-000000000006", "Trash",
                        {mcptest::doc("00000000-0000-4000-8000-000000000007", "Old", "old.md")}),
    };
    const auto decoded = velto::ProjectManifest::decode(QJsonDocument(QJsonObject{{"items", items}}).toJson());
    ASSERT_TRUE(decoded.ok());
    const auto entries = VeltoMCPWorkspace::binderEntries(decoded->items);
    // Folders are entries too: four at the top, two below Draft and one below the last Trash. Each
    // parent comes directly before its contents.
    ASSERT_EQ(entries.size(), 7);
    QStringList paths;
    QList<int> depths;
    QList<bool> trash;
    for (const auto &entry : entries) {
        paths << entry.path;
        depths << entry.depth;
        trash << entry.inTrash;
    }
    EXPECT_EQ(paths, (QStringList{"Draft", "Draft / Trash", "Draft / Trash / Inner", "Trash", "trash", "Trash",
                                  "Trash / Old"}));
    EXPECT_EQ(depths, (QList<int>{0, 1, 2, 0, 0, 0, 1}));
    // The trash folder is marked along with what it holds, while "Draft / Trash / Inner" is not.
    EXPECT_EQ(trash, (QList<bool>{false, false, false, false, false, true, true}));
}
