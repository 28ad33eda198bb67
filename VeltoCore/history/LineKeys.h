#pragma once

#include "VeltoCore/foundation/ProcessMemory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <vector>

// Lines turned into small integers so that diffs compare numbers, with two
// lines sharing a number exactly when they are canonically equivalent.
namespace velto::LineKeys {

class Table {
public:
    // Room for about `expectedLines` distinct lines before the table grows,
    // and for `mostLines` (at least `expectedLines`) before its list of
    // lines moves; pages of the list never reached are never touched.
    explicit Table(qsizetype expectedLines = 0, qsizetype mostLines = 0);

    // The number of a line; equal numbers for canonically equivalent lines.
    // The table keeps views of the lines it is given: their text must
    // outlive the table.
    int key(QStringView line);
    QList<int> keys(const QStringList &lines);
    std::vector<int> keys(const std::vector<QStringView> &lines);

private:
    int insert(QStringView normal, quint64 hash);
    void grow();

    // Open addressing over the distinct lines: a slot holds a number + 1
    // (0 when free) and the line's hash; the numbers index m_lines.
    struct Slot {
        quint32 hash = 0;
        qint32 numberPlusOne = 0;
    };
    std::vector<Slot> m_slots;
    std::vector<QStringView> m_lines;
    // The normal forms the table made itself, which its views point into.
    std::vector<QString> m_normalForms;
};

// Equal unit for unit: the lengths, then one memcmp, inline rather than a
// call into QtCore for every line of a mostly unchanged text.
inline bool sameUnits(QStringView a, QStringView b)
{
    return a.size() == b.size()
           && (a.isEmpty() || std::memcmp(a.utf16(), b.utf16(), size_t(a.size()) * sizeof(char16_t)) == 0);
}

// The keys of `lines` given the keys of `baseLines` (from the same table),
// for lines that are mostly the base's lines unchanged and in order (the
// new side of a diff, a side of a merge). A line equal unit for unit to the
// base line it faces takes that line's key, the key the table would give
// it, without being hashed and looked up; the facing line follows the last
// line found in the base again, so an insertion or deletion only costs the
// lines up to the next one found. The keys are those of keying every line.
// `Lines` is any list of QStringView by index (std::vector<QStringView>).
template <typename Keys, typename Lines = std::vector<QStringView>>
Keys keysFacing(Table &table, const Lines &lines, const Lines &baseLines, const Keys &baseKeys)
{
    const qsizetype baseCount = qsizetype(baseLines.size());
    // Where each key of the base was last seen in it, for every key up to
    // the base's highest (a first text's keys are numbered from 0 as they
    // are met, so there are at most as many as the base has lines). Both
    // lists are written whole: their fresh pages are given in one call each.
    size_t keyCount = 0;
    for (qsizetype i = 0; i < baseCount; ++i)
        keyCount = std::max(keyCount, size_t(baseKeys[i]) + 1);
    std::vector<qsizetype> whereInBase;
    whereInBase.reserve(keyCount);
    ProcessMemory::populateForWriting(whereInBase.data(), keyCount * sizeof(qsizetype));
    whereInBase.assign(keyCount, -1);
    for (qsizetype i = 0; i < baseCount; ++i)
        whereInBase[size_t(baseKeys[i])] = i;
    Keys keys;
    keys.reserve(qsizetype(lines.size()));
    ProcessMemory::populateForWriting(keys.data(), size_t(lines.size()) * sizeof(typename Keys::value_type));
    qsizetype shift = 0; // the base line facing line j is j + shift
    for (qsizetype j = 0; j < qsizetype(lines.size()); ++j) {
        const qsizetype facing = j + shift;
        if (facing >= 0 && facing < baseCount && sameUnits(lines[size_t(j)], baseLines[size_t(facing)])) {
            keys.push_back(baseKeys[facing]);
            continue;
        }
        const int key = table.key(lines[size_t(j)]);
        keys.push_back(key);
        if (size_t(key) < whereInBase.size() && whereInBase[size_t(key)] >= 0)
            shift = whereInBase[size_t(key)] - j;
    }
    return keys;
}

// True when the text is in normal form whatever follows or precedes it:
// every code unit lies below the combining marks (U+0300), where nothing
// decomposes or composes.
bool isTriviallyNormal(QStringView text);

} // namespace velto::LineKeys
