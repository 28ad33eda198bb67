/*
 * Fingerprints the text of the counted binder documents and compares the result with the
 * fingerprints kept from the last export, which gives the set of ids to badge. m_lastExportHashes
 * is the baseline: loadExportBadges fills it from the preferences, and both forms of recordExport
 * replace it before storeExport writes it out. The set itself changes in assign alone, so
 * listeners hear of real differences only. Loading hashes on a background worker and then queues
 * the result back to the application's thread, where it is checked against the project now open
 * before it is used.
 */
#include "app/model/review/ExportBadges.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/run/ExportLog.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace velto {

// The text is hashed exactly as it stands, so a changed line ending or one added trailing space
// already gives a different fingerprint.
QString ExportFingerprints::of(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

namespace {

// The title test catches a plain folder named exactly "Trash"; the comparison is case-sensitive,
// so "trash" would still be counted.
bool isSpecialTopFolder(const BinderItem &top)
{
    return top.isTrashFolder() || top.isResearchFolder() || top.isTemplatesFolder() || top.isBibliographyFolder()
        || top.isJournalFolder() || (top.isFolder && top.title == QLatin1String("Trash"));
}

// Recorded and current fingerprints are looked up under this one spelling (upper case, no braces).
// Hash lookups are case-sensitive, so another spelling would make a document look as if it had
// never been exported.
QString badgeKey(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Walks the current documents, so one that was recorded but is gone now is ignored, while one
// without a record counts as changed. With current {A:1, B:2, C:3} and recorded {A:1, B:9, D:4}
// the result is B and C.
IdSet changedSince(const QHash<QString, QString> &current, const QHash<QString, QString> &recorded)
{
    IdSet changed;
    for (auto it = current.begin(); it != current.end(); ++it) {
        const QUuid id(it.key());
        // A key that does not parse as a UUID gives a null id, which names no document.
        if (id.isNull())
            continue;
        const auto found = recorded.constFind(it.key());
        if (found == recorded.constEnd() || *found != it.value())
            changed.insert(id);
    }
    return changed;
}

} // namespace

ExportBadges::ExportBadges(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QString ExportBadges::logKey(const QString &projectFolder) { return ExportLogEntry::key(projectFolder); }

namespace {

// The one definition of "counted", shared by the id list, the paths and the fingerprints so that
// they agree. Special folders are recognised among the root's direct children only; a folder
// titled "Trash" deeper down is not skipped.
template <typename Visit> void forEachCounted(const BinderItem &root, Visit visit)
{
    for (const BinderItem &top : root.children) {
        if (top.isFolder && isSpecialTopFolder(top))
            continue;
        for (const auto &[item, depth] : top.flattened(1)) {
            Q_UNUSED(depth);
            if (item.isFolder || item.isResource || item.isBib())
                continue;
            visit(item);
        }
    }
}

} // namespace

QList<std::pair<QUuid, QString>> ExportBadges::countedDocuments() const
{
    QList<std::pair<QUuid, QString>> result;
    forEachCounted(m_model.root(), [&](const BinderItem &item) { result.append({item.id, m_model.fileURL(item)}); });
    return result;
}

QList<QUuid> ExportBadges::countedDocumentIDs(const BinderItem &root)
{
    QList<QUuid> ids;
    forEachCounted(root, [&](const BinderItem &item) { ids.append(item.id); });
    return ids;
}

QHash<QString, QString> ExportBadges::contentHashes(const BinderItem &root,
                                                    const std::function<QString(const QUuid &)> &textOf)
{
    QHash<QString, QString> hashes;
    forEachCounted(root,
                   [&](const BinderItem &item) { hashes.insert(badgeKey(item.id), ExportFingerprints::of(textOf(item.id))); });
    return hashes;
}

// Text in memory wins over the file. A document with neither gets the fingerprint of an empty text
// rather than no key, so it still takes part in the comparison.
QHash<QString, QString> ExportBadges::documentContentHashes() const
{
    QHash<QString, QString> hashes;
    for (const auto &[id, path] : countedDocuments())
        hashes.insert(badgeKey(id), ExportFingerprints::of(m_model.documents().text(id).value_or(
                                       path.isEmpty() ? QString() : m_model.documents().readText(id, path))));
    return hashes;
}

void ExportBadges::assign(const IdSet &changed)
{
    if (changed == m_changed)
        return;
    // Set before the signal, so a slot that asks for the changed ids gets the new set.
    m_changed = changed;
    emit exportChangedIDsChanged();
}

void ExportBadges::refreshExportChangedIDs()
{
    // Without a baseline changedSince would report every counted document, so a project with no
    // recorded export shows no badges.
    if (m_lastExportHashes.isEmpty()) {
        assign({});
        return;
    }
    assign(changedSince(documentContentHashes(), m_lastExportHashes));
}

void ExportBadges::loadExportBadges()
{
    const QString folder = m_model.projectURL();
    // Cleared before any early return, so fingerprints of the project shown before cannot stay
    // behind.
    m_lastExportHashes.clear();
    if (folder.isEmpty()) {
        assign({});
        return;
    }
    // A missing entry turns into an empty object here and ends in the "no export yet" case below.
    const QJsonObject entry = m_model.preferences().value(logKey(folder)).toObject();
    const QJsonObject hashes = entry.value(QStringLiteral("docHashes")).toObject();
    for (auto it = hashes.begin(); it != hashes.end(); ++it)
        if (it.value().isString())
            m_lastExportHashes.insert(it.key(), it.value().toString());
    if (m_lastExportHashes.isEmpty()) {
        assign({});
        return;
    }
    struct Target {
        QUuid id;
        QString path;
        std::optional<QString> liveText;
    };
    // Gathered on the calling thread with copies of the open texts, so the worker needs nothing
    // from the model. Documents without a path are left out.
    QList<Target> targets;
    for (const auto &[id, path] : countedDocuments())
        if (!path.isEmpty())
            targets.append({id, path, m_model.documents().text(id)});
    const QHash<QString, QString> recorded = m_lastExportHashes;
    const quint64 generation = m_model.projectOpenGeneration();
    QPointer<ExportBadges> self(this);
    BackgroundWork::start([self, targets, recorded, generation, folder] {
        IdSet changed;
        for (const Target &target : targets) {
            const std::optional<QString> text = target.liveText ? target.liveText : readTextFile(target.path);
            if (!text)
                continue; // unreadable: not badged until its text is loaded
            // A document without a record yields an empty string, which cannot equal a 64-digit
            // fingerprint, so it is badged as new.
            if (recorded.value(badgeKey(target.id)) != ExportFingerprints::of(*text))
                changed.insert(target.id);
        }
        // Posted to the application object because this object may be gone by then; the guarded
        // pointer is looked into only once the call runs there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, changed, generation, folder, targets]() mutable {
                // The null test must come first, as the other two read through the pointer. The
                // generation tells apart two openings of the same folder.
                if (!self || self->m_model.projectOpenGeneration() != generation
                    || ProjectPaths::standardized(self->m_model.projectURL()) != ProjectPaths::standardized(folder))
                    return;
                // An edit made meanwhile wins over what was read from disk.
                for (const Target &target : targets) {
                    const std::optional<QString> live = self->m_model.documents().text(target.id);
                    if (!live)
                        continue;
                    // Works in both directions: an edit back to the exported text removes the
                    // badge the file earned, and a new edit adds one. Documents that are not open
                    // keep the worker's verdict.
                    if (self->m_lastExportHashes.value(badgeKey(target.id)) == ExportFingerprints::of(*live))
                        changed.remove(target.id);
                    else
                        changed.insert(target.id);
                }
                self->assign(changed);
            },
            Qt::QueuedConnection);
    });
}

void ExportBadges::recordExport(const QString &format, const QString &outputPath,
                                const std::optional<QJsonObject> &request, const std::optional<QString> &cardID)
{
    // Must precede storeExport, which writes whatever m_lastExportHashes holds.
    m_lastExportHashes = documentContentHashes();
    storeExport(format, outputPath, request, cardID);
    refreshExportChangedIDs();
}

void ExportBadges::recordExport(const QString &format, const QString &outputPath,
                                const QHash<QString, QString> &hashes, const IdTable<QString> &hashedOpenTexts,
                                const std::optional<QJsonObject> &request, const std::optional<QString> &cardID)
{
    m_lastExportHashes = hashes;
    storeExport(format, outputPath, request, cardID);
    // What was fingerprinted is what the export holds; only an open
    // document whose text moved on since differs from it.
    IdSet changed;
    for (const QUuid &id : m_model.documents().openIDs()) {
        const auto recorded = hashes.constFind(badgeKey(id));
        // No fingerprint for an open document means it was not part of what was hashed, so it gets
        // no badge.
        if (recorded == hashes.constEnd())
            continue;
        const std::optional<QString> live = m_model.documents().text(id);
        if (!live)
            continue;
        const auto hashed = hashedOpenTexts.constFind(id);
        // Comparing the texts spares a hash when nothing moved. A document missing from
        // hashedOpenTexts goes on to the fingerprint comparison.
        if (hashed != hashedOpenTexts.constEnd() && *hashed == *live)
            continue;
        if (ExportFingerprints::of(*live) != *recorded)
            changed.insert(id);
    }
    assign(changed);
}

void ExportBadges::storeExport(const QString &format, const QString &outputPath,
                               const std::optional<QJsonObject> &request, const std::optional<QString> &cardID)
{
    ExportLogEntry entry;
    entry.date = m_model.now().toUTC();
    entry.format = format;
    entry.path = outputPath;
    entry.docHashes = m_lastExportHashes;
    entry.request = request;
    entry.cardID = cardID;
    ExportLogEntry::store(m_model.preferences(), m_model.projectURL(), entry);
}

} // namespace velto
