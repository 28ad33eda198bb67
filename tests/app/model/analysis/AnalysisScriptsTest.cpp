/*
 * Tests how scripts in a project are recognised, run through Quarto, and how the figures they draw
 * are kept up to date. The rule tests call the text functions directly. The fixture tests put a
 * small shell script in Quarto's place, start a run, wait for the import jobs to go idle and then
 * look at the project folder and the alert. A run leaves provenance records beside the figures,
 * and the staleness checks read these, so those steps must come after a successful run.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"
#include "tests/QStringPrinting.h"

#include "app/model/analysis/AnalysisScripts.h"
#include "app/model/analysis/FigureProvenance.h"
#include "app/model/analysis/ScriptRuns.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/imports/ImportJobs.h"

#include <QDirIterator>

using namespace velto;
using namespace velto::testing;

namespace {

class AnalysisFixture : public OperationsFixture {
protected:
    // A stand-in for Quarto: renders nothing, draws what a script's cells
    // would into the render's "_files" folder, and says what it was given.
    void installFakeQuarto(const QByteArray &body)
    {
        const QString path = temp.filePath(QStringLiteral("bin/quarto"));
        // The arguments and the run document are saved to the temp folder before the body runs, so
        // they can be examined even when the body ends with an error. The body's relative paths
        // start in the folder of run.qmd.
        velto::testing::writeBytes(path, "#!/bin/sh\necho \"$@\" > \"" + temp.filePath(QStringLiteral("args")).toUtf8() +
                                             "\"\ncp run.qmd \"" + temp.filePath(QStringLiteral("run.qmd")).toUtf8() +
                                             "\"\n" + body);
        // A newly written file is not executable, and the script could not be started without the
        // owner's execute right.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        prefs.setValue(QString::fromLatin1(ToolSettings::quartoPathKey), path);
        prefs.setBool(QString::fromLatin1(ToolSettings::enableQuartoKey), true);
    }

    // The scripts whose figures the check on the worker finds stale.
    IdSet staleScripts()
    {
        // Empty until the callback answers, which keeps "no answer yet" apart from "answered,
        // nothing stale".
        std::optional<IdSet> scripts;
        FigureProvenances::checkStaleFigures(*model, [&scripts](const IdSet &found) { scripts = found; });
        // The answer arrives later, so this waits up to 20 seconds. A timeout is recorded as a
        // failure and the caller gets an empty set.
        EXPECT_TRUE(waitUntil([&scripts] { return scripts.has_value(); }, 20000));
        return scripts.value_or(IdSet{});
    }

    // Returns the message on show, or an empty string, and dismisses it, so that a later call
    // reports only what a later run presented.
    QString alert()
    {
        const QString message = model->isErrorPresented() ? model->errorMessage() : QString();
        model->setErrorPresented(false);
        return message;
    }
};

} // namespace

TEST(AnalysisScriptRules, LanguagesOfTheFirstCell)
{
    // The name in braces is matched without regard to case, a leading dot and any options are
    // dropped, and py and jl are short for python and julia. The first cell with a braced name
    // decides: after bash, the python cell no longer counts. A fence may be indented by three
    // spaces but not by four, and a fence without braces is no cell.
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"```{python}\nx", QStringLiteral("python")},
        {"text\n```{.python}\n", QStringLiteral("python")},
        {"```{Python}\n", QStringLiteral("python")},
        {"```{r, echo=FALSE}\n", QStringLiteral("r")},
        {"````{py}\n", QStringLiteral("python")},
        {"   ```{jl}\n", QStringLiteral("julia")},
        {"```{bash}\n```{python}\n", std::nullopt},
        {"```python\n", std::nullopt},
        {"    ```{python}\n", std::nullopt},
    };
    for (const auto &[text, language] : cases)
        EXPECT_EQ(AnalysisScripts::detectLanguage(QString::fromUtf8(text)), language) << text;

    // Bare code is wrapped in one cell labelled after its language, and the title is the file name
    // without its extension. An extension of no known language, as in notes.txt, gives a python
    // cell, while a .qmd file is taken over unchanged.
    EXPECT_EQ(AnalysisScripts::importedDocument(QStringLiteral("model.R"), QStringLiteral("plot(1)")).text,
              QStringLiteral("```{r}\n#| label: fig-r\n\nplot(1)\n```"));
    EXPECT_EQ(AnalysisScripts::importedDocument(QStringLiteral("model.R"), QString()).title, QStringLiteral("model"));
    EXPECT_TRUE(AnalysisScripts::importedDocument(QStringLiteral("notes.txt"), QStringLiteral("x")).text.startsWith(
        QStringLiteral("```{python}")));
    EXPECT_EQ(AnalysisScripts::importedDocument(QStringLiteral("report.qmd"), QStringLiteral("as is")).text,
              QStringLiteral("as is"));
}

TEST(AnalysisScriptRules, RunDocumentsLabelsStemsAndFailures)
{
    // The quotation marks in the title must be escaped, or they would end the YAML string early.
    // The python cell brings the jupyter engine line, and png300 becomes the fig-dpi line.
    EXPECT_EQ(ScriptRuns::runDocument(QStringLiteral("Say \"hi\""), QStringLiteral("png300"), QStringLiteral("```{python}\n")),
              QStringLiteral("---\ntitle: \"Say \\\"hi\\\"\"\nengine: jupyter\nexecute:\n  echo: false\n  warning: false\n"
                             "fig-dpi: 300\n---\n\n```{python}\n"));
    // For svg, python gets no front matter line but r does. A fig-dpi already present in the third
    // argument keeps png300 from adding a second one.
    EXPECT_TRUE(ScriptRuns::figureSettings(QStringLiteral("svg"), QStringLiteral("python"), {}).frontMatter.isEmpty());
    EXPECT_EQ(ScriptRuns::figureSettings(QStringLiteral("svg"), QStringLiteral("r"), {}).frontMatter,
              QStringLiteral("fig-format: svg\n"));
    EXPECT_TRUE(ScriptRuns::figureSettings(QStringLiteral("png300"), {}, QStringLiteral("  fig-dpi: 96")).frontMatter.isEmpty());
    EXPECT_EQ(ScriptRuns::currentFigureFormat(QStringLiteral("SVG")), QStringLiteral("svg"));

    // Quotes around a label are removed, a label line without a value is skipped, and both
    // indentation and a missing space after the bar are accepted.
    const QStringList labels = ScriptRuns::chunkLabels(QStringLiteral("#| label: \"fig-a\"\n#| label:\n  #|label: fig-scatter \n"));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("fig-a"), QStringLiteral("fig-scatter")}));
    // The stem is chosen in steps. A file name that begins with a known label takes that label;
    // otherwise a sole label is used; with two labels, as for cell-3-output-1 below, the choice
    // would be ambiguous and the script's title is used instead.
    EXPECT_EQ(ScriptRuns::figureFileStem(QStringLiteral("fig-scatter-output-1"), labels, QStringLiteral("G")),
              QStringLiteral("fig-scatter"));
    EXPECT_EQ(ScriptRuns::figureFileStem(QStringLiteral("cell-3-output-1"), {QStringLiteral("only")}, QStringLiteral("G")),
              QStringLiteral("only"));
    EXPECT_EQ(ScriptRuns::figureFileStem(QStringLiteral("cell-3-output-1"), labels, QStringLiteral("Growth Model")),
              QStringLiteral("Growth Model"));

    // The line naming the error is picked out, without the progress line before it or the lines
    // after it. Blank output still yields a sentence, and a mention of reticulate is answered with
    // an explanation of its own.
    EXPECT_EQ(ScriptRuns::failureSummary(QStringLiteral("Starting\nModuleNotFoundError: No module named 'pandas'\n"
                                                         "  more\nQuarto said things\n")),
              QStringLiteral("ModuleNotFoundError: No module named 'pandas'"));
    EXPECT_EQ(ScriptRuns::failureSummary(QStringLiteral("  \n")), QStringLiteral("Quarto reported no error detail."));
    EXPECT_TRUE(ScriptRuns::failureSummary(QStringLiteral("needs reticulate")).startsWith(QStringLiteral("This document mixes")));
}

TEST_F(AnalysisFixture, AScriptRunBringsItsFiguresWithTheirProvenance)
{
    writeFile(QStringLiteral("Research/data/raw.csv"), "1,2\n");
    const QString text = QStringLiteral("```{python}\n#| label: fig-scatter\nread(\"Research/data/raw.csv\")\n"
                                        "open('./Research/Figures/x.png') '/etc/passwd.txt' '../up.csv'\n```\n");
    writeFile(QStringLiteral("Research/Growth.md"), text.toUtf8());
    const BinderItem script = document(QStringLiteral("Growth"), QStringLiteral("Research/Growth.md"));
    open({folder(QStringLiteral("Draft")), standardFolder(QStringLiteral("Research"), {script})});
    EXPECT_TRUE(AnalysisScripts::isRunnableScript(*model, script.id));
    // Of the four quoted paths only the data file is a reference. One of the others lies in the
    // figures folder, one is absolute and one climbs out of the project.
    EXPECT_EQ(FigureProvenances::dataReferences(projectFolder, text), QStringList{QStringLiteral("Research/data/raw.csv")});

    // Draws in three places: the render's own figure folder, beside the run document, and under
    // Research. The first two are collected as figures; the third must not be.
    installFakeQuarto("mkdir -p run_files/figure-markdown\nprintf PNG > run_files/figure-markdown/fig-scatter-output-1.png\n"
                      "printf SVG > plot.svg\nprintf NO > Research/inside.png\n");
    ScriptRuns::runScript(*model, script.id);
    // The run is a background job. Without this wait the checks below could look before the
    // figures are in place.
    ImportJobs::of(*model).waitForIdle();
    EXPECT_EQ(alert(), QString());
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/fig-scatter.png")), QByteArray("PNG"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/plot.svg")), QByteArray("SVG"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/Figures/inside.png")));
    // The run's working folder must be gone once the job has finished.
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/.velto-script-run")));
    EXPECT_EQ(readFile(QStringLiteral("../args")).trimmed(), QByteArray("render run.qmd --to markdown --output run.md --no-execute-daemon"));

    const QMap<QString, FigureProvenance> records = FigureProvenances::load(projectFolder);
    // Records are keyed by figure file name, and a QMap returns its keys sorted. Both figures have
    // a record, though only one of them carries a label from the script.
    ASSERT_EQ(records.keys(), (QStringList{QStringLiteral("fig-scatter.png"), QStringLiteral("plot.svg")}));
    EXPECT_EQ(records.value(QStringLiteral("plot.svg")).scriptID, script.id);
    EXPECT_EQ(records.value(QStringLiteral("plot.svg")).data.keys(), QStringList{QStringLiteral("Research/data/raw.csv")});
    // The binder lists the figures in Research ▸ Figures.
    EXPECT_TRUE(outline(model->root().children).contains(QStringLiteral("Figures(fig-scatter,plot)")))
        << qPrintable(outline(model->root().children));
    EXPECT_TRUE(staleScripts().isEmpty());

    // Changed data makes both figures stale; their script is run again.
    // Of two checks in a row only the later one answers.
    writeFile(QStringLiteral("Research/data/raw.csv"), "3,4\n");
    // The new data is as long as the old, four bytes, so a comparison of sizes alone would miss
    // the change. The flag is examined after the second check has answered, which shows that the
    // first one was dropped and not merely slower.
    bool earlierAnswered = false;
    FigureProvenances::checkStaleFigures(*model, [&earlierAnswered](const IdSet &) { earlierAnswered = true; });
    EXPECT_EQ(staleScripts(), IdSet{script.id});
    EXPECT_FALSE(earlierAnswered);
    EXPECT_EQ(FigureStaleness::of(*model).staleFigureFiles(),
              (QSet<QString>{QStringLiteral("fig-scatter.png"), QStringLiteral("plot.svg")}));
    QFile::remove(projectFolder + QStringLiteral("/Research/Figures/plot.svg"));
    // Called for its effect: the check renews the set FigureStaleness holds, and a figure whose
    // file was deleted drops out of it.
    staleScripts();
    EXPECT_EQ(FigureStaleness::of(*model).staleFigureFiles(), QSet<QString>{QStringLiteral("fig-scatter.png")});
    // A damaged record file counts as none.
    writeFile(QStringLiteral("Research/Figures/.velto-provenance.json"), "{broken");
    EXPECT_TRUE(staleScripts().isEmpty());
}

TEST_F(AnalysisFixture, FailedRunsSayWhy)
{
    writeFile(QStringLiteral("Research/A.md"), "```{r}\nplot(1)\n```\n");
    const BinderItem script = document(QStringLiteral("A"), QStringLiteral("Research/A.md"));
    open({standardFolder(QStringLiteral("Research"), {script})});
    // Points to a program that does not exist and switches Quarto off. installFakeQuarto below
    // sets both preferences again.
    prefs.setValue(QString::fromLatin1(ToolSettings::quartoPathKey), temp.filePath(QStringLiteral("none")));
    prefs.setValue(QString::fromLatin1(ToolSettings::enableQuartoKey), false);
    ScriptRuns::runScript(*model, script.id);
    ImportJobs::of(*model).waitForIdle();
    EXPECT_EQ(alert(), ScriptRuns::quartoMissingMessage());

    installFakeQuarto("echo 'Error in plot(1): no device' >&2\nexit 1\n");
    ScriptRuns::runScript(*model, script.id);
    ImportJobs::of(*model).waitForIdle();
    // What the program wrote to standard error is what the alert shows after its fixed opening.
    EXPECT_EQ(alert(), QStringLiteral("The script couldn't run:\n\nError in plot(1): no device"));
    // The copy was made before the exit, so the failed run still shows its document: front matter,
    // an empty line, then the script's own text.
    EXPECT_TRUE(readFile(QStringLiteral("../run.qmd")).contains("fig-dpi: 300\n---\n\n```{r}"));

    // Ending without an error is not enough. A run that draws nothing is reported too, and its
    // working folder is still removed.
    installFakeQuarto("exit 0\n");
    ScriptRuns::runScript(*model, script.id);
    ImportJobs::of(*model).waitForIdle();
    EXPECT_TRUE(alert().startsWith(QStringLiteral("The script ran without errors but produced no figures")));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/.velto-script-run")));
}
