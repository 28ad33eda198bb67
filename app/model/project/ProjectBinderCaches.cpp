// Values derived from the whole binder, cached per structure version, and
// the debounced follow-ups of a text edit.
#include "app/model/project/ProjectModel.h"

#include "app/model/project/BinderListing.h"

#include <QCollator>
#include <QTimer>

#include <utility>
#include <vector>

namespace velto {

namespace {
// Counted from the latest edit, since both timers are restarted by each call that reaches them.
constexpr int editTickDelayMs = 100;
constexpr int commentReanchorDelayMs = 250;

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Whether two binders hold the same items, without walking the lists they
// share (a binder and its copy changed in a few places share the rest).
bool sameBinderTree(const QList<BinderItem> &a, const QList<BinderItem> &b)
{
    // One pair of child lists, with the index of the next pair of items to compare.
    struct Frame {
        const QList<BinderItem> *left;
        const QList<BinderItem> *right;
        qsizetype next;
    };
    std::vector<Frame> stack{{&a, &b, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        // Sizes are compared when a pair of lists is first reached, so the indexing below stays in
        // range for both.
        if (top.next == 0 && (top.left->size() != top.right->size()))
            return false;
        // Lists that share storage are equal in full, so their whole subtree is skipped. This is
        // what keeps comparing a binder with its lightly edited copy cheap.
        if (top.next == top.left->size() || (top.next == 0 && top.left->isSharedWith(*top.right))) {
            stack.pop_back();
            continue;
        }
        const BinderItem &l = top.left->at(top.next);
        const BinderItem &r = top.right->at(top.next);
        ++top.next;
        // Only the item's own fields are compared here; its children get a frame of their own. l
        // and r refer into the binders, not the stack, so the push leaves them valid.
        if (!l.ownFieldsEqual(r))
            return false;
        stack.push_back({&l.children, &r.children, 0}); // `top` is gone from here on
    }
    return true;
}
} // namespace

// Tries the list cached for this structure version, then the one offered by a worker, and only
// then walks the binder. Whichever is used becomes the cache for the version.
QStringList ProjectModel::wikiLinkTitles()
{
    if (m_cachedWikiTitles && m_cachedWikiTitles->first == m_structureVersion)
        return m_cachedWikiTitles->second;
    // Listed on a worker for this binder (see offerBinderListing). The
    // trees share all they did not both change, so comparing them is cheap.
    if (m_offeredWikiTitles && m_offeredWikiTitles->first.id == m_root.id
        && sameBinderTree(m_offeredWikiTitles->first.children, m_root.children)) {
        // The offer is taken out as it is used: from here on the cached copy answers.
        const QStringList titles = std::exchange(m_offeredWikiTitles, std::nullopt)->second;
        m_cachedWikiTitles = std::pair{m_structureVersion, titles};
        return titles;
    }
    // An offer that does not match the binder is dropped, so the trees are not compared again for
    // it.
    m_offeredWikiTitles.reset();
    const QStringList titles = wikiLinkTitlesOf(m_root);
    m_cachedWikiTitles = std::pair{m_structureVersion, titles};
    return titles;
}

// Reads nothing but `root`, whose own title is not listed. A folder "Part" gives "Part/", a
// document "Notes" with children gives both "Notes/" and "Notes", and one without children gives
// just "Notes".
QStringList ProjectModel::wikiLinkTitlesOf(const BinderItem &root)
{
    QStringList titles;
    QSet<QString> seen;
    const auto offer = [&](const QString &title) {
        // Duplicates are matched exactly, so "Notes" and "notes" both stay.
        if (!seen.contains(title)) {
            seen.insert(title);
            titles.append(title);
        }
    };
    const auto take = [&](const BinderItem &item) {
        if (item.isResource || item.title.isEmpty())
            return;
        if (item.isFolder || !item.children.isEmpty())
            offer(item.title + u'/');
        if (!item.isFolder)
            offer(item.title);
    };
    for (const BinderItem &top : root.children) {
        // Skipped with all they contain, but only at the top level: a folder of the same name
        // deeper down is listed.
        if (top.isFolder && (top.title == QLatin1String("Trash") || top.title == QLatin1String("Templates")))
            continue;
        // Read where they stand: a copy of every item cost a large binder
        // a pass of its own.
        take(top);
        top.forEachDescendant([&](const BinderItem &item) { take(item); });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Titles that differ only in case compare equal here; the stable sort keeps them in binder
    // order.
    std::stable_sort(titles.begin(), titles.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return titles;
}

// Nothing is checked on arrival: the titles are stored with the tree they were listed from, and
// wikiLinkTitles compares that tree with the binder before using them.
void ProjectModel::offerBinderListing(const BinderItem &root, const BinderListing &listing)
{
    offerTreeIndex(root, listing.index);
    m_offeredWikiTitles.emplace(listing.titled, listing.wikiTitles);
}

bool ProjectModel::manuscriptUsesTypst()
{
    if (m_cachedManuscriptHasTypst && m_cachedManuscriptHasTypst->first == m_structureVersion)
        return m_cachedManuscriptHasTypst->second;
    bool uses = false;
    for (const auto &entry : m_root.flattened(0)) {
        const BinderItem &item = entry.first;
        // The trash test comes last because it searches the Trash folder for each item that gets
        // this far.
        if (item.isTypst() && item.includeInCompile && !isInTrash(item.id)) {
            uses = true;
            break;
        }
    }
    m_cachedManuscriptHasTypst = std::pair{m_structureVersion, uses};
    return uses;
}

// The value starts with the edit tick, so a text edit changes it once the tick is bumped, even if
// no item changed. At tick 7, an included item with both heading flags off adds
// "ID:1:section:0:0:Title" after "7|".
QString ProjectModel::manuscriptSignature()
{
    const quint64 tick = m_editTicker->tick();
    if (m_cachedManuscriptSignature && m_cachedManuscriptSignature->tick == tick
        && m_cachedManuscriptSignature->structure == m_structureVersion)
        return m_cachedManuscriptSignature->value;
    QStringList entries;
    for (const auto &entry : m_root.flattened(0)) {
        const BinderItem &item = entry.first;
        entries.append(item.id.toString(QUuid::WithoutBraces).toUpper() + u':' + flag(item.includeInCompile) + u':'
                       + item.sectionType + u':' + flag(item.unnumberedHeading) + u':'
                       + flag(item.unlistedHeading) + u':' + item.title);
    }
    const QString value = QString::number(tick) + u'|' + entries.join(u';');
    m_cachedManuscriptSignature = SignatureCache{tick, m_structureVersion, value};
    return value;
}

QList<BinderItem> ProjectModel::wikiLinkCandidates(const std::optional<QUuid> &scope)
{
    QList<std::pair<BinderItem, int>> walk;
    // A scope that names no item falls back to the whole binder.
    const auto scopeItem = scope ? itemWithID(*scope) : std::nullopt;
    if (scopeItem)
        walk = scopeItem->flattened(0);
    else
        walk = m_root.flattened(0);
    const auto trash = trashFolder();
    QList<BinderItem> candidates;
    for (const auto &entry : walk) {
        const BinderItem &item = entry.first;
        if (item.isResource)
            continue;
        // Drops what lies inside Trash; the folder itself remains a candidate.
        if (trash && trash->id != item.id && trash->find(item.id))
            continue;
        candidates.append(item);
    }
    return candidates;
}

// The order of `matches` decides: the first one outside the top-level Templates folder wins, and
// if all are inside it, the first of them.
std::optional<BinderItem> ProjectModel::preferredWikiLinkTarget(const QList<BinderItem> &matches) const
{
    if (matches.isEmpty())
        return std::nullopt;
    std::optional<BinderItem> templates;
    for (const BinderItem &top : m_root.children) {
        if (top.isFolder && top.title == QLatin1String("Templates")) {
            templates = top;
            break;
        }
    }
    if (!templates)
        return matches.first();
    for (const BinderItem &match : matches) {
        if (!templates->find(match.id))
            return match;
    }
    return matches.first();
}

// Edits at 0, 60 and 120 ms give a single bump at 220 ms, because each call restarts the timer.
void ProjectModel::scheduleEditTick()
{
    if (!m_editBumpTimer) {
        m_editBumpTimer = new QTimer(this);
        m_editBumpTimer->setSingleShot(true);
        connect(m_editBumpTimer, &QTimer::timeout, this, [this] { m_editTicker->bump(); });
    }
    m_editBumpTimer->start(editTickDelayMs);
}

void ProjectModel::scheduleCommentReanchor(const QUuid &documentID)
{
    if (!m_services.hasSidecarComments || !m_services.hasSidecarComments(documentID))
        return;
    if (!m_commentReanchorTimer) {
        m_commentReanchorTimer = new QTimer(this);
        m_commentReanchorTimer->setSingleShot(true);
        connect(m_commentReanchorTimer, &QTimer::timeout, this, [this] {
            const auto id = m_commentReanchorID;
            // Cleared before the service is called, so an identifier scheduled during that call is
            // not lost.
            m_commentReanchorID.reset();
            if (id && m_services.reanchorSidecarComments)
                m_services.reanchorSidecarComments(*id);
        });
    }
    m_commentReanchorID = documentID;
    m_commentReanchorTimer->start(commentReanchorDelayMs);
}

void ProjectModel::appendChild(BinderItem &node, const BinderItem &child)
{
    node.children.append(child);
}

// No position means the end, and others are clamped: with three children, 9 becomes 3 and -1
// becomes 0.
void ProjectModel::insertChild(BinderItem &node, const BinderItem &child, std::optional<qsizetype> position)
{
    const qsizetype count = node.children.size();
    const qsizetype at = position ? std::clamp<qsizetype>(*position, 0, count) : count;
    node.children.insert(at, child);
}

// An index of -1 inserts at the front; the last index or beyond appends.
void ProjectModel::insertChildAfter(BinderItem &node, const BinderItem &child, qsizetype index)
{
    insertChild(node, child, std::clamp<qsizetype>(index + 1, 0, node.children.size()));
}

} // namespace velto
