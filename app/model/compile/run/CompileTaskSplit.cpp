/*
 * Writes a manuscript as section files in a subfolder, with a master file that refers to them by
 * relative path. For LaTeX, the whole marked text is converted in one run and cut into sections
 * afterwards; otherwise the sections are written one by one, each completion starting the next,
 * and the master comes last. Both ways fill one list of relative paths in section order, which the
 * master and the final count depend on, and both meet in the same finishing step. A failure or
 * cancellation ends the task and leaves the files already written.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/run/CompileTaskState.h"

#include "app/model/compile/assembly/CompileSnapshots.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/ExportMedia.h"
#include "app/model/compile/run/PandocCompileArguments.h"
#include "app/model/compile/run/SplitExport.h"
#include "app/model/compile/tools/PandocRuns.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/links/IncludeLines.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentExport.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto {

using CompileRoutes::RouteResult;

void CompileTask::exportSplitFiles(const QString &folder)
{
    setCompiling(true);
    setErrorText(std::nullopt);
    RunState &state = *m_state;
    state.splitFolder = folder;
    state.sections = SplitExport::splitSections(m_model->root(), m_setup.request.splitDepth);
    // Checked before any folder is made, so a draft without sections leaves nothing on disk and
    // counts as declined, not failed.
    if (state.sections.isEmpty()) {
        setErrorText(tr("Nothing to split — the draft has no sections."));
        end(Outcome::declined);
        return;
    }
    // Kept relative to the chosen folder, because the master names the sections by these paths.
    state.sectionFolder = SplitExport::sectionFolder(m_setup.request.format);
    if (!QDir().mkpath(QDir(folder).filePath(state.sectionFolder))) {
        failSplit(RouteResult::failure(
            tr("The folder “%1” could not be made in “%2”.").arg(state.sectionFolder, folder)));
        return;
    }
    state.nextSection = 0;
    state.relativePaths.clear();
    if (m_setup.request.format == CompileFormat::latex)
        exportSplitLaTeX();
    else
        exportNextSection();
}

// Uses the ordinary manuscript assembly with the selection narrowed to one id; the other options
// come from the setup. Include lines are resolved against the project folder, not the folder being
// exported to.
QString CompileTask::sectionMarkdown(const BinderItem &section)
{
    ProjectModel &model = *m_model;
    CompileOptions options;
    options.insertTitles = m_setup.request.insertTitles;
    options.selection = IdSet{section.id};
    options.commentRendering = CompileDecisions::commentRendering(m_setup);
    options.trackedChangeOutput = CompileDecisions::trackedChangeMode(m_setup);
    options.markupTarget = CompileDecisions::markupTarget(m_setup);
    options.unnumberedTopLevel = m_setup.request.unnumberedTopLevel;
    options.dropRepeatedTitleHeading = m_setup.request.dropRepeatedTitleHeading;
    options.review = CommentExport::exportHooks(model);
    return IncludeLines::expandIncludes(model.projectURL(), ManuscriptAssembly::compileMarkdown(model, options));
}

void CompileTask::exportSplitLaTeX()
{
    // One run over the whole manuscript, as a single LaTeX export makes it
    // (the preamble holds what every section uses, the citations and the
    // reference list come in the citation style, cross-references reach
    // across sections), cut afterwards at a mark before each section.
    RunState &state = *m_state;
    // Serves only for its front matter and to tell whether there is a references section; the body
    // is put together again below, section by section.
    const QString assembled = CompileInput::assemble(m_setup).text;
    QString markdown = SplitExport::frontMatterOf(assembled);
    for (qsizetype index = 0; index < state.sections.size(); ++index) {
        // The marks carry the index. With three sections, marks 0, 1 and 2 stand before them and
        // mark 3 after the last.
        markdown += u'\n' + SplitExport::sectionMark(int(index)) + QStringLiteral("\n\n")
            + sectionMarkdown(state.sections[index]) + QStringLiteral("\n\n");
        const QString name = SplitExport::sectionFileName(int(index), state.sections[index].title, CompileFormat::latex);
        // Filled in the same order as the marks, since `cutSplitLaTeX` pairs cut piece and path by
        // index.
        state.relativePaths.append(state.sectionFolder + u'/' + name);
    }
    // The closing mark ends the last section, so the references that follow don't end up in that
    // section's file.
    markdown += SplitExport::sectionMark(int(state.sections.size())) + u'\n';
    if (assembled.contains(CompileInput::referencesSection()))
        markdown += CompileInput::referencesSection();
    // Runs on the joined text, so that identifiers and the references to them are converted
    // together across sections.
    markdown = CrossReferences::convertCrossReferenceIDs(markdown, false);
    const bool convertRaw = CompileRoutes::hasTypstRawBlock(markdown);
    // The master's path first receives the whole converted manuscript; `cutSplitLaTeX` reads it
    // back from there and then replaces it.
    m_output = QDir(state.splitFolder).filePath(SplitExport::masterFileName(m_model->projectName(), CompileFormat::latex));
    QPointer<CompileTask> self(this);
    offMainThread(routeWork(markdown, m_output, convertRaw), [self](const RouteResult &result) {
        if (!self)
            return;
        if (!result.succeeded()) {
            self->failSplit(result);
            return;
        }
        self->cutSplitLaTeX();
    });
}

void CompileTask::cutSplitLaTeX()
{
    RunState &state = *m_state;
    // Figures and the bibliography go beside the master first, so every
    // section names them where LaTeX, run in the master's folder, finds them.
    if (const auto plan = ExportMedia::prepare(*m_model, m_output, m_setup.request.defaultCSL)) {
        // A failure here becomes the message line but doesn't stop the export.
        if (const auto failure = ExportMedia::fixUp(*plan))
            setErrorText(*failure);
    }
    // An unreadable file is passed on as empty text, leaving it to the cut to say whether it can
    // be divided.
    const QString latex = QString::fromUtf8(BoundedRead::bytes(m_output).value_or(QByteArray()));
    const std::optional<SplitExport::SplitLaTeX> split = SplitExport::splitLaTeX(latex, int(state.sections.size()));
    if (!split) {
        failSplit(RouteResult::failure(
            tr("pandoc's LaTeX could not be divided into its sections; “%1” holds the whole manuscript.").arg(m_output)));
        return;
    }
    // The sections are written before the master. Until the master is replaced, its file still
    // holds the whole manuscript, so a section that can't be written doesn't cost the writer the
    // text.
    for (qsizetype index = 0; index < split->sections.size(); ++index) {
        const QString file = QDir(state.splitFolder).filePath(state.relativePaths[index]);
        if (!PrivateScratch::replaceFile(file, split->sections[index].toUtf8())) {
            failSplit(RouteResult::failure(tr("“%1” could not be written.").arg(file)));
            return;
        }
    }
    if (!PrivateScratch::replaceFile(m_output, SplitExport::latexMaster(*split, state.relativePaths).toUtf8())) {
        failSplit(RouteResult::failure(tr("“%1” could not be written.").arg(m_output)));
        return;
    }
    finishSplit(false);
}

// Writes the section at `nextSection` and is called again when that succeeds; the master follows
// once the index reaches the number of sections. A stop is looked for first, so it takes effect
// between two sections and also before the master.
void CompileTask::exportNextSection()
{
    RunState &state = *m_state;
    if (cancelled()) {
        failSplit(RouteResult::cancelled());
        return;
    }
    if (state.nextSection >= state.sections.size()) {
        writeSplitMaster();
        return;
    }
    const BinderItem &section = state.sections[state.nextSection];
    const CompileFormat format = m_setup.request.format;
    const QString text = sectionMarkdown(section);
    const QString name = SplitExport::sectionFileName(int(state.nextSection), section.title, format);
    const QString relative = state.sectionFolder + u'/' + name;
    const QString file = QDir(state.splitFolder).filePath(relative);
    // The section is written as text, so a tool is needed only to convert raw Typst blocks, if it
    // has any.
    const bool convertRaw = CompileRoutes::hasTypstRawBlock(text);
    const QString project = m_setup.projectFolder();
    ToolContext context = m_setup.tools;
    // Sharing ownership keeps the tool run alive for the worker even if the task is deleted
    // meanwhile. It must be set by now, as the worker dereferences it.
    auto run = m_run;
    offMainThread(
        [text, file, convertRaw, project, context, run] {
            QString markdown = text;
            if (convertRaw) {
                const CompileRoutes::ConvertedText converted =
                    CompileRoutes::convertTypstRawBlocks(markdown, project, context, *run);
                // Returns before the write, so a failed conversion doesn't touch the section's
                // file.
                if (!converted.result.succeeded())
                    return converted.result;
                markdown = converted.markdown;
            }
            if (!PrivateScratch::replaceFile(file, markdown.toUtf8()))
                return RouteResult::failure(tr("“%1” could not be written.").arg(file));
            return RouteResult::success();
        },
        [self = QPointer<CompileTask>(this), relative](const RouteResult &result) {
            if (!self)
                return;
            if (!result.succeeded()) {
                self->failSplit(result);
                return;
            }
            // Added only once the file is written, so the master can't name a section that failed.
            // The index moves on afterwards, which keeps the paths in section order.
            self->m_state->relativePaths.append(relative);
            ++self->m_state->nextSection;
            self->exportNextSection();
        });
}

// Reached after the last section. The manuscript is assembled as a whole here just to take its
// front matter, which the section texts are not asked for.
void CompileTask::writeSplitMaster()
{
    RunState &state = *m_state;
    const CompileFormat format = m_setup.request.format;
    const QString master =
        QDir(state.splitFolder).filePath(SplitExport::masterFileName(m_model->projectName(), format));
    // `finishSplit` takes the place for the figures, the log entry and the file to reveal from
    // this member.
    m_output = master;
    const QString frontMatter = SplitExport::frontMatterOf(CompileInput::assemble(m_setup).text);
    const QStringList paths = state.relativePaths;
    // LaTeX has its own path and doesn't come here, so whatever isn't Markdown gets the Quarto
    // master.
    const QString text = format == CompileFormat::markdown ? SplitExport::markdownMaster(frontMatter, paths)
                                                           : SplitExport::quartoMaster(frontMatter, paths);
    if (!PrivateScratch::replaceFile(master, text.toUtf8())) {
        failSplit(RouteResult::failure(tr("“%1” could not be written.").arg(master)));
        return;
    }
    finishSplit(true);
}

// The common ending of both ways. It needs `m_output` to name a finished master and the path list
// to be complete.
void CompileTask::finishSplit(bool fixUpMedia)
{
    ProjectModel &model = *m_model;
    const CompileFormat format = m_setup.request.format;
    if (fixUpMedia) {
        if (const auto plan = ExportMedia::prepare(model, m_output, m_setup.request.defaultCSL)) {
            // The text is already in place, so a problem with the figures is shown as the message
            // while the outcome remains a success.
            if (const auto failure = ExportMedia::fixUp(*plan))
                setErrorText(*failure);
        }
    }
    // Counts the section files without the master: twelve sections are reported as 12, though
    // thirteen files were written.
    m_host.report(SplitExport::reportText(format, int(m_state->relativePaths.size())));
    CompileSnapshots::snapshotCompiledDocuments(model, CompileFormats::title(format) + QStringLiteral(", split"),
                                                CompileDecisions::selectedItemIDs(m_setup));
    recordExport(m_output);
    // An export that repeats the last one is logged like any other but isn't revealed again.
    if (!m_reexport)
        m_host.reveal({m_output});
    m_host.dismiss();
    end(Outcome::succeeded);
}

void CompileTask::failSplit(const RouteResult &result)
{
    // A requested stop takes precedence over the status, so an error caused by stopping the tool
    // is shown as a cancellation and not explained as a failure.
    if (result.status == RouteResult::Status::cancelled || m_stopRequested) {
        setErrorText(tr("Compile cancelled. Any files already written remain in the chosen folder."));
        end(Outcome::cancelled);
        return;
    }
    setErrorText(explained(result));
    end(Outcome::failed);
}

} // namespace velto
