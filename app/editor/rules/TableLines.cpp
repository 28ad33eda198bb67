#include "app/editor/rules/TableLines.h"

#include "VeltoCore/foundation/Unicode.h"

namespace velto::TableLines {

namespace {

QStringView trimmedHorizontally(QStringView line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    while (end > start && (line.at(end - 1) == u' ' || line.at(end - 1) == u'\t'))
        --end;
    return line.mid(start, end - start);
}

// Every grapheme cluster of the line is one of `allowed` (each allowed
// character being a cluster of its own).
bool onlyClustersOf(QStringView line, QStringView allowed)
{
    for (const TextRange &cluster : Unicode::graphemeClusters(line)) {
        if (cluster.length != 1 || !allowed.contains(line.at(cluster.location)))
            return false;
    }
    return true;
}

// Whether the line has `c` as a cluster of its own.
bool containsCluster(QStringView line, QChar c)
{
    for (const TextRange &cluster : Unicode::graphemeClusters(line))
        if (cluster.length == 1 && line.at(cluster.location) == c)
            return true;
    return false;
}

bool startsWithCluster(QStringView line, QChar c)
{
    const QList<TextRange> clusters = Unicode::graphemeClusters(line);
    return !clusters.isEmpty() && clusters.first().length == 1 && line.at(0) == c;
}

} // namespace

bool lineMatchesRulePattern(QStringView line, QChar first, QChar required, QStringView allowed)
{
    const QStringView trimmed = trimmedHorizontally(line);
    if (trimmed.isEmpty())
        return false;
    return startsWithCluster(trimmed, first) && containsCluster(trimmed, required) && onlyClustersOf(trimmed, allowed);
}

bool isPipeTableDelimiterRow(QStringView line)
{
    return lineMatchesRulePattern(line, u'|', u'-', u"|-: \t");
}

bool isGridTableHeaderRule(QStringView line)
{
    return lineMatchesRulePattern(line, u'+', u'=', u"+=: \t");
}

bool isGridTableRuleLine(QStringView line)
{
    const QStringView trimmed = trimmedHorizontally(line);
    if (trimmed.size() <= 1 || !startsWithCluster(trimmed, u'+'))
        return false;
    if (!containsCluster(trimmed, u'-') && !containsCluster(trimmed, u'='))
        return false;
    return onlyClustersOf(trimmed, u"+-=: \t");
}

} // namespace velto::TableLines
