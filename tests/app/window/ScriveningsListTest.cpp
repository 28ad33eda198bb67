// Which documents the editor mode edits together, and which editor row a
// selection gives.

#include "VeltoCore/foundation/SeededHash.h"
#include "app/window/state/ScriveningsList.h"

#include <gtest/gtest.h>

#include <utility>

namespace velto::testing {
namespace {

// A binder built in memory for each test. Titles serve as handles in the case tables, so every
// title in the tree must stay unique: id() returns the first match. Ids are created anew for each
// instance, so an id from one binder means nothing in another.
struct ScriveningsBinder {
    BinderItem root;

    static BinderItem node(const QString &title, bool folder, const QString &file = {},
                           QList<BinderItem> children = {}, bool resource = false)
    {
        BinderItem item;
        item.id = QUuid::createUuid();
        item.title = title;
        item.isFolder = folder;
        // Without a file name the default fileName is left untouched rather than set to an empty
        // string; this is how the folders are made.
        if (!file.isEmpty())
            item.fileName = file;
        item.isResource = resource;
        item.children = std::move(children);
        return item;
    }
    // The file name follows from the title, so "A" is stored as "A.md". That ending is what sets
    // it apart from "refs", which is neither a folder nor a resource but has a .bib file and is
    // expected to stay out of a stack.
    static BinderItem doc(const QString &title, QList<BinderItem> children = {})
    {
        return node(title, false, title + QStringLiteral(".md"), std::move(children));
    }
    static BinderItem folder(const QString &title, QList<BinderItem> children = {})
    {
        return node(title, true, {}, std::move(children));
    }

    ScriveningsBinder()
    {
        // Order and position matter here. The tests reach items by index (Draft is child 0 of the
        // root, F child 1 of Draft, G child 3 of F) and expect titles in this order, so a new
        // entry belongs at the end of its level, and the expected lists may need it too.
        root = folder(QStringLiteral("root"), {
            folder(QStringLiteral("Draft"), {
                doc(QStringLiteral("A"), {doc(QStringLiteral("A1")),
                                          node(QStringLiteral("scan"), false, QStringLiteral("scan.pdf"), {}, true),
                                          doc(QStringLiteral("A2"))}),
                folder(QStringLiteral("F"), {
                    doc(QStringLiteral("B")),
                    node(QStringLiteral("refs"), false, QStringLiteral("refs.bib")),
                    node(QStringLiteral("P"), false, QStringLiteral("p.pdf"), {}, true),
                    folder(QStringLiteral("G"), {doc(QStringLiteral("C"))}),
                }),
                doc(QStringLiteral("Lone")),
            }),
            folder(QStringLiteral("Hollow"), {folder(QStringLiteral("Sub"))}),
            folder(QStringLiteral("Trash"), {doc(QStringLiteral("T"))}),
            folder(QStringLiteral("Bibliography"), {doc(QStringLiteral("Y"))}),
            node(QStringLiteral("library"), false, QStringLiteral("library.bib"), {doc(QStringLiteral("Z"))}),
            node(QStringLiteral("Q"), false, QStringLiteral("q.pdf"), {doc(QStringLiteral("Q1"))}, true),
        });
    }

    QUuid id(const QString &title) const
    {
        if (root.title == title)
            return root.id;
        for (const auto &entry : root.flattened(0)) {
            if (entry.first.title == title)
                return entry.first.id;
        }
        // A mistyped title in a table marks the test as failed but does not stop it: the null id
        // is returned and the case runs on with it.
        ADD_FAILURE() << "no item " << title.toStdString();
        return {};
    }
    ScriveningsList::Lookup lookup() const
    {
        // The look-up captures this binder by pointer, so it must not outlive it. It searches the
        // tree as it is at the time of the call, which is why a look-up made after a change finds
        // the changed items.
        return [this](const QUuid &id) { return root.find(id); };
    }
    // A template because it is given both HeldItems and plain lists of items.
    template <typename Items>
    QStringList titles(const Items &items) const
    {
        QStringList out;
        for (const BinderItem &item : items)
            out.append(item.title);
        return out;
    }
    // The selected non-folder items in binder order (resources kept).
    QList<BinderItem> selected(const IdSet &selection) const
    {
        QList<BinderItem> out;
        // The order comes from walking the tree, since the set carries none of its own: selecting
        // Lone, B and G gives B, Lone, with the folder G dropped.
        for (const auto &entry : root.flattened(0)) {
            if (selection.contains(entry.first.id) && !entry.first.isFolder)
                out.append(entry.first);
        }
        return out;
    }
};

TEST(ScriveningsListTest, TheSelectionDecidesWhichDocumentsAreEditedTogether)
{
    const ScriveningsBinder binder;
    const struct {
        const char *name;
        QStringList selection;
        // Matters for a document with children: A gives three documents with it on and none with
        // it off, while the folders F and Draft give theirs with it off.
        bool forDocuments;
        const char *isolated;
        // Compared with its order. Empty means no stack at all, even where one document is
        // selected, as with Lone. For Draft the scan, refs, P and the folders F and G themselves
        // drop out, leaving six.
        QStringList expected;
    } cases[] = {
        {"nothing selected", {}, true, nullptr, {}},
        {"two items", {"A", "B"}, true, nullptr, {}},
        {"a folder: every document below it at any depth, in binder order",
         {"F"}, false, nullptr, {"B", "C"}},
        {"a folder of folders", {"Hollow"}, true, nullptr, {}},
        {"Trash", {"Trash"}, true, nullptr, {}},
        {"Bibliography", {"Bibliography"}, true, nullptr, {}},
        {"an isolated folder", {"F"}, false, "F", {}},
        {"a document with children, setting on: parent first, resources dropped",
         {"A"}, true, nullptr, {"A", "A1", "A2"}},
        {"a document with children, setting off", {"A"}, false, nullptr, {}},
        {"an isolated document", {"A"}, true, "A", {}},
        {"isolation of another item does not count", {"A"}, true, "F", {"A", "A1", "A2"}},
        {"a document without children", {"Lone"}, true, nullptr, {}},
        {"a bibliography file with children", {"library"}, true, nullptr, {}},
        {"a resource with children", {"Q"}, true, nullptr, {}},
        {"the whole draft", {"Draft"}, false, nullptr, {"A", "A1", "A2", "B", "C", "Lone"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        IdSet selection;
        for (const QString &title : c.selection)
            selection.insert(binder.id(title));
        // A null name has to become "no isolation" before id() is called, which would report a
        // missing item. The explicit optional gives both branches a common type.
        const std::optional<QUuid> isolated =
            c.isolated ? std::optional<QUuid>(binder.id(QString::fromLatin1(c.isolated))) : std::nullopt;
        EXPECT_EQ(binder.titles(ScriveningsList::documents(selection, binder.lookup(), c.forDocuments, isolated)),
                  c.expected);
    }
    // An identifier the binder no longer holds.
    EXPECT_TRUE(ScriveningsList::documents({QUuid::createUuid()}, binder.lookup(), true, std::nullopt).isEmpty());
}

// The stack's documents are the binder's own items, noted where they stand
// in the one copy of the folder the look-up gave (no copy of each), and they
// stay as they were listed while the binder changes afterwards.
TEST(ScriveningsListTest, TheDocumentsAreHeldInTheBindersTreeAndOutliveItsChanges)
{
    ScriveningsBinder binder;
    // References into the binder's own storage, so that addresses can be compared below. They are
    // read only before the binder is changed, since a change may move the items.
    const BinderItem &draft = std::as_const(binder.root).children.at(0);
    const BinderItem &f = draft.children.at(1);
    const struct {
        const char *name;
        const char *selected;
        // The expected address of each held item; null stands for an item whose address is not
        // checked. For F these are B (child 0) and C inside G (child 3), with refs and P at 1 and
        // 2 passed over.
        QList<const BinderItem *> places;
    } cases[] = {
        {"a folder", "F", {&f.children.at(0), &f.children.at(3).children.at(0)}},
        {"a document with children: the copy of the parent, then its children", "A",
         {nullptr, &draft.children.at(0).children.at(0), &draft.children.at(0).children.at(2)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HeldItems held = ScriveningsList::documents({binder.id(QString::fromLatin1(c.selected))},
                                                          binder.lookup(), true, std::nullopt);
        // Stops the case on a wrong size, because the loop would otherwise index past the end of
        // the expected places.
        ASSERT_EQ(held.size(), c.places.size());
        for (qsizetype i = 0; i < held.size(); ++i) {
            if (c.places.at(i)) {
                // Compares addresses, not values: an equal copy of the item would fail.
                EXPECT_EQ(&held.at(i), c.places.at(i)) << i;
            }
        }
    }

    // Separate values are held in their order, and only their top level.
    EXPECT_EQ(binder.titles(HeldItems::of({draft.children.at(0), draft.children.at(2)})),
              (QStringList{"A", "Lone"}));

    const HeldItems held =
        ScriveningsList::documents({binder.id(QStringLiteral("Draft"))}, binder.lookup(), false, std::nullopt);
    // Titles and ids are written down before the binder changes, so the later comparisons do not
    // depend on what the held items read as by then.
    const QStringList listed = binder.titles(held);
    QList<QUuid> ids;
    for (const BinderItem &item : held)
        ids.append(item.id);
    // The binder renames a document, takes one out and adds one: the list
    // read before reads the same items in the same order, and a copy of it
    // shares them.
    ASSERT_TRUE(binder.root.update(binder.id(QStringLiteral("B")), [](BinderItem &item) { item.title = "B2"; }));
    // Asserted because the checks below would prove nothing if the removal had not taken place.
    ASSERT_TRUE(binder.root.remove(binder.id(QStringLiteral("C"))));
    // The non-const access detaches a list that is shared before appending, so the new document
    // goes into the binder's tree and not into a list held elsewhere.
    binder.root.children[0].children.append(ScriveningsBinder::doc(QStringLiteral("New")));
    const HeldItems copy = held;
    EXPECT_EQ(binder.titles(copy), listed);
    EXPECT_EQ(listed, (QStringList{"A", "A1", "A2", "B", "C", "Lone"}));
    // Titles alone could match on different items; the ids show they are the same ones.
    for (qsizetype i = 0; i < copy.size(); ++i)
        EXPECT_EQ(copy.at(i).id, ids.at(i));
    // A fresh read does see all three changes: B is now B2, C is gone so its folder G adds
    // nothing, and New comes after Lone because it was appended last.
    EXPECT_EQ(binder.titles(ScriveningsList::documents({binder.id(QStringLiteral("Draft"))}, binder.lookup(), false,
                                                       std::nullopt)),
              (QStringList{"A", "A1", "A2", "B2", "Lone", "New"}));
}

TEST(ScriveningsListTest, TheRowFollowsTheStackOrTheSelectedDocuments)
{
    const ScriveningsBinder binder;
    // Builds the three inputs of chooseRow from one selection, with nothing isolated. The stack
    // may hold more than was selected: for A with the setting on it has A, A1 and A2, while the
    // selected documents are just A.
    const auto rowFor = [&](const QStringList &titles, bool forDocuments) {
        IdSet selection;
        for (const QString &title : titles)
            selection.insert(binder.id(title));
        const QList<BinderItem> stack =
            ScriveningsList::documents(selection, binder.lookup(), forDocuments, std::nullopt).toList();
        QList<BinderItem> documents = binder.selected(selection);
        if (selection.size() == 1 && !documents.isEmpty() && documents.first().isFolder)
            documents.clear();
        QList<BinderItem> preview = documents;
        // Only the copy loses its resources. With P and Lone selected, the documents stay P, Lone
        // and the preview is Lone alone, which is why both are expected as editors but Lone as
        // primary.
        preview.removeIf([](const BinderItem &item) { return item.isResource; });
        return ScriveningsList::chooseRow(stack, documents, preview);
    };
    const struct {
        const char *name;
        QStringList selection;
        bool forDocuments;
        ScriveningsList::RowKind kind;
        QStringList editors;
        // Null where the row is expected to have no primary document, as for the placeholder rows.
        const char *primary;
    } cases[] = {
        {"nothing", {}, true, ScriveningsList::RowKind::placeholder, {}, nullptr},
        {"a folder without documents", {"Hollow"}, true, ScriveningsList::RowKind::placeholder, {}, nullptr},
        {"Trash", {"Trash"}, true, ScriveningsList::RowKind::placeholder, {}, nullptr},
        {"one document", {"Lone"}, true, ScriveningsList::RowKind::editors, {"Lone"}, "Lone"},
        {"a folder", {"F"}, true, ScriveningsList::RowKind::editors, {"B", "C"}, "B"},
        {"a parent with the setting on", {"A"}, true, ScriveningsList::RowKind::editors, {"A", "A1", "A2"}, "A"},
        {"a parent with the setting off", {"A"}, false, ScriveningsList::RowKind::editors, {"A"}, "A"},
        {"two documents and a folder: the folder is ignored", {"Lone", "B", "G"}, true,
         ScriveningsList::RowKind::editors, {"B", "Lone"}, "B"},
        {"a single resource", {"P"}, true, ScriveningsList::RowKind::resource, {"P"}, "P"},
        {"a resource with children", {"Q"}, true, ScriveningsList::RowKind::resource, {"Q"}, "Q"},
        {"a resource beside a document: the document leads", {"P", "Lone"}, true,
         ScriveningsList::RowKind::editors, {"P", "Lone"}, "Lone"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScriveningsList::Row row = rowFor(c.selection, c.forDocuments);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(binder.titles(row.editorDocuments), c.editors);
        // A missing primary is compared as an empty string on both sides. This is unambiguous
        // because no item in the binder has an empty title.
        EXPECT_EQ(row.primary ? row.primary->title : QString(), c.primary ? QString::fromLatin1(c.primary) : QString());
    }
}

} // namespace
} // namespace velto::testing
