#include "app/model/review/MarkdownSections.h"

#include "app/model/review/ReviewDocuments.h"

#include <algorithm>

namespace velto::MarkdownSections {

namespace {

bool isBlank(const QString &line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

bool isFence(const QString &line)
{
    const QString trimmed = ReviewDocuments::trimmedSpacesAndTabs(line);
    return trimmed.startsWith(QLatin1StringView("```")) || trimmed.startsWith(QLatin1StringView("~~~"));
}

struct Node {
    int level = 1;
    QString title;
    QString body;
    QList<qsizetype> children;
};

Section toSection(const QList<Node> &nodes, qsizetype index)
{
    Section section{nodes[index].title, nodes[index].body, {}};
    for (const qsizetype child : nodes[index].children)
        section.children.append(toSection(nodes, child));
    return section;
}

} // namespace

std::optional<int> headingLevel(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == u' ')
        ++i;
    if (i > 3 || i == line.size())
        return std::nullopt;
    qsizetype hashes = 0;
    while (i + hashes < line.size() && line.at(i + hashes) == u'#')
        ++hashes;
    if (hashes < 1 || hashes > 6)
        return std::nullopt;
    const qsizetype next = i + hashes;
    if (next == line.size() || line.at(next) == u' ' || line.at(next) == u'\t')
        return int(hashes);
    return std::nullopt;
}

QString headingTitle(const QString &line)
{
    QString title = ReviewDocuments::trimmedSpacesAndTabs(line);
    while (title.startsWith(u'#'))
        title.remove(0, 1);
    title = ReviewDocuments::trimmedSpacesAndTabs(title);
    while (title.endsWith(u'#'))
        title.chop(1);
    return ReviewDocuments::trimmedSpacesAndTabs(title);
}

QString trimBlankLines(const QStringList &lines)
{
    qsizetype start = 0;
    qsizetype end = lines.size();
    while (start < end && isBlank(lines[start]))
        ++start;
    while (end > start && isBlank(lines[end - 1]))
        --end;
    return lines.mid(start, end - start).join(u'\n');
}

Split split(const QString &text, int level, bool nested)
{
    if (level == 0)
        return {text, {}};
    const int cutoff = std::clamp(level, 1, 6);
    const QStringList lines = text.split(u'\n');
    struct Heading {
        qsizetype line;
        int level;
        QString title;
    };
    QList<Heading> headings;
    bool fenced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isFence(lines[i])) {
            fenced = !fenced;
            continue;
        }
        if (fenced)
            continue;
        const std::optional<int> found = headingLevel(lines[i]);
        if (found && *found <= cutoff) {
            const QString title = headingTitle(lines[i]);
            headings.append({i, *found, title.isEmpty() ? QStringLiteral("Untitled") : title});
        }
    }
    if (headings.isEmpty())
        return {text, {}};
    Split result;
    result.preamble = lines.mid(0, headings.first().line).join(u'\n');
    QList<Node> nodes;
    for (qsizetype h = 0; h < headings.size(); ++h) {
        const qsizetype from = headings[h].line + 1;
        const qsizetype to = h + 1 < headings.size() ? headings[h + 1].line : lines.size();
        nodes.append({headings[h].level, headings[h].title, trimBlankLines(lines.mid(from, to - from)), {}});
    }
    if (!nested) {
        for (const Node &node : std::as_const(nodes))
            result.sections.append({node.title, node.body, {}});
        return result;
    }
    QList<qsizetype> roots;
    QList<qsizetype> stack;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        while (!stack.isEmpty() && nodes[stack.last()].level >= nodes[i].level)
            stack.removeLast();
        if (stack.isEmpty())
            roots.append(i);
        else
            nodes[stack.last()].children.append(i);
        stack.append(i);
    }
    for (const qsizetype root : std::as_const(roots))
        result.sections.append(toSection(nodes, root));
    return result;
}

} // namespace velto::MarkdownSections
