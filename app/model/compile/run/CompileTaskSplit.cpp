#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/run/CompileTaskState.h"

#include "app/model/compile/assembly/CompileSnapshots.h"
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
    if (state.sections.isEmpty()) {
        setErrorText(QStringLiteral("Nothing to split — the draft has no sections."));
        end(Outcome::declined);
        return;
    }
    state.sectionFolder = SplitExport::sectionFolder(m_setup.request.format);
    if (!QDir().mkpath(QDir(folder).filePath(state.sectionFolder))) {
        failSplit(RouteResult::failure(QStringLiteral("The folder “") + state.sectionFolder
                                       + QStringLiteral("” could not be made in “") + folder + QStringLiteral("”.")));
        return;
    }
    state.nextSection = 0;
    state.relativePaths.clear();
    exportNextSection();
}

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
    ProjectModel &model = *m_model;
    const BinderItem &section = state.sections[state.nextSection];
    const CompileFormat format = m_setup.request.format;
    CompileOptions options;
    options.insertTitles = m_setup.request.insertTitles;
    options.selection = QSet<QUuid>{section.id};
    options.commentRendering = CompileDecisions::commentRendering(m_setup);
    options.trackedChangeOutput = CompileDecisions::trackedChangeMode(m_setup);
    options.markupTarget = CompileDecisions::markupTarget(m_setup);
    options.unnumberedTopLevel = m_setup.request.unnumberedTopLevel;
    options.dropRepeatedTitleHeading = m_setup.request.dropRepeatedTitleHeading;
    options.review = CommentExport::exportHooks(model);
    const QString text = IncludeLines::expandIncludes(model.projectURL(), ManuscriptAssembly::compileMarkdown(model, options));
    const QString name = SplitExport::sectionFileName(int(state.nextSection), section.title, format);
    const QString relative = state.sectionFolder + u'/' + name;
    const QString file = QDir(state.splitFolder).filePath(relative);
    const bool convertRaw = CompileRoutes::hasTypstRawBlock(text);
    const QString project = m_setup.projectFolder();
    const QStringList latexArguments = PandocCompileArguments::sectionToLaTeXArguments(m_setup, file);
    ToolContext context = m_setup.tools;
    auto run = m_run;
    offMainThread(
        [text, file, format, convertRaw, project, latexArguments, context, run] {
            QString markdown = text;
            if (convertRaw) {
                const CompileRoutes::ConvertedText converted =
                    CompileRoutes::convertTypstRawBlocks(markdown, project, context, *run);
                if (!converted.result.succeeded())
                    return converted.result;
                markdown = converted.markdown;
            }
            if (format != CompileFormat::latex) {
                if (!PrivateScratch::replaceFile(file, markdown.toUtf8()))
                    return RouteResult::failure(QStringLiteral("“") + file + QStringLiteral("” could not be written."));
                return RouteResult::success();
            }
            const ToolOutcome outcome = PandocService::runPandoc(latexArguments, markdown, project, context, *run);
            if (outcome.isCancelled())
                return RouteResult::cancelled();
            if (!outcome.isFinished())
                return RouteResult::failure(outcome.error.message);
            if (outcome.result.exitCode != 0)
                return RouteResult::failure(outcome.result.standardError);
            return RouteResult::success();
        },
        [self = QPointer<CompileTask>(this), relative](const RouteResult &result) {
            if (!self)
                return;
            if (!result.succeeded()) {
                self->failSplit(result);
                return;
            }
            self->m_state->relativePaths.append(relative);
            ++self->m_state->nextSection;
            self->exportNextSection();
        });
}

void CompileTask::writeSplitMaster()
{
    RunState &state = *m_state;
    const CompileFormat format = m_setup.request.format;
    const QString master =
        QDir(state.splitFolder).filePath(SplitExport::masterFileName(m_model->projectName(), format));
    m_output = master;
    const QString frontMatter = SplitExport::frontMatterOf(CompileInput::assemble(m_setup).text);
    const QStringList paths = state.relativePaths;
    if (format != CompileFormat::latex) {
        const QString text = format == CompileFormat::markdown ? SplitExport::markdownMaster(frontMatter, paths)
                                                               : SplitExport::quartoMaster(frontMatter, paths);
        if (!PrivateScratch::replaceFile(master, text.toUtf8())) {
            failSplit(RouteResult::failure(QStringLiteral("“") + master + QStringLiteral("” could not be written.")));
            return;
        }
        finishSplit();
        return;
    }
    // The preamble and title block pandoc makes of the front matter, with
    // the sections put in before the end of the document.
    const QString shell = QDir(state.splitFolder).filePath(QStringLiteral(".velto-master-shell.tex"));
    QPointer<CompileTask> self(this);
    offMainThread(pandocWork(frontMatter, shell, false), [self, shell, master, paths](const RouteResult &result) {
        if (!self)
            return;
        if (!result.succeeded()) {
            QFile::remove(shell);
            self->failSplit(result);
            return;
        }
        const QString text = QString::fromUtf8(BoundedRead::bytes(shell).value_or(QByteArray()));
        const bool written = PrivateScratch::replaceFile(master, SplitExport::latexMaster(text, paths).toUtf8());
        QFile::remove(shell);
        if (!written) {
            self->failSplit(RouteResult::failure(QStringLiteral("“") + master + QStringLiteral("” could not be written.")));
            return;
        }
        self->finishSplit();
    });
}

void CompileTask::finishSplit()
{
    ProjectModel &model = *m_model;
    const CompileFormat format = m_setup.request.format;
    if (const auto plan = ExportMedia::prepare(model, m_output, m_setup.request.defaultCSL)) {
        if (const auto failure = ExportMedia::fixUp(*plan))
            setErrorText(*failure);
    }
    m_host.report(SplitExport::reportText(format, int(m_state->relativePaths.size())));
    CompileSnapshots::snapshotCompiledDocuments(model, CompileFormats::title(format) + QStringLiteral(", split"),
                                                CompileDecisions::selectedItemIDs(m_setup));
    m_host.reveal({m_output});
    m_host.dismiss();
    end(Outcome::succeeded);
}

void CompileTask::failSplit(const RouteResult &result)
{
    if (result.status == RouteResult::Status::cancelled || m_stopRequested) {
        setErrorText(QStringLiteral("Compile cancelled. Any files already written remain in the chosen folder."));
        end(Outcome::cancelled);
        return;
    }
    setErrorText(explained(result));
    end(Outcome::failed);
}

} // namespace velto
