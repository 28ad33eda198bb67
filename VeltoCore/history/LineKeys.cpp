#include "VeltoCore/history/LineKeys.h"

#include <QHash>

namespace velto::LineKeys {

namespace {

bool isPlainAscii(const QString &line)
{
    for (QChar c : line) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

int Table::key(const QString &line)
{
    // ASCII is already in normal form; skip the normaliser for the common case.
    const QString normal = isPlainAscii(line) ? line : line.normalized(QString::NormalizationForm_C);
    auto it = m_numbers.constFind(normal);
    if (it != m_numbers.constEnd())
        return it.value();
    const int number = int(m_numbers.size());
    m_numbers.insert(normal, number);
    return number;
}

QList<int> Table::keys(const QStringList &lines)
{
    QList<int> result;
    result.reserve(lines.size());
    for (const QString &line : lines)
        result.append(key(line));
    return result;
}

} // namespace velto::LineKeys
