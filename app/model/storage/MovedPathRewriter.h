#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

namespace velto {

// Replaces the old paths of moved files by their new paths in a text, all
// in one pass over the text: at each place the longest old path that starts
// there is replaced, and what was put in is not looked at again (a file
// moved to where another moved away from keeps its links apart from the
// other's). Built once for a move of many files, it answers each text in
// time that grows with the text, not with the number of moved files.
class MovedPathRewriter {
public:
    explicit MovedPathRewriter(const QList<std::pair<QString, QString>> &pairs);

    bool isEmpty() const { return m_pairs.empty(); }
    // The rewritten text, or nothing when no old path occurs in it.
    std::optional<QString> rewrite(QStringView text) const;

private:
    // The index of the longest old path `text` starts with, or -1.
    qsizetype longestAt(QStringView text) const;

    // Sorted by old path, one pair per old path (the first given).
    std::vector<std::pair<QString, QString>> m_pairs;
    // Which code units (and pairs of them) an old path starts with: most
    // places of a text start none.
    std::vector<bool> m_firstUnits;
    std::vector<quint32> m_firstTwoUnits; // sorted
    bool m_anySingleUnit = false;
};

} // namespace velto
