/*
 * Checks how the XML catalog of a Scrivener package is read into a Catalog of nested nodes, labels
 * and statuses. The tests cover a current and an older catalog from the fixtures, then
 * hand-written XML that is broken, has no binder, uses an outside entity or nests too deeply. They
 * also fix the rules of the small helpers that normalise ids, classify nodes and refuse ids that
 * could act as paths. Everything works on bytes in memory, so no package is unpacked or changed.
 */
#include "app/model/scrivener/ScrivenerCatalog.h"

#include <gtest/gtest.h>
#include "tests/QStringPrinting.h"

#include <QFile>

using namespace velto;
using namespace velto::ScrivenerCatalog;

namespace {

// A file that cannot be opened gives empty bytes rather than a failure here, so a test has to
// assert on the catalog before using it.
QByteArray fixture(const QString &relative)
{
    QFile file(QStringLiteral(VELTO_SOURCE_DIR "/tests/fixtures/scrivener/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ScrivenerCatalogReading, NodesLabelsAndStatusesOfACurrentCatalog)
{
    const std::optional<Catalog> catalog = read(fixture(QStringLiteral("Novel.scriv/Novel.scrivx")));
    ASSERT_TRUE(catalog);
    EXPECT_TRUE(catalog->hasBinder);
    // The extra brackets keep the macro from splitting its arguments at the commas inside the
    // braces. "-1", Scrivener's "No Label", is kept like any other label.
    EXPECT_EQ(catalog->labels, (QHash<QString, QString>{{QStringLiteral("-1"), QStringLiteral("No Label")},
                                                        {QStringLiteral("2"), QStringLiteral("Concept")}}));
    EXPECT_EQ(catalog->statuses.value(QStringLiteral("1")), QStringLiteral("First Draft"));
    // Asserted rather than expected, because the lines below index into the list; the same holds
    // for the children.
    ASSERT_EQ(catalog->nodes.size(), 3);
    const Node &draft = catalog->nodes[0];
    EXPECT_EQ(draft.type, QStringLiteral("DraftFolder"));
    ASSERT_EQ(draft.children.size(), 4);
    const Node &chapter = draft.children[0];
    EXPECT_EQ(chapter.title, QStringLiteral("Chapter One"));
    EXPECT_EQ(chapter.labelID, QStringLiteral("2"));
    EXPECT_EQ(chapter.statusID, QStringLiteral("1"));
    EXPECT_TRUE(chapter.includeInCompile);
    EXPECT_FALSE(draft.children[1].includeInCompile); // "no"
    // The third child has no label, which is an absent value rather than an empty string or "-1".
    EXPECT_FALSE(draft.children[2].labelID);
    EXPECT_TRUE(isContainer(draft.children[3]));

    // The index is keyed by normalised id, without hyphens and in capitals, and leaves out what
    // lies in the trash. Look-ups must therefore go through normalizedID or use that form
    // directly.
    const QHash<QString, Node> byID = index(catalog->nodes);
    EXPECT_TRUE(byID.contains(QStringLiteral("A1B2C3D4000040008000000000000002")));
    EXPECT_FALSE(byID.contains(normalizedID(QStringLiteral("F1000000-0000-4000-8000-00000000000C")))); // in the trash
}

TEST(ScrivenerCatalogReading, OlderCatalogsAndOddInput)
{
    const std::optional<Catalog> old = read(fixture(QStringLiteral("Old.scriv/project.scrivx")));
    ASSERT_TRUE(old);
    // An item in the older catalog is known by a short number, which ends up in the same uuid
    // field as the long ids of current ones.
    EXPECT_EQ(old->nodes[0].children[0].uuid, QStringLiteral("12"));
    EXPECT_TRUE(old->labels.isEmpty());

    // Broken XML gives no catalog, while well-formed XML without a Binder gives one with hasBinder
    // false. Callers can tell the two apart.
    EXPECT_FALSE(read("<Binder><BinderItem>"));
    const std::optional<Catalog> noBinder = read("<ScrivenerProject/>");
    ASSERT_TRUE(noBinder);
    EXPECT_FALSE(noBinder->hasBinder);
    // An outside entity is never fetched.
    const std::optional<Catalog> entity = read(
        "<?xml version='1.0'?><!DOCTYPE x [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
        "<P><Binder><BinderItem ID='1'><Title>&e;</Title></BinderItem></Binder></P>");
    // Refusing the catalog, dropping the item and leaving the title without the entity's text are
    // equally acceptable; what may not appear is the content of the file.
    if (entity && !entity->nodes.isEmpty()) {
        EXPECT_FALSE(entity->nodes[0].title.contains(QStringLiteral("root")));
    }

    EXPECT_EQ(normalizedID(QStringLiteral("a1b2-c3d4")), QStringLiteral("A1B2C3D4"));
    Node node;
    // The first row spells out std::tuple so that the others can be plain braces. The type is
    // matched with regard to case: "Research" is a container, "research" is not. The trash is a
    // container as well, so a walk over containers has to ask isTrash separately.
    for (const auto &[type, container, trash] : {std::tuple{"Folder", true, false}, {"ResearchFolder", true, false},
                                                 {"Research", true, false}, {"research", false, false},
                                                 {"TrashFolder", true, true}, {"Text", false, false}}) {
        node.type = QString::fromLatin1(type);
        EXPECT_EQ(isContainer(node), container) << type;
        EXPECT_EQ(isTrash(node), trash) << type;
    }
    // An id becomes part of a path, so separators, ".." and the empty string are refused, while a
    // hyphen is allowed.
    for (const char *id : {"../x", "a/b", "..", ""})
        EXPECT_FALSE(isSafeIdentifier(QString::fromLatin1(id))) << id;
    EXPECT_TRUE(isSafeIdentifier(QStringLiteral("A1B2-C3")));
}

TEST(ScrivenerCatalogReading, ACatalogNestedBeyondTheLimitIsReadToItAndCountsTheRest)
{
    QByteArray xml = "<P><Binder>";
    // Goes 50 levels past the limit, so the number left out is known exactly.
    const int depth = maximumDepth + 50;
    for (int i = 0; i < depth; ++i)
        xml += "<BinderItem ID='" + QByteArray::number(i) + "' Type='Folder'><Title>F</Title><Children>";
    for (int i = 0; i < depth; ++i)
        xml += "</Children></BinderItem>";
    xml += "</Binder></P>";
    const std::optional<Catalog> catalog = read(xml);
    ASSERT_TRUE(catalog);
    int levels = 0;
    // Each folder holds one child, so following the first child visits the whole tree. The loop
    // has no condition of its own and ends at the first node without children.
    for (const Node *node = &catalog->nodes.first();; node = &node->children.first()) {
        ++levels;
        if (node->children.isEmpty())
            break;
    }
    EXPECT_EQ(levels, maximumDepth);
    // What lies below the limit is counted rather than silently dropped: depth less maximumDepth,
    // here 50.
    EXPECT_EQ(catalog->nodesLeftOut, depth - maximumDepth);
}
