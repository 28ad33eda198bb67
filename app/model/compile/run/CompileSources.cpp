/*
 * Gathers what a compile needs from the open project so that the rest can run away from the model.
 * take() walks the binder once and keeps each document as a plan, holding either its open text or
 * the means to read its file. text() then settles a plan on demand and remembers what it read,
 * which gives the assembly, the fingerprints and the snapshots of one compile the same words.
 * exportHooks() wraps the stored comments, the sender's name and the moment of the compile into
 * callbacks that own their data.
 */
#include "app/model/compile/run/CompileSources.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectFileOperations.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/WordTrackedChanges.h"

namespace velto {

CompileSources CompileSources::take(const CompileSetup &setup)
{
    CompileSources sources;
    ProjectModel &model = *setup.model;
    sources.root = model.root();
    // Folders and resources get no entry, so text() answers with an empty string for them just as
    // it does for an unknown identifier.
    for (const auto &[item, depth] : sources.root.flattened(0)) {
        Q_UNUSED(depth);
        if (!item.isFolder && !item.isResource)
            sources.texts.insert(item.id, planText(model, item));
    }
    ProjectComments &comments = ProjectReview::of(model).comments();
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        sources.reviewDocuments.append(item.id);
        QList<DocComment> stored = comments.documentComments(item.id);
        // Documents without comments are left out of the table. The lookup in exportHooks() uses
        // value(), which gives an empty list for them.
        if (!stored.isEmpty())
            sources.storedComments.insert(item.id, std::move(stored));
    }
    // Who the unsigned comments and changes are from, in the file sent out.
    sources.collaborator = ReviewDocuments::senderName(model.preferences(), model.authors());
    // The clock is read once. The printed date and the date on tracked changes then agree even
    // when a compile runs past midnight.
    sources.now = model.now();
    sources.today = CompileInput::todayText(sources.now.date());

    sources.projectFolder = model.projectURL();
    sources.projectName = model.projectName();
    sources.manuscriptTitle = model.manuscriptTitle();
    sources.authors = model.authors();
    sources.metadataYAML = model.metadataYAML();
    // bookLanguage is a callback that may not be set, and calling an empty one would throw, hence
    // the test before the call.
    sources.language = model.services().bookLanguage ? model.services().bookLanguage() : QString();
    // One small document, read here as the decisions below read it too.
    sources.frontMatterYAML = ProjectFileOperations::frontMatterDocumentYAML(model).value_or(QString());
    sources.luaFilterPaths = model.luaFilterPaths();
    // These decisions are taken while the setup still has its model. The copy of the setup that
    // CompileTask hands to the worker has a null model, so the worker reads the answers from here.
    sources.selection = CompileDecisions::selectedItemIDs(setup);
    sources.quartoTarget = CompileDecisions::quartoTarget(setup);
    sources.affiliationsAsBlock = CompileDecisions::affiliationsAsBlock(setup);

    const CompileFormat format = setup.request.format;
    const bool sourceFormat = CompileFormats::isSourceFormat(format);
    const bool quarto = CompileDecisions::effectiveRenderer(setup.request, setup.tools) == CompileRenderer::quarto;
    if (quarto && !sourceFormat)
        sources.luaFilterArguments = CompileDecisions::luaFilterArguments(setup);
    sources.bibliographyFiles = BibliographySources::existingFiles(BibliographySources::plan(model));
    if (quarto || sourceFormat) {
        // A project without a folder has no place for a merged bibliography. When there is one, it
        // is entered by its bare file name, ahead of the CSL JSON files.
        if (!sources.projectFolder.isEmpty()
            && ConverterInputs::mergedBibliographyFile(model, sources.projectFolder).has_value())
            sources.headerBibliographies.append(ConverterInputs::mergedFileName);
        sources.headerBibliographies += ConverterInputs::cslJSONBibliographyFiles(model);
        sources.csl = ConverterInputs::effectiveCSLPath(model, setup.request.defaultCSL);
        if (quarto && format == CompileFormat::docx)
            sources.referenceDocx = ConverterInputs::effectiveReferenceDocxPath(model);
    }
    return sources;
}

QString CompileSources::text(const QUuid &id) const
{
    // The lookup goes from the plan's own text, to a text read earlier, to the file. An open
    // document that is empty still has a text, so the empty string is returned and its file is not
    // consulted.
    const auto planned = texts.constFind(id);
    if (planned == texts.constEnd())
        return QString();
    if (planned->text)
        return *planned->text;
    const auto read = m_read.constFind(id);
    if (read != m_read.constEnd())
        return *read;
    const QString text = planned->read();
    // This write happens in a const method and without a lock. One object may therefore be used by
    // one thread at a time, and a later step may read it only after the earlier one has finished.
    m_read.insert(id, text);
    return text;
}

IdTable<QString> CompileSources::openTexts() const
{
    // Only texts that came from open documents are listed. Those that text() read from files stay
    // in m_read and do not show up here.
    IdTable<QString> open;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        if (it->text)
            open.insert(it.key(), *it->text);
    return open;
}

ReviewExportHooks CompileSources::exportHooks(const IdTable<int> &wordNumbers) const
{
    ReviewExportHooks hooks;
    // The comments are copied once into shared storage, so copying the hook copies a pointer and
    // not the whole table. Nothing in the hooks points back to this object, and they may outlive
    // it.
    const auto stored = std::make_shared<const IdTable<QList<DocComment>>>(storedComments);
    hooks.exportTextWithComments = [stored, wordNumbers](const QString &text, const BinderItem &item,
                                                         bool wordComments, ReviewMarkupTarget target) {
        return CommentExport::exportTextWithComments(text, item.id, stored->value(item.id), wordNumbers, wordComments,
                                                     target == ReviewMarkupTarget::latex);
    };
    hooks.exportTextWithSuggestions = [author = collaborator, date = now](const QString &text, const BinderItem &item) {
        return WordTrackedChanges::exportTextWithSuggestions(text, item.id, author, date);
    };
    return hooks;
}

} // namespace velto
