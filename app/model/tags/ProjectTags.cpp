#include "app/model/tags/ProjectTags.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/tags/Tags.h"

#include <QFileInfo>

namespace velto {

ProjectTags::ProjectTags(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QList<BinderItem> ProjectTags::taggedDocuments() const
{
    const std::optional<BinderItem> trash = m_model.trashFolder();
    QList<BinderItem> result;
    for (const auto &[item, depth] : m_model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource || (trash && trash->find(item.id)))
            continue;
        result.append(item);
    }
    return result;
}

QStringList ProjectTags::inlineTagsOf(const BinderItem &item)
{
    if (item.isTypst() || item.isMetadata() || item.isBib())
        return {};
    const std::optional<QString> open = m_model.documents().text(item.id);
    const QString path = open ? QString() : m_model.fileURL(item);
    QString stamp;
    if (!open) {
        const QFileInfo file(path);
        stamp = QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }
    const auto found = m_inline.constFind(item.id);
    if (found != m_inline.constEnd() && (open ? found->fileStamp.isEmpty() && found->text == *open
                                              : found->fileStamp == stamp))
        return found->tags;
    ++m_scans;
    const QString text = open ? *open : m_model.loadDocumentText(item.id);
    const QStringList tags = Tags::inlineTags(text);
    m_inline.insert(item.id, InlineEntry{open ? text : QString(), stamp, tags});
    return tags;
}

QHash<QString, QList<QUuid>> ProjectTags::buildTagIndex()
{
    const quint64 tick = m_model.editTicker().tick();
    const quint64 structure = m_model.structureVersion();
    if (m_cached && m_cached->tick == tick && m_cached->structure == structure)
        return m_cached->tags;
    QHash<QString, QString> displayName; // lower-cased form to first written form
    QHash<QString, QSet<QUuid>> documents;
    QList<QString> order;
    const auto add = [&](const QString &tag, const QUuid &id) {
        if (Tags::isReserved(tag))
            return;
        const QString lower = tag.toLower();
        if (!displayName.contains(lower)) {
            displayName.insert(lower, tag);
            order.append(lower);
        }
        documents[lower].insert(id);
    };
    for (const BinderItem &item : taggedDocuments()) {
        for (const QString &tag : item.keywords.value_or(QStringList{}))
            add(tag, item.id);
        for (const QString &tag : inlineTagsOf(item))
            add(tag, item.id);
    }
    QHash<QString, QList<QUuid>> index;
    for (const QString &lower : std::as_const(order))
        index.insert(displayName.value(lower), documents.value(lower).values());
    m_cached = Cached{tick, structure, index};
    return index;
}

QSet<QUuid> ProjectTags::documentsWithTag(const QString &tag)
{
    const QString wanted = Tags::normalized(tag).value_or(tag).toLower();
    const QHash<QString, QList<QUuid>> index = buildTagIndex();
    for (auto it = index.begin(); it != index.end(); ++it)
        if (it.key().toLower() == wanted)
            return QSet<QUuid>(it.value().begin(), it.value().end());
    return {};
}

void ProjectTags::addTag(const QString &tag, const QUuid &item)
{
    if (Tags::isReserved(tag))
        return;
    const bool found = m_model.mutateItem(item, [&](BinderItem &binderItem) {
        QStringList tags = binderItem.keywords.value_or(QStringList{});
        for (const QString &existing : std::as_const(tags))
            if (existing.compare(tag, Qt::CaseInsensitive) == 0)
                return;
        tags.append(tag);
        binderItem.keywords = tags;
    });
    if (found && m_model.services().scheduleManifestSave)
        m_model.services().scheduleManifestSave();
}

void ProjectTags::removeTag(const QString &tag, const QUuid &item)
{
    const bool found = m_model.mutateItem(item, [&](BinderItem &binderItem) { tagsRemoving(binderItem, tag); });
    if (found && m_model.services().scheduleManifestSave)
        m_model.services().scheduleManifestSave();
}

void ProjectTags::tagsRemoving(BinderItem &item, const QString &tag)
{
    if (!item.keywords)
        return;
    QStringList tags = *item.keywords;
    tags.removeIf([&](const QString &t) { return t.toLower() == tag.toLower(); });
    item.keywords = tags.isEmpty() ? std::nullopt : std::optional(tags);
}

void ProjectTags::renameTag(const QString &oldTag, const QString &newName)
{
    const std::optional<QString> renamed = Tags::normalized(newName);
    if (!renamed || *renamed == oldTag)
        return;
    const Regex pattern(QStringLiteral("(?<![\\p{L}\\p{N}#])#") + Regex::escapedPattern(oldTag)
                            + QStringLiteral("(?![\\p{L}\\p{N}_/-])"),
                        Regex::CaseInsensitive);
    if (!pattern.isValid())
        return;
    for (const BinderItem &item : taggedDocuments()) {
        const QStringList stored = item.keywords.value_or(QStringList{});
        const bool carries = std::any_of(stored.begin(), stored.end(), [&](const QString &t) {
            return t.compare(oldTag, Qt::CaseInsensitive) == 0;
        });
        if (carries) {
            m_model.mutateItem(item.id, [&](BinderItem &binderItem) {
                tagsRemoving(binderItem, oldTag);
                QStringList tags = binderItem.keywords.value_or(QStringList{});
                const bool present = std::any_of(tags.begin(), tags.end(), [&](const QString &t) {
                    return t.compare(*renamed, Qt::CaseInsensitive) == 0;
                });
                if (!present)
                    tags.append(*renamed);
                binderItem.keywords = tags;
            });
        }
        if (item.isTypst() || item.isMetadata() || item.isBib())
            continue;
        const QString text = m_model.loadDocumentText(item.id);
        if (text.isEmpty() || !pattern.contains(text))
            continue;
        m_model.setDocumentText(pattern.replace(text, Regex::escapedTemplate(u'#' + *renamed)), item.id);
    }
    if (m_model.services().scheduleManifestSave)
        m_model.services().scheduleManifestSave();
}

} // namespace velto
