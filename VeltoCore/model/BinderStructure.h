#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

// Roles of a project's top-level folders for any node type with the binder
// node fields `title`, `isFolder`, `includeInCompile` and `children` (a
// QList of the same type). Roles go by exact, case-sensitive titles and the
// compile flag only, never by identifier, so moving or renaming folders
// changes roles. Functions taking a list take the root's children.
namespace velto::BinderStructure {

inline const QSet<QString> &specialTitles()
{
    static const QSet<QString> titles = {QStringLiteral("Research"), QStringLiteral("Bibliography"),
                                         QStringLiteral("Templates"), QStringLiteral("Trash")};
    return titles;
}

inline const QString &journalTitle()
{
    static const QString title = QStringLiteral("Journal");
    return title;
}

template <typename Node>
bool isJournalTitledFolder(const Node &node)
{
    return node.isFolder && node.title == journalTitle();
}

template <typename Node>
bool isJournalFolder(const Node &node)
{
    return isJournalTitledFolder(node) && !node.includeInCompile;
}

// A special folder: one of the four titles, or a Journal kept out of compile.
template <typename Node>
bool isPeripheryFolder(const Node &node)
{
    if (!node.isFolder)
        return false;
    return specialTitles().contains(node.title) || isJournalFolder(node);
}

template <typename Node>
std::optional<qsizetype> draftContainerIndex(const QList<Node> &list)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).isFolder && !isPeripheryFolder(list.at(i)))
            return i;
    return std::nullopt;
}

template <typename Node>
std::optional<Node> draftContainer(const QList<Node> &list)
{
    if (const auto index = draftContainerIndex(list))
        return list.at(*index);
    return std::nullopt;
}

template <typename Node>
qsizetype journalInsertionIndex(const QList<Node> &list)
{
    const auto draft = draftContainerIndex(list);
    return draft ? *draft + 1 : 0;
}

template <typename Node>
bool isFixedRootFolder(qsizetype index, const QList<Node> &list)
{
    if (index < 0 || index >= list.size())
        return false;
    if (isPeripheryFolder(list.at(index)))
        return true;
    const auto draft = draftContainerIndex(list);
    return draft && *draft == index;
}

template <typename Node>
std::optional<qsizetype> draftPromotionIndex(qsizetype index, const QList<Node> &list)
{
    if (index < 0 || index >= list.size())
        return std::nullopt;
    const Node &node = list.at(index);
    if (!node.isFolder || isPeripheryFolder(node))
        return std::nullopt;
    const auto draft = draftContainerIndex(list);
    if (!draft || *draft == index)
        return std::nullopt;
    return draft;
}

template <typename Node>
std::optional<std::pair<qsizetype, qsizetype>> journalBelowDraftMove(const QList<Node> &list)
{
    std::optional<qsizetype> journal;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (isJournalFolder(list.at(i))) {
            journal = i;
            break;
        }
    }
    if (!journal)
        return std::nullopt;
    const auto draft = draftContainerIndex(list);
    if (!draft || *journal >= *draft)
        return std::nullopt;
    return std::make_pair(*journal, *draft);
}

template <typename Node>
QList<qsizetype> contentIndices(const QList<Node> &list)
{
    QList<qsizetype> result;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!isPeripheryFolder(list.at(i)))
            result.append(i);
    return result;
}

// One index (top level) or two (a child of a top-level ordinary folder).
template <typename Node>
std::optional<QList<qsizetype>> journalPath(const QList<Node> &list)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (isJournalFolder(list.at(i)))
            return QList<qsizetype>{i};
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Node &folder = list.at(i);
        if (!folder.isFolder || isPeripheryFolder(folder))
            continue;
        if (folder.title == journalTitle())
            return QList<qsizetype>{i};
        for (qsizetype j = 0; j < folder.children.size(); ++j)
            if (isJournalTitledFolder(folder.children.at(j)))
                return QList<qsizetype>{i, j};
    }
    return std::nullopt;
}

} // namespace velto::BinderStructure
