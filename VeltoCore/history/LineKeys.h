#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Lines turned into small integers so that diffs compare numbers, with two
// lines sharing a number exactly when they are canonically equivalent.
namespace velto::LineKeys {

class Table {
public:
    // The number of a line; equal numbers for canonically equivalent lines.
    int key(const QString &line);
    QList<int> keys(const QStringList &lines);

private:
    QHash<QString, int> m_numbers;
};

} // namespace velto::LineKeys
