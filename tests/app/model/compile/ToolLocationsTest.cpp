#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/tools/ToolDiagnostics.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolProbes.h"
#include "app/model/compile/tools/ToolSearchPaths.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ToolLocationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        first = temp.filePath(QStringLiteral("first"));
        second = temp.filePath(QStringLiteral("second"));
        QDir().mkpath(first);
        QDir().mkpath(second);
    }

    QString tool(const QString &folder, const QString &name, const QByteArray &version)
    {
        return writeScript(folder + u'/' + name, "echo '" + version + "'\n");
    }

    QTemporaryDir temp;
    QString first;
    QString second;
};

} // namespace

TEST_F(ToolLocationsTest, PandocAndTypstResolveFromSettingsThenSearchFolders)
{
    const QString pandoc = tool(second, QStringLiteral("pandoc"), "pandoc 3.1.11");
    ToolContext context = contextWith({first, second});
    EXPECT_EQ(PandocService::pandocPath(context), pandoc);
    EXPECT_EQ(PandocService::pandocSource(context), QStringLiteral("system"));

    // A version manager is not a tool; the search goes on.
    context.settings.pandocPath = temp.filePath(QStringLiteral("Mise"));
    writeScript(context.settings.pandocPath, "exit 0\n");
    EXPECT_EQ(PandocService::pandocPath(context), pandoc);
    EXPECT_TRUE(PandocService::diagnoseToolPath(context, QStringLiteral("pandocPath"))
                    ->startsWith(QStringLiteral("This points to the Mise manager, not the pandoc executable.")));

    const QString custom = tool(temp.path(), QStringLiteral("my-pandoc"), "pandoc 2.17");
    context.settings.pandocPath = custom;
    EXPECT_EQ(PandocService::pandocPath(context), custom);
    EXPECT_EQ(PandocService::pandocSource(context), QStringLiteral("custom"));
    EXPECT_EQ(PandocService::diagnoseToolPath(context, QStringLiteral("pandocPath")), std::nullopt);

    // The bundled copy comes first when preferred.
    context.bundledToolsFolder = temp.filePath(QStringLiteral("bundle"));
    const QString bundled = tool(context.bundledToolsFolder, QStringLiteral("pandoc"), "pandoc 3.0");
    context.settings.pandocPath.clear();
    context.settings.preferBundledTools = true;
    EXPECT_EQ(PandocService::pandocPath(context), bundled);
    EXPECT_EQ(PandocService::pandocSource(context), QStringLiteral("bundled"));

    // Typst counts as installed only while it is switched on.
    tool(first, QStringLiteral("typst"), "typst 0.11.0");
    EXPECT_TRUE(PandocService::typstPath(context).has_value());
    context.settings.enableTypst = false;
    EXPECT_EQ(PandocService::typstPath(context), std::nullopt);
    EXPECT_FALSE(PandocService::availablePDFEngines(context).contains(QStringLiteral("typst")));
}

TEST_F(ToolLocationsTest, CrossrefIsPairedByThePandocItWasBuiltWith)
{
    tool(first, QStringLiteral("pandoc"), "pandoc 3.1.11\nFeatures: +server");
    const QString wrong = tool(first, QStringLiteral("pandoc-crossref"), "pandoc-crossref v0.3.17.0 built with Pandoc v3.2");
    ToolContext context = contextWith({first, second});
    EXPECT_EQ(PandocService::pandocCrossrefPath(context), std::nullopt);
    EXPECT_TRUE(PandocService::crossrefStatus(context));

    const QString right = tool(second, QStringLiteral("pandoc-crossref"),
                               "pandoc-crossref v0.3.17.0 git commit abc (HEAD) built with Pandoc v3.1.9, "
                               "pandoc-types v1.23.1 and GHC 9.4.7");
    EXPECT_EQ(PandocService::pandocCrossrefPath(context), right);
    EXPECT_FALSE(PandocService::crossrefStatus(context));

    // A chosen path wins, and its setting silences the note.
    context.settings.pandocCrossrefPath = wrong;
    EXPECT_EQ(PandocService::pandocCrossrefPath(context), wrong);
    context.settings.pandocCrossrefPath = temp.filePath(QStringLiteral("deleted"));
    EXPECT_EQ(PandocService::pandocCrossrefPath(context), right);
    EXPECT_EQ(*PandocService::diagnoseToolPath(context, QStringLiteral("pandocCrossrefPath")),
              QStringLiteral("The saved path no longer exists (") + context.settings.pandocCrossrefPath
                  + QStringLiteral(") — the tool may have been updated or moved. Choose… it again."));

    EXPECT_EQ(PandocService::firstMajorMinor(QStringLiteral("pandoc 3.1.11")), QStringLiteral("3.1"));
    EXPECT_EQ(PandocService::firstMajorMinor(QStringLiteral("no version")), std::nullopt);
}

TEST_F(ToolLocationsTest, EnvironmentEnginesAndStalePaths)
{
    ToolContext context = contextWith({first});
    context.environment = QProcessEnvironment();
    EXPECT_TRUE(PandocService::toolEnvironment(context).value(QStringLiteral("PATH")).endsWith(
        QStringLiteral(":") + first + QStringLiteral(":/usr/bin:/bin")));
    context.environment.insert(QStringLiteral("PATH"), QStringLiteral("/inherited"));
    EXPECT_TRUE(PandocService::toolEnvironment(context).value(QStringLiteral("PATH")).endsWith(
        QStringLiteral(":/inherited")));

    context.searchDirectories = {first};
    tool(first, QStringLiteral("lualatex"), "LuaHBTeX");
    EXPECT_TRUE(PandocService::availablePDFEngines(context).contains(QStringLiteral("lualatex")));

    Preferences prefs{QString()};
    prefs.setString(QStringLiteral("typstPath"), first);
    prefs.setString(QStringLiteral("pandocPath"), temp.filePath(QStringLiteral("deleted-pandoc")));
    PandocService::clearStaleToolPaths(prefs);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("typstPath")), QString());
    EXPECT_EQ(prefs.stringValue(QStringLiteral("pandocPath")), temp.filePath(QStringLiteral("deleted-pandoc")));
    EXPECT_EQ(PandocService::toolName(QStringLiteral("quartoPath")), QStringLiteral("quarto"));
    EXPECT_EQ(PandocService::toolName(QStringLiteral("other")), QStringLiteral("the requested tool"));

    // Settings read with their defaults.
    Preferences empty{QString()};
    ToolSettings read = ToolSettings::read(empty);
    EXPECT_TRUE(read.enableTypst);
    EXPECT_TRUE(read.enableQuarto);
    EXPECT_FALSE(read.preferBundledTools);
    empty.setBool(QStringLiteral("enableTypst"), false);
    EXPECT_FALSE(ToolSettings::read(empty).enableTypst);
}

TEST_F(ToolLocationsTest, SearchFoldersAreAbsoluteAndEachListedOnce)
{
    const QStringList folders = VeltoToolSearchPaths::candidateDirectories(
        {QStringLiteral("/opt/login/bin"), QStringLiteral("relative")},
        QStringLiteral("/usr/bin/:.:/opt/login/bin:/usr/bin::/x/../usr/local/bin"), QStringLiteral("/home/writer"));
    EXPECT_EQ(folders.mid(0, 3),
              (QStringList{QStringLiteral("/opt/login/bin"), QStringLiteral("/usr/bin/"),
                           QStringLiteral("/x/../usr/local/bin")}));
    EXPECT_EQ(folders.count(QStringLiteral("/usr/bin")), 0); // "/usr/bin/" stood first
    EXPECT_TRUE(folders.contains(QStringLiteral("/home/writer/.local/bin")));
    EXPECT_TRUE(folders.contains(QStringLiteral("/opt/quarto/bin")));
    EXPECT_TRUE(folders.contains(QStringLiteral("/home/writer/.cargo/bin")));
    EXPECT_FALSE(folders.contains(QStringLiteral("/usr/local/bin"))); // met as /x/../usr/local/bin

    const QString texlive = temp.filePath(QStringLiteral("texlive"));
    QDir().mkpath(texlive + QStringLiteral("/2023"));
    QDir().mkpath(texlive + QStringLiteral("/2024"));
    QDir().mkpath(texlive + QStringLiteral("/texmf-local"));
    const QStringList tex = VeltoToolSearchPaths::texLiveDirectories(QStringLiteral("/home/w"), texlive);
    ASSERT_EQ(tex.size(), 3);
    EXPECT_TRUE(tex.at(0).startsWith(texlive + QStringLiteral("/2024/bin/")));
    EXPECT_TRUE(tex.at(2).startsWith(QStringLiteral("/home/w/.TinyTeX/bin/")));
}

TEST_F(ToolLocationsTest, TheLoginShellIsAskedForItsPathBetweenMarkers)
{
    // A start-up file that prints around the markers: only the folders
    // between them count.
    const QString shell = writeScript(temp.filePath(QStringLiteral("bash")),
                                      "echo 'Welcome /not/a/path'\n"
                                      "PATH=/from/profile:relative:/usr/bin\n"
                                      "eval \"$2\"\necho 'bye: /also/not'\n");
    EXPECT_EQ(VeltoToolSearchPaths::probeLoginShellPath(shell, QProcessEnvironment::systemEnvironment()),
              (QStringList{QStringLiteral("/from/profile"), QStringLiteral("/usr/bin")}));
    const QString hanging = writeScript(temp.filePath(QStringLiteral("zsh")), "sleep 1000\n");
    EXPECT_TRUE(VeltoToolSearchPaths::probeLoginShellPath(hanging, QProcessEnvironment::systemEnvironment(), 200)
                    .isEmpty());

    const QString fish = writeScript(temp.filePath(QStringLiteral("fish")), "exit 0\n");
    EXPECT_EQ(VeltoToolSearchPaths::chooseShell(fish, QString()), fish);
    EXPECT_EQ(VeltoToolSearchPaths::chooseShell(QStringLiteral("/bin/tcsh"), QString()), QStringLiteral("/bin/bash"));
    EXPECT_EQ(VeltoToolSearchPaths::chooseShell(temp.filePath(QStringLiteral("missing/zsh")), QString()),
              QStringLiteral("/bin/bash"));
    EXPECT_EQ(VeltoToolSearchPaths::chooseShell(QString(), shell), shell);
    EXPECT_EQ(VeltoToolSearchPaths::foldersBetweenMarkers("x B /a:/b E", QStringLiteral("B"), QStringLiteral("E")),
              (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_TRUE(VeltoToolSearchPaths::foldersBetweenMarkers("x E /a B", QStringLiteral("B"), QStringLiteral("E")).isEmpty());
}

TEST_F(ToolLocationsTest, DiagnosticsReportListsCandidatesAndProbes)
{
    tool(first, QStringLiteral("pandoc"), "pandoc 2.17");
    writeBytes(second + QStringLiteral("/pandoc"), "not runnable");
    ToolContext context = contextWith({first, second});
    context.settings.typstPath = temp.filePath(QStringLiteral("gone/typst"));
    const QStringList lines = PandocService::diagnosticsReport(context).split(u'\n');
    EXPECT_EQ(lines.at(0), QStringLiteral("Velto Writer tool diagnostics"));
    EXPECT_EQ(lines.at(1), QStringLiteral("sandboxed: false"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  resolved: ") + first + QStringLiteral("/pandoc")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  candidate: ") + second + QStringLiteral("/pandoc")));
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("    exists=true readable=true executable=false runs=false (spawn failed: "));
    }));
    EXPECT_TRUE(lines.contains(QStringLiteral("    exists=false readable=false executable=false runs=-")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  custom path: (none)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    custom path note: The saved path no longer exists (")
                               + context.settings.typstPath
                               + QStringLiteral(") — the tool may have been updated or moved. Choose… it again.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  candidate: /opt/quarto/bin/quarto")));

    EXPECT_EQ(PandocService::availableBodyFonts({QStringLiteral("DejaVu Serif"), QStringLiteral("Libertinus Serif"),
                                                 QStringLiteral("Comic")}),
              (QStringList{QStringLiteral("Libertinus Serif"), QStringLiteral("DejaVu Serif")}));
}
