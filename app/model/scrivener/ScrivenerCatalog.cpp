/*
 * Turns a Scrivener catalog's XML into binder nodes and tables of label and status names. read()
 * first has parse() build a flat list of elements that refer to each other by index, then
 * idTextMap() and NodeReader pick out what the import needs from it. Depth and node count are
 * limited on the way, and what is dropped is counted rather than treated as a failure. index()
 * works on the finished nodes and gives a lookup by normalized identifier, for which the small
 * helpers at the end settle what counts as the same identifier and as trash.
 */
#include "app/model/scrivener/ScrivenerCatalog.h"

#include <QXmlStreamReader>

#include <vector>

namespace velto::ScrivenerCatalog {

namespace {

// A small tree of the catalog's elements: the stream reader never resolves
// outside entities, and the depth the tree keeps is bounded, so a hostile
// catalog can neither reach the disk nor exhaust the stack.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text; // the element's own text, in order with its children's
    std::vector<int> children;
    // Where each child starts within `text`, so the string value keeps the
    // document's order.
    std::vector<qsizetype> childOffsets;
};

// Comes to 416. Each level of the binder takes two elements, a "BinderItem" and the "Children"
// around the next level, hence the doubling. The recursion in appendStringValue() goes no deeper
// than this.
constexpr int deepestElement = 2 * maximumDepth + 16;

struct Tree {
    std::vector<Element> elements;
    int skippedDeep = 0;
};

std::optional<Tree> parse(const QByteArray &xml)
{
    Tree tree;
    QXmlStreamReader reader(xml);
    std::vector<int> open;
    int skipDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Once an element is skipped, everything inside it is skipped as well, and skipDepth
            // counts the start tags still to be closed. Only when it is back at 0 do end tags
            // close stored elements again.
            if (skipDepth > 0 || int(open.size()) >= deepestElement) {
                if (reader.name() == QLatin1String("BinderItem"))
                    ++tree.skippedDeep;
                ++skipDepth;
                continue;
            }
            Element element;
            element.name = reader.name().toString();
            element.attributes = reader.attributes();
            const int index = int(tree.elements.size());
            if (!open.empty()) {
                // This reference must be done with before the push_back() below, which may move
                // the whole vector. That is also why elements refer to each other by index and not
                // by pointer.
                Element &parent = tree.elements[size_t(open.back())];
                parent.children.push_back(index);
                parent.childOffsets.push_back(parent.text.size());
            }
            tree.elements.push_back(std::move(element));
            open.push_back(index);
        } else if (reader.isEndElement()) {
            if (skipDepth > 0)
                --skipDepth;
            else if (!open.empty())
                open.pop_back();
        } else if (reader.isCharacters() && skipDepth == 0 && !open.empty()) {
            tree.elements[size_t(open.back())].text += reader.text();
        }
    }
    // An error anywhere discards the whole tree, even if the binder had been read by then.
    if (reader.hasError() || tree.elements.empty())
        return std::nullopt;
    return tree;
}

// All text the element contains, in document order.
void appendStringValue(const Tree &tree, int index, QString &into)
{
    const Element &element = tree.elements[size_t(index)];
    qsizetype at = 0;
    // Weaves the children's text back in at their offsets. For an element holding "x", a child
    // with "y", then "z", the own text is "xz" and the offset 1, which gives "xyz".
    for (size_t i = 0; i < element.children.size(); ++i) {
        into += QStringView(element.text).mid(at, element.childOffsets[i] - at);
        at = element.childOffsets[i];
        appendStringValue(tree, element.children[i], into);
    }
    into += QStringView(element.text).mid(at);
}

QString stringValue(const Tree &tree, int index)
{
    QString value;
    appendStringValue(tree, index, value);
    return value;
}

std::optional<int> firstChild(const Tree &tree, int index, QLatin1String name)
{
    for (int child : tree.elements[size_t(index)].children)
        if (tree.elements[size_t(child)].name == name)
            return child;
    return std::nullopt;
}

std::optional<int> firstAnywhere(const Tree &tree, QLatin1String name)
{
    // Elements are stored in document order.
    for (size_t i = 0; i < tree.elements.size(); ++i)
        if (tree.elements[i].name == name)
            return int(i);
    return std::nullopt;
}

std::optional<QString> childText(const Tree &tree, std::optional<int> element, QLatin1String name)
{
    if (!element)
        return std::nullopt;
    // A child that is present but empty gives an empty string; only a missing child gives none.
    if (const std::optional<int> child = firstChild(tree, *element, name))
        return stringValue(tree, *child);
    return std::nullopt;
}

QString attribute(const Element &element, QLatin1String name)
{
    return element.attributes.value(name).toString();
}

class NodeReader {
public:
    explicit NodeReader(const Tree &tree) : m_tree(tree) {}

    Node read(int index, int depth)
    {
        ++m_read;
        const Element &element = m_tree.elements[size_t(index)];
        Node node;
        node.uuid = attribute(element, QLatin1String("UUID"));
        if (node.uuid.isEmpty())
            node.uuid = attribute(element, QLatin1String("ID"));
        if (element.attributes.hasAttribute(QLatin1String("Type")))
            node.type = attribute(element, QLatin1String("Type"));
        node.title = childText(m_tree, index, QLatin1String("Title")).value_or(QString()).trimmed();
        if (const std::optional<int> meta = firstChild(m_tree, index, QLatin1String("MetaData"))) {
            // A missing flag counts as "Yes", and only "No", in any case, takes the node out of
            // the compile. Without a "MetaData" element the defaults of Node stand.
            const QString compile = childText(m_tree, meta, QLatin1String("IncludeInCompile")).value_or(QStringLiteral("Yes"));
            node.includeInCompile = compile.compare(QLatin1String("No"), Qt::CaseInsensitive) != 0;
            node.labelID = childText(m_tree, meta, QLatin1String("LabelID"));
            node.statusID = childText(m_tree, meta, QLatin1String("StatusID"));
        }
        if (const std::optional<int> children = firstChild(m_tree, index, QLatin1String("Children")))
            node.children = readList(*children, depth + 1);
        return node;
    }

    // The "BinderItem" children of an element.
    QList<Node> readList(int parent, int depth)
    {
        QList<Node> nodes;
        for (int child : m_tree.elements[size_t(parent)].children) {
            if (m_tree.elements[size_t(child)].name != QLatin1String("BinderItem"))
                continue;
            // The top nodes have depth 0, so 200 levels are kept, 0 to 199. The node limit is
            // shared by the whole binder and used up in document order. Past either limit the loop
            // goes on, so that the remaining siblings are still counted.
            if (depth >= maximumDepth || m_read >= maximumNodes) {
                m_leftOut += countBelow(child);
                continue;
            }
            nodes.append(read(child, depth));
        }
        return nodes;
    }

    // The two counts don't overlap: m_leftOut covers nodes that are in the tree but were not
    // taken, skippedDeep those that parse() never stored.
    int leftOut() const { return m_leftOut + m_tree.skippedDeep; }

private:
    // Counts the element itself as well as the binder items beneath it, so a node left out without
    // children adds 1.
    int countBelow(int index) const
    {
        int count = 0;
        std::vector<int> stack{index};
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const Element &element = m_tree.elements[size_t(at)];
            if (element.name == QLatin1String("BinderItem"))
                ++count;
            stack.insert(stack.end(), element.children.begin(), element.children.end());
        }
        return count;
    }

    const Tree &m_tree;
    int m_read = 0;
    int m_leftOut = 0;
};

QHash<QString, QString> idTextMap(const Tree &tree, QLatin1String name)
{
    QHash<QString, QString> map;
    const std::optional<int> settings = firstAnywhere(tree, name);
    if (!settings)
        return map;
    // Takes any element with an "ID" at any depth below the settings, so the names of the elements
    // in between don't matter. Where an identifier comes twice, the later non-empty text wins.
    std::vector<int> stack{*settings};
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const Element &element = tree.elements[size_t(at)];
        if (element.attributes.hasAttribute(QLatin1String("ID"))) {
            const QString text = stringValue(tree, at).trimmed();
            if (!text.isEmpty())
                map.insert(attribute(element, QLatin1String("ID")), text);
        }
        // Children pushed last-first so they are visited in document order.
        stack.insert(stack.end(), element.children.rbegin(), element.children.rend());
    }
    return map;
}

void indexInto(const QList<Node> &nodes, QHash<QString, Node> &into)
{
    for (const Node &node : nodes) {
        if (isTrash(node))
            continue;
        // The stored node brings its children along, so a lookup gives the whole branch.
        into.insert(normalizedID(node.uuid), node);
        indexInto(node.children, into);
    }
}

} // namespace

std::optional<Catalog> read(const QByteArray &xml)
{
    const std::optional<Tree> tree = parse(xml);
    if (!tree)
        return std::nullopt;
    Catalog catalog;
    catalog.labels = idTextMap(*tree, QLatin1String("LabelSettings"));
    catalog.statuses = idTextMap(*tree, QLatin1String("StatusSettings"));
    // A catalog without a binder is still returned, with hasBinder false, which lets the caller
    // tell it from XML that could not be read.
    if (const std::optional<int> binder = firstAnywhere(*tree, QLatin1String("Binder"))) {
        catalog.hasBinder = true;
        NodeReader reader(*tree);
        catalog.nodes = reader.readList(*binder, 0);
        catalog.nodesLeftOut = reader.leftOut();
    }
    return catalog;
}

QString normalizedID(const QString &id)
{
    QString normalized;
    normalized.reserve(id.size());
    for (QChar c : id) {
        const char16_t u = c.unicode();
        // Hyphens, braces and letters outside ASCII are dropped before the upper-casing, which
        // therefore only ever sees ASCII.
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
            normalized.append(c.toUpper());
    }
    return normalized;
}

bool isContainer(const Node &node)
{
    // "TrashFolder" passes this test too, since it contains "folder"; a caller that must leave out
    // the trash has to ask isTrash() as well. "Draft" and "Research" match only in this exact
    // spelling.
    return node.type.contains(QLatin1String("folder"), Qt::CaseInsensitive) || node.type == QLatin1String("Draft") ||
           node.type == QLatin1String("Research");
}

bool isTrash(const Node &node) { return node.type.contains(QLatin1String("trash"), Qt::CaseInsensitive); }

QHash<QString, Node> index(const QList<Node> &nodes)
{
    QHash<QString, Node> byID;
    indexInto(nodes, byID);
    return byID;
}

bool isSafeIdentifier(const QString &id)
{
    // Lengths up to 200 pass. Dots are refused only when they make up the whole name as "." or
    // "..", so "a..b" is accepted.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..") || id.size() > 200)
        return false;
    for (QChar c : id)
        if (c == u'/' || c == u'\\' || c.unicode() == 0)
            return false;
    return true;
}

} // namespace velto::ScrivenerCatalog
