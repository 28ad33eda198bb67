/*
 * Runs an analysis script through Quarto and files the figures it draws in Research/Figures.
 * runScript copies what it needs from the model and queues an import job; on the worker,
 * renderAndCollect stages a run document, renders it and moves the figures out. The job then
 * returns a step that updates the model and shows the notice or the error. refreshStaleFigures
 * sends the scripts named by the stale check down the same path. The staging folder is one fixed
 * path per project, so runs in a project must not overlap.
 */
#include "app/model/analysis/ScriptRuns.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/analysis/AnalysisScripts.h"
#include "app/model/analysis/FigureProvenance.h"
#include "app/model/compile/tools/QuartoTypstRuns.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/core/Preferences.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/settings/SettingsPane.h"
#include "app/model/watch/ResearchReconcile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <thread>

namespace velto::ScriptRuns {

namespace {

// Emptied before a run and removed after it, so nothing in it may be meant to last.
const QString stagingFolder = QStringLiteral("Research/.velto-script-run");

bool isFigureExtension(const QString &extension)
{
    static const QSet<QString> kinds{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("pdf"), QStringLiteral("svg"), QStringLiteral("gif"),
                                     QStringLiteral("tiff"), QStringLiteral("webp")};
    // Compared in lower case, so "PNG" counts. Files of other kinds, such as run.qmd and run.md,
    // stay in the staging folder and are deleted with it.
    return kinds.contains(extension.toLower());
}

QString yamlQuoted(const QString &text)
{
    QString escaped = text;
    // Backslashes must be doubled before quotes are escaped. The title a"b becomes "a\"b"; in the
    // other order the new backslash would itself be doubled and the quote would end the YAML
    // string early.
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + escaped + u'"';
}

QString fallbackStem(const QString &title)
{
    QString stem = title;
    // A slash in the title would be read as a folder in the figure's path. "Fit 1/2: raw" becomes
    // "Fit 1-2- raw", and a blank title becomes "Untitled".
    stem.replace(u'/', u'-').replace(u':', u'-');
    stem = stem.trimmed();
    return stem.isEmpty() ? QStringLiteral("Untitled") : stem;
}

struct RunResult {
    QString error;          // shown in the window's alert
    QStringList figures;    // file names moved into Research/Figures
    bool cancelled = false;
};

// Stops the Quarto run when the writer cancels the import worker's job.
class CancelWatch {
public:
    CancelWatch(ImportProgress &progress, PandocService::LocalToolRun &run)
        : m_thread([this, &progress, &run] {
              // Polls ten times a second, so a cancel reaches the running tool after about 100 ms
              // at most. The thread ends after passing on one cancel.
              while (!m_done.load()) {
                  if (progress.isCancelled()) {
                      run.cancel();
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
          })
    {
    }
    // Joining here means the thread can't touch progress or run afterwards, so both must outlive
    // this object. The join can wait for the rest of a 100 ms sleep.
    ~CancelWatch()
    {
        m_done.store(true);
        m_thread.join();
    }

private:
    // Must stay declared before m_thread: members are initialised in this order, and the thread
    // reads the flag as soon as it starts.
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// Moves the figure files of a finished run into Research/Figures and returns their new names. Cell
// output in a "_files" folder is renamed after the script's labels; a file the script saved
// elsewhere in the staging folder keeps its own name.
QStringList collectFigures(const QString &project, const QString &staging, const QStringList &labels,
                           const QString &fallback)
{
    const QString link = QDir(staging).filePath(QStringLiteral("Research"));
    QList<QFileInfo> entries;
    // Links are never followed: the link back to Research is not walked.
    QDirIterator it(staging, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Anything under the Research link is the project's own file, and collecting it would move
        // it from its place.
        if (info.isSymLink() || info.absoluteFilePath() == link || info.absoluteFilePath().startsWith(link + u'/'))
            continue;
        entries.append(info);
    }
    // Folder order isn't fixed. Sorting by name makes the moves happen in the same order each
    // time, which matters when two outputs map to one name.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    QStringList moved;
    for (const QFileInfo &entry : entries) {
        if (!isFigureExtension(entry.suffix()))
            continue;
        QString stem = entry.completeBaseName();
        if (entry.absoluteFilePath().contains(QLatin1String("_files/")))
            stem = figureFileStem(stem, labels, fallback);
        const QString name = stem + u'.' + entry.suffix();
        const Result<QString> target = PathGuard::prepareWrite(project, QStringLiteral("Research/Figures/") + name);
        if (!target)
            continue;
        // QFile::rename doesn't overwrite, so the figure of an earlier run has to go first.
        QFile::remove(*target);
        if (QFile::rename(entry.absoluteFilePath(), *target))
            moved.append(name);
    }
    return moved;
}

// Runs on the import worker and has no access to the model, so all it needs is passed in. Once the
// staging folder may exist, each return calls cleanUp first, and a new early return must do the
// same.
RunResult renderAndCollect(const QString &project, const QString &title, const QString &text,
                           const QString &format, const ToolSettings &settings, ImportProgress &progress)
{
    RunResult result;
    const ToolContext context = ToolContext::current(settings);
    // Tested before anything on disk is touched, so a missing Quarto leaves no folder behind.
    if (!PandocService::quartoPath(context)) {
        result.error = quartoMissingMessage();
        return result;
    }
    const QString staging = QDir(project).filePath(stagingFolder);
    const QFileInfo existing(staging);
    // The link test comes first because isDir follows links and is also true for a link to a
    // folder.
    if (existing.isSymLink())
        QFile::remove(staging);
    else if (existing.isDir())
        QDir(staging).removeRecursively(); // removes links, never what they point at
    // The folder starts empty and then gets a link named Research. The script runs from the
    // staging folder, so a path such as "Research/raw.csv" in its text reaches the project's file
    // through that link.
    const Result<QString> made = PathGuard::sideFolder(project, stagingFolder);
    (void)PathGuard::sideFolder(project, QStringLiteral("Research/Figures"));
    const auto cleanUp = [&staging] { QDir(staging).removeRecursively(); };
    if (made)
        QFile::link(QDir(project).filePath(QStringLiteral("Research")), QDir(staging).filePath(QStringLiteral("Research")));
    AtomicFile::Options options;
    // Without a prepared folder the test stops at !made and nothing is written.
    if (!made || !AtomicFile::writeText(QDir(staging).filePath(QStringLiteral("run.qmd")), runDocument(title, format, text),
                                        options)) {
        cleanUp();
        result.error = QCoreApplication::translate("ScriptRuns", "Couldn't stage the script for running.");
        return result;
    }
    progress.setStep(QCoreApplication::translate("ScriptRuns", "Quarto is rendering the script"));
    PandocService::LocalToolRun run;
    ToolOutcome outcome;
    {
        // The inner scope ends the watch, and joins its thread, before the outcome is looked at.
        CancelWatch watch(progress, run);
        // Rendering to Markdown executes the cells and leaves their plots as separate image files.
        // The text in run.md isn't used.
        outcome = PandocService::runQuarto({QStringLiteral("render"), QStringLiteral("run.qmd"), QStringLiteral("--to"),
                                            QStringLiteral("markdown"), QStringLiteral("--output"), QStringLiteral("run.md"),
                                            QStringLiteral("--no-execute-daemon")},
                                           staging, context, run);
    }
    // Tested before the failures, so a run the writer stopped raises no alert. The second test
    // catches a cancel that came too late to stop Quarto; its figures are dropped as well.
    if (outcome.isCancelled() || progress.isCancelled()) {
        cleanUp();
        result.cancelled = true;
        return result;
    }
    if (!outcome.isFinished()) {
        cleanUp();
        result.error = QCoreApplication::translate("ScriptRuns", "The script couldn't run:\n\n%1").arg(outcome.failureText());
        return result;
    }
    if (outcome.result.exitCode != 0) {
        const QString detail = outcome.result.standardError.isEmpty()
                                   ? QCoreApplication::translate("ScriptRuns", "Quarto exited with status %1.").arg(outcome.result.exitCode)
                                   : failureSummary(outcome.result.standardError);
        cleanUp();
        result.error = QCoreApplication::translate("ScriptRuns", "The script couldn't run:\n\n%1").arg(detail);
        return result;
    }
    // Figures are moved out before cleanUp deletes the folder. The labels come from the script's
    // own text, not from the staged document with its additions.
    result.figures = collectFigures(project, staging, chunkLabels(text), fallbackStem(title));
    cleanUp();
    // A successful run without figures still sets an error; otherwise runScript would end with
    // neither a notice nor an alert.
    if (result.figures.isEmpty())
        result.error = QCoreApplication::translate("ScriptRuns", "The script ran without errors but produced no figures — make sure it draws a "
                                      "plot (plt.show() in Python, a plot / ggplot in R, or a plot / display in Julia).");
    return result;
}

} // namespace

// Anything other than "svg" in any letter case, an empty preference included, gives "png300".
QString currentFigureFormat(const QString &preference)
{
    return preference.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0 ? QStringLiteral("svg")
                                                                               : QStringLiteral("png300");
}

// Turns the chosen format into a front matter line or a setup cell. A line in the text such as
// "fig-dpi: 150" wins, and nothing is added for PNG. A cell option written "#| fig-dpi: 150"
// doesn't count here, because its line starts with "#|".
FigureSettings figureSettings(const QString &format, const std::optional<QString> &language, const QString &text)
{
    static const Regex figFormat(QStringLiteral("^\\s*fig-format\\s*:"), Regex::AnchorsMatchLines);
    static const Regex figDpi(QStringLiteral("^\\s*fig-dpi\\s*:"), Regex::AnchorsMatchLines);
    FigureSettings settings;
    if (format == QLatin1String("svg")) {
        // Python gets a hidden cell that switches matplotlib's inline output to SVG. Its try block
        // lets the script run on when matplotlib_inline isn't installed.
        if (language == QLatin1String("python"))
            settings.setupCell = QStringLiteral("```{python}\n#| echo: false\n#| include: false\ntry:\n"
                                                "    import matplotlib_inline.backend_inline as _velto_bi\n"
                                                "    _velto_bi.set_matplotlib_formats(\"svg\")\nexcept Exception:\n"
                                                "    pass\n```\n");
        else if (!figFormat.contains(text))
            settings.frontMatter = QStringLiteral("fig-format: svg\n");
    } else if (!figDpi.contains(text)) {
        settings.frontMatter = QStringLiteral("fig-dpi: 300\n");
    }
    return settings;
}

QString runDocument(const QString &title, const QString &format, const QString &text)
{
    // Finds an R cell anywhere in the text, not just the first; the word boundary keeps "{rust}"
    // from matching.
    static const Regex rCell(QStringLiteral("^[ \\t]{0,3}`{3,}[ \\t]*\\{\\.?[rR]\\b"), Regex::AnchorsMatchLines);
    const std::optional<QString> language = AnalysisScripts::detectLanguage(text);
    const FigureSettings settings = figureSettings(format, language, text);
    QString document = QStringLiteral("---\ntitle: ") + yamlQuoted(title) + u'\n';
    // Jupyter is forced only when no cell is R. A mixed document is left to Quarto's own choice of
    // engine, the case failureSummary explains.
    if (language == QLatin1String("python") && !rCell.contains(text))
        document += QStringLiteral("engine: jupyter\n");
    document += QStringLiteral("execute:\n  echo: false\n  warning: false\n");
    // The settings line must start at the left margin, or YAML would read it as part of "execute",
    // and it must come before the closing "---". The setup cell has to precede the script so that
    // it takes effect before the first plot.
    document += settings.frontMatter + QStringLiteral("---\n\n") + settings.setupCell + text;
    return document;
}

namespace {

// Where the Python that Quarto runs is set: the Compile pane of
// Preferences and its field, as both are shown.
QString quartoPythonPlace()
{
    // Translated in the pane's own context, so the message shows the label the user sees there;
    // the source text must stay equal to the pane's. "Quarto Python:" loses its colon to fit a
    // sentence.
    QString field = QCoreApplication::translate("velto::CompilePane", "Quarto Python:");
    if (field.endsWith(u':'))
        field.chop(1);
    return SettingsPanes::menuPath(SettingsPane::compile) + QString::fromUtf8(MenuPaths::separator) + field.trimmed();
}

} // namespace

QString failureSummary(const QString &errorOutput)
{
    // Tested first, so that any mention of reticulate gives this advice instead of a raw line from
    // R.
    if (errorOutput.contains(QLatin1String("reticulate")))
        return QCoreApplication::translate(
                   "ScriptRuns",
                   "This document mixes R and Python, so Quarto runs it through R's knitr engine — which executes the "
                   "Python cells with the reticulate R package, and that package isn't installed.\n\nFix it either "
                   "way:\n"
                   " • Install reticulate — in R, run: install.packages(\"reticulate\"), and set %1 to a Python that "
                   "has Jupyter (Velto points reticulate at it).\n"
                   " • Or keep Python and R in separate scripts — a Python-only script runs on Jupyter and needs no R "
                   "packages.")
            .arg(quartoPythonPlace());
    QStringList lines;
    for (const QString &line : errorOutput.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    if (lines.isEmpty())
        return QCoreApplication::translate("ScriptRuns", "Quarto reported no error detail.");
    static const Regex errorName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*(Error|Exception)\\b"));
    // Searched from the end, because a Python traceback names its error last: after "Traceback"
    // and the "File" lines, "KeyError: 'dose'" is returned. The pattern allows dots, so
    // "numpy.linalg.LinAlgError" matches too.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString &line = lines[i];
        if (errorName.firstMatch(line) || line.startsWith(QLatin1String("Error:")) ||
            line.startsWith(QLatin1String("Error in ")) || line.startsWith(QLatin1String("ERROR:")))
            return line;
    }
    // With no recognised error line, the last 12 lines are shown: 30 lines start at index 18, and
    // 5 lines start at 0 instead of -7.
    return lines.mid(std::max<qsizetype>(0, lines.size() - 12)).join(u'\n');
}

QStringList chunkLabels(const QString &text)
{
    static const Regex label(QStringLiteral("^[ \\t]*#\\|[ \\t]*label:[ \\t]*(.+?)[ \\t]*$"), Regex::AnchorsMatchLines);
    QStringList labels;
    for (const RegexMatch &match : label.allMatches(text)) {
        QString value = match.captured(1).trimmed();
        // The label "fig-dose" in double quotes loses them. The size test keeps a lone quote mark
        // from counting as both ends, and a pair with nothing inside is dropped below.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        if (!value.isEmpty())
            labels.append(value);
    }
    return labels;
}

QString figureFileStem(const QString &outputStem, const QStringList &labels, const QString &fallbackStem)
{
    // Labels are tried in document order and the first match wins: "fig-dose-output-1" gives
    // "fig-dose". The added hyphen keeps the label "fig-1" from claiming "fig-10-output-1".
    for (const QString &label : labels)
        if (outputStem == label || outputStem.startsWith(label + u'-'))
            return label;
    static const Regex outputSuffix(QStringLiteral("-output-\\d+$"));
    static const Regex numberSuffix(QStringLiteral("-\\d+$"));
    // Both endings are removed in turn: "cell-3-output-1" becomes "cell-3", then "cell".
    const QString bare = numberSuffix.replace(outputSuffix.replace(outputStem, QString()), QString());
    if (labels.contains(bare))
        return bare;
    // A single label can be taken to own an unlabelled output. With none or several the owner is
    // unclear, so the name made from the title is used.
    if (labels.size() == 1)
        return labels.first();
    return fallbackStem;
}

QString quartoMissingMessage()
{
    return QCoreApplication::translate("ScriptRuns",
                                       "Running a script needs Quarto — install it from quarto.org, and set the "
                                       "interpreter in %1.")
        .arg(quartoPythonPlace());
}

void runScript(ProjectModel &model, const QUuid &id)
{
    const QString project = model.projectURL();
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (project.isEmpty() || !item)
        return;
    // The text is copied now, unsaved edits included. The same copy is rendered and later hashed
    // for the record, so an edit made during the run leaves the new figures stale, as it should.
    const QString text = model.documentText(id);
    if (!AnalysisScripts::detectLanguage(text))
        return;
    const QString title = item->title;
    const QString format = currentFigureFormat(model.preferences().get(Prefs::scriptFigureFormat));
    const ToolSettings settings = ToolSettings::read(model.preferences());
    // Taken when the job is queued, which may be some time before Quarto starts.
    const QDateTime started = model.now();
    ImportJobs::of(model).start(
        QCoreApplication::translate("ScriptRuns", "Running %1…").arg(title),
        [=](ImportProgress &progress) -> ImportJobs::Apply {
            const RunResult result = renderAndCollect(project, title, text, format, settings, progress);
            // The figures' provenance fingerprints the data files here, off
            // the main thread; the queue runs one job at a time, so no other
            // run writes the record meanwhile.
            if (!result.cancelled && !result.figures.isEmpty())
                FigureProvenances::record(project, result.figures, id, text, started);
            // This step receives the model as its argument, so the worker's job keeps no reference
            // to it.
            return [=](ProjectModel &model) {
                if (result.cancelled)
                    return;
                if (!result.figures.isEmpty()) {
                    ResearchReconcile::run(model, true);
                    // The run has just replaced these figures' records, so a new check is needed
                    // to update the set found stale before it.
                    FigureProvenances::checkStaleFigures(model);
                    model.showNotice(QCoreApplication::translate("ScriptRuns", "Added %n figure(s) to Research ▸ Figures",
                                                               nullptr, int(result.figures.size())),
                                     QStringLiteral("photo.on.rectangle"));
                }
                if (!result.error.isEmpty())
                    model.presentError(result.error);
            };
        });
}

void refreshStaleFigures(ProjectModel &model)
{
    QPointer<ProjectModel> guard(&model);
    FigureProvenances::checkStaleFigures(model, [guard](const IdSet &scripts) {
        // The answer arrives later, when the model may already be gone.
        if (!guard)
            return;
        if (scripts.isEmpty()) {
            guard->showNotice(QCoreApplication::translate("ScriptRuns", "Every figure is up to date with its script and data"),
                              QStringLiteral("checkmark.seal"));
            return;
        }
        // The runs queue on the import worker, one after another, in the
        // binder's order.
        QList<QUuid> ordered;
        // The set of scripts has no useful order of its own. Walking the binder supplies one, and
        // leaves out scripts that are no longer in it.
        for (const auto &[item, depth] : guard->root().flattened(0))
            if (scripts.contains(item.id))
                ordered << item.id;
        // Each call only queues a job, and runScript looks at the document again, so one without a
        // runnable first cell is skipped.
        for (const QUuid &id : std::as_const(ordered))
            runScript(*guard, id);
    });
}

} // namespace velto::ScriptRuns
