#include "VeltoCore/history/TextDiff.h"

#include "VeltoCore/history/LineKeys.h"

#include <QHash>
#include <vector>

namespace velto {

DiffLine::DiffLine(Kind kind, QString text)
    : id(QUuid::createUuid()), kind(kind), text(std::move(text))
{
}

size_t qHash(const DiffLine &line, size_t seed)
{
    return qHashMulti(seed, line.id, int(line.kind), line.text);
}

namespace TextDiff {

namespace {

bool isNewline(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The largest alignment table ever built, in cells (two bytes each), so a
// caller's large limit cannot exhaust memory on two long texts.
constexpr qint64 maxTableCells = qint64(4096) * 4096;

} // namespace

QStringList splitLines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (isNewline(text.at(i).unicode())) {
            result.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    result.append(text.mid(start));
    return result;
}

QList<DiffLine> lines(const QString &oldText, const QString &newText, int limit)
{
    const QStringList oldLines = splitLines(oldText);
    const QStringList newLines = splitLines(newText);
    const qsizetype n = oldLines.size();
    const qsizetype m = newLines.size();
    QList<DiffLine> result;
    result.reserve(n + m);

    if (n > limit || m > limit || qint64(n + 1) * qint64(m + 1) > maxTableCells) {
        for (const QString &line : oldLines)
            result.append(DiffLine(DiffLine::Kind::Removed, line));
        for (const QString &line : newLines)
            result.append(DiffLine(DiffLine::Kind::Added, line));
        return result;
    }

    LineKeys::Table table;
    const QList<int> a = table.keys(oldLines);
    const QList<int> b = table.keys(newLines);
    const size_t width = size_t(m + 1);
    // With the cell cap, lengths stay far below 65536: 16 bits per cell suffice.
    std::vector<quint16> t(size_t(n + 1) * width, 0);
    auto at = [&](qsizetype i, qsizetype j) -> quint16 & { return t[size_t(i) * width + size_t(j)]; };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            if (a[i] == b[j])
                at(i, j) = quint16(at(i + 1, j + 1) + 1);
            else
                at(i, j) = std::max(at(i + 1, j), at(i, j + 1));
        }
    }

    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            result.append(DiffLine(DiffLine::Kind::Same, oldLines[i]));
            ++i;
            ++j;
        } else if (at(i + 1, j) < at(i, j + 1)) {
            result.append(DiffLine(DiffLine::Kind::Added, newLines[j]));
            ++j;
        } else {
            result.append(DiffLine(DiffLine::Kind::Removed, oldLines[i]));
            ++i;
        }
    }
    for (; i < n; ++i)
        result.append(DiffLine(DiffLine::Kind::Removed, oldLines[i]));
    for (; j < m; ++j)
        result.append(DiffLine(DiffLine::Kind::Added, newLines[j]));
    return result;
}

std::pair<int, int> summary(const QList<DiffLine> &lines)
{
    int added = 0;
    int removed = 0;
    for (const DiffLine &line : lines) {
        if (line.kind == DiffLine::Kind::Added)
            ++added;
        else if (line.kind == DiffLine::Kind::Removed)
            ++removed;
    }
    return {added, removed};
}

} // namespace TextDiff

} // namespace velto
