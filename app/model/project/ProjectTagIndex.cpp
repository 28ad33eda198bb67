// The project-wide tag index, stored tags added from the editor, and the
// cross-reference labels the documents define.
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/model/tags/Tags.h"

#include <QFileInfo>

#include <algorithm>

namespace velto {

namespace {

// Every document below the root outside the top-level Trash, in binder
// order (an item, then its children).
template <typename Visit>
void forEachIndexedDocument(const BinderItem &root, const Visit &visit)
{
    // The lambda receives itself as its first argument because an auto variable cannot be named
    // inside its own initializer, and this lets it recurse without a std::function.
    const auto walk = [&](const auto &self, const QList<BinderItem> &items) -> void {
        for (const BinderItem &item : items) {
            if (!item.isFolder && !item.isResource)
                visit(item);
            // Children are walked whatever the item is, so a document nested under a folder, a
            // resource or another document is still reached.
            if (!item.children.isEmpty())
                self(self, item.children);
        }
    };
    // The top level is handled apart from the recursion so that the title test applies to direct
    // children of the root alone. A folder titled "Trash" deeper down is walked like the rest, and
    // so is a top-level "trash", since the comparison is case-sensitive.
    for (const BinderItem &top : root.children) {
        if (top.isFolder && top.title == QLatin1String("Trash"))
            continue;
        if (!top.isFolder && !top.isResource)
            visit(top);
        walk(walk, top.children);
    }
}

// Documents refused here still enter the index through their stored keywords; only the scan of
// their text is left out.
bool carriesInlineTags(const BinderItem &item)
{
    return !item.isTypst() && !item.isMetadata() && !item.isBib();
}

} // namespace

QMap<QString, QList<QUuid>> ProjectModel::buildTagIndex()
{
    // Read once, before any text is loaded, and stored with the result, so the cached index is
    // labelled with the state it was started from.
    const quint64 tick = m_editTicker->tick();
    if (m_cachedTagIndex && m_cachedTagIndex->tick == tick && m_cachedTagIndex->structure == m_structureVersion)
        return m_cachedTagIndex->tags;
    // Lowercased tag to (display name, its documents in the order found).
    QHash<QString, std::pair<QString, QList<QUuid>>> found;
    forEachIndexedDocument(m_root, [&](const BinderItem &item) {
        QStringList tags = item.keywords.value_or(QStringList());
        if (carriesInlineTags(item)) {
            // This cache is keyed by document alone and a hit is not checked against the text, so
            // the entry has to be dropped whenever the text changes.
            auto cached = m_docInlineTagCache.constFind(item.id);
            if (cached == m_docInlineTagCache.constEnd())
                cached = m_docInlineTagCache.insert(item.id, Tags::inlineTags(loadDocumentText(item.id)));
            tags += *cached;
        }
        for (const QString &tag : std::as_const(tags)) {
            if (Tags::isReserved(tag))
                continue;
            // With "Draft" met first and "draft" later, both land under the key "draft" and show
            // as "Draft". Stored keywords come before inline tags within one document.
            auto &entry = found[tag.toLower()];
            if (entry.first.isEmpty())
                entry.first = tag;
            // A document that has the tag both stored and inline is listed once.
            if (!entry.second.contains(item.id))
                entry.second.append(item.id);
        }
    });
    // The map sorts by display name, case-sensitively, so "Zebra" comes before "apple"; tagNames()
    // hands out this order.
    QMap<QString, QList<QUuid>> index;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        index.insert(it->first, it->second);
    m_cachedTagIndex = TagIndexCache{tick, m_structureVersion, index};
    return index;
}

QStringList ProjectModel::tagNames()
{
    return buildTagIndex().keys();
}

void ProjectModel::addTag(const QString &tag, const QUuid &itemID)
{
    if (tag.isEmpty() || Tags::isReserved(tag))
        return;
    const std::optional<BinderItem> item = itemWithID(itemID);
    if (!item)
        return;
    const QStringList stored = item->keywords.value_or(QStringList());
    // Only stored keywords are compared, so a tag already written in the text can still be stored.
    if (stored.contains(tag, Qt::CaseInsensitive))
        return;
    mutateItem(itemID, [&](BinderItem &changed) { changed.keywords = stored + QStringList{tag}; });
    if (m_services.scheduleManifestSave)
        m_services.scheduleManifestSave();
}

QStringList ProjectModel::crossReferenceKeys()
{
    const quint64 tick = m_editTicker->tick();
    if (m_crossrefKeysCache && m_crossrefKeysCache->first == tick)
        return m_crossrefKeysCache->second;
    // The capture leaves out the "{#" and ends at a space or a closing brace: "{#fig:plot
    // width=5}" gives "fig:plot", and "{#sec-intro}" gives "sec-intro".
    static const Regex label(QStringLiteral("\\{#((?:fig|sec|eq|tbl|lst)(?::|-)[^}\\s]+)"));
    QSet<QString> keys;
    forEachIndexedDocument(m_root, [&](const BinderItem &item) {
        const bool open = m_documents->isOpen(item.id);
        std::optional<std::pair<qint64, QDateTime>> stamp;
        if (!open) {
            const QFileInfo file(fileURL(item));
            stamp = std::make_pair(file.size(), file.lastModified());
        }
        auto cached = m_docCrossrefCache.constFind(item.id);
        // An entry made while the document was open has an empty stamp, which never equals a real
        // one, so the first lookup after closing reads the file again. While a document is open
        // its entry is used without a stamp check.
        if (cached == m_docCrossrefCache.constEnd() || (!open && cached->file != stamp)) {
            CrossrefLabels found{{}, stamp};
            const QString text = loadDocumentText(item.id);
            if (text.contains(QLatin1String("{#"))) {
                for (const RegexMatch &match : label.allMatches(text))
                    found.labels.append(match.captured(1));
            }
            cached = m_docCrossrefCache.insert(item.id, found);
        }
        for (const QString &key : cached->labels)
            keys.insert(key);
    });
    QStringList sorted(keys.cbegin(), keys.cend());
    // By Unicode scalar values, no locale's order (UTF-16 order differs
    // above U+FFFF).
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        // U+1F600 begins with the unit D83D in UTF-16 and would sort before U+FF5E there; as whole
        // code points it sorts after.
        const QList<uint> x = a.toUcs4();
        const QList<uint> y = b.toUcs4();
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    m_crossrefKeysCache = std::make_pair(tick, sorted);
    return sorted;
}

} // namespace velto
