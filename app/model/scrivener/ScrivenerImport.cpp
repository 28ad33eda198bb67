/*
 * Brings a Scrivener package into a Velto project in two stages. run() does the long work from
 * plain values: it reads the catalog, copies research, converts texts and returns an Outcome
 * without touching the model. apply() then takes that Outcome to the model, where the new items
 * enter the binder in a single setRoot(), and tells the user what came in. importPackage() joins
 * the two: it gathers what run() needs from the model, starts the job and hands back apply() as
 * its last step. ScrivenerRun carries the names taken, the files written and the counts between
 * the phases of run().
 */
#include "app/model/scrivener/ScrivenerImport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/commands/MarkdownImport.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/research/ResearchPlacement.h"
#include "app/model/scrivener/ScrivenerCatalog.h"
#include "app/model/scrivener/ScrivenerNodes.h"
#include "app/model/scrivener/ScrivenerPackage.h"
#include "app/model/scrivener/ScrivenerResearch.h"
#include "app/model/scrivener/ScrivenerRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace velto::ScrivenerImport {

namespace {

// A catalog of a very large project stays far below this.
constexpr qint64 catalogLimit = qint64(512) << 20;

// Each call makes a new identifier, so the draft and research folders of one import stay distinct
// although they carry the same title.
BinderItem importFolder(const QString &title, bool compiled, const QList<BinderItem> &children)
{
    BinderItem folder(QUuid::createUuid(), title, true, std::nullopt, compiled, false, false, QString(), QString(),
                      QString(), QString(), QString(), false, 0, false, false, QString(), QString(), true, false,
                      children);
    return folder;
}

// The folders the import opened in the binder, saved once.
void expand(ProjectModel &model, const QList<QUuid> &ids)
{
    // Adds to the folders already open instead of replacing them. The callers set the new root
    // first, so the identifiers exist in the binder by the time they are marked open.
    IdSet expanded = model.expandedFolders();
    for (const QUuid &id : ids)
        expanded.insert(id);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
}

// Into an open project: the draft as a folder of the draft folder, the
// research as a folder of Research, in one change of the binder. The folder
// to select.
std::optional<QUuid> placeIntoOpenProject(ProjectModel &model, const Outcome &outcome)
{
    const QString title = outcome.scrivenerName.isEmpty() ? QStringLiteral("Imported Scrivener Project")
                                                          : outcome.scrivenerName;
    std::optional<QUuid> selected;
    QList<QUuid> opened;
    // All changes go into this copy, and the model sees them only at setRoot() below.
    BinderItem root = model.root();
    QList<BinderItem> draftItems;
    for (const auto &[type, item] : outcome.draft)
        if (item)
            draftItems.append(*item);
    if (!draftItems.isEmpty()) {
        const BinderItem folder = importFolder(title, true, draftItems);
        const std::optional<QUuid> landing = MarkdownImport::landingFolder(model);
        // Falls back to the top level of the binder when there is no landing folder, or when its
        // identifier is not found in this root.
        if (landing && root.find(*landing)) {
            root.update(*landing, [&](BinderItem &parent) { ProjectModel::appendChild(parent, folder); });
            opened.append(*landing);
        } else {
            ProjectModel::appendChild(root, folder);
        }
        opened.append(folder.id);
        selected = folder.id;
    }
    if (!outcome.research.isEmpty()) {
        const BinderItem folder = importFolder(title, false, outcome.research);
        ResearchPlacement::fileInto(root, folder);
        opened.append(folder.id);
        // The draft's folder has precedence; the research folder is selected only when no draft
        // item came in.
        if (!selected)
            selected = folder.id;
    }
    model.setRoot(root);
    expand(model, opened);
    return selected;
}

// Into a project made for the import: Scrivener's draft becomes the draft,
// in one change of the binder.
std::optional<QUuid> placeIntoNewProject(ProjectModel &model, const Outcome &outcome)
{
    std::optional<BinderItem> scrivenerDraft;
    QList<BinderItem> others;
    for (const auto &[type, item] : outcome.draft) {
        if (!item)
            continue;
        // Only the first item of type "DraftFolder" becomes the project's draft. A second one,
        // like any other top-level item, is added at the top level of the binder.
        if (!scrivenerDraft && type == QLatin1String("DraftFolder"))
            scrivenerDraft = item;
        else
            others.append(*item);
    }
    std::optional<QUuid> selected;
    QList<QUuid> opened;
    BinderItem root = model.root();
    const std::optional<QUuid> draft = MarkdownImport::landingFolder(model);
    if (!draft || !root.find(*draft)) {
        // With no draft folder to fill, Scrivener's own folder goes in whole, under its own
        // identifier.
        if (scrivenerDraft) {
            ProjectModel::appendChild(root, *scrivenerDraft);
            selected = scrivenerDraft->id;
        }
    } else {
        if (scrivenerDraft) {
            // The project's draft folder keeps its identifier and takes over only the title and
            // the children. Scrivener's folder item never enters the binder here, so its
            // identifier can't be selected; the first child is chosen instead, or the draft folder
            // itself when there is none.
            root.update(*draft, [&](BinderItem &folder) {
                folder.title = scrivenerDraft->title;
                folder.children.append(scrivenerDraft->children);
            });
            if (!scrivenerDraft->children.isEmpty())
                selected = scrivenerDraft->children.first().id;
        }
        opened.append(*draft);
        if (!selected)
            selected = *draft;
    }
    for (const BinderItem &item : others)
        ProjectModel::appendChild(root, item);
    for (const BinderItem &item : outcome.research)
        ResearchPlacement::fileInto(root, item);
    // Looked up in the changed root after the filing above, so that a research folder which came
    // in with it is found too.
    if (const std::optional<QUuid> research = ResearchPlacement::researchFolderID(root))
        opened.append(*research);
    model.setRoot(root);
    expand(model, opened);
    return selected;
}

// Removes what a cancelled run wrote: a cancelled import leaves nothing.
void removeWritten(const QStringList &written)
{
    for (const QString &path : written)
        QFile::remove(path);
}

} // namespace

// One core still gives 2 threads, six give 6, and sixteen give 8.
int conversionThreads() { return std::clamp(QThread::idealThreadCount(), 2, 8); }

// Copies out of the model everything run() must know about the target project, since run() itself
// is given no model. It has to be called before the job starts.
Destination destination(ProjectModel &model)
{
    Destination taken;
    taken.project = model.projectURL();
    taken.draftFolder = model.draftFolderName();
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        // Only the last part of the path counts, in lower case: "Draft/Scene.md" is remembered as
        // "scene.md". A new document is thus checked against names from the whole binder, whatever
        // their folder or case.
        if (!item.isFolder && item.fileName)
            taken.binderFileNames.insert(QFileInfo(*item.fileName).fileName().toLower());
    }
    return taken;
}

Outcome run(const QString &packagePath, const Destination &destination, const QString &pandocPath,
            ImportProgress &progress, int parallel)
{
    Outcome outcome;
    const ScrivenerPackage package(packagePath);
    outcome.scrivenerName = package.name();
    const QString packageName = QFileInfo(package.folder()).fileName();
    const std::optional<QString> catalogName = package.catalogName();
    // Each step runs only if the one before gave something. A missing catalog, one that could not
    // be read within 512 MiB and one that is not well-formed XML therefore all end in the same
    // message below.
    const std::optional<QByteArray> xml = catalogName ? package.read(*catalogName, catalogLimit) : std::nullopt;
    const std::optional<ScrivenerCatalog::Catalog> catalog = xml ? ScrivenerCatalog::read(*xml) : std::nullopt;
    if (!catalog) {
        outcome.error = QCoreApplication::translate("ScrivenerImport",
                                                    "That doesn't look like a Scrivener project — no .scrivx catalog "
                                                    "inside %1.")
                            .arg(Unicode::quotedName(packageName));
        return outcome;
    }
    if (!catalog->hasBinder) {
        outcome.error = QCoreApplication::translate("ScrivenerImport", "The Scrivener catalog had no Binder section to import.");
        return outcome;
    }
    // The last of the checks that can refuse the import. They all come before the first file is
    // copied, so these early returns have nothing to clean up.
    if (pandocPath.isEmpty()) {
        outcome.error = QCoreApplication::translate("ScrivenerImport",
                                                    "Importing a Scrivener project needs pandoc to read its texts — "
                                                    "install pandoc, or set its place in %1.")
                            .arg(MenuPaths::path({"Compile", "Set Up External Tools…"}));
        return outcome;
    }

    ScrivenerRun state(package, progress);
    state.project = destination.project;
    state.draftFolder = destination.draftFolder;
    state.takenDocumentNames = destination.binderFileNames;
    state.labels = catalog->labels;
    state.statuses = catalog->statuses;
    // Starts from the nodes the catalog reader left out, so they show up in the final count of
    // items that couldn't be read.
    state.skipped = catalog->nodesLeftOut;
    state.researchFolder = QStringLiteral("Research/") +
                           ResearchPlacement::folderComponent(outcome.scrivenerName.isEmpty() ? QStringLiteral("Scrivener")
                                                                                              : outcome.scrivenerName);
    const QDir researchDisk(QDir(destination.project).filePath(state.researchFolder));
    // Hidden and system entries are listed too, because they occupy their names just the same. A
    // folder that doesn't exist yet gives an empty list.
    for (const QString &entry : researchDisk.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        state.takenResearchNames.insert(ResearchNaming::nameKey(entry));
    state.nodes = ScrivenerCatalog::index(catalog->nodes);

    // Research copied, texts converted, then each document placed and the
    // lot put in place with one flush of the disk.
    const qint64 texts = ScrivenerNodes::countTexts(catalog->nodes);
    // Each text counts twice, once converted and once placed, and the last step is the flush. With
    // 10 research nodes and 50 texts the total is 111.
    progress.setTotal(ScrivenerResearch::countResearchNodes(catalog->nodes) + 2 * texts + 1);
    progress.setStep(QCoreApplication::translate("ScrivenerImport", "Copying research files"));
    ScrivenerResearch::copyFiles(catalog->nodes, state);
    if (!state.isCancelled())
        ScrivenerNodes::prepareTexts(catalog->nodes, state, pandocPath, parallel);

    if (!state.isCancelled())
        progress.setStep(QCoreApplication::translate("ScrivenerImport", "Placing %n document(s)", nullptr, int(texts)));
    for (const ScrivenerCatalog::Node &node : catalog->nodes) {
        if (state.isCancelled())
            break;
        // The type is kept beside the item because placeIntoNewProject() recognizes Scrivener's
        // draft by it. The item may be empty, which the placing functions pass over.
        if (!ScrivenerNodes::belongsToResearch(node))
            outcome.draft.append({node.type, ScrivenerNodes::convert(node, state)});
    }
    for (const ScrivenerCatalog::Node &node : catalog->nodes) {
        if (state.isCancelled())
            break;
        // Goes through all top-level nodes again, not only those the loop above left aside, and
        // collects whatever researchItems() returns for each.
        outcome.research.append(ScrivenerNodes::researchItems(node, state));
    }
    if (!state.isCancelled())
        ScrivenerNodes::putDocumentsInPlace(state);
    // Covers a cancel during any phase, including the last one. The items are cleared along with
    // the files, so the outcome can't refer to documents that were just removed. The counts below
    // are not filled in for such a run.
    if (state.isCancelled()) {
        removeWritten(state.written);
        outcome.cancelled = true;
        outcome.draft.clear();
        outcome.research.clear();
        return outcome;
    }
    outcome.converted = state.converted;
    outcome.copied = state.copied;
    outcome.skipped = state.skipped;
    outcome.linkedOnly = state.linkedOnly;
    return outcome;
}

QString noProjectMessage()
{
    return QCoreApplication::translate("ScrivenerImport", "Open or create a Velto project first, then import into it.");
}

QString summary(const Outcome &outcome)
{
    // When only documents came in there is nothing to explain, and the empty text keeps apply()
    // from showing a message at all.
    if (outcome.copied == 0 && outcome.skipped == 0 && outcome.linkedOnly.isEmpty())
        return QString();
    const QString name = Unicode::quotedName(outcome.scrivenerName);
    const QString documents = QCoreApplication::translate("ScrivenerImport", "%n document(s)", nullptr, int(outcome.converted));
    // The values are given to arg() in one call, which fills all places in one pass. A project
    // name that itself contains "%2" is then left as it is.
    QString text =
        outcome.copied > 0
            ? QCoreApplication::translate("ScrivenerImport",
                                          "Imported %1: %2 and %3 (PDFs, images and other research), copied into the "
                                          "project.")
                  .arg(name, documents,
                       QCoreApplication::translate("ScrivenerImport", "%n file(s)", nullptr, int(outcome.copied)))
            : QCoreApplication::translate("ScrivenerImport", "Imported %1: %2.").arg(name, documents);
    if (const qsizetype linked = outcome.linkedOnly.size(); linked > 0) {
        QStringList shown;
        // At most five titles are listed, but the number in the sentence is the full one: 7 linked
        // items give five titles, an ellipsis and the count 7.
        for (const QString &title : outcome.linkedOnly.mid(0, 5))
            shown.append(u'\u201C' + title + u'\u201D');
        text += u' '
                + QCoreApplication::translate("ScrivenerImport",
                                              "%n item(s) only linked from Scrivener to a file elsewhere on the original "
                                              "computer, so there was nothing to copy: %1.",
                                              nullptr, int(linked))
                      .arg(shown.join(QStringLiteral(", ")) + (linked > 5 ? QStringLiteral("…") : QString()));
    }
    if (outcome.skipped > 0)
        text += u' ' + QCoreApplication::translate("ScrivenerImport", "%n item(s) couldn't be read.", nullptr, int(outcome.skipped));
    return text;
}

void apply(ProjectModel &model, const Outcome &outcome, bool newProject)
{
    // A cancelled outcome is checked first, as its empty lists would otherwise be reported below
    // as a binder with nothing to import.
    if (outcome.cancelled) {
        model.showNotice(QCoreApplication::translate("ScrivenerImport", "Scrivener import cancelled — nothing was added"), QStringLiteral("xmark.circle"));
        return;
    }
    if (!outcome.error.isEmpty()) {
        model.presentError(outcome.error);
        return;
    }
    // The list alone proves nothing: run() also adds a pair when the conversion gave no item, so
    // the values have to be looked at.
    const bool anyDraft = std::any_of(outcome.draft.cbegin(), outcome.draft.cend(),
                                      [](const auto &pair) { return pair.second.has_value(); });
    if (!anyDraft && outcome.research.isEmpty()) {
        model.presentError(QCoreApplication::translate(
            "ScrivenerImport", "Nothing to import — the Scrivener binder held no documents or files Velto Writer could read."));
        return;
    }
    const std::optional<QUuid> selected =
        newProject ? placeIntoNewProject(model, outcome) : placeIntoOpenProject(model, outcome);
    // The window keeps its view for the selection that follows.
    model.setStayInGroupViewOnce(true);
    model.setEditorSelection(selected ? IdSet{*selected} : IdSet{});
    // These hooks may be unset, hence the tests. They run after the binder has changed, so that
    // the manifest is written with the imported items in it.
    const ProjectServices &services = model.services();
    if (services.writeManifest)
        services.writeManifest();
    if (services.scheduleBibliographyReload)
        services.scheduleBibliographyReload();
    // What came in (and what was passed over) is the outcome of an import
    // that went through: information, not an error.
    if (const QString text = summary(outcome); !text.isEmpty())
        model.presentInformation(QCoreApplication::translate("ScrivenerImport", "Scrivener Project Imported"), text);
}

void importPackage(ProjectModel &model, const QString &package, bool newProject)
{
    // The research folder and the written documents are placed relative to the project's folder,
    // so without one there is nowhere to import to.
    if (model.projectURL().isEmpty()) {
        model.presentError(noProjectMessage());
        return;
    }
    const Destination target = destination(model);
    const ToolSettings settings = ToolSettings::read(model.preferences());
    // Made absolute before the job starts, so a later change of the working directory can't
    // redirect it.
    const QString absolute = QFileInfo(package).absoluteFilePath();
    const QString title = QCoreApplication::translate("ScrivenerImport", "Importing %1…").arg(Unicode::quotedName(QFileInfo(absolute).fileName()));
    // The job captures values and neither the model nor the package reference, because it goes on
    // after this function has returned. The model comes back only as the argument of the function
    // it returns.
    ImportJobs::of(model).start(title, [absolute, target, settings, newProject](ImportProgress &progress) -> ImportJobs::Apply {
        // No pandoc becomes an empty path, which run() turns into the message asking for it.
        const QString pandoc = PandocService::pandocPath(ToolContext::current(settings)).value_or(QString());
        const Outcome outcome = run(absolute, target, pandoc, progress);
        return [outcome, newProject](ProjectModel &model) { apply(model, outcome, newProject); };
    });
}

} // namespace velto::ScrivenerImport
