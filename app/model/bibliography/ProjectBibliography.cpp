/*
 * Turns reload requests into an index of BibTeX entries, and edits into changed document texts of
 * the project model. Each request takes a new number from m_generation, and a background read is
 * applied only while its number is still the latest, so a slow read loses to a newer request.
 * Edits do not touch m_index themselves: they store text through the model, then afterEdit
 * schedules the reload that brings the index up to date. A listener object under the model passes
 * the model's single reload callback on to the bibliographies registered with it.
 */
#include "app/model/bibliography/ProjectBibliography.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/BibTeXEntryRanges.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/TextFileWriters.h"
#include "VeltoCore/text/bibliography/BibTeXParser.h"
#include "VeltoCore/text/frontmatter/LineText.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace velto {

// The "% " stays outside the translated string, so no translation can drop it. The text has no
// line end; the caller adds one.
QString ProjectBibliography::newDocumentHeader()
{
    // Written once into a new file, which is the writer's from then on.
    return QStringLiteral("% ")
        + QCoreApplication::translate("ProjectBibliography", "Bibliography — add or paste BibTeX entries below.");
}

namespace {

// The bibliographies that live over one model (one per references view):
// the model's reload service reaches each of them, and a view that goes
// leaves the others hooked up.
class BibliographyListeners final : public QObject {
public:
    static BibliographyListeners &of(ProjectModel &model)
    {
        // The class has no Q_OBJECT, so findChild cannot tell it from any other QObject child by
        // type. The name alone picks it out and must stay unique among the model's direct
        // children.
        static const QString name = QStringLiteral("velto.bibliographyListeners");
        if (auto *found = model.findChild<BibliographyListeners *>(name, Qt::FindDirectChildrenOnly))
            return *found;
        auto *made = new BibliographyListeners(&model);
        made->setObjectName(name);
        return *made;
    }

    void add(ProjectModel &model, ProjectBibliography *bibliography)
    {
        // Each call sets the callback anew, but it means the same each time: it goes through the
        // shared list, so the latest bibliography does not push out the earlier ones.
        m_members.append(bibliography);
        QPointer<BibliographyListeners> self(this);
        model.services().scheduleBibliographyReload = [self] {
            if (self)
                self->scheduleAll();
        };
    }

    void remove(ProjectModel &model, ProjectBibliography *bibliography)
    {
        // Runs from the bibliography's destructor, while the QPointer to it still compares equal.
        // Entries already cleared to null go as well, so that the list can become empty and the
        // callback be taken back.
        m_members.removeAll(bibliography);
        m_members.removeAll(nullptr);
        if (m_members.isEmpty())
            model.services().scheduleBibliographyReload = nullptr;
    }

private:
    using QObject::QObject;

    void scheduleAll()
    {
        // Works on a copy, so a member that joins or leaves during the loop does not disturb the
        // iteration.
        const QList<QPointer<ProjectBibliography>> members = m_members;
        for (const QPointer<ProjectBibliography> &member : members)
            if (member)
                member->scheduleReload();
    }

    QList<QPointer<ProjectBibliography>> m_members;
};

} // namespace

// Hooks the object up but reads nothing: the index stays empty until someone asks for a reload, as
// of() does.
ProjectBibliography::ProjectBibliography(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(&model), m_runtime(&StorageRuntime::system())
{
    BibliographyListeners::of(model).add(model, this);
    // Another project in the window: its bibliography replaces this one.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"projectURL" || name == u"externalBibliographies")
            reload();
    });
}

ProjectBibliography &ProjectBibliography::of(ProjectModel &model)
{
    // The null name matches any object name, so type and direct parentage decide. A
    // ProjectBibliography built elsewhere with the model as its parent would therefore be taken
    // for the shared one.
    if (auto *shared = model.findChild<ProjectBibliography *>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    auto *made = new ProjectBibliography(model, &model);
    made->reload();
    return *made;
}

ProjectBibliography::~ProjectBibliography()
{
    // Only a read still waiting for its delay is cancelled here. One already on the pool runs on,
    // and its completion finds the QPointer null.
    if (m_reloadTask)
        m_runtime->cancel(*m_reloadTask);
    // Null when the model itself is being destroyed and deletes this object as its child; the
    // model's services must not be touched then.
    if (m_model)
        BibliographyListeners::of(*m_model).remove(*m_model, this);
}

void ProjectBibliography::updateIndex(const QList<BibEntry> &loaded)
{
    // The index is built before the comparison, so a reload that finds the same entries costs the
    // build but wakes no view.
    BibliographyIndex index = BibliographyIndex::build(loaded);
    if (index == m_index)
        return;
    m_index = std::move(index);
    emit indexChanged();
}

void ProjectBibliography::reloadNow()
{
    if (!m_model)
        return;
    // Both steps are needed: the new number outdates a read on the pool, and the cancel below
    // stops one that has not started.
    ++m_generation; // a read still running is out of date now
    m_pendingGeneration.reset();
    if (m_reloadTask)
        m_runtime->cancel(*m_reloadTask);
    m_reloadTask.reset();
    updateIndex(BibliographySources::read(BibliographySources::plan(*m_model)));
}

void ProjectBibliography::reload() { startRead(0); }

void ProjectBibliography::scheduleReload() { startRead(reloadDelayMilliseconds); }

void ProjectBibliography::startRead(int delayMilliseconds)
{
    // Replaces whatever was waiting, so a burst of requests ends in one read. Three scheduleReload
    // calls 100 ms apart with numbers 5, 6 and 7 cancel tasks 5 and 6, and 7 reads 400 ms after
    // the last call.
    const quint64 generation = ++m_generation;
    m_pendingGeneration = generation;
    if (m_reloadTask)
        m_runtime->cancel(*m_reloadTask);
    QPointer<ProjectBibliography> self(this);
    m_reloadTask = m_runtime->schedule(delayMilliseconds, [self, generation] {
        if (self)
            self->read(generation);
    });
}

void ProjectBibliography::read(quint64 generation)
{
    // The task has fired, so its id is forgotten before anything else could try to cancel it.
    m_reloadTask.reset();
    if (!m_model || generation != m_generation)
        return;
    // The plan is taken here, on the main thread; files are read and parsed
    // on the pool, and only the newest request's result is applied.
    auto plan = std::make_shared<const BibliographySources::Plan>(BibliographySources::plan(*m_model));
    // Shared by both closures, so the pool has somewhere to write even when this object is gone
    // before the read ends.
    auto entries = std::make_shared<QList<BibEntry>>();
    QPointer<ProjectBibliography> self(this);
    m_runtime->runInBackground([plan, entries] { *entries = BibliographySources::read(*plan); },
                               [self, entries, generation] {
                                   if (!self || self->m_generation != generation)
                                       return;
                                   // Cleared before the signal, so that a listener to indexChanged
                                   // no longer sees the reload as pending.
                                   self->m_pendingGeneration.reset();
                                   self->updateIndex(*entries);
                               });
}

void ProjectBibliography::setPendingRevealKey(const std::optional<QString> &key)
{
    // Asking for the key that is already pending emits nothing; the request has to be cleared
    // before the same key can be announced again.
    if (key == m_pendingRevealKey)
        return;
    m_pendingRevealKey = key;
    emit pendingRevealKeyChanged();
}

// ---- Editing ----------------------------------------------------------------

BibliographyAddOutcome ProjectBibliography::addBibTeXEntries(const QString &text)
{
    // Starts as unreadable with nothing added, which is what the early returns below answer.
    BibliographyAddOutcome outcome;
    if (!m_model)
        return outcome;
    const QString trimmed = LineText::trimmedWhiteSpaceAndNewlines(text);
    // The text has to open with an entry: "@book{a, …}" passes, while a line of prose before it
    // makes the whole text unreadable.
    if (!trimmed.startsWith(u'@') || (!trimmed.contains(u'{') && !trimmed.contains(u'(')))
        return outcome;
    const QList<BibEntry> parsed = BibTeXParser::parse(trimmed);
    if (parsed.isEmpty())
        return outcome;

    // Starts with the loaded keys and grows with the text's own. With "a" loaded and a, b, b
    // pasted, "a" and the second "b" are skipped and only "b" is to be added.
    QSet<QString> known(m_index.keys.cbegin(), m_index.keys.cend());
    QSet<QString> toAdd;
    for (const BibEntry &entry : parsed) {
        if (known.contains(entry.key)) {
            outcome.skipped.append(entry.key);
        } else {
            known.insert(entry.key);
            toAdd.insert(entry.key);
        }
    }
    if (toAdd.isEmpty()) {
        outcome.kind = BibliographyAddOutcome::Kind::allPresent;
        return outcome;
    }

    QStringList parts;
    QSet<QString> taken;
    // The parsed entries only decide which keys are new. What gets written is cut from the pasted
    // text itself, so its spelling and field layout survive; `taken` keeps the first text of a
    // repeated key.
    for (const BibTeXEntryRanges::EntryRange &entry : BibTeXEntryRanges::ranges(trimmed)) {
        if (!toAdd.contains(entry.key) || taken.contains(entry.key))
            continue;
        taken.insert(entry.key);
        parts.append(LineText::trimmedWhiteSpaceAndNewlines(
            QStringView(trimmed).mid(entry.range.location, entry.range.length)));
    }
    // Entries the reader took but whose text cannot be told apart are not
    // written, and never reported as added.
    if (parts.isEmpty())
        return BibliographyAddOutcome{};

    // Chosen only now, once there is something to write, so that a paste without new entries
    // creates no folder or document.
    std::optional<QUuid> target;
    const QList<BinderItem> documents = BibliographySources::documents(m_model->root());
    if (!documents.isEmpty())
        target = documents.first().id;
    else
        target = ensureReferencesBibliography();
    if (!target)
        return BibliographyAddOutcome{};
    const auto item = m_model->itemWithID(*target);
    if (!item || m_model->fileURL(*item).isEmpty())
        return BibliographyAddOutcome{};

    QString combined = m_model->documentText(*target);
    // Leaves one blank line before the new entries: text ending in a newline gets one more, other
    // text gets two. A blank document gets none.
    if (!LineText::trimmedWhiteSpaceAndNewlines(combined).isEmpty())
        combined += combined.endsWith(u'\n') ? QStringLiteral("\n") : QStringLiteral("\n\n");
    combined += parts.join(QStringLiteral("\n\n"));
    combined += u'\n';
    m_model->setDocumentText(combined, *target);
    afterEdit();

    // Counts the texts written, not the keys found new.
    outcome.added = int(parts.size());
    outcome.kind = outcome.skipped.isEmpty() ? BibliographyAddOutcome::Kind::added
                                             : BibliographyAddOutcome::Kind::addedSkipping;
    return outcome;
}

void ProjectBibliography::deleteEntries(const QSet<QString> &keys)
{
    if (!m_model || keys.isEmpty())
        return;
    rewriteDocuments([&](const QString &text) { return BibTeXEntryRanges::removingKeys(text, keys); });
}

void ProjectBibliography::removeDuplicateEntries()
{
    if (!m_model)
        return;
    // One set serves all documents in turn, so a key met in the first document makes the same key
    // in the second a repeat.
    QSet<QString> seen;
    rewriteDocuments([&](const QString &text) { return BibTeXEntryRanges::removingRepeats(text, seen); });
}

// Callers check m_model first. The transform runs at once and is not kept, which is why their
// lambdas may capture locals by reference.
void ProjectBibliography::rewriteDocuments(const std::function<QString(const QString &)> &transform)
{
    // In binder order; documents without a file are left alone, and only
    // changed texts are stored.
    for (const BinderItem &document : BibliographySources::documents(m_model->root())) {
        if (m_model->fileURL(document).isEmpty())
            continue;
        const QString text = m_model->documentText(document.id);
        const QString changed = transform(text);
        if (changed != text)
            m_model->setDocumentText(changed, document.id);
    }
    afterEdit();
}

void ProjectBibliography::afterEdit()
{
    // The model must be alive here; each caller has checked it.
    m_model->editTicker().bump();
    scheduleReload();
}

void ProjectBibliography::writeManifest()
{
    if (m_model && m_model->services().writeManifest)
        m_model->services().writeManifest();
}

// Needs a live model. An existing folder is returned untouched; a new one is added at the end of
// the root, expanded and recorded in the manifest.
QUuid ProjectBibliography::ensureBibliographyFolder()
{
    if (const auto existing = BibliographySources::folder(m_model->root()))
        return existing->id;
    BinderItem folder;
    folder.id = QUuid::createUuid();
    folder.title = QStringLiteral("Bibliography");
    folder.isFolder = true;
    folder.includeInCompile = false;
    BinderItem root = m_model->root();
    root.children.append(folder);
    // The index goes first, so that views woken by the new tree read it.
    m_model->invalidateTreeIndex();
    m_model->setRoot(root);
    m_model->ensureStandardFolders();
    IdSet expanded = m_model->expandedFolders();
    expanded.insert(folder.id);
    m_model->setExpandedFolders(expanded);
    m_model->saveExpandedFolders();
    writeManifest();
    return folder.id;
}

std::optional<QUuid> ProjectBibliography::ensureReferencesBibliography()
{
    if (!m_model || m_model->projectURL().isEmpty())
        return std::nullopt;
    // Comes before the root is copied further down: creating the folder replaces the model's root,
    // and a copy taken earlier would lack it.
    const QString project = m_model->projectURL();
    const QUuid folderID = ensureBibliographyFolder();

    const QUuid id = QUuid::createUuid();
    // The first four hex digits of the id, for example "3fa8", passed on for building the file
    // name.
    const QString fragment = id.toString(QUuid::WithoutBraces).left(4).toLower();
    const QString fileName = CanonicalNaming::uniqueFileName(
        QStringLiteral("References"), QStringLiteral("bib"), fragment, QStringLiteral("Bibliography"), false, id,
        [&](const QString &candidate) { return QFileInfo::exists(QDir(project).filePath(candidate)); });
    bool written = false;
    // Written before the tree names the document, so that views woken by setRoot can find its
    // file.
    writeTextCreatingFolder(newDocumentHeader() + u'\n', QDir(project).filePath(fileName), written);

    BinderItem document;
    document.id = id;
    document.title = QStringLiteral("References");
    document.fileName = fileName;
    document.includeInCompile = false;
    BinderItem root = m_model->root();
    root.update(folderID, [&](BinderItem &folder) { folder.children.append(document); });
    m_model->invalidateTreeIndex();
    m_model->setRoot(root);

    IdSet expanded = m_model->expandedFolders();
    expanded.insert(folderID);
    m_model->setExpandedFolders(expanded);
    m_model->saveExpandedFolders();
    m_model->setEditorSelection({id});
    writeManifest();
    scheduleReload();
    return id;
}

} // namespace velto
