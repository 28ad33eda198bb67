// Reading and replacing document text, versions and change tracking.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/storage/StorageFiles.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace velto {

namespace {

const QString trackingSnapshotLabel = QStringLiteral("Track Changes started");
// The pause in typing after which edits that met review marks are checked
// for a resolved change.
constexpr int rebaseDelayMs = 500;

} // namespace

QString ProjectModel::fileURL(const BinderItem &item) const
{
    if (!item.fileName || item.fileName->isEmpty())
        return QString();
    // A single-file window's one item names its file by absolute path.
    if (m_projectURL.isEmpty())
        return !m_singleFileURL.isEmpty() && *item.fileName == m_singleFileURL ? m_singleFileURL : QString();
    const QString &name = *item.fileName;
    // A single-file window's one document names its file by absolute path;
    // no other absolute name is followed without a project to confine it.
    if (m_projectURL.isEmpty()) {
        const bool ownFile = !m_singleFileURL.isEmpty() && name.startsWith(u'/')
            && ProjectPaths::standardized(name) == ProjectPaths::standardized(m_singleFileURL);
        return ownFile ? ProjectPaths::standardized(name) : QString();
    }
    // An open document's text is in memory and is saved to the file it was
    // found at: while it stays open under the same name, that file stands.
    const bool open = m_documents && m_documents->isOpen(item.id);
    if (open) {
        const auto known = m_resolvedFiles.constFind(item.id);
        if (known != m_resolvedFiles.cend() && known->projectURL == m_projectURL && known->fileName == name
            && known->isResource == item.isResource)
            return known->path;
    }
    QString path = ProjectPaths::documentFile(m_projectURL, name, item.isResource);
    if (open && !path.isEmpty())
        m_resolvedFiles.insert(item.id, ResolvedFile{m_projectURL, name, item.isResource, path});
    else
        m_resolvedFiles.remove(item.id);
    return path;
}

std::optional<QString> ProjectModel::documentRefusal(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item || item->isResource || !item->fileName || item->fileName->isEmpty())
        return std::nullopt;
    const QString path = fileURL(*item);
    if (path.isEmpty())
        return QCoreApplication::translate("ProjectDocumentText", "Its file %1 leads outside the project folder (through a link or its name), "
                                                                "so it is never read or written here.")
            .arg(Unicode::quotedName(*item->fileName));
    if (m_documents->isOpen(id))
        return m_documents->refusal(id);
    // Not open yet: the file answers as the document would when it opens.
    return StorageFiles::unreadableReason(BoundedRead::probe(path, StorageFiles::maxFileBytes),
                                          QFileInfo(path).fileName());
}

std::optional<BinderItem> ProjectModel::trashFolder() const
{
    for (const BinderItem &item : m_root.children) {
        if (item.isFolder && item.title == QLatin1String("Trash"))
            return item;
    }
    return std::nullopt;
}

bool ProjectModel::isInTrash(const QUuid &id) const
{
    const auto trash = trashFolder();
    if (!trash || trash->id == id)
        return false;
    return trash->find(id).has_value();
}

std::optional<BinderItem> ProjectModel::currentDocumentItem()
{
    const auto primary = primarySelectionID();
    if (!primary)
        return std::nullopt;
    const auto item = itemWithID(*primary);
    if (!item || item->isFolder || item->isResource)
        return std::nullopt;
    return item;
}

QString ProjectModel::documentText(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item || item->isResource)
        return QString();
    const QString path = fileURL(*item);
    if (path.isEmpty())
        return QString();
    return m_documents->readText(id, path);
}

ChangedRange ProjectModel::changedRange(const QString &oldText, const QString &newText)
{
    return changedRange(oldText, newText, nullptr);
}

ChangedRange ProjectModel::changedRange(const QString &oldText, const QString &newText, const KnownEnds *known)
{
    const bool told = known && known->relate(oldText, newText);
    const qsizetype n = oldText.size();
    const qsizetype m = newText.size();
    const qsizetype prefix = TextDifference::commonPrefix(oldText, newText, told ? known->prefix : 0);
    const qsizetype suffix = prefix < n ? TextDifference::commonSuffix(oldText, newText, std::min(n, m) - prefix,
                                                                        told ? known->suffix : 0)
                                        : 0;
    return ChangedRange{prefix, n - prefix - suffix, m - prefix - suffix};
}

void ProjectModel::setActiveRevisionPass(int pass)
{
    m_activeRevisionPass = pass;
    publish("activeRevisionPass");
}

void ProjectModel::keepEditWithoutItem(const QUuid &id, const QString &text)
{
    // Only an open document can have been typed into; another identifier
    // names nothing the writer wrote.
    if (!m_documents->isOpen(id) || m_documents->text(id) == text)
        return;
    const std::optional<QString> keptAt = m_documents->keepText(id, text);
    if (keptAt)
        presentError(QCoreApplication::translate("ProjectDocumentText", "A document you were typing in was removed from the binder by a "
                                                                 "change made elsewhere. What you typed last is kept in %1.")
                         .arg(*keptAt));
    else
        presentError(QCoreApplication::translate("ProjectDocumentText", "A document you were typing in was removed from the binder by a "
                                                                 "change made elsewhere, and what you typed last could not be kept."));
}

void ProjectModel::setDocumentText(const QString &text, const QUuid &id)
{
    setDocumentText(text, id, KnownEnds{});
}

void ProjectModel::setDocumentText(const QString &text, const QUuid &id, const KnownEnds &known)
{
    // Through a View link only the others' text comes in.
    if (!m_applyingRemoteEdit && m_syncHost->viewOnly() && documentText(id) != text) {
        (void)refusesChanges();
        return;
    }
    const auto item = itemWithID(id);
    if (!item) {
        keepEditWithoutItem(id, text);
        return;
    }
    if (item->isResource)
        return;
    const QString path = fileURL(*item);
    if (path.isEmpty())
        return;
    // The text the writer saw: the open document's, else the file's.
    const std::optional<QString> oldText = m_documents->readText(id, path);
    if (oldText && *oldText == text)
        return;
    // Where the texts differ: found once (a pass over the text) and only when asked.
    std::optional<ChangedRange> changed;
    const auto edit = [&]() -> const ChangedRange & {
        if (!changed)
            changed = changedRange(*oldText, text, &known);
        return *changed;
    };

    if (m_isTrackingChanges && oldText) {
        const auto entry = m_trackedSnapshots.constFind(id);
        if (entry == m_trackedSnapshots.constEnd()) {
            setTrackedSnapshot(id, CriticMarkup::accept(*oldText));
        } else if (CriticMarkup::editTouchesMarks(*oldText, text, edit().location, edit().oldLength, edit().newLength)) {
            // Counting the marks reads the whole text: a keystroke only
            // notes that it met one, the count waits for the pause.
            if (!m_pendingRebases.contains(id))
                m_pendingRebases.insert(id, *oldText);
            if (!m_rebaseTimer) {
                m_rebaseTimer = new QTimer(this);
                m_rebaseTimer->setSingleShot(true);
                m_rebaseTimer->setInterval(rebaseDelayMs);
                connect(m_rebaseTimer, &QTimer::timeout, this, &ProjectModel::settleTrackedSnapshots);
            }
            m_rebaseTimer->start();
        }
    }

    // The edit goes first: a refused edit (the file is not available yet)
    // must leave no revision marks for text that never arrived.
    const bool accepted = m_documents->editText(id, path, text);
    if (accepted) {
        // The file the document is now open at, for the keys that follow.
        m_resolvedFiles.insert(id, ResolvedFile{m_projectURL, *item->fileName, item->isResource, path});
        DocumentTextEvents::report(*this, id);
    }

    if (accepted && oldText
        && (m_activeRevisionPass >= 1 || (m_services.hasRevisionMarks && m_services.hasRevisionMarks(id)))) {
        const ChangedRange &range = edit();
        if ((range.oldLength > 0 || range.newLength > 0) && m_services.recordRevisionMark)
            m_services.recordRevisionMark(id, range.location, range.oldLength, range.newLength);
    }

    if (m_applyingRemoteEdit)
        m_remoteTextTicker->bump();
    m_wordCountCache.remove(id);
    m_manuscriptCount.reset();
    // The index is built again at once, rescanning this text alone: a
    // rename's reload must not show the names it replaced.
    m_docInlineTagCache.remove(id);
    m_cachedTagIndex.reset();
    m_docCrossrefCache.remove(id);
    scheduleCommentReanchor(id);
    scheduleEditTick();
    if (item->isBib() && m_services.scheduleBibliographyReload)
        m_services.scheduleBibliographyReload();

    const auto current = itemWithID(id);
    if (current && current->fileName && oldText && m_services.isLiveDocumentPath && m_services.hasLiveCursors
        && m_services.shiftLiveCursors) {
        const QString &name = *current->fileName;
        const QString relative = name.contains(u'/') ? name : m_draftFolderName + u'/' + name;
        if (m_services.isLiveDocumentPath(relative) && m_services.hasLiveCursors()) {
            const ChangedRange &range = edit();
            if (!range.isEmpty())
                m_services.shiftLiveCursors(range.location, range.oldLength, range.newLength);
        }
    }
    if (m_services.sendLiveEdit)
        m_services.sendLiveEdit(text, id, oldText ? std::optional(edit()) : std::nullopt);
    if (!m_applyingRemoteEdit && m_services.scheduleServerPush)
        m_services.scheduleServerPush(id);
}

void ProjectModel::restoreVersion(const QUuid &id, const QString &versionFile)
{
    const QString failure = QCoreApplication::translate("ProjectDocumentText", "That version could not be read.");
    if (!itemWithID(id)) {
        presentError(failure);
        return;
    }
    const auto text = readTextFile(versionFile);
    if (!text) {
        presentError(failure);
        return;
    }
    // The text replaced is kept as a snapshot first; when that cannot be
    // saved (the reason is shown), the text stays as it is.
    if (*text != documentText(id) && m_services.takeSnapshot
        && !m_services.takeSnapshot(id, QStringLiteral("Before restore"), documentText(id)))
        return;
    setDocumentText(*text, id);
    m_editTicker->bump();
}

void ProjectModel::reviewVersionAsChanges(const QUuid &id, const QString &versionFile)
{
    const QString failure = QCoreApplication::translate("ProjectDocumentText", "That version could not be read.");
    const auto item = itemWithID(id);
    if (!item || fileURL(*item).isEmpty()) {
        presentError(failure);
        return;
    }
    const auto text = readTextFile(versionFile);
    if (!text) {
        presentError(failure);
        return;
    }
    applyVersionAsTrackedChanges(*text, id, QStringLiteral("Before reviewing restore"));
}

void ProjectModel::applyVersionAsTrackedChanges(const QString &versionText, const QUuid &id, const QString &label)
{
    const QString current = CriticMarkup::resolve(documentText(id), std::nullopt, true);
    const QString version = CriticMarkup::resolve(versionText, std::nullopt, true);
    if (current == version) {
        presentInformation(QCoreApplication::translate("ProjectDocumentText", "Nothing to Restore"), QCoreApplication::translate("ProjectDocumentText", "That version is identical to the current text."));
        return;
    }
    // The snapshot service shows its own notice.
    if (m_services.takeSnapshot)
        m_services.takeSnapshot(id, label, documentText(id));
    const bool wordLevel = preferences().boolValue(
        QString::fromLatin1(PreferenceDefaults::Keys::trackChangeWordLevel), true);
    QString marked = m_services.sentenceDiff ? m_services.sentenceDiff(current, version, wordLevel)
                                             : CriticMarkup::wrap(current, version);
    const QString author = m_services.collaboratorName ? m_services.collaboratorName() : QString();
    // Written as the editor writes tracked changes itself (an inserted line
    // break is plain text between two insertions), so nothing is rewritten
    // when the writer next edits the document.
    marked = TrackedText::serialize(TrackedText::parse(CriticMarkup::attribute(marked, author)));
    setDocumentText(marked, id);
    m_editTicker->bump();
}

// ---- Change tracking ----------------------------------------------------------

const IdTable<QString> &ProjectModel::trackedSnapshots()
{
    settleTrackedSnapshots();
    return m_trackedSnapshots;
}

void ProjectModel::settleTrackedSnapshots()
{
    if (m_rebaseTimer)
        m_rebaseTimer->stop();
    const IdTable<QString> pending = std::exchange(m_pendingRebases, {});
    if (!m_isTrackingChanges)
        return;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        const auto item = itemWithID(it.key());
        const QString path = item && !item->isResource ? fileURL(*item) : QString();
        if (path.isEmpty() || !m_trackedSnapshots.contains(it.key()))
            continue;
        const QString text = m_documents->readText(it.key(), path);
        const QString &before = it.value();
        if (!CriticMarkup::hasMarkup(before) && !CriticMarkup::hasMarkup(text))
            continue;
        // A change resolved (accepted, rejected or deleted) leaves fewer
        // marks: the baseline follows.
        if (CriticMarkup::spans(text).size() < CriticMarkup::spans(before).size())
            setTrackedSnapshot(it.key(), CriticMarkup::reject(text));
    }
}

void ProjectModel::setTrackedSnapshot(const QUuid &id, const QString &baseline)
{
    m_trackedSnapshots.insert(id, baseline);
    publish("trackedSnapshots");
}

void ProjectModel::setTrackingChanges(bool value)
{
    const bool previous = m_isTrackingChanges;
    m_isTrackingChanges = value;
    // A new baseline (or none) replaces what earlier edits owed.
    if (value != previous)
        m_pendingRebases.clear();
    publish("isTrackingChanges");
    if (value == previous)
        return;
    if (value) {
        if (const auto item = currentDocumentItem())
            snapshotForTracking(*item);
    } else {
        m_trackedSnapshots.clear();
        publish("trackedSnapshots");
    }
}

void ProjectModel::snapshotForTracking(const BinderItem &item)
{
    const QString baseline = CriticMarkup::accept(documentText(item.id));
    setTrackedSnapshot(item.id, baseline);
    if (preferences().boolean(QString::fromLatin1(PreferenceDefaults::Keys::trackingSavesSnapshot)) == false)
        return;
    if (m_services.snapshots) {
        for (const SnapshotInfo &snapshot : m_services.snapshots(item.id)) {
            if (snapshot.label != trackingSnapshotLabel || !m_services.snapshotText)
                continue;
            const auto text = m_services.snapshotText(snapshot, item.id);
            if (text && *text == baseline)
                return;
        }
    }
    if (m_services.takeSnapshot)
        m_services.takeSnapshot(item.id, trackingSnapshotLabel, documentText(item.id));
}

} // namespace velto
