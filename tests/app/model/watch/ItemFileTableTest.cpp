/*
 * Holds ItemFileTable against the path rule in ProjectPaths. For each path the test goes through
 * every item of a small tree, asks the rule for the item's candidate paths and collects the ids
 * that match; the table must return the same ids in the same order. Each path is put to a table
 * for the whole tree and to one made for a batch of two paths.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/project/ProjectPaths.h"
#include "app/model/watch/ItemFileTable.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Lists each item before its children and leaves out the top node. The pointers lead into the
// tree, which must not change while the list is in use.
void walk(const BinderItem &node, QList<const BinderItem *> &order)
{
    for (const BinderItem &child : node.children) {
        order.append(&child);
        walk(child, order);
    }
}

// The table finds exactly the items whose candidate paths, as the path rule
// gives them, hold the path: later ones in tree order first.
TEST(ItemFileTableTest, FindsTheItemsThePathRuleNamesForEachPath)
{
    const QString root = QStringLiteral("/projects/Book.velto");
    // The titles say which form of file name each item tests. "twice" repeats the file name of
    // "bare", so that one path has to yield more than one item.
    BinderItem tree = folder(QStringLiteral("root"), {
        folder(QStringLiteral("Draft"), {
            document(QStringLiteral("bare"), QStringLiteral("one.md")),
            document(QStringLiteral("in draft"), QStringLiteral("Draft/one.md")),
            document(QStringLiteral("nested bare"), QStringLiteral("Part/two.md")),
            document(QStringLiteral("content"), QStringLiteral("Content/three.md")),
            document(QStringLiteral("bare three"), QStringLiteral("three.md")),
            document(QStringLiteral("dotted"), QStringLiteral("Draft/./four.md")),
            document(QStringLiteral("doubled"), QStringLiteral("Draft//five.md")),
            document(QStringLiteral("up"), QStringLiteral("../outside.md")),
            document(QStringLiteral("up inside"), QStringLiteral("Draft/x/../six.md")),
            document(QStringLiteral("absolute"), root + QStringLiteral("/Draft/seven.md")),
            document(QStringLiteral("absolute outside"), QStringLiteral("/elsewhere/eight.md")),
            document(QStringLiteral("trailing"), QStringLiteral("Draft/nine.md/")),
            document(QStringLiteral("twice"), QStringLiteral("one.md")),
            document(QStringLiteral("no file")),
            document(QStringLiteral("draft only"), QStringLiteral("Draft/")),
        }),
        folder(QStringLiteral("Research"), {
            resource(QStringLiteral("paper"), QStringLiteral("Research/paper.pdf")),
            resource(QStringLiteral("bare resource"), QStringLiteral("photo.png")),
        }),
    });
    const QStringList paths{
        QStringLiteral("Draft/one.md"), QStringLiteral("Content/one.md"), QStringLiteral("one.md"),
        QStringLiteral("Draft/Part/two.md"), QStringLiteral("Content/Part/two.md"), QStringLiteral("Part/two.md"),
        QStringLiteral("Content/three.md"), QStringLiteral("Draft/three.md"), QStringLiteral("Draft/four.md"),
        QStringLiteral("Draft/five.md"), QStringLiteral("Draft/six.md"), QStringLiteral("Draft/seven.md"),
        QStringLiteral("Draft/nine.md"), QStringLiteral("Research/paper.pdf"), QStringLiteral("photo.png"),
        QStringLiteral("Draft/photo.png"), QStringLiteral("Draft"), QStringLiteral("Draft/Draft/one.md"),
    };
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(root + u'/' + path);
    // These lie outside the project or at its edge. The last one begins with the same characters
    // as the root but belongs to another folder, so comparing prefixes without the separator would
    // wrongly accept it.
    absolute << root + QStringLiteral("/outside.md") << QStringLiteral("/projects/outside.md") << QStringLiteral("/elsewhere/eight.md") << root
             << QStringLiteral("/projects/Book.velto2/Draft/one.md");

    QList<const BinderItem *> order;
    walk(tree, order);
    const ItemFileTable table(tree, root);
    for (const QString &path : std::as_const(absolute)) {
        QList<QUuid> expected;
        // Walked backwards to get later items first. For Draft/one.md this gives "twice", "in
        // draft" and "bare", the three items counted at the end.
        for (auto it = order.crbegin(); it != order.crend(); ++it) {
            const BinderItem &item = **it;
            // Items without a file name, such as the folders and "no file", can never match and
            // are not put to the rule.
            if (item.fileName && !item.fileName->isEmpty()
                && ProjectPaths::documentFileCandidates(root, *item.fileName, item.isResource).contains(path))
                expected.append(item.id);
        }
        EXPECT_EQ(table.candidatesFor(path), expected) << qPrintable(path);
        // A table made for a batch holding the path answers the same.
        const ItemFileTable forBatch(tree, root, {root + QStringLiteral("/Draft/unrelated.md"), path});
        EXPECT_EQ(forBatch.candidatesFor(path), expected) << qPrintable(path);
    }
    // The names that stand for something were all found somewhere.
    EXPECT_EQ(table.candidatesFor(root + QStringLiteral("/Draft/one.md")).size(), 3);
    // The comparison above would also hold if both sides found nothing, hence these fixed counts.
    // Here "../outside.md" is found directly below the root: the leading ".." does not lead out of
    // the project.
    EXPECT_EQ(table.candidatesFor(root + QStringLiteral("/outside.md")).size(), 1);
    // "Draft/nine.md/" is found without its final slash.
    EXPECT_EQ(table.candidatesFor(root + QStringLiteral("/Draft/nine.md")).size(), 1);
}

} // namespace
