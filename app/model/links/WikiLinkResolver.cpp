/*
 * Flattens the binder into a pre-order list, so that every subtree is one contiguous range of
 * indexes, and answers title and path lookups on that list. The constructor fills the list and
 * both lookup tables; the queries only read them. Resolving a path narrows the range component by
 * component, while the hash of case-folded titles supplies the candidates.
 */
#include "app/model/links/WikiLinkResolver.h"

#include "VeltoCore/model/OutlineText.h"
#include "VeltoCore/foundation/Regex.h"

#include <vector>

namespace velto {

WikiLinkResolver::WikiLinkResolver(const BinderItem &root)
{
    // Only the first top-level folder of each kind counts; a second one is treated as an ordinary
    // item.
    std::optional<QUuid> trashID;
    std::optional<QUuid> templatesID;
    for (const BinderItem &top : root.children) {
        if (!trashID && top.isTrashFolder())
            trashID = top.id;
        if (!templatesID && top.isTemplatesFolder())
            templatesID = top.id;
    }
    struct Frame {
        const QList<BinderItem> *list;
        qsizetype next;
        qsizetype entry; // the parent's entry, -1 for the root
        bool inTrash;
        bool inTemplates;
    };
    // An explicit stack replaces recursion. Its frames point into the lists of `root`, which must
    // therefore stay unchanged until the loop ends.
    std::vector<Frame> stack{{&root.children, 0, -1, false, false}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        // With its children used up, the parent learns where its subtree stops: a folder at index
        // 2 with three descendants at 3 to 5 gets 6.
        if (top.next == top.list->size()) {
            if (top.entry >= 0)
                m_entries[top.entry].subtreeEnd = m_entries.size();
            stack.pop_back();
            continue;
        }
        const BinderItem &item = top.list->at(top.next++);
        Entry entry;
        entry.id = item.id;
        entry.title = item.title;
        entry.isFolder = item.isFolder;
        entry.isResource = item.isResource;
        // The Trash folder itself stays live and only what lies below it does not, whereas the
        // Templates folder counts as being in templates itself.
        entry.live = !top.inTrash;
        const bool isTemplates = templatesID && item.id == *templatesID;
        entry.inTemplates = top.inTemplates || isTemplates;
        const qsizetype index = m_entries.size();
        // Right for an item without children; for others it is overwritten when their frame is
        // popped.
        entry.subtreeEnd = index + 1;
        m_entries.append(entry);
        m_byTitle[item.title.toCaseFolded()].append(index);
        m_byID.insert(item.id, index);
        if (!item.children.isEmpty()) {
            const bool childrenInTrash = top.inTrash || (trashID && item.id == *trashID);
            // Must stay the last use of the frame in this pass: growing the vector may move the
            // frames and leave `top` dangling.
            stack.push_back({&item.children, 0, index, childrenInTrash, entry.inTemplates});
        }
    }
}

const Regex &WikiLinkResolver::pattern()
{
    static const Regex regex(QStringLiteral("\\[\\[([^\\[\\]\\n]+)\\]\\]"));
    return regex;
}

QStringList WikiLinkResolver::trimmedComponents(const QString &target)
{
    QStringList components;
    for (const QString &part : target.split(u'/'))
        components.append(OutlineText::trimmedSpacesAndTabs(part).toString());
    return components;
}

bool WikiLinkResolver::titlesEqual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<qsizetype> WikiLinkResolver::titled(const QString &title, qsizetype begin, qsizetype end) const
{
    QList<qsizetype> found;
    const auto it = m_byTitle.constFind(title.toCaseFolded());
    if (it == m_byTitle.constEnd())
        return found;
    for (qsizetype index : *it) {
        // The folded key only narrows the search; titlesEqual decides, so lookups follow the same
        // equality as the public comparison.
        if (index >= begin && index < end && titlesEqual(m_entries.at(index).title, title))
            found.append(index);
    }
    return found;
}

// Candidates come in pre-order, so the earliest one outside Templates wins: of 4 (a template) and
// 9, it is 9. If all are templates, the first is taken.
std::optional<qsizetype> WikiLinkResolver::preferred(const QList<qsizetype> &candidates) const
{
    if (candidates.isEmpty())
        return std::nullopt;
    for (qsizetype index : candidates) {
        if (!m_entries.at(index).inTemplates)
            return index;
    }
    return candidates.first();
}

std::optional<QUuid> WikiLinkResolver::resolve(const QString &target) const
{
    const auto isLiveDocument = [this](qsizetype index) {
        const Entry &entry = m_entries.at(index);
        return entry.live && !entry.isFolder && !entry.isResource;
    };
    // The whole target goes first, so a document titled "A/B" wins over a document B below A.
    QList<qsizetype> direct = titled(target, 0, m_entries.size());
    direct.removeIf([&](qsizetype index) { return !isLiveDocument(index); });
    if (const auto index = preferred(direct))
        return m_entries.at(*index).id;

    QStringList components = trimmedComponents(target);
    components.removeIf([](const QString &component) { return component.isEmpty(); });
    if (components.size() < 2)
        return std::nullopt;
    const QString documentTitle = components.takeLast();
    qsizetype begin = 0;
    qsizetype end = m_entries.size();
    // Each component settles on one item, folder or document, and the next is sought only below
    // it; another item of the same title is not tried later.
    for (const QString &component : std::as_const(components)) {
        QList<qsizetype> matches = titled(component, begin, end);
        matches.removeIf([&](qsizetype index) {
            const Entry &entry = m_entries.at(index);
            return entry.isResource || !entry.live;
        });
        const auto scope = preferred(matches);
        if (!scope)
            return std::nullopt;
        // Leaves out the scope itself: for index 2 with subtreeEnd 6 the next search covers 3 to
        // 5. A childless scope gives an empty range.
        begin = *scope + 1;
        end = m_entries.at(*scope).subtreeEnd;
    }
    QList<qsizetype> last = titled(documentTitle, begin, end);
    last.removeIf([&](qsizetype index) { return !isLiveDocument(index); });
    if (const auto index = preferred(last))
        return m_entries.at(*index).id;
    return std::nullopt;
}

// Templates count here too, unlike in the preference among matches.
int WikiLinkResolver::liveDocumentCount(const QString &title) const
{
    int count = 0;
    for (qsizetype index : titled(title, 0, m_entries.size())) {
        const Entry &entry = m_entries.at(index);
        if (entry.live && !entry.isFolder && !entry.isResource)
            ++count;
    }
    return count;
}

bool WikiLinkResolver::isLive(const QUuid &id) const
{
    const auto it = m_byID.constFind(id);
    return it != m_byID.constEnd() && m_entries.at(*it).live;
}

bool WikiLinkResolver::isInTemplates(const QUuid &id) const
{
    const auto it = m_byID.constFind(id);
    return it != m_byID.constEnd() && m_entries.at(*it).inTemplates;
}

} // namespace velto
