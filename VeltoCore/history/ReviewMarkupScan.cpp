/*
 * Reads review marks into a tree of nodes and derives everything else from it. parseNodes scans
 * left to right and calls itself for the inside of a highlight; nodes hold only offsets, so each
 * later step needs the very text that was parsed. accept and reject walk the tree and copy the
 * wanted sides, while protectedRanges and attribute work on the flattened list. Text without an
 * opening mark is handed back unchanged or gives an empty list.
 */
#include "VeltoCore/history/ReviewMarkupScan.h"

#include <algorithm>

namespace velto::ReviewMarkupScan {

namespace {

const QLatin1StringView openAddition("{++"), openDeletion("{--"), openSubstitution("{~~"), openHighlight("{=="),
    openComment("{>>");

qsizetype findIn(const QString &text, QLatin1StringView mark, qsizetype from, qsizetype end)
{
    if (from >= end)
        return -1;
    // Cutting the view at end makes sure a match lies wholly inside the range, not just its first
    // unit.
    const qsizetype found = QStringView(text).left(end).indexOf(mark, from);
    return found;
}

// Parses one level and returns its nodes in text order, without overlaps. Inside a highlight it
// stops at the "==}" and reports its position in closing; -1 means the end came first, and the
// caller then discards the children. All ranges are offsets into the full text, at every depth.
QList<Node> parseNodes(const QString &text, qsizetype start, qsizetype end, int depth, bool insideHighlight,
                       qsizetype &closing)
{
    QList<Node> nodes;
    closing = -1;
    if (start >= end)
        return nodes;
    qsizetype p = start;
    for (;;) {
        // Finished constructs are jumped over whole, so a "==}" inside an addition within the
        // highlight is never seen here and does not close it.
        if (insideHighlight && p + 3 <= end && QStringView(text).mid(p, 3) == QLatin1StringView("==}")) {
            closing = p;
            return nodes;
        }
        // By default the scan moves on by one unit. An opening mark without its closing mark
        // therefore stays plain text, and constructs after it are still found.
        qsizetype f = p + 1;
        if (text.at(p) == QLatin1Char('{') && p + 3 <= end) {
            const QStringView mark = QStringView(text).mid(p, 3);
            if (mark == openAddition || mark == openDeletion || mark == openComment) {
                const QLatin1StringView close = mark == openAddition   ? QLatin1StringView("++}")
                                                : mark == openDeletion ? QLatin1StringView("--}")
                                                                       : QLatin1StringView("<<}");
                const qsizetype u = p + 3 < end ? findIn(text, close, p + 3, end) : -1;
                if (u >= 0) {
                    Node node;
                    node.kind = mark == openAddition ? Kind::Addition : mark == openDeletion ? Kind::Deletion : Kind::Comment;
                    // For "{++ab++}" at 0, the closing mark is found at 5: the range is 8 units
                    // long and the inner text is 2 units from 3.
                    node.range = TextRange(p, u + 3 - p);
                    const TextRange inner(p + 3, u - p - 3);
                    if (node.kind == Kind::Addition)
                        node.newRange = inner;
                    else
                        node.oldRange = inner;
                    node.depth = depth;
                    nodes.append(node);
                    f = u + 3;
                }
            } else if (mark == openSubstitution) {
                // The separator must come first and the closing mark after it. In "{~~old~>new~~}"
                // u is 6 and w is 11, which gives an old side of 3 units at 3 and a new side of 3
                // units at 8.
                const qsizetype u = p + 3 < end ? findIn(text, QLatin1StringView("~>"), p + 3, end) : -1;
                const qsizetype w = (u >= 0 && u + 2 < end) ? findIn(text, QLatin1StringView("~~}"), u + 2, end) : -1;
                if (w >= 0) {
                    Node node;
                    node.kind = Kind::Substitution;
                    node.range = TextRange(p, w + 3 - p);
                    node.oldRange = TextRange(p + 3, u - p - 3);
                    node.newRange = TextRange(u + 2, w - u - 2);
                    node.depth = depth;
                    nodes.append(node);
                    f = w + 3;
                }
            } else if (mark == openHighlight) {
                qsizetype c = -1;
                QList<Node> children = parseNodes(text, p + 3, end, depth + 1, true, c);
                if (c >= 0) {
                    Node node;
                    node.kind = Kind::Highlight;
                    node.range = TextRange(p, c + 3 - p);
                    // Both sides are the same range, because a highlight changes nothing: its
                    // inner text belongs to either view.
                    node.oldRange = node.newRange = TextRange(p + 3, c - p - 3);
                    node.depth = depth;
                    node.children = std::move(children);
                    nodes.append(node);
                    f = c + 3;
                }
            }
        }
        if (f >= end)
            return nodes;
        p = f;
    }
}

void flattenInto(const QList<Node> &nodes, QList<Node> &out)
{
    for (const Node &node : nodes) {
        out.append(node);
        flattenInto(node.children, out);
    }
}

enum class View { Accepted, Rejected };

// Here a marks the first unit not yet copied. Each step copies the plain text before a node, jumps
// past the node and adds the side the view wants, so the nodes must be in text order. Marks inside
// an addition or deletion are copied literally, since only highlights have children.
void renderView(const QString &text, const QList<Node> &nodes, qsizetype from, qsizetype to, View view, QString &out)
{
    qsizetype a = from;
    for (const Node &node : nodes) {
        out.append(QStringView(text).mid(a, node.range.location - a));
        a = node.range.end();
        switch (node.kind) {
        case Kind::Addition:
            if (view == View::Accepted)
                out.append(node.newText(text));
            break;
        case Kind::Deletion:
            if (view == View::Rejected)
                out.append(node.oldText(text));
            break;
        case Kind::Substitution:
            out.append(view == View::Accepted ? node.newText(text) : node.oldText(text));
            break;
        case Kind::Comment:
            break;
        case Kind::Highlight:
            renderView(text, node.children, node.newRange.location, node.newRange.end(), view, out);
            break;
        }
    }
    out.append(QStringView(text).mid(a, to - a));
}

QString render(const QString &text, View view)
{
    if (!hasMarkup(text))
        return text;
    QString out;
    out.reserve(text.size());
    renderView(text, parse(text), 0, text.size(), view, out);
    return out;
}

} // namespace

// An absent range gives a null string, while a construct with nothing between its marks has a
// present range of length zero.
QString Node::oldText(const QString &text) const
{
    return oldRange.isAbsent() ? QString() : text.mid(oldRange.location, oldRange.length);
}

QString Node::newText(const QString &text) const
{
    return newRange.isAbsent() ? QString() : text.mid(newRange.location, newRange.length);
}

bool hasMarkup(const QString &text)
{
    for (QLatin1StringView mark : {openAddition, openDeletion, openSubstitution, openHighlight, openComment}) {
        if (text.contains(mark))
            return true;
    }
    return false;
}

QList<Node> parse(const QString &text)
{
    if (!hasMarkup(text))
        return {};
    // No highlight encloses the top level, so a stray "==}" is plain text there and the closing
    // position is not used.
    qsizetype closing = -1;
    return parseNodes(text, 0, text.size(), 0, false, closing);
}

QList<Node> flatten(const QList<Node> &nodes)
{
    QList<Node> out;
    flattenInto(nodes, out);
    return out;
}

QList<TextRange> protectedRanges(const QString &text)
{
    QList<TextRange> ranges;
    for (const Node &node : flatten(parse(text))) {
        if (node.kind == Kind::Comment) {
            ranges.append(node.range);
        } else if (node.kind == Kind::Highlight) {
            ranges.append(TextRange(node.range.location, 3));
            ranges.append(TextRange(node.range.end() - 3, 3));
        }
    }
    // A highlight adds both its marks before its children are visited, so the list is out of
    // order. "{==a{>>n<<}b==}" yields locations 0, 12 and 4 before sorting.
    std::sort(ranges.begin(), ranges.end(),
              [](const TextRange &x, const TextRange &y) { return x.location < y.location; });
    return ranges;
}

QString accept(const QString &text)
{
    return render(text, View::Accepted);
}

QString reject(const QString &text)
{
    return render(text, View::Rejected);
}

QString attribute(const QString &text, const QString &author)
{
    if (!hasMarkup(text))
        return text;
    const QList<Node> spans = flatten(parse(text));
    const QString tag = QStringLiteral("{>>@") + author + QStringLiteral("<<}");
    // Insert from the end so earlier offsets stay valid.
    QList<qsizetype> insertAt;
    for (const Node &node : spans) {
        if (node.kind != Kind::Addition && node.kind != Kind::Deletion && node.kind != Kind::Substitution)
            continue;
        const qsizetype after = node.range.end();
        bool tagged = false;
        for (const Node &other : spans) {
            // Only a comment that starts exactly where the change ends and whose text begins with
            // "@" counts as its tag. With an ordinary comment there, the new tag goes between the
            // change and that comment. Changes inside a highlight are tagged inside it.
            if (other.kind == Kind::Comment && other.range.location == after &&
                other.oldText(text).startsWith(QLatin1Char('@'))) {
                tagged = true;
                break;
            }
        }
        if (!tagged)
            insertAt.append(after);
    }
    std::sort(insertAt.begin(), insertAt.end(), std::greater<>());
    QString out = text;
    for (qsizetype at : insertAt)
        out.insert(at, tag);
    return out;
}

} // namespace velto::ReviewMarkupScan
