#include "app/editor/rules/TableLines.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto::TableLines {

namespace {

// Every grapheme cluster of the line is one of `allowed` (each allowed
// character being a cluster of its own).
bool onlyClustersOf(QStringView line, QStringView allowed)
{
    // A character not allowed fails either way: found without the clusters.
    for (const QChar c : line)
        if (!allowed.contains(c))
            return false;
    for (const TextRange &cluster : Unicode::graphemeClusters(line)) {
        if (cluster.length != 1 || !allowed.contains(line.at(cluster.location)))
            return false;
    }
    return true;
}

// Whether the line has `c` as a cluster of its own.
bool containsCluster(QStringView line, QChar c)
{
    if (!line.contains(c))
        return false;
    for (const TextRange &cluster : Unicode::graphemeClusters(line))
        if (cluster.length == 1 && line.at(cluster.location) == c)
            return true;
    return false;
}

bool startsWithCluster(QStringView line, QChar c)
{
    // Most lines are ruled out by their first character, read alone.
    if (line.isEmpty() || line.at(0) != c)
        return false;
    const QList<TextRange> clusters = Unicode::graphemeClusters(line);
    return !clusters.isEmpty() && clusters.first().length == 1 && line.at(0) == c;
}

} // namespace

bool lineMatchesRulePattern(QStringView line, QChar first, QChar required, QStringView allowed)
{
    const QString trimmed = LineText::trimmedSpacesAndTabs(line);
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
    const QString trimmed = LineText::trimmedSpacesAndTabs(line);
    if (trimmed.size() <= 1 || !startsWithCluster(trimmed, u'+'))
        return false;
    if (!containsCluster(trimmed, u'-') && !containsCluster(trimmed, u'='))
        return false;
    return onlyClustersOf(trimmed, u"+-=: \t");
}

} // namespace velto::TableLines
