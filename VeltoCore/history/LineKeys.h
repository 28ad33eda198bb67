#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Lines turned into small integers so that diffs compare numbers, with two
// lines sharing a number exactly when they are canonically equivalent.
namespace velto::LineKeys {

class Table {
public:
    // Room for about `expectedLines` distinct lines before the table grows.
    explicit Table(qsizetype expectedLines = 0);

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

// True when the text is in normal form whatever follows or precedes it:
// every code unit lies below the combining marks (U+0300), where nothing
// decomposes or composes.
bool isTriviallyNormal(QStringView text);

} // namespace velto::LineKeys
