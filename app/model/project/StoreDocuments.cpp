/*
 * Joins a project model to its document store in both directions. On the way out, install fills
 * the store's callbacks, which pass events to the model or turn them into storage notices and
 * short messages worded by the text functions here. On the way in, the remaining methods forward
 * the model's requests to the store and its open documents. Each of these checks the store pointer
 * first and answers with nothing, false or an empty value when it is null.
 */
#include "app/model/project/StoreDocuments.h"

#include "app/model/core/MenuPaths.h"
#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/StorageNotices.h"
#include "app/model/storage/DocumentStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace velto {

StoreDocuments::StoreDocuments(DocumentStore &store) : m_store(&store) {}

// Makes the adapter, hands it to the model and then assigns the store's callbacks. Each assignment
// replaces the callback set before, so a store reports to the model it was installed for last.
std::shared_ptr<StoreDocuments> StoreDocuments::install(ProjectModel &model, DocumentStore &store)
{
    auto documents = std::make_shared<StoreDocuments>(store);
    model.setDocuments(documents);
    // The callbacks hold this pointer and not a reference, because the store can outlive the
    // model; once the model is gone they do nothing.
    QPointer<ProjectModel> weak(&model);
    store.onExternalChange = [weak](const QUuid &id) {
        if (weak)
            weak->documentChangedExternally(id);
    };
    store.onEdited = [weak](const QUuid &id) {
        if (weak)
            weak->documentEdited(id);
    };
    store.onRecovered = [weak](const QUuid &id) {
        if (weak)
            weak->documentRecovered(id);
    };
    store.onWritten = [weak](const QUuid &id, const QString &text) {
        if (weak)
            weak->documentWritten(id, text);
    };
    store.onCloudConflictPreserved = [weak](const QUuid &id) {
        if (weak)
            weak->documentCloudConflictPreserved(id);
    };
    store.onConflictArchived = [weak](const QUuid &id, const QString &local, const QString &incoming) {
        if (weak)
            weak->documentConflictArchived(id, local, incoming);
    };
    // A failed save is told in the bar above the text, never in an alert
    // that would take the next keystrokes, and told again while saves keep
    // failing.
    store.onSaveFailed = [weak](const QUuid &id, const SaveFailure &failure) {
        if (!weak)
            return;
        const std::optional<BinderItem> item = weak->itemWithID(id);
        // A binder item may be gone while its text still waits to be saved; the file name then
        // stands in.
        const QString title = item ? item->title : failure.fileName;
        StorageNotices &notices = StorageNotices::of(*weak);
        // Read before the new notice is shown, so its count covers the earlier tellings only: at
        // the second failure it is 1, the text says 2 tries, and show() then stores 2 as well.
        const std::optional<StorageNotices::Notice> shown = notices.find(StorageNotices::Kind::saveFailed, id);
        StorageNotices::Notice notice;
        notice.kind = StorageNotices::Kind::saveFailed;
        notice.document = id;
        notice.dismissable = false;
        // The repeated wording needs the count and the first date of the notice on show, so
        // without one even a repeated failure gets the first wording.
        notice.text = failure.repeated && shown
                          ? stillFailingText(title, failure.reason, failure.keptAt, shown->count + 1,
                                             shown->since.toLocalTime())
                          : saveFailureText(title, failure.reason, failure.keptAt);
        // Kept only for the first failure; show() puts the earlier date back when the notice is
        // told again.
        notice.since = weak->now();
        // trigger() closes the notice before this runs, so if the new try fails too, the telling
        // starts again at a count of 1.
        notice.actions = {{QCoreApplication::translate("StoreDocuments", "Save Again"), [weak, id] {
                               if (weak)
                                   weak->documents().saveNow(id);
                           }}};
        notices.show(std::move(notice));
    };
    store.onSaveRecovered = [weak](const QUuid &id) {
        if (!weak)
            return;
        StorageNotices::of(*weak).clear(StorageNotices::Kind::saveFailed, id);
        const std::optional<BinderItem> item = weak->itemWithID(id);
        weak->showNotice(savedAgainText(item ? item->title : QString()), QStringLiteral("checkmark.circle"));
    };
    store.onFileRecreated = [weak](const QUuid &id) {
        if (!weak)
            return;
        const std::optional<BinderItem> item = weak->itemWithID(id);
        StorageNotices::Notice notice;
        notice.kind = StorageNotices::Kind::fileRecreated;
        notice.document = id;
        notice.text = fileRecreatedText(item ? item->title : QString());
        StorageNotices::of(*weak).show(std::move(notice));
    };
    store.onEmptiedOutside = [weak, &store](const QUuid &id) {
        if (!weak)
            return;
        const std::optional<BinderItem> item = weak->itemWithID(id);
        // The reference is good while the store runs its callback, but a button may be pressed
        // much later. The actions therefore hold a guarded pointer and look the document up again
        // by its ID, doing nothing when either is gone.
        QPointer<DocumentStore> documents(&store);
        StorageNotices::Notice notice;
        notice.kind = StorageNotices::Kind::emptiedOutside;
        notice.document = id;
        notice.dismissable = false;
        notice.text = emptiedText(item ? item->title : QString());
        notice.actions = {
            {QCoreApplication::translate("StoreDocuments", "Keep My Text"),
             [documents, id] {
                 if (BinderTextDocument *doc = documents ? documents->document(id) : nullptr)
                     doc->keepTextOverEmptiedFile();
             }},
            {QCoreApplication::translate("StoreDocuments", "Use the Empty File"),
             [documents, id] {
                 if (BinderTextDocument *doc = documents ? documents->document(id) : nullptr)
                     doc->takeEmptiedFile();
             }},
        };
        StorageNotices::of(*weak).show(std::move(notice));
    };
    // Takes the question down once the store reports it settled, whether or not a button of the
    // notice was pressed.
    store.onEmptiedSettled = [weak](const QUuid &id) {
        if (weak)
            StorageNotices::of(*weak).clear(StorageNotices::Kind::emptiedOutside, id);
    };
    // Told at once, where the writer looks while typing, and never as an
    // alert that would take the next keystroke.
    store.onLongerTextKept = [weak](const QUuid &id, const std::optional<QString> &keptAt) {
        if (!weak)
            return;
        const std::optional<BinderItem> item = weak->itemWithID(id);
        weak->showNotice(longerTextKeptText(item ? item->title : QString(), keptAt, weak->projectURL()),
                         QStringLiteral("exclamationmark.triangle"));
    };
    return documents;
}

// Words three cases: no copy was kept, a copy lies inside the project, or a copy lies elsewhere.
// Inside a project at /w/Novel, /w/Novel/Kept/a.md is shown as Kept/a.md together with the menu
// command; elsewhere the place is shown as it was given, without the command.
QString StoreDocuments::longerTextKeptText(const QString &title, const std::optional<QString> &keptAt,
                                           const QString &projectFolder)
{
    const QString shortened =
        QCoreApplication::translate("StoreDocuments", "%1 was shortened by another program.").arg(Unicode::quotedName(title));
    if (!keptAt)
        return shortened + u' ' + QCoreApplication::translate("StoreDocuments", "Your longer text could not be kept.");
    // A copy in the project is named as the writer finds it there, with the
    // command that brings it back.
    QString where = *keptAt;
    if (!projectFolder.isEmpty() && QDir::isAbsolutePath(where) && PathGuard::isInside(projectFolder, where)) {
        where = QDir(projectFolder).relativeFilePath(where);
        return shortened + u' '
            + QCoreApplication::translate("StoreDocuments", "Your longer text is kept in %1: %2 brings it back.")
                  .arg(where, MenuPaths::path({"Project", "File History", "Recover Synced Edits…"}));
    }
    return shortened + u' ' + QCoreApplication::translate("StoreDocuments", "Your longer text is kept in %1.").arg(where);
}

QString StoreDocuments::saveFailureText(const QString &title, const QString &reason,
                                        const std::optional<QString> &keptAt)
{
    QString why = reason.trimmed();
    // The reason stands as a sentence of its own, so "Disk full" becomes "Disk full."; an empty
    // reason stays empty and gets no lone full stop.
    if (!why.isEmpty() && !why.endsWith(u'.'))
        why += u'.';
    if (keptAt)
        return QCoreApplication::translate("StoreDocuments", "%1 could not be saved. %2 Your text is still open in this window, and a copy of it is kept in %3.")
            .arg(Unicode::quotedName(title), why, *keptAt);
    return QCoreApplication::translate("StoreDocuments", "%1 could not be saved. %2 Your text is still open in this window, but no copy of it could be kept "
              "anywhere: keep the window open until it can be saved.")
        .arg(Unicode::quotedName(title), why);
}

// The wording for a failure that goes on. Only the time of day of the first failure is printed, so
// the caller has to pass it in local time, as the save callback does.
QString StoreDocuments::stillFailingText(const QString &title, const QString &reason,
                                         const std::optional<QString> &keptAt, int tries, const QDateTime &since)
{
    QString why = reason.trimmed();
    if (!why.endsWith(u'.'))
        why += u'.';
    const QString text =
        QCoreApplication::translate("StoreDocuments", "%1 still could not be saved (tried %2 times since %3). %4")
            .arg(Unicode::quotedName(title))
            .arg(tries)
            .arg(QLocale().toString(since.time(), QLocale::ShortFormat), why);
    // The path is filled into the second sentence before the two are joined, so a percent sign
    // with a digit in the title or the reason cannot be taken for its place.
    if (keptAt)
        return text
               + QCoreApplication::translate("StoreDocuments",
                                             " Your text is still open in this window, and a copy of it is kept in "
                                             "%1. Saving is tried again until it works.")
                     .arg(*keptAt);
    return text
           + QCoreApplication::translate("StoreDocuments",
                                         " Your text is still open in this window, but no copy of it could be kept "
                                         "anywhere: keep the window open until it can be saved.");
}

QString StoreDocuments::savedAgainText(const QString &title)
{
    return QCoreApplication::translate("StoreDocuments", "%1 is saved again.").arg(Unicode::quotedName(title));
}

QString StoreDocuments::fileRecreatedText(const QString &title)
{
    return QCoreApplication::translate("StoreDocuments",
                                       "The file of %1 had been removed by another program; it was written again "
                                       "from the text in this window.")
        .arg(Unicode::quotedName(title));
}

QString StoreDocuments::emptiedText(const QString &title)
{
    return QCoreApplication::translate("StoreDocuments",
                                       "%1 was emptied by another program. Your text is still here and was not "
                                       "saved over the empty file: keep your text, or use the empty file?")
        .arg(Unicode::quotedName(title));
}

// Gives nothing for a document without open text; the word counts then turn to a cached count or
// to the file.
std::optional<QString> StoreDocuments::text(const QUuid &id) const
{
    return m_store ? m_store->text(id) : std::nullopt;
}

bool StoreDocuments::knowsDiskStateOf(const QString &path) const
{
    return m_store && m_store->knowsDiskStateOf(path);
}

// Asks only whether the store holds the document, so one still waiting for its download is open as
// well. The word counts use this to decide whether a count read from the file may be out of date.
bool StoreDocuments::isOpen(const QUuid &id) const
{
    return m_store && m_store->document(id) != nullptr;
}

bool StoreDocuments::isAwaitingDownload(const QUuid &id) const
{
    // One null check covers both a missing store and a document that is not open.
    const BinderTextDocument *document = m_store ? m_store->document(id) : nullptr;
    return document && document->isAwaitingDownload();
}

std::optional<QString> StoreDocuments::refusal(const QUuid &id) const
{
    const BinderTextDocument *document = m_store ? m_store->document(id) : nullptr;
    return document ? document->refusal() : std::nullopt;
}

// Opens the document in the store as a side effect, unlike readText, which leaves a closed
// document closed.
QString StoreDocuments::openDocumentText(const QUuid &id, const QString &path)
{
    if (!m_store)
        return QString();
    BinderTextDocument *document = m_store->openDocument(id, path);
    return document ? document->text() : QString();
}

// Tries the open text first and the file second. A path outside the project and a file that cannot
// be read both give an empty string, so the result alone does not tell failure from an empty file.
QString StoreDocuments::readText(const QUuid &id, const QString &path) const
{
    // An open document answers with what the writer sees; a placeholder
    // still waiting for its file answers with the file, as a reader would.
    if (!m_store || path.isEmpty())
        return QString();
    if (const std::optional<QString> open = m_store->currentText(id))
        return *open;
    // Read as the store would: never a file that resolves outside the project.
    const QString root = m_store->projectFolder();
    if (!root.isEmpty() && !PathGuard::isInside(root, path))
        return QString();
    return readTextFile(path).value_or(QString());
}

std::optional<QString> StoreDocuments::keepText(const QUuid &id, const QString &text)
{
    return m_store ? m_store->keepTextOf(id, text) : std::nullopt;
}

// Opens the document if needed and reports success by comparing its text afterwards, so text that
// was already there also gives true.
bool StoreDocuments::editText(const QUuid &id, const QString &path, const QString &text)
{
    if (!m_store)
        return false;
    BinderTextDocument *document = m_store->openDocument(id, path);
    if (!document)
        return false;
    document->editText(text);
    // The document refuses an edit while its file is unavailable.
    return document->text() == text;
}

void StoreDocuments::setFileURL(const QUuid &id, const QString &path)
{
    if (m_store)
        m_store->setFileURL(id, path);
}

void StoreDocuments::close(const QUuid &id)
{
    if (m_store)
        m_store->close(id);
}

// Saves only a document that is already open and never opens one; the Save Again button of a
// failed save ends up here.
void StoreDocuments::saveNow(const QUuid &id)
{
    if (BinderTextDocument *document = m_store ? m_store->document(id) : nullptr)
        document->autosaveNow();
}

void StoreDocuments::saveAllAndWait()
{
    if (m_store)
        m_store->saveAllAndWait();
}

bool StoreDocuments::hasUnsavedChanges() const
{
    return m_store && m_store->hasUnsavedChanges();
}

QList<QUuid> StoreDocuments::openIDs() const
{
    return m_store ? m_store->openIDs() : QList<QUuid>{};
}

} // namespace velto
