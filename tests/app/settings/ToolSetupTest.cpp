// The outside tools as the settings show them: found on a test PATH of fake
// typst, quarto and pandoc-crossref scripts beside the installed pandoc;
// the setup sheet's sentences, notes, diagnoses and actions; the Compile
// pane's choices; the folders a tool is never looked for in.

#include "SettingsTestSupport.h"

#include "app/model/compile/run/CompileRequest.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolProbes.h"
#include "app/model/compile/tools/ToolSearchPaths.h"
#include "app/model/settings/ToolSetupRows.h"
#include "app/settings/ToolReportLoader.h"
#include "app/settings/ToolSetupSheet.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Gives the tests fake typst and quarto scripts and the installed pandoc. A test may rewrite a
// script, a preference or the folder list and then call report() again to see the effect.
class ToolSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settingsApplication();
        // Probe results outlive a single test, so they are dropped here and again in TearDown;
        // otherwise answers about another test's scripts could be reused.
        PandocService::clearToolProbes();
        pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
        // Skipping in SetUp keeps the test body from running, while TearDown still does.
        if (pandoc.isEmpty())
            GTEST_SKIP() << "pandoc is not installed";
        tools = bench.temp.filePath(u"bin"_qs);
        writeScript(tools + u"/typst"_qs, "echo 'typst 0.12.0'\n");
        writeScript(tools + u"/quarto"_qs, "echo '1.5.57'\n");
        // The fakes' folder stands before pandoc's own, so that a real typst or quarto installed
        // beside pandoc does not take their place.
        bench.toolFolders = {tools, QFileInfo(pandoc).path()};
    }
    void TearDown() override { PandocService::clearToolProbes(); }

    // Reads the preferences afresh on each call, so a changed setting shows in the next report
    // without clearing the probes.
    ToolReport report()
    {
        const SettingsEnvironment environment = bench.environment();
        return ToolSetup::report(environment.toolContext(ToolSettings::read(bench.prefs)));
    }
    // The result refers into the report that was passed in. With a temporary, as in row(report(),
    // ...), it may be used only within that same expression.
    static const ToolSetupRow &row(const ToolReport &report, const QString &name)
    {
        for (const ToolSetupRow &row : report.rows)
            if (row.name == name)
                return row;
        // An unknown name gets an empty row that lives on, so a wrong name shows up as a failed
        // comparison and not as a dangling reference.
        static const ToolSetupRow none;
        return none;
    }

    SettingsBench bench;
    QString pandoc;
    QString tools;
};

} // namespace

// Takes the report through a row of states: tools found, a crossref that does not fit and then one
// that does, Typst switched off, and a saved pandoc path that is of no use. The changes build on
// one another, so the order of the steps matters.
TEST_F(ToolSetupTest, TheSheetSaysWhatIsFoundAndWhatToInstall)
{
    ToolReport found = report();
    EXPECT_EQ(row(found, u"pandoc"_qs).path, pandoc);
    EXPECT_EQ(row(found, u"pandoc"_qs).origin, u"system"_qs);
    EXPECT_EQ(row(found, u"typst"_qs).path, tools + u"/typst"_qs);
    EXPECT_EQ(row(found, u"quarto"_qs).path, tools + u"/quarto"_qs);
    EXPECT_FALSE(row(found, u"pandoc-crossref"_qs).found());
    EXPECT_EQ(ToolSetup::statusSentence(true, true), u"Everything's in place — every compile format is available."_qs);
    // The place in the list is part of the check: typst comes third among the detected tools.
    EXPECT_EQ(found.detected.at(2), (DetectedTool{u"typst"_qs, tools + u"/typst"_qs}));
    EXPECT_TRUE(found.pdfEngines.contains(u"typst"_qs));

    // A pandoc-crossref built for another pandoc is found but not paired.
    writeScript(tools + u"/pandoc-crossref"_qs, "echo 'pandoc-crossref v0.3.18 built with Pandoc v3.6, pandoc-types v1.23'\n");
    // The script changed under the same path, so what was remembered about it has to go before the
    // next report.
    PandocService::clearToolProbes();
    // Only the first 30 characters are compared, which leaves the versions named later in the note
    // out of the test.
    EXPECT_EQ(row(report(), u"pandoc-crossref"_qs).note.value_or(QString()).left(30), u"A copy was found, but it was b"_qs);
    writeScript(tools + u"/pandoc-crossref"_qs, "echo 'pandoc-crossref v0.3.13 built with Pandoc v2.17.1.1'\n");
    PandocService::clearToolProbes();
    EXPECT_EQ(row(report(), u"pandoc-crossref"_qs).path, tools + u"/pandoc-crossref"_qs);

    // Typst switched off counts as missing and says where to switch it on;
    // a stored "typst" engine then shows as not installed.
    bench.prefs.set(Prefs::enableTypst, false);
    const ToolReport off = report();
    EXPECT_FALSE(row(off, u"typst"_qs).found());
    EXPECT_EQ(row(off, u"typst"_qs).note, u"Turned off in Edit ▸ Preferences… ▸ Compile — switch it back on to use Typst."_qs);
    EXPECT_TRUE(row(off, u"typst"_qs).hint.isAddress);
    EXPECT_FALSE(off.pdfEngines.contains(u"typst"_qs));
    // Each choice is a label and the value to store. The missing engine goes last, with the suffix
    // in its label only, so the stored value stays "typst".
    EXPECT_EQ(ToolSetup::pdfEngineChoices(off.pdfEngines, u"typst"_qs).last(),
              (std::pair<QString, QString>{u"typst (not installed)"_qs, u"typst"_qs}));
    EXPECT_EQ(ToolSetup::statusSentence(false, true),
              u"Install the tools below to unlock compiling and the rendered preview."_qs);
    EXPECT_EQ(ToolSetup::statusSentence(true, false),
              u"PDF and Typst compiling work now. Add pandoc for Word, LaTeX, EPUB, and the rendered preview."_qs);

    // A chosen copy that is gone, or a version manager, is explained.
    bench.prefs.setString(u"pandocPath"_qs, bench.temp.filePath(u"gone/pandoc"_qs));
    // Takes pandoc's own folder off the list, so that a working copy there does not stand in for
    // the saved path that is gone.
    bench.toolFolders = {tools};
    EXPECT_EQ(row(report(), u"pandoc"_qs).diagnosis.value_or(QString()).left(30), u"The saved path no longer exist"_qs);
    // This script exists and exits with success, so the diagnosis cannot come from a missing file;
    // it has to recognise the manager.
    writeScript(tools + u"/mise"_qs, "exit 0\n");
    bench.prefs.setString(u"pandocPath"_qs, tools + u"/mise"_qs);
    EXPECT_TRUE(row(report(), u"pandoc"_qs).diagnosis.value_or(QString()).startsWith(u"This points to the mise manager"_qs));
    // The hint is a command to run here, hence false, unlike the Typst hint above, which is an
    // address.
    EXPECT_EQ(row(report(), u"pandoc"_qs).hint, (InstallHint{u"sudo apt install pandoc"_qs, false}));
}

TEST_F(ToolSetupTest, TheEngineChoicesKeepAStoredEngineThatIsMissing)
{
    const QStringList usable = {u"xelatex"_qs, u"tectonic"_qs};
    // Usable engines keep their order, and a stored engine that is not among them is added at the
    // end, so opening the pane does not lose the writer's choice.
    EXPECT_EQ(ToolSetup::pdfEngineChoices(usable, u"lualatex"_qs),
              (QList<std::pair<QString, QString>>{{u"xelatex"_qs, u"xelatex"_qs},
                                                  {u"tectonic"_qs, u"tectonic"_qs},
                                                  {u"lualatex (not installed)"_qs, u"lualatex"_qs}}));
    // With no usable engine the stored one is still offered, as the only entry.
    EXPECT_EQ(ToolSetup::pdfEngineChoices({}, u"xelatex"_qs).size(), 1);
    EXPECT_EQ(ToolSetup::textFontTip(u"pdflatex"_qs),
              u"The text font applies to xelatex and lualatex; pdflatex uses its own fonts."_qs);
    EXPECT_EQ(ToolSetup::textFontTip(u"lualatex"_qs), QString());

    // Quarto's Python: blanks alone are no interpreter.
    ToolContext context;
    context.settings.quartoPythonPath = u"   "_qs;
    EXPECT_EQ(PandocService::quartoPythonPath(context), std::nullopt);
    // The blanks and the newline around the path are trimmed off, and what remains is used as it
    // stands.
    context.settings.quartoPythonPath = u" /opt/conda/bin/python \n"_qs;
    EXPECT_EQ(PandocService::quartoPythonPath(context), u"/opt/conda/bin/python"_qs);
}

// Passes folders in twice, as a list and as a colon-separated path, and checks which of them
// survive.
TEST_F(ToolSetupTest, ToolsAreNeverLookedForInRelativeOrWorldWritableFolders)
{
    const QString open = bench.temp.filePath(u"open"_qs);
    const QString mine = bench.temp.filePath(u"mine"_qs);
    QDir().mkpath(open);
    QDir().mkpath(mine);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    // The colon-separated string splits into an empty entry, "relative" and the folder that is
    // also in the list. The empty and the relative one must drop out. The mode was set with chmod
    // because mkpath's result is subject to the umask, which could have taken the write permission
    // for others away.
    const QStringList folders =
        VeltoToolSearchPaths::candidateDirectories({u"bin"_qs, u"./tools"_qs, open, mine}, u":relative:"_qs + mine,
                                                   bench.temp.path());
    EXPECT_FALSE(folders.contains(open));
    EXPECT_FALSE(folders.contains(u"bin"_qs));
    EXPECT_FALSE(folders.contains(u"relative"_qs));
    EXPECT_FALSE(folders.contains(u"/tmp"_qs));
    // The folder came in through both arguments and must be listed once.
    EXPECT_EQ(folders.count(mine), 1);
}

// Works through the sheet's actions in turn. The bench records the commands to be started, so the
// test can look at them and can also make the start fail.
TEST_F(ToolSetupTest, TheSheetInstallsThroughATerminalOrCopiesAndCopiesItsDiagnostics)
{
    ToolSetupSheet sheet(bench.environment());
    // The rows appear once the report has been loaded, so nothing about them can be checked before
    // this wait.
    ASSERT_TRUE(waitFor([&] { return sheet.toolRow(u"typst"_qs) != nullptr; }));
    EXPECT_EQ(sheet.statusText(), ToolSetup::statusSentence(true, true));
    EXPECT_NE(sheet.toolRow(u"pandoc-crossref"_qs)->findChild<QPushButton *>(u"chooseBinary"_qs), nullptr);

    // The command runs from a script of our own in the private folder.
    sheet.installTools();
    ASSERT_EQ(bench.started.size(), 1);
    const QStringList run = bench.started.first();
    // The four parts are the terminal, its -e option, the shell and the script's path. The install
    // command itself is not among the arguments; it is read from the script below.
    ASSERT_EQ(run.size(), 4);
    EXPECT_EQ(run.mid(0, 3), (QStringList{u"x-terminal-emulator"_qs, u"-e"_qs, u"/bin/sh"_qs}));
    const QString script = run.at(3);
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(u"sudo apt install pandoc texlive-xetex"_qs));
    EXPECT_FALSE(text.contains(u"curl"_qs));
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(script).path()).constData(), &folder), 0);
    // The mask keeps the permission bits: 0700 means that only the owner can list, enter or change
    // the folder holding the script.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(sheet.copyCommandButton()->text(), u"Copy Command"_qs);

    // No terminal: the command is copied instead.
    bench.startSucceeds = false;
    sheet.installTools();
    EXPECT_EQ(sheet.copyCommandButton()->text(), u"Copied ✓"_qs);
    EXPECT_EQ(QApplication::clipboard()->text(), ToolSetup::installEverythingCommand());

    // A copy the writer has is recorded and the rows follow.
    const QString own = writeScript(bench.temp.filePath(u"own/typst"_qs), "echo 'typst 0.13.0'\n");
    sheet.useInstalledBinary(u"typstPath"_qs, own);
    // The earlier report may still stand while the new one loads, so the wait is for the new path
    // and not just for a report. The null check covers a loader that has none yet.
    ASSERT_TRUE(waitFor([&] {
        return sheet.loader().report() && sheet.loader().report()->rows.at(2).path == own;
    }));
    EXPECT_EQ(sheet.loader().report()->rows.at(2).origin, u"custom"_qs);

    bool copied = false;
    QObject::connect(&sheet, &ToolSetupSheet::diagnosticsCopied, &sheet, [&] { copied = true; });
    sheet.copyDiagnostics();
    // The clipboard still holds the install command from above, so it must not be read until the
    // signal has come.
    ASSERT_TRUE(waitFor([&] { return copied; }));
    const QString diagnostics = QApplication::clipboard()->text();
    EXPECT_TRUE(diagnostics.startsWith(u"Velto Writer tool diagnostics\nsandboxed: false\n"_qs));
    EXPECT_TRUE(diagnostics.contains(u"\n  "_qs + tools + u"\n"_qs));
    // The chosen typst is listed as custom, while quarto, for which no path was saved, shows
    // "(none)" further down.
    EXPECT_TRUE(diagnostics.contains(u"typst:\n  custom: "_qs + own));
    EXPECT_TRUE(diagnostics.contains(u"  resolved: "_qs + pandoc));
    EXPECT_TRUE(diagnostics.contains(u"quarto:\n  custom path: (none)\n"_qs));
}
