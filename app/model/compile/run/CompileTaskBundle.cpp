/*
 * Fills a submission folder by exporting one format after another. Each step prepares its text on
 * the main thread, converts or writes it on a worker, and starts the next step from its
 * completion. The setup's format is borrowed for the deliverable under way, so it has to be put
 * back before the code after the loop reads the setup. Once the list is used up, the extras, the
 * optional review file, the README, the snapshots and the log entry follow in that order. Failures
 * and cancellations end the task through one method and leave the written files in the folder.
 */
#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/run/CompileTaskState.h"

#include "app/model/compile/assembly/CompileSnapshots.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/PandocConfiguration.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/DocxComments.h"
#include "app/model/compile/run/SubmissionBundle.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/SubmissionExtras.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/Dates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto {

using CompileRoutes::RouteResult;

// Sets up the run state that the later steps share, then starts the first one. An existing folder
// is no error for `mkpath`, so the bundle may go into a folder that already holds files.
void CompileTask::buildSubmissionBundle(const QString &parentFolder)
{
    ProjectModel &model = *m_model;
    setCompiling(true);
    setErrorText(std::nullopt);
    RunState &state = *m_state;
    state.bundleFolder =
        QDir(parentFolder).filePath(SubmissionBundle::folderName(model.projectName(), model.now().toUTC().date()));
    if (!QDir().mkpath(state.bundleFolder)) {
        failBundle(RouteResult::failure(tr("The submission folder “%1” could not be made.").arg(state.bundleFolder)));
        return;
    }
    // Drops the last extension only: “Thesis.v2.docx” gives “Thesis.v2”, to which each deliverable
    // adds its own.
    state.baseName = QFileInfo(state.defaultName).completeBaseName();
    // Has to be remembered before the first step, which overwrites the request's format.
    state.sheetFormat = m_setup.request.format;
    state.deliverables = SubmissionBundle::deliverables(m_setup.request);
    state.nextDeliverable = 0;
    state.written.clear();
    exportNextDeliverable();
}

// Runs one deliverable and is called again when it succeeds. They can't overlap, because the
// setup's format, changed here, is shared by everything that assembles and routes the text.
void CompileTask::exportNextDeliverable()
{
    RunState &state = *m_state;
    // Every way out puts the window's format back.
    const auto restoreFormat = [this, &state] {
        m_setup.request.format = state.sheetFormat;
        m_host.formatChanged(state.sheetFormat);
    };
    // Tested before the end of the list, so a stop noticed after the last deliverable still
    // cancels the bundle, with no extras or README.
    if (cancelled()) {
        restoreFormat();
        failBundle(RouteResult::cancelled());
        return;
    }
    if (state.nextDeliverable >= state.deliverables.size()) {
        // Comes before `finishBundle`, which asks the setup how comments are rendered and must get
        // the answer for the window's format.
        restoreFormat();
        finishBundle();
        return;
    }
    const CompileFormat format = state.deliverables[state.nextDeliverable];
    // Set before the text is assembled and the renderer chosen, since both are worked out from the
    // setup.
    m_setup.request.format = format;
    m_host.formatChanged(format);
    const QString output =
        QDir(state.bundleFolder).filePath(state.baseName + u'.' + CompileFormats::fileExtension(format));
    // `finishBundle` puts the review file beside this output and leaves it out when the path is
    // empty.
    if (format == state.sheetFormat)
        state.sheetFormatOutput = output;
    const CompileInput::Assembled assembled = CompileInput::assemble(m_setup);
    m_wordComments = assembled.wordCommentEntries;
    const CompileRenderer renderer = CompileDecisions::effectiveRenderer(m_setup.request, m_setup.tools);
    const QString markdown =
        CrossReferences::convertCrossReferenceIDs(assembled.text, renderer == CompileRenderer::quarto);
    // Raw Typst blocks are converted only on the way to a format that is neither source text nor
    // made with Typst, and only if the text has one.
    const bool convertRaw = !CompileFormats::isSourceFormat(format) && !CompileDecisions::usesTypst(m_setup)
        && CompileRoutes::hasTypstRawBlock(markdown);
    // For a source format the assembled text is itself the deliverable, so no converter runs. The
    // captures are copies because the work runs on another thread.
    std::function<RouteResult()> work = CompileFormats::isSourceFormat(format)
        ? std::function<RouteResult()>([markdown, output] {
              return PrivateScratch::replaceFile(output, markdown.toUtf8())
                  ? RouteResult::success()
                  : RouteResult::failure(tr("“%1” could not be written.").arg(output));
          })
        : routeWork(markdown, output, convertRaw);
    if (CompileDecisions::finishesWordFile(m_setup)) {
        // Comments into the Word file; when that fails the file is made
        // again without them, silently.
        const QList<WordMarkup::CommentEntry> entries =
            CompileDecisions::wantsWordComments(m_setup) ? m_wordComments : QList<WordMarkup::CommentEntry>();
        // Prepared now, on the main thread, because assembling reads the project; the worker
        // merely runs it if it is needed.
        auto rebuild = pandocWork(CompileInput::assemble(m_setup).text, output);
        // The capture copies the earlier `work` before the assignment replaces it, so the wrapper
        // calls the route and not itself. When comments aren't wanted, the Word file is still
        // finished, with an empty list.
        work = [work, entries, output, rebuild] {
            const RouteResult result = work();
            if (result.succeeded() && !DocxComments::finishWordFile(entries, output))
                rebuild();
            return result;
        };
    }
    QPointer<CompileTask> self(this);
    offMainThread(work, [self, output](const RouteResult &result) {
        if (!self)
            return;
        // Fetched again through `self`: the state belongs to the task, so it may be touched only
        // after the check that the task still exists.
        RunState &state = *self->m_state;
        if (!result.succeeded()) {
            // This way out bypasses the checks at the top of the method, so it puts the format
            // back itself.
            self->m_setup.request.format = state.sheetFormat;
            self->m_host.formatChanged(state.sheetFormat);
            self->failBundle(result);
            return;
        }
        self->noteMissingCitations(result);
        // Recorded only after success and without the folder. The README lists these names, and
        // `carrySourceNeeds` looks among them for the Markdown source.
        state.written.append(QFileInfo(output).fileName());
        ++state.nextDeliverable;
        self->exportNextDeliverable();
    });
}

// Must run after the extras are written, because their figure names and bibliography flag are the
// first entries of the rename table.
void CompileTask::carrySourceNeeds(const SubmissionExtras::Written &extras)
{
    // The Markdown source names the merged bibliography, the CSL JSON
    // files and the style by their places in the project, and the figures
    // by their Research paths: it is pointed at what the bundle carries,
    // copied in under the names it then uses.
    ProjectModel &model = *m_model;
    RunState &state = *m_state;
    const QString sourceName = state.baseName + QStringLiteral(".md");
    if (!state.written.contains(sourceName))
        return;
    const QDir bundle(state.bundleFolder);
    // Maps what the source says now to the name used in the bundle.
    QHash<QString, QString> renames = extras.figureNames;
    if (extras.bibliography)
        renames.insert(ConverterInputs::mergedFileName, QStringLiteral("References.bib"));
    const auto carry = [&](const QString &path) {
        const QString name = QFileInfo(path).fileName();
        // A style at “/p/styles/apa.csl” is entered as “apa.csl”. The entry is made only if the
        // copy succeeded, so the source is never pointed at a file that didn't arrive.
        if (PrivateScratch::replaceWithCopy(path, bundle.filePath(name)))
            renames.insert(path, name);
    };
    for (const QString &path : ConverterInputs::cslJSONBibliographyFiles(model))
        carry(path);
    if (const auto csl = ConverterInputs::effectiveCSLPath(model, m_setup.request.defaultCSL))
        carry(*csl);
    const QString file = bundle.filePath(sourceName);
    const std::optional<QByteArray> bytes = BoundedRead::bytes(file);
    // If the source can't be read back, it stays as exported and the bundle goes on.
    if (!bytes)
        return;
    PrivateScratch::replaceFile(file, SubmissionBundle::bundledSource(QString::fromUtf8(*bytes), renames).toUtf8());
}

void CompileTask::failBundle(const RouteResult &result)
{
    // The stop flag counts as well as the status, so a tool that reports a plain failure after
    // being stopped is still shown as a cancellation.
    if (result.status == RouteResult::Status::cancelled || m_stopRequested) {
        setErrorText(tr("Submission bundle cancelled. Any files already written remain in the bundle folder."));
        end(Outcome::cancelled);
        return;
    }
    setErrorText(explained(result));
    end(Outcome::failed);
}

void CompileTask::finishBundle()
{
    ProjectModel &model = *m_model;
    RunState &state = *m_state;
    const SubmissionExtras::Written extras = SubmissionExtras::writeSubmissionExtras(model, state.bundleFolder);
    carrySourceNeeds(extras);
    // Shared by both endings below: run at once, or later from the review file's callback.
    // `extras` is therefore captured by value, and the model and state are looked up again inside.
    const auto finish = [this, extras] {
        ProjectModel &model = *m_model;
        RunState &state = *m_state;
        SubmissionBundle::ReadmeFacts facts;
        facts.deliverables = state.written;
        facts.figures = extras.copied;
        facts.bibliography = extras.bibliography;
        facts.missingFigures = extras.missing;
        facts.createdText = Dates::formatStyled(model.now(), Dates::Style::Long, Dates::Style::Short);
        facts.version = QCoreApplication::applicationVersion();
        facts.pandocSource = PandocService::pandocSource(m_setup.tools).value_or(QString());
        if (const auto defaults = PandocConfiguration::resolveProjectPath(model.currentManifest().compileDefaults, model.projectURL()))
            facts.defaultsFileName = QFileInfo(*defaults).fileName();
        // The same lookup that `carrySourceNeeds` uses, so the README names the style file that
        // was chosen for copying.
        const auto csl = ConverterInputs::effectiveCSLPath(model, m_setup.request.defaultCSL);
        facts.citationStyleLabel = csl ? QFileInfo(*csl).fileName() : QStringLiteral("pandoc default (Chicago)");
        PrivateScratch::replaceFile(QDir(state.bundleFolder).filePath(QStringLiteral("README.md")),
                                    SubmissionBundle::readmeText(m_setup, facts).toUtf8());
        reportMissingCitations(SubmissionBundle::reportText(int(state.written.size()), extras.copied,
                                                            extras.bibliography, extras.missing));
        CompileSnapshots::snapshotCompiledDocuments(model, QStringLiteral("submission bundle"),
                                                    CompileDecisions::selectedItemIDs(m_setup));
        recordExport(state.bundleFolder);
        if (!m_reexport)
            m_host.reveal({state.bundleFolder});
        m_host.dismiss();
        end(Outcome::succeeded);
    };
    if (CommentExport::includesReviewFile(CompileDecisions::commentRendering(m_setup)) && !state.sheetFormatOutput.isEmpty()) {
        QPointer<CompileTask> self(this);
        // The review file's path is ignored: the bundle is completed whether or not one was
        // written.
        writeReviewDocument(state.sheetFormatOutput, [self, finish](std::optional<QString>) {
            if (self)
                finish();
        });
        return;
    }
    finish();
}

} // namespace velto
