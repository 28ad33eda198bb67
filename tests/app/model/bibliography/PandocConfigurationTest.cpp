// The project's pandoc defaults files, data folder and Lua filter
// references, proven with real pandoc runs where a path is rewritten.

#include "tests/QStringPrinting.h"
#include "tests/app/support/ProcessFinished.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/bibliography/PandocConfiguration.h"
#include "app/model/compile/trust/ProjectToolTrust.h"

#include "VeltoCore/history/BuiltInLuaFilters.h"

#include <QProcess>

using namespace velto;
using namespace velto::testing;
namespace Config = velto::PandocConfiguration;

namespace {

// A reference is written relative to the folder of the defaults file, since pandoc replaces ${.}
// with the folder of the defaults file it is reading. That works only while the file lies inside
// the project; from anywhere else the filter has to be named by its full path.
TEST(LuaFilterReferences, FiltersAreReachedFromWhereverTheDefaultsFileLies)
{
    const QString project = u"/home/me/Book.velto"_qs;
    const QString filter = u"Templates/f.lua"_qs;
    // With no defaults file given, the answer is the one for a file in the project's top folder.
    EXPECT_EQ(Config::luaFilterReference(filter, project, std::nullopt), u"${.}/Templates/f.lua"_qs);
    // Both paths are tidied before they are compared: neither the trailing slash on the project
    // nor the "/./" in the file's path may change the result.
    EXPECT_EQ(Config::luaFilterReference(filter, project + u"/"_qs, project + u"/./compile.yaml"_qs),
              u"${.}/Templates/f.lua"_qs);
    // The number of "../" steps equals the depth of the defaults file: a/b is two folders down, so
    // two steps lead back to the project.
    EXPECT_EQ(Config::luaFilterReference(filter, project, project + u"/a/b/compile.yaml"_qs),
              u"${.}/../../Templates/f.lua"_qs);
    EXPECT_EQ(Config::luaFilterReference(filter, project, u"/home/me/other/compile.yaml"_qs),
              u"/home/me/Book.velto/Templates/f.lua"_qs);
    // "Book.velto2" begins with the same characters as "Book.velto" but is a sibling folder. A
    // plain string prefix test would take it for the inside of the project and produce a relative
    // reference.
    EXPECT_EQ(Config::luaFilterReference(filter, project, u"/home/me/Book.velto2/compile.yaml"_qs),
              u"/home/me/Book.velto/Templates/f.lua"_qs);
}

// The rewriting works on the text, so comments, indentation and the entry's own quoting style
// survive. How the folder is written depends on where the token stands: unquoted entries gain
// double quotes, quoted ones keep theirs, and a literal block takes the bare path.
TEST(DefaultsRewriting, ReplacedPathsAreQuotedForYAML)
{
    // Each odd character means something in YAML: ": " would turn an unquoted entry into a
    // mapping, " #" would start a comment, and the apostrophe would end a single-quoted string.
    const QString folder = u"/home/me/My Book: #1's"_qs;
    // In the text itself the second filter reads b\\c.lua within double quotes, YAML's spelling of
    // one backslash. It has to come out unchanged; escaping it a second time would name another
    // file.
    const QString text = u"filters:\n"
                         "  - ${.}/filters/a.lua   # a comment\n"
                         "  - \"${.}/b\\\\c.lua\"\n"
                         "metadata:\n"
                         "  single: '${.}/x'\n"
                         "  list: [\"${.}/one\", ${.}/two]\n"
                         "  literal: |\n"
                         "    ${.} stays literal\n"
                         "resource-path: [\".\"]\n"_qs;
    // Within single quotes the apostrophe is doubled, so #1's becomes #1''s. The list item without
    // quotes gains them, while the trailing comment stays outside the quotes.
    EXPECT_EQ(Config::rewriteDefaultsText(text, folder),
              u"filters:\n"
              "  - \"/home/me/My Book: #1's/filters/a.lua\"   # a comment\n"
              "  - \"/home/me/My Book: #1's/b\\\\c.lua\"\n"
              "metadata:\n"
              "  single: '/home/me/My Book: #1''s/x'\n"
              "  list: [\"/home/me/My Book: #1's/one\", \"/home/me/My Book: #1's/two\"]\n"
              "  literal: |\n"
              "    /home/me/My Book: #1's stays literal\n"
              "resource-path: [\".\"]\n"_qs);
    // The first filter of the list is taken, whichever it is, so the test does not depend on a
    // particular name.
    const QList<BuiltInLuaFilters::Filter> builtIns = BuiltInLuaFilters::all();
    ASSERT_FALSE(builtIns.isEmpty());
    const QString entry = BuiltInLuaFilters::entry(builtIns.first().name + u".lua"_qs);
    const std::optional<QString> file = BuiltInLuaFilters::url(entry);
    ASSERT_TRUE(file.has_value());
    // A built-in entry is replaced by the quoted path of its file. One that matches no built-in
    // filter stays as written.
    EXPECT_EQ(Config::rewriteDefaultsText(u"filters:\n  - "_qs + entry + u"\n  - builtin:none-such.lua\n"_qs, folder),
              u"filters:\n  - \""_qs + *file + u"\"\n  - builtin:none-such.lua\n"_qs);
}

class PandocConfigurationTest : public ProjectFixture {
protected:
    // The starting point for most settings here; a test changes fields of its own copy, and flips
    // trusted to false to see what is then withheld.
    ApprovedToolSettings trusted() const
    {
        ApprovedToolSettings approved;
        approved.trusted = true;
        return approved;
    }

    // Output and error text are joined, so when pandoc complains its message is part of what a
    // test examines. If pandoc cannot be started the result is an empty string, and a check for
    // expected words then fails.
    static QString runPandoc(const QString &defaults, const QByteArray &input)
    {
        QProcess pandoc;
        pandoc.start(u"pandoc"_qs, {u"--defaults"_qs, defaults, u"-f"_qs, u"markdown"_qs, u"-t"_qs, u"plain"_qs});
        if (!pandoc.waitForStarted())
            return QString();
        pandoc.write(input);
        // Pandoc reads its input to the end before converting; with the channel left open it would
        // keep waiting for more text.
        pandoc.closeWriteChannel();
        velto::testing::processFinished(pandoc, 60000);
        return QString::fromUtf8(pandoc.readAllStandardOutput()) + QString::fromUtf8(pandoc.readAllStandardError());
    }
};

// The result holds two values: what is handed to pandoc, and the file on disk that was found for
// it. They differ when pandoc gets a bare name to look up by itself, or a prepared copy.
TEST_F(PandocConfigurationTest, ABareNameIsLookedUpInTheProjectThenInTheDataFolder)
{
    writeFile(u"paper.yaml"_qs, "to: plain\n");
    writeFile(u"notes.md"_qs, "x\n");
    writeFile(u"data/defaults/thesis.yaml"_qs, "to: plain\n");
    // The folder has to exist, so that "Defaults/" below is turned down for being a folder and not
    // for being missing.
    QDir().mkpath(projectFolder + u"/Defaults"_qs);
    ApprovedToolSettings approved = trusted();
    approved.pandocDataDir = u"data"_qs;

    // The blanks around the name are dropped and ".yaml" is tried: " paper " leads to paper.yaml
    // in the project.
    EXPECT_EQ(Config::compileDefaultsFile(u" paper "_qs, false, approved, projectFolder),
              (Config::DefaultsFile{projectFolder + u"/paper.yaml"_qs, projectFolder + u"/paper.yaml"_qs}));
    // A name found only under data/defaults stays bare, because pandoc looks there itself; the
    // second value still tells which file that is.
    EXPECT_EQ(Config::compileDefaultsFile(u"thesis"_qs, false, approved, projectFolder),
              (Config::DefaultsFile{u"thesis"_qs, projectFolder + u"/data/defaults/thesis.yaml"_qs}));
    EXPECT_EQ(Config::compileDefaultsFile(u"notes.md"_qs, false, approved, projectFolder).file,
              projectFolder + u"/notes.md"_qs);
    // An unknown name is passed on as it is, with no file beside it.
    EXPECT_EQ(Config::compileDefaultsFile(u"elsewhere"_qs, false, approved, projectFolder),
              (Config::DefaultsFile{u"elsewhere"_qs, std::nullopt}));
    EXPECT_EQ(Config::compileDefaultsFile(u"Defaults/"_qs, false, approved, projectFolder).file, std::nullopt);
    EXPECT_EQ(Config::compileDefaultsFile(u"../outside.yaml"_qs, false, approved, projectFolder).file, std::nullopt);
    EXPECT_EQ(Config::compileDefaultsFile(u""_qs, false, approved, projectFolder), Config::DefaultsFile{});

    // A project the writer has not trusted hands pandoc none of its files.
    const ApprovedToolSettings untrusted;
    EXPECT_EQ(Config::compileDefaultsFile(u"paper.yaml"_qs, false, untrusted, projectFolder), Config::DefaultsFile{});
    // A bare name survives without trust, yet it is no longer matched with the project's
    // paper.yaml, so the second value is empty.
    EXPECT_EQ(Config::compileDefaultsFile(u"paper"_qs, false, untrusted, projectFolder),
              (Config::DefaultsFile{u"paper"_qs, std::nullopt}));
    // The writer's own file elsewhere is theirs to name; the project's own,
    // even by its full path or through a link into it, is not.
    QTemporaryDir elsewhere;
    const QString own = elsewhere.filePath(u"mine.yaml"_qs);
    QFile ownFile(own);
    ASSERT_TRUE(ownFile.open(QIODevice::WriteOnly));
    ownFile.write("toc: true\n");
    ownFile.close();
    QFile::link(projectFolder, elsewhere.filePath(u"link"_qs));
    EXPECT_EQ(Config::compileDefaultsFile(own, false, untrusted, projectFolder), (Config::DefaultsFile{own, own}));
    EXPECT_EQ(Config::compileDefaultsFile(projectFolder + u"/paper.yaml"_qs, false, untrusted, projectFolder),
              Config::DefaultsFile{});
    // The path begins outside the project, so the link must be resolved before the comparison;
    // comparing the text alone would take paper.yaml for a file from elsewhere.
    EXPECT_EQ(Config::compileDefaultsFile(elsewhere.filePath(u"link/paper.yaml"_qs), false, untrusted, projectFolder),
              Config::DefaultsFile{});
    // The same settings are asked twice with only the trusted flag changed, which shows that the
    // flag alone decides here.
    approved.compileDefaults = u"paper.yaml"_qs;
    EXPECT_TRUE(Config::compileDefaultsPathFile(approved, projectFolder).has_value());
    approved.trusted = false;
    EXPECT_FALSE(Config::compileDefaultsPathFile(approved, projectFolder).has_value());
}

TEST_F(PandocConfigurationTest, TheDataFolderMustBeAFolder)
{
    writeFile(u"data/defaults/x.yaml"_qs, "");
    writeFile(u"file.txt"_qs, "");
    ApprovedToolSettings approved = trusted();
    // Blanks and line feeds around the setting are dropped, and a relative folder is taken from
    // the project.
    approved.pandocDataDir = u" data \n"_qs;
    EXPECT_EQ(Config::resolvedPandocDataDir(approved, projectFolder), projectFolder + u"/data"_qs);
    approved.pandocDataDir = u"file.txt"_qs;
    EXPECT_EQ(Config::resolvedPandocDataDir(approved, projectFolder), std::nullopt);
    approved.pandocDataDir = u"/no/such/folder"_qs;
    EXPECT_EQ(Config::resolvedPandocDataDir(approved, projectFolder), std::nullopt);
    // With the last argument true, the folder no longer has to exist: the path that gave nothing
    // above now comes back.
    EXPECT_EQ(Config::resolvedPandocDataDir(approved, projectFolder, true), u"/no/such/folder"_qs);
    approved.pandocDataDir = u"~"_qs;
    EXPECT_EQ(Config::resolvedPandocDataDir(approved, projectFolder), QDir::homePath());
    // The setting still names the home folder here. Unlike a defaults file outside the project, a
    // data folder outside it is refused too when trust is missing.
    approved.trusted = false;
    EXPECT_EQ(Config::resolvedPandocDataDir(approved, projectFolder), std::nullopt);
}

TEST_F(PandocConfigurationTest, APreparedCopyReachesTheProjectsFilterFromAnAwkwardFolder)
{
    // The defaults file lies in a folder whose name YAML would misread.
    const QString folder = u"Styles: #1 's"_qs;
    // The filter turns each word into capitals, so HELLO WORLD in the output proves that pandoc
    // found and ran it through the rewritten path.
    writeFile(folder + u"/filters/shout.lua"_qs,
              "function Str(el) return pandoc.Str(el.text:upper()) end\n");
    writeFile(folder + u"/compile.yaml"_qs, "to: plain\nfilters:\n  - ${.}/filters/shout.lua\n");
    writeFile(u"plain.yaml"_qs, "to: plain\n");
    const QString defaults = projectFolder + u'/' + folder + u"/compile.yaml"_qs;

    const QString prepared = Config::prepareDefaultsFile(defaults);
    // The copy lies in another folder than the original, where ${.} would point to the wrong
    // place; hence the token is replaced by the original's folder before pandoc sees it.
    EXPECT_NE(prepared, defaults);
    EXPECT_TRUE(prepared.contains(u"/velto-defaults/"_qs));
    EXPECT_TRUE(prepared.endsWith(u"-compile.yaml"_qs));
    EXPECT_TRUE(runPandoc(prepared, "hello world\n").contains(u"HELLO WORLD"_qs));
    // Preparing again rewrites the same copy; a file without either token is used in place.
    EXPECT_EQ(Config::prepareDefaultsFile(defaults), prepared);
    EXPECT_EQ(Config::prepareDefaultsFile(projectFolder + u"/plain.yaml"_qs), projectFolder + u"/plain.yaml"_qs);
    // A missing file also comes back under its own path, with no copy made.
    EXPECT_EQ(Config::prepareDefaultsFile(projectFolder + u"/missing.yaml"_qs), projectFolder + u"/missing.yaml"_qs);

    ApprovedToolSettings approved = trusted();
    approved.previewDefaults = folder + u"/compile.yaml"_qs;
    EXPECT_EQ(Config::previewDefaultsFile(approved, projectFolder), prepared);
    // With true as the second argument the first value is the prepared copy, while the second
    // still names the file it was made from.
    EXPECT_EQ(Config::compileDefaultsFile(folder + u"/compile.yaml"_qs, true, approved, projectFolder),
              (Config::DefaultsFile{prepared, defaults}));
}

TEST_F(PandocConfigurationTest, TheProjectsFilterDocumentsAreOffered)
{
    BinderItem templates = folder(u"Templates"_qs, {document(u"Shout"_qs, u"Templates/Filters/shout.lua"_qs)});
    open({folder(u"Draft"_qs), templates});
    // Each offer pairs the document's title with a reference ready for the defaults file. That
    // file is never created here; its path alone yields the one "../" for the folder "sub".
    EXPECT_EQ(Config::availableLuaFilters(*model, projectFolder + u"/sub/compile.yaml"_qs),
              (QList<std::pair<QString, QString>>{{u"Shout"_qs, u"${.}/../Templates/Filters/shout.lua"_qs}}));
}

} // namespace
